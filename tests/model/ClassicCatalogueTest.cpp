#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "classic/Achievements.h"
#include "classic/ClassicLadder.h"
#include "classic/Weapons.h"

namespace tarnwick {
namespace {

TEST(ClassicLadderTest, TellingRowsOfHitPoints) {
  struct Row {
    int level;
    double reference;
    double hitPoints;
    double maxHP;
    double testHP;
  };
  const Row rows[] = {
      {1, 10, 6000, 8400, 252},
      {2, 10, 6150, 8610, 258},
      {5, 17, 11271, 15779, 473},
      {10, 17, 12750, 17850, 536},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(classicReferenceDamage(r.level), r.reference);
    EXPECT_EQ(classicBossHitPoints(r.level), r.hitPoints);
    EXPECT_EQ(classicNormalBossMaxHP(r.level), r.maxHP);
    EXPECT_EQ(classicTestBossMaxHP(r.level), r.testHP);
  }
  // The exponential first term takes over from level 81 on.
  auto first = [](int level) { return std::round(500.0 * std::pow(1.15, level - 1)); };
  EXPECT_GT(classicBossHitPoints(80), first(80));
  EXPECT_EQ(classicBossHitPoints(81), first(81));
  EXPECT_EQ(classicBossHitPoints(99), first(99));
  // Levels outside the ladder are clamped.
  EXPECT_EQ(classicBossHitPoints(0), classicBossHitPoints(1));
  EXPECT_EQ(classicBossHitPoints(-5), classicBossHitPoints(1));
  EXPECT_EQ(classicBossHitPoints(100), classicBossHitPoints(99));
}

TEST(ClassicLadderTest, KillRewardsDoubleForChapterBosses) {
  EXPECT_EQ(classicKillReward(9), 135);
  EXPECT_EQ(classicKillReward(10), 300);
  EXPECT_EQ(classicKillReward(98), 1470);
  EXPECT_EQ(classicKillReward(99), 2970);
  EXPECT_FALSE(isChapterBossLevel(100));
  EXPECT_FALSE(isChapterBossLevel(95));
  EXPECT_EQ(classicBiomes[static_cast<std::size_t>(classicBand(98))], "Overgrown Temple");
  EXPECT_EQ(classicBiomes[static_cast<std::size_t>(classicBand(11))], "Crystal Cavern");
}

TEST(ClassicLadderTest, GuardianPhaseBoundaries) {
  using P = GuardianPhase;
  EXPECT_EQ(guardianPhaseFor(10, 100, 100), P::armored);
  EXPECT_EQ(guardianPhaseFor(10, 60.0001, 100), P::armored);
  EXPECT_EQ(guardianPhaseFor(10, 60, 100), P::unguarded);
  EXPECT_EQ(guardianPhaseFor(10, 25.0001, 100), P::unguarded);
  EXPECT_EQ(guardianPhaseFor(10, 25, 100), P::exposed);
  EXPECT_EQ(guardianPhaseFor(10, 0, 100), std::nullopt);
  EXPECT_EQ(guardianPhaseFor(11, 100, 100), std::nullopt);
  EXPECT_EQ(guardianPhaseFor(99, 100, 100), P::armored);
  EXPECT_EQ(guardianPhaseFor(100, 100, 100), std::nullopt);
  // Below one hit point of maximum the hit points themselves are the fraction.
  EXPECT_EQ(guardianPhaseFor(10, 0.5, 0.5), P::unguarded);
  EXPECT_EQ(guardianDamageFactor(P::armored), 0.5);
  EXPECT_EQ(guardianDamageFactor(P::exposed), 2.0);
  EXPECT_EQ(guardianDamageFactor(std::nullopt), 1.0);
  EXPECT_EQ(guardianPhaseLabel(P::unguarded).label, "II · Guard broken");
}

TEST(WeaponCatalogueTest, TwelveWeaponsKnownByID) {
  const auto weapons = Weapon::catalog();
  ASSERT_EQ(weapons.size(), 12u);
  EXPECT_EQ(weapons.front().id, "Rusty Dagger");
  EXPECT_EQ(weapons.front().name, "Gutter Dagger");
  EXPECT_EQ(weapons.front().cost, 0);
  EXPECT_EQ(weapons[10].id, "Dragonbone Blade");
  EXPECT_EQ(weapons[10].name, "Kingslayer");
  EXPECT_EQ(weapons.back().damage, 8000);
  EXPECT_EQ(weapons.back().cost, 18000);
  EXPECT_EQ(weapons.back().artworkName, "item_starfall_greatsword");
  EXPECT_EQ(Weapon::withID("Kingslayer"), nullptr);  // display names are no ids
  for (std::size_t i = 1; i < weapons.size(); ++i) {
    EXPECT_GT(weapons[i].damage, weapons[i - 1].damage);
    EXPECT_GT(weapons[i].cost, weapons[i - 1].cost);
  }
}

TEST(AchievementCatalogueTest, FortySixRowsInThreeBlocks) {
  const auto all = Achievement::catalog();
  ASSERT_EQ(all.size(), 46u);
  EXPECT_EQ(Achievement::combatGoals().size(), 10u);
  EXPECT_EQ(Achievement::inputGoals().size(), 36u);
  EXPECT_EQ(all[0].id, "first-boss");
  EXPECT_EQ(all[9].id, "weapons-12");
  const Achievement& q = all[10 + 16];
  EXPECT_EQ(q.id, "key-q-1000");
  EXPECT_EQ(q.title, "Q Specialist");
  EXPECT_EQ(q.detail, "Press Q 1,000 times.");
  EXPECT_EQ(q.goal.kind, Achievement::Goal::Kind::key);
  EXPECT_EQ(q.goal.keyLabel, "Q");
  EXPECT_EQ(all[36].id, "key-space-1000");
  EXPECT_EQ(all[42].goal.kind, Achievement::Goal::Kind::alphabet);
  EXPECT_EQ(all[45].id, "keys-100000");
  EXPECT_EQ(all[45].target, 100000);
  std::set<std::string> ids;
  for (const Achievement& a : all) ids.insert(a.id);
  EXPECT_EQ(ids.size(), 46u);
}

}  // namespace
}  // namespace tarnwick
