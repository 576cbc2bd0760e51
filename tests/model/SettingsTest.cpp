#include "ModelFixture.h"

namespace tarnwick::testing_model {
namespace {

using SettingsTest = ModelTest;

struct Switch {
  const char* key;
  Observable<bool> GameViewModel::*property;
  bool byDefault;
};

const Switch kSwitches[] = {
    {"Mirefold.sounds", &GameViewModel::combatSoundsEnabled, false},
    {"Mirefold.chimes", &GameViewModel::chimesEnabled, true},
    {"Mirefold.damageNumbers", &GameViewModel::damageNumbersEnabled, true},
    {"Mirefold.hitEffects", &GameViewModel::hitEffectsEnabled, true},
    {"Mirefold.treasureShimmer", &GameViewModel::treasureShimmerEnabled, true},
    {"Mirefold.autoBuyWeapons", &GameViewModel::autoBuyWeaponsEnabled, false},
};

TEST_F(SettingsTest, FreshInstallWritesEveryDefaultBack) {
  GameViewModel& m = build();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ((m.*s.property).peek(), s.byDefault);
    EXPECT_EQ(store.boolValue(s.key), s.byDefault);
  }
  EXPECT_TRUE(m.analyticsEnabled.peek());
  EXPECT_FALSE(standard->contains("Mirefold.analyticsEnabled"));  // read, not written
}

TEST_F(SettingsTest, StoredValuesOfAnotherTypeFollowEachSwitchsDefault) {
  for (const Switch& s : kSwitches) store.setString(s.key, "true");
  GameViewModel& m = build();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    // On-by-default switches read anything but a Bool as on; the others take
    // the store's Bool reading, under which a string is no Bool.
    EXPECT_EQ((m.*s.property).peek(), s.byDefault);
    EXPECT_EQ(store.boolValue(s.key), s.byDefault);  // written back as a Bool
  }
}

TEST_F(SettingsTest, StoredBoolsAreReadBack) {
  for (const Switch& s : kSwitches) store.setBool(s.key, !s.byDefault);
  standard->setBool("Mirefold.analyticsEnabled", false);
  GameViewModel& m = build();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ((m.*s.property).peek(), !s.byDefault);
  }
  EXPECT_FALSE(m.analyticsEnabled.peek());
}

TEST_F(SettingsTest, EveryAssignmentWritesButOnlyChangesNotify) {
  GameViewModel& m = build();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    Observable<bool>& value = m.*s.property;
    int notified = 0;
    auto sub = value.observe([&] { ++notified; });
    store.resetCounts();
    value.set(value.peek());
    EXPECT_EQ(store.writesOf(s.key), 1);
    EXPECT_EQ(notified, 0);
    value.set(!value.peek());
    EXPECT_EQ(store.writesOf(s.key), 2);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(store.boolValue(s.key), value.peek());
  }
}

TEST_F(SettingsTest, AutoBuyRunsOnEveryAssignmentOfTrue) {
  putData("Mirefold.savedGame.v1", savedGameText({{"gold", 100}}));
  GameViewModel& m = build();
  m.autoBuyWeaponsEnabled.set(true);
  EXPECT_EQ(m.equippedWeaponID.peek(), "Iron Sword");
  m.gold.set(300);
  m.autoBuyWeaponsEnabled.set(true);  // already on: another pass
  EXPECT_EQ(m.equippedWeaponID.peek(), "Steel Broadsword");
  EXPECT_EQ(m.gold.peek(), 100);
  m.gold.set(10000);
  m.autoBuyWeaponsEnabled.set(false);
  EXPECT_EQ(m.gold.peek(), 10000);
}

TEST_F(SettingsTest, TurningTheShimmerOffClearsTheSparkle) {
  GameViewModel& m = build();
  m.treasureSparkle.set(true);
  m.treasureShimmerEnabled.set(false);
  EXPECT_FALSE(m.treasureSparkle.peek());
}

TEST_F(SettingsTest, WithoutAStoreOnlyTheAnalyticsSwitchIsWritten) {
  GameViewModel& m = build(arguments(nullptr));
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    EXPECT_EQ((m.*s.property).peek(), s.byDefault);
    (m.*s.property).set(!s.byDefault);
  }
  EXPECT_TRUE(store.keys().empty());
  m.analyticsEnabled.set(false);
  EXPECT_EQ(standard->boolValue("Mirefold.analyticsEnabled"), false);
  EXPECT_TRUE(analytics->isOptedOut());
  m.analyticsEnabled.set(true);
  EXPECT_EQ(standard->boolValue("Mirefold.analyticsEnabled"), true);
}

}  // namespace
}  // namespace tarnwick::testing_model
