#include <gtest/gtest.h>

#include "art/scenery/BossAtmosphere.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::scenery {
namespace {

using Weather = BossAtmosphere::Weather;
using Light = BossAtmosphere::Light;

const BossAtmosphere kFallback{Weather::dust, std::nullopt, BossAtmosphere::purpleTint, BossRank::realm};

TEST(BossAtmosphere, RankNoneHasNoAtmosphereWhateverTheId) {
  for (const char* id : {"frozen-wastes", "starless-void", "", "nowhere"})
    EXPECT_FALSE(BossAtmosphere::forBiome(id, BossRank::none).has_value()) << id;
}

TEST(BossAtmosphere, ARealmsRowGivesItsWeatherLightAndTintWithTheGivenRank) {
  const auto realm = BossAtmosphere::forBiome("frozen-wastes", BossRank::realm);
  ASSERT_TRUE(realm);
  EXPECT_EQ(*realm, (BossAtmosphere{Weather::snow, std::nullopt, BossAtmosphere::blueTint, BossRank::realm}));
  const auto dungeon = BossAtmosphere::forBiome("frozen-wastes", BossRank::dungeon);
  ASSERT_TRUE(dungeon);
  EXPECT_EQ(dungeon->rank, BossRank::dungeon);
  EXPECT_NE(*realm, *dungeon) << "the rank takes part in equality";

  EXPECT_EQ(BossAtmosphere::forBiome("dragons-volcano", BossRank::worldEvent),
            (BossAtmosphere{Weather::embers, Light::lava(), BossAtmosphere::redTint, BossRank::worldEvent}));
  EXPECT_EQ(BossAtmosphere::forBiome("starless-void", BossRank::dungeon),
            (BossAtmosphere{Weather::voidMotes, Light::pulse({0.4, 0.1, 0.55, 1}), BossAtmosphere::purpleTint,
                            BossRank::dungeon}));
}

TEST(BossAtmosphere, IdsAreComparedExactlyAndAnythingElseFallsBack) {
  for (const char* id : {"atlantis", "", "Frozen-Wastes", "FROZEN-WASTES", " frozen-wastes", "frozen-wastes "}) {
    const auto atmosphere = BossAtmosphere::forBiome(id, BossRank::realm);
    ASSERT_TRUE(atmosphere) << id;
    EXPECT_EQ(*atmosphere, kFallback) << '"' << id << '"';
  }
  const auto dungeon = BossAtmosphere::forBiome("atlantis", BossRank::dungeon);
  ASSERT_TRUE(dungeon);
  EXPECT_EQ(dungeon->rank, BossRank::dungeon);
}

TEST(BossAtmosphere, EveryRealmOfTheCatalogueHasARowOfItsOwn) {
  const auto& realms = RoguelikeDungeon::all();
  ASSERT_EQ(realms.size(), 20u);
  for (const RoguelikeDungeon& realm : realms) {
    const auto atmosphere = BossAtmosphere::forBiome(realm.id, BossRank::realm);
    ASSERT_TRUE(atmosphere);
    EXPECT_NE(*atmosphere, kFallback) << realm.id << " falls back";
  }
}

TEST(BossAtmosphere, EqualArgumentsGiveEqualValuesAndPulsesCompareTheirColours) {
  EXPECT_EQ(BossAtmosphere::forBiome("crystal-caverns", BossRank::dungeon),
            BossAtmosphere::forBiome("crystal-caverns", BossRank::dungeon));

  const Light pulse = Light::pulse({0.55, 0.35, 0.95, 1});
  EXPECT_NE(pulse, Light::pulse({0.55, 0.35, 0.95, 0.9})) << "alpha alone tells two pulses apart";
  EXPECT_NE(pulse, Light::pulse({0.55, 0.35, 0.9, 1}));
  EXPECT_NE(pulse, Light::torch());
  EXPECT_EQ(Light::torch(), (Light{Light::Kind::torch, {1, 0, 0, 1}})) << "only a pulse carries a colour";

  auto crystal = *BossAtmosphere::forBiome("crystal-caverns", BossRank::dungeon);
  auto dimmer = crystal;
  dimmer.light = Light::pulse({0.55, 0.35, 0.95, 0.5});
  EXPECT_NE(crystal, dimmer);
  auto unlit = crystal;
  unlit.light.reset();
  EXPECT_NE(crystal, unlit);
}

}  // namespace
}  // namespace tarnwick::scenery
