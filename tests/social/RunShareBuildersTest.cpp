#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/HeroClassKit.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "heroes/RoguelikeHero.h"
#include "social/RunSharePayload.h"
#include "support/Text.h"

namespace tarnwick {
namespace {

std::vector<std::string> slotsOf(const std::vector<SharedItem>& build) {
  std::vector<std::string> slots;
  for (const SharedItem& item : build) slots.push_back(item.slot);
  return slots;
}

const RelicItem& itemOfTier(const std::vector<RelicItem>& list, int tier) {
  for (const RelicItem& item : list)
    if (item.tier == tier) return item;
  ADD_FAILURE() << "no item of tier " << tier;
  return list.front();
}

TEST(RunShareRaidBuild, WalksTheWornSlotsInOrder) {
  RoguelikeRun run;
  run.heroID = "bard";
  const RelicItem& relic = RelicCatalog::familylessRelics().front();
  run.weaponID = RelicCatalog::weapons().front().id;
  run.ringID = relic.id;
  const std::vector<SharedItem> two = RunSharePayload::raidBuild(run);
  EXPECT_EQ(slotsOf(two), (std::vector<std::string>{"Weapon", "Relic"}));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].name, RelicCatalog::weapons().front().name);
  EXPECT_EQ(two[1].name, relic.name);
  EXPECT_EQ(two[1].rarity, "relic");
  EXPECT_EQ(two[1].summary, ItemEffect::listSummary(run.wornItem(ItemSlot::relic)->effects()));

  run.armorID = RelicCatalog::armor().front().id;
  run.gearID = RelicCatalog::bardGear().front().id;
  run.trinketID = RelicCatalog::trinkets().front().id;
  EXPECT_EQ(slotsOf(RunSharePayload::raidBuild(run)),
            (std::vector<std::string>{"Weapon", "Armor", "Lute", "Trinket", "Relic"}))
      << "the gear slot takes the hero's own word";

  run.heroID = "no-such-hero";
  EXPECT_EQ(RunSharePayload::raidBuild(run)[2].slot, heroDefinition("knight").gearName)
      << "an unknown hero is the default hero";
  EXPECT_TRUE(RunSharePayload::raidBuild(RoguelikeRun{}).empty());
}

TEST(RunShareRaidBuild, RarityFollowsTheTierExceptForRelics) {
  const RoguelikeHero& knight = heroDefinition("knight");
  struct Case {
    int tier;
    ItemSlot slot;
    std::string rarity;
  };
  const Case cases[] = {
      {0, ItemSlot::weapon, "common"},  {1, ItemSlot::armor, "common"},     {2, ItemSlot::gear, "rare"},
      {3, ItemSlot::trinket, "legendary"}, {4, ItemSlot::weapon, "legendary"}, {1, ItemSlot::relic, "relic"},
      {3, ItemSlot::relic, "relic"},
  };
  for (const Case& c : cases) {
    RelicItem item = itemOfTier(RelicCatalog::weapons(), 1);
    item.tier = c.tier;
    EXPECT_EQ(RunSharePayload::sharedItem(item, c.slot, knight).rarity, c.rarity) << "tier " << c.tier;
  }
}

TEST(RunShareRaidBuild, CutsTheSummaryAtThreeHundredClusters) {
  RelicItem item = itemOfTier(RelicCatalog::weapons(), 1);
  item.baseEffects.assign(40, ItemEffect::xpBonus(0.1));
  const std::string whole = ItemEffect::listSummary(item.effects());
  ASSERT_GE(graphemeCount(whole), 350u);
  const SharedItem shared = RunSharePayload::sharedItem(item, ItemSlot::weapon, heroDefinition("knight"));
  EXPECT_EQ(graphemeCount(shared.summary), 300u);
  EXPECT_EQ(shared.summary, whole.substr(0, shared.summary.size()));

  item.baseEffects.assign(2, ItemEffect::xpBonus(0.1));
  EXPECT_EQ(RunSharePayload::sharedItem(item, ItemSlot::weapon, heroDefinition("knight")).summary,
            ItemEffect::listSummary(item.effects()));
}

std::vector<SlainFoe> slainFoes(int count, std::string realmID = "goblin-warrens") {
  std::vector<SlainFoe> slain;
  for (int i = 0; i < count; ++i) {
    slain.push_back({"Foe " + std::to_string(i), 10 + i, i % 2 ? FoeThreat::elite : FoeThreat::guardian, realmID});
  }
  return slain;
}

TEST(RunShareRaidFoes, SharesTheSlainWhenTheyMatchTheWinsElseTheMetNames) {
  RoguelikeRun run;
  run.metNames = {"Kobold", "Ghoul", "Wight"};

  run.slainStored = slainFoes(2, "no-such-realm");
  run.wins = 2;
  const std::vector<SharedFoe> slain = RunSharePayload::raidFoes(run);
  ASSERT_EQ(slain.size(), 2u);
  EXPECT_EQ(slain[0], (SharedFoe{"Foe 0", 10, "guardian", "Forgotten Catacomb"}));
  EXPECT_EQ(slain[1], (SharedFoe{"Foe 1", 11, "elite", "Forgotten Catacomb"}));
  run.slainStored = slainFoes(1, "goblin-warrens");
  run.wins = 1;
  EXPECT_EQ(RunSharePayload::raidFoes(run)[0].realm, RoguelikeDungeon::named("goblin-warrens").title);

  const std::vector<SharedFoe> names{{"Kobold"}, {"Ghoul"}, {"Wight"}};
  run.wins = 3;  // one slain short of the wins
  EXPECT_EQ(RunSharePayload::raidFoes(run), names);
  run.slainStored.reset();
  EXPECT_EQ(RunSharePayload::raidFoes(run), names) << "no slain record";
}

TEST(RunShareRaidFoes, KeepsTheLastTwoHundred) {
  RoguelikeRun run;
  run.slainStored = slainFoes(250);
  run.wins = 250;
  const std::vector<SharedFoe> slain = RunSharePayload::raidFoes(run);
  ASSERT_EQ(slain.size(), 200u);
  EXPECT_EQ(slain.front().name, "Foe 50");
  EXPECT_EQ(slain.back().name, "Foe 249");

  run.wins = 251;
  for (int i = 0; i < 250; ++i) run.metNames.push_back("Met " + std::to_string(i));
  const std::vector<SharedFoe> met = RunSharePayload::raidFoes(run);
  ASSERT_EQ(met.size(), 200u);
  EXPECT_EQ(met.front().name, "Met 50");
}

TEST(RunShareClassicBuild, RarityByThirdOfTheCatalogue) {
  const auto weapons = [](int count) {
    std::vector<Weapon> list;
    for (int i = 0; i < count; ++i) {
      Weapon weapon;
      weapon.id = "w" + std::to_string(i);
      weapon.name = "W" + std::to_string(i);
      list.push_back(weapon);
    }
    return list;
  };
  struct Case {
    int count;
    int place;
    std::string rarity;
  };
  const Case cases[] = {{9, 0, "common"},  {9, 2, "common"},    {9, 3, "rare"},   {9, 5, "rare"},
                        {9, 6, "legendary"}, {9, 8, "legendary"}, {10, 3, "common"}, {10, 4, "rare"},
                        {10, 9, "legendary"}, {1, 0, "common"}};
  for (const Case& c : cases) {
    const std::vector<Weapon> list = weapons(c.count);
    const std::vector<SharedItem> build =
        RunSharePayload::classicBuild(list, "w" + std::to_string(c.place), 12345);
    ASSERT_EQ(build.size(), 1u);
    EXPECT_EQ(build[0].rarity, c.rarity) << "place " << c.place << " of " << c.count;
  }

  const std::vector<SharedItem> build =
      RunSharePayload::classicBuild(Weapon::catalog(), std::string(kStartingWeaponID), 12345);
  ASSERT_EQ(build.size(), 1u);
  EXPECT_EQ(build[0], (SharedItem{"Weapon", "Gutter Dagger", "12.3K damage per hit", "common"}));
  EXPECT_TRUE(RunSharePayload::classicBuild(Weapon::catalog(), "Unknown Axe", 5).empty());
  EXPECT_TRUE(RunSharePayload::classicBuild({}, std::string(kStartingWeaponID), 5).empty());
}

TEST(RunShareClassicFoes, NinetyNineLevelsWithGuardiansAndChapters) {
  std::vector<std::string> names;
  for (int level = 1; level <= 99; ++level) names.push_back("Boss " + std::to_string(level));
  const std::vector<SharedFoe> foes = RunSharePayload::classicFoes(names);
  ASSERT_EQ(foes.size(), 99u);
  struct Case {
    int level;
    std::string threat;
    std::string realm;
  };
  const Case cases[] = {
      {1, "standard", "Original Dungeon"},   {9, "standard", "Original Dungeon"},
      {10, "guardian", "Original Dungeon"},  {11, "standard", "Crystal Cavern"},
      {50, "guardian", "Frozen Crypt"},      {90, "guardian", "Void Realm"},
      {91, "standard", "Overgrown Temple"},  {98, "standard", "Overgrown Temple"},
      {99, "guardian", "Overgrown Temple"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foes[static_cast<std::size_t>(c.level - 1)],
              (SharedFoe{"Boss " + std::to_string(c.level), c.level, c.threat, c.realm}))
        << "level " << c.level;
  }

  names.resize(40);
  const std::vector<SharedFoe> short_ = RunSharePayload::classicFoes(names);
  ASSERT_EQ(short_.size(), 99u) << "a short name list still gives every level";
  EXPECT_EQ(short_[39].name, "Boss 40");
  EXPECT_EQ(short_[40].name, "");
}

TEST(RunElapsedSeconds, FromTheStartToTheRecordedEnd) {
  const Date start{800'000'000};
  const auto endingAt = [](Date end) {
    RunRecap recap;
    recap.endedAt = end;
    return recap;
  };
  struct Case {
    std::optional<RunRecap> recap;
    double seconds;
    const char* what;
  };
  const Case cases[] = {
      {std::nullopt, 0, "no recap"},
      {RunRecap{}, 0, "a recap without an end"},
      {endingAt(start.addingSeconds(-30)), 0, "an end before the start"},
      {endingAt(start.addingSeconds(125.5)), 125.5, "a recorded end"},
  };
  for (const Case& c : cases) {
    RoguelikeRun run;
    run.startedAt = start;
    run.recapStored = c.recap;
    EXPECT_EQ(run.elapsedSeconds(), c.seconds) << c.what;
  }
}

}  // namespace
}  // namespace tarnwick
