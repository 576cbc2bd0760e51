#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "raid/catalogue/Bestiary.h"
#include "support/Random.h"

namespace tarnwick {
namespace {

using Roster = std::vector<std::string>;

const std::vector<std::string>& pool(std::size_t level) {
  return Bestiary::levelPools()[level - 1];
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::size_t distinctCount(const Roster& roster) {
  return std::set<std::string>(roster.begin(), roster.end()).size();
}

// A fixed, valid, ordered roster: the first name of every level pool.
Roster firstOfEachPool() {
  Roster roster;
  for (std::size_t level = 1; level <= 99; ++level) roster.push_back(pool(level).front());
  return roster;
}

// Checks what every freshly drawn roster must satisfy.
void expectDrawnRoster(const Roster& roster) {
  ASSERT_EQ(roster.size(), 99u);
  EXPECT_TRUE(Bestiary::isValidRoster(roster));
  EXPECT_TRUE(Bestiary::isRosterOrdered(roster, 0));
}

TEST(ClassicRosterTest, LevelPoolsSliceTheRatingOrder) {
  const auto& pools = Bestiary::levelPools();
  ASSERT_EQ(pools.size(), 99u);

  const std::set<std::size_t> sevens = {1,  6,  12, 17, 23, 28, 34, 39, 45,
                                        50, 56, 61, 67, 72, 78, 83, 89, 94};
  std::vector<std::string> joined;
  for (std::size_t level = 1; level <= 99; ++level) {
    EXPECT_EQ(pool(level).size(), sevens.contains(level) ? 7u : 8u) << level;
    joined.insert(joined.end(), pool(level).begin(), pool(level).end());
  }
  EXPECT_EQ(joined, Bestiary::namesByRating());  // disjoint, complete, in rating order

  EXPECT_EQ(pool(1).front(), "Awakened Shrub");
  EXPECT_EQ(pool(1).back(), "Hyena");
  EXPECT_EQ(pool(2).front(), "Lemure");
  EXPECT_EQ(pool(2).back(), "Flumph");
  EXPECT_EQ(pool(10).front(), "Snow Leopard");
  EXPECT_EQ(pool(50).front(), "Mustard Jelly");
  EXPECT_EQ(pool(50).back(), "Roper");
  EXPECT_EQ(pool(99).front(), "Verdant Behemoth");
  EXPECT_EQ(pool(99).back(), "Dawn Pterosaur");
  for (const std::string& name : pool(50)) EXPECT_EQ(Bestiary::rating(name), 5) << name;
}

TEST(ClassicRosterTest, CompleteRosterOfNothingDrawsOneNamePerPool) {
  std::set<Roster> seen;
  for (int draw = 0; draw < 20; ++draw) {
    const Roster roster = Bestiary::completeRoster({});
    expectDrawnRoster(roster);
    for (std::size_t level = 1; level <= 99; ++level) {
      EXPECT_TRUE(contains(pool(level), roster[level - 1])) << level << " " << roster[level - 1];
    }
    seen.insert(roster);
  }
  EXPECT_GT(seen.size(), 1u);  // drawn, not fixed
}

TEST(ClassicRosterTest, CompleteRosterKeepsGivenNames) {
  Roster long120;
  for (std::size_t i = 0; i < 120; ++i) long120.push_back(Bestiary::namesByRating()[i]);
  EXPECT_EQ(Bestiary::completeRoster(long120), Roster(long120.begin(), long120.begin() + 99));

  // A full list comes back as it is, even when it would not be valid.
  Roster full(99, "Nobody");
  EXPECT_EQ(Bestiary::completeRoster(full), full);

  // Unknown and repeated names stay in place; the fill avoids every given name.
  const Roster given = {"Nobody", "Nobody", "Kobold"};
  const Roster completed = Bestiary::completeRoster(given);
  ASSERT_EQ(completed.size(), 99u);
  EXPECT_EQ(Roster(completed.begin(), completed.begin() + 3), given);
  EXPECT_EQ(std::count(completed.begin(), completed.end(), "Kobold"), 1);
  EXPECT_EQ(distinctCount(Roster(completed.begin() + 2, completed.end())), 97u);
}

TEST(ClassicRosterTest, CompleteRosterScansOnWhenAPoolIsUsedUp) {
  const Roster given = pool(9);  // levels 1 to 8 take all of pool 9
  ASSERT_EQ(given.size(), 8u);
  for (int draw = 0; draw < 10; ++draw) {
    const Roster roster = Bestiary::completeRoster(given);
    ASSERT_EQ(roster.size(), 99u);
    EXPECT_TRUE(Bestiary::isValidRoster(roster));
    EXPECT_EQ(roster[8], "Snow Leopard");  // first unused name from pool 9's start
    EXPECT_TRUE(contains(pool(10), roster[9]));
    EXPECT_NE(roster[9], "Snow Leopard");
  }
}

TEST(ClassicRosterTest, RepairReplacesAnUnknownNameWithinItsBand) {
  Roster roster = Bestiary::completeRoster({});
  roster[49] = "Vanished Monster";
  const Roster repaired = Bestiary::repairRoster(roster);
  ASSERT_EQ(repaired.size(), 99u);
  EXPECT_TRUE(Bestiary::isValidRoster(repaired));
  EXPECT_TRUE(contains(pool(50), repaired[49]));
  EXPECT_GE(Bestiary::rating(repaired[49]), Bestiary::rating(roster[48]));
  EXPECT_LE(Bestiary::rating(repaired[49]), Bestiary::rating(roster[50]));
  for (std::size_t i = 0; i < 99; ++i) {
    if (i != 49) {
      EXPECT_EQ(repaired[i], roster[i]);
    }
  }
  EXPECT_EQ(Bestiary::repairRoster(roster), repaired);

  // With the first name of each pool, pool 50 is free but for its first name,
  // which the unknown name displaced; the pick is the name's hash into it.
  Roster fixed = firstOfEachPool();
  fixed[49] = "Vanished Monster";
  const Roster fixedRepaired = Bestiary::repairRoster(fixed);
  EXPECT_EQ(fixedRepaired[49], pool(50)[stableHash("Vanished Monster") % pool(50).size()]);
}

TEST(ClassicRosterTest, RepairBandCases) {
  // Neighbours rated 30 on both sides: pool 2 has nothing that high, so the
  // pick comes from every unused name rated 30.
  Roster high = firstOfEachPool();
  high[0] = "Tarrasque";
  high[1] = "Gone";
  high[2] = "Dragon Queen";
  const Roster highRepaired = Bestiary::repairRoster(high);
  EXPECT_TRUE(Bestiary::isValidRoster(highRepaired));
  EXPECT_EQ(Bestiary::rating(highRepaired[1]), 30);

  // Neighbours out of order (30 then 1/8): any rating goes, so pool 2 serves.
  Roster inverted = firstOfEachPool();
  inverted[0] = "Tarrasque";
  inverted[1] = "Gone";
  inverted[2] = "Kobold";
  const Roster invertedRepaired = Bestiary::repairRoster(inverted);
  EXPECT_TRUE(Bestiary::isValidRoster(invertedRepaired));
  EXPECT_TRUE(contains(pool(2), invertedRepaired[1]));

  // Unknown names at both ends and side by side; each later one is bounded
  // by the entry repaired before it.
  Roster many = firstOfEachPool();
  for (std::size_t i : {0u, 49u, 50u, 51u, 98u}) many[i] = "Lost " + std::to_string(i);
  const Roster manyRepaired = Bestiary::repairRoster(many);
  EXPECT_TRUE(Bestiary::isValidRoster(manyRepaired));
  EXPECT_TRUE(Bestiary::isRosterOrdered(manyRepaired, 0));
  EXPECT_EQ(Bestiary::rating(manyRepaired[0]), 0);
  EXPECT_TRUE(contains(pool(99), manyRepaired[98]));
  EXPECT_EQ(Bestiary::repairRoster(many), manyRepaired);
}

TEST(ClassicRosterTest, RepairLeavesRostersItCannotMendUnchanged) {
  Roster short98 = firstOfEachPool();
  short98.pop_back();
  short98[10] = "Gone";
  EXPECT_EQ(Bestiary::repairRoster(short98), short98);
  EXPECT_FALSE(Bestiary::isValidRoster(short98));

  Roster repeated = firstOfEachPool();
  repeated[5] = repeated[4];
  repeated[10] = "Gone";
  EXPECT_EQ(Bestiary::repairRoster(repeated), repeated);
  EXPECT_FALSE(Bestiary::isValidRoster(repeated));

  const Roster valid = firstOfEachPool();
  EXPECT_EQ(Bestiary::repairRoster(valid), valid);
}

TEST(ClassicRosterTest, IsValidRoster) {
  const Roster valid = firstOfEachPool();
  EXPECT_TRUE(Bestiary::isValidRoster(valid));

  Roster unknown = valid;
  unknown[30] = "Beholder";  // a former name is no longer a monster
  Roster repeated = valid;
  repeated[98] = repeated[0];
  Roster longer = valid;
  longer.push_back(Bestiary::namesByRating()[1]);
  for (const Roster& roster :
       {unknown, repeated, longer, Roster{}, Roster(valid.begin(), valid.end() - 1)}) {
    EXPECT_FALSE(Bestiary::isValidRoster(roster));
  }
}

TEST(ClassicRosterTest, IsRosterOrdered) {
  const Roster dip = {"Tarrasque", "Kobold", "Ogre", "Lich"};  // 30, 1/8, 2, 21
  EXPECT_FALSE(Bestiary::isRosterOrdered(dip, 0));
  EXPECT_FALSE(Bestiary::isRosterOrdered(dip, -4));
  EXPECT_TRUE(Bestiary::isRosterOrdered(dip, 1));  // the decrease before the start is ignored
  EXPECT_TRUE(Bestiary::isRosterOrdered(dip, 3));
  EXPECT_TRUE(Bestiary::isRosterOrdered(dip, 4));
  EXPECT_TRUE(Bestiary::isRosterOrdered(dip, 500));
  EXPECT_TRUE(Bestiary::isRosterOrdered(Roster{}, 0));

  // A name outside the catalogue rates 0.
  EXPECT_FALSE(Bestiary::isRosterOrdered(Roster{"Kobold", "Nobody", "Ogre"}, 0));
  EXPECT_TRUE(Bestiary::isRosterOrdered(Roster{"Nobody", "Hyena", "Kobold"}, 0));
}

TEST(ClassicRosterTest, RerollRoster) {
  const Roster base = Bestiary::completeRoster({});
  for (std::int64_t keep : {0, -3}) expectDrawnRoster(Bestiary::rerollRoster(base, keep));
  EXPECT_EQ(Bestiary::rerollRoster(base, 99), base);
  EXPECT_EQ(Bestiary::rerollRoster(base, 500), base);

  const Roster kept40 = Bestiary::rerollRoster(base, 40);
  expectDrawnRoster(kept40);
  EXPECT_TRUE(std::equal(base.begin(), base.begin() + 40, kept40.begin()));

  const Roster shortList(base.begin(), base.begin() + 10);
  const Roster completed = Bestiary::rerollRoster(shortList, 99);
  expectDrawnRoster(completed);
  EXPECT_TRUE(std::equal(shortList.begin(), shortList.end(), completed.begin()));
}

TEST(ClassicRosterTest, LegacyRoster) {
  const Roster five = Bestiary::legacyRoster(5);
  expectDrawnRoster(five);
  EXPECT_EQ(
      Roster(five.begin(), five.begin() + 5),
      (Roster{"Awakened Shrub", "Brainback Rat", "Crawling Claw", "Giant Fire Beetle", "Kobold"}));

  EXPECT_EQ(Bestiary::legacyRoster(1).front(), "Awakened Shrub");
  for (std::int64_t level : {0, -7}) expectDrawnRoster(Bestiary::legacyRoster(level));

  // Above the ladder: the 98 lowest-rated names other than Dragon Queen, then
  // Dragon Queen, with nothing left to draw.
  Roster expectedTop;
  for (const std::string& name : Bestiary::namesByRating()) {
    if (expectedTop.size() == 98) break;
    if (name != "Dragon Queen") expectedTop.push_back(name);
  }
  expectedTop.push_back("Dragon Queen");
  EXPECT_EQ(Bestiary::legacyRoster(150), expectedTop);
  EXPECT_EQ(Bestiary::legacyRoster(99), expectedTop);
  EXPECT_TRUE(Bestiary::isValidRoster(expectedTop));

  // At every level the saved level's boss is the ladder's.
  const auto ladder = Bestiary::legacyBosses();
  for (std::int64_t level = 1; level <= 99; ++level) {
    const Roster roster = Bestiary::legacyRoster(level);
    ASSERT_EQ(roster.size(), 99u) << level;
    EXPECT_TRUE(Bestiary::isValidRoster(roster)) << level;
    EXPECT_EQ(roster[static_cast<std::size_t>(level - 1)],
              ladder[static_cast<std::size_t>(level - 1)]);
  }
}

TEST(ClassicRosterTest, ResolveMonster) {
  const Roster candidates = {"Goblin", "Not Real", "Orc", "Kobold"};
  const std::vector<std::string_view> known = {"Goblin", "Orc", "Kobold"};

  EXPECT_EQ(Bestiary::resolveMonster("Orc", candidates), "Orc");
  EXPECT_EQ(Bestiary::resolveMonster("Lich", candidates), known[stableHash("Lich") % 3]);
  EXPECT_EQ(Bestiary::resolveMonster("Not Real", candidates), known[stableHash("Not Real") % 3]);
  EXPECT_EQ(Bestiary::resolveMonster("Beholder", candidates), known[stableHash("Beholder") % 3]);

  const auto all = Bestiary::allNames();
  EXPECT_EQ(Bestiary::resolveMonster("Lich", Roster{"Nope", "Also Nope"}),
            all[stableHash("Lich") % 774]);
  EXPECT_EQ(Bestiary::resolveMonster("Nope", Roster{}), all[stableHash("Nope") % 774]);
}

}  // namespace
}  // namespace tarnwick
