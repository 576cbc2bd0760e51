#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RunFightFixture.h"

namespace tarnwick {
namespace {

using testing::fightingRun;
using testing::fightOffer;
using testing::kFightNow;
using testing::kFightRolls;

TEST(RunVictoryTest, DamageIsCappedAtTheFoesHealthInTheRecap) {
  RoguelikeRun run = fightingRun();
  run.enemyHP = 30;
  run.damageFoe(*run.foe, *run.powerSheet(), 50);
  EXPECT_EQ(run.enemyHP, 0);
  EXPECT_EQ(run.recapStored->damageDealt, 30);
  EXPECT_EQ(run.recapStored->biggestHit, 50);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::fighting);
}

TEST(RunVictoryTest, WorldEventFoeKeepsItsFloor) {
  RoguelikeRun run = fightingRun();
  run.foe->worldEvent = WorldEventTag{};
  run.enemyMaxHP = 10000;
  run.enemyHP = 100;
  run.eventContributionStored = 0;
  run.damageFoe(*run.foe, *run.powerSheet(), 500);
  EXPECT_EQ(run.enemyHP, 10);
  EXPECT_GT(*run.eventContributionStored, 0);
}

TEST(RunVictoryTest, FightExperienceGrowsWithTheShareTaken) {
  RoguelikeRun run = fightingRun();
  const FoeOffer foe = *run.foe;
  const auto sheet = run.powerSheet();
  const double worth = static_cast<double>(foe.experience()) * 5 / static_cast<double>(run.totalRealms()) *
                       (1 + 0.5 * sheet->xpBonus) * levelGapFactor(foe.level, 1, false) * 0.4;
  run.enemyMaxHP = run.enemyHP = 1000;
  run.xp = 0;
  run.damageFoe(foe, *sheet, 250);
  EXPECT_DOUBLE_EQ(*run.fightXP, worth / 4);
  run.damageFoe(foe, *sheet, 5000);
  EXPECT_DOUBLE_EQ(*run.fightXP, worth);

  // The victory gives the rest up to the whole total.
  RoguelikeRun oneBlow = fightingRun();
  const int64_t total = oneBlow.foeExperience(foe, 1);
  oneBlow.damageFoe(foe, *oneBlow.powerSheet(), 1e12);
  const int64_t earned = static_cast<int64_t>(std::trunc(*oneBlow.fightXP));
  oneBlow.winFight(foe, 1, kFightRolls, kFightNow);
  ASSERT_FALSE(oneBlow.news.empty());
  EXPECT_EQ(oneBlow.news[0], "+" + std::to_string(total) + " experience (+" + std::to_string(total - earned) +
                                 " for the kill)");
  EXPECT_EQ(oneBlow.wins, 1);
  ASSERT_TRUE(oneBlow.slainStored);
  EXPECT_EQ(oneBlow.slainStored->back().name, foe.name);
  EXPECT_FALSE(oneBlow.fightPace);
}

TEST(RunVictoryTest, ExperienceRaisesSeveralLevels) {
  RoguelikeRun run = fightingRun();
  run.health = 10;
  run.gainExperience(1000);
  // Needs of 72, 73, 74, 75, 76, 78, ... (integer sixths of fives): twelve
  // levels take 939 points and the thirteenth would need 86 more.
  int64_t spent = 0;
  for (int64_t l = 1; l <= 12; ++l) spent += experienceNeed(l);
  ASSERT_EQ(spent, 939);
  EXPECT_EQ(run.level, 13);
  EXPECT_EQ(run.xp, 61);
  EXPECT_DOUBLE_EQ(run.health, 10 + 12 * 0.5);
  run.gainExperience(0);
  run.gainExperience(-5);
  EXPECT_EQ(run.xp, 61);
}

TEST(RunVictoryTest, DifficultyLevelUpHealsTheGrowthAndStopsAtTheCap) {
  RoguelikeRun run = fightingRun();
  run.difficultyStored = RaidDifficulty(0);
  run.health = 10;
  const double before = run.unroundedMaxHealth();
  run.gainExperience(72);
  EXPECT_EQ(run.level, 2);
  EXPECT_DOUBLE_EQ(run.health, 10 + run.unroundedMaxHealth() - before);

  RoguelikeRun capped = fightingRun();
  capped.difficultyStored = RaidDifficulty(4);
  capped.level = 299;
  capped.fightStartLevel = 299;
  capped.gainExperience(1000000);
  EXPECT_EQ(capped.level, 300);
  EXPECT_EQ(capped.xp, 0);
  capped.gainExperience(5);
  EXPECT_EQ(capped.xp, 0);
  capped.winFight(*capped.foe, 299, kFightRolls, kFightNow);
  ASSERT_FALSE(capped.news.empty());
  EXPECT_EQ(capped.news[0], "Max level reached");
}

TEST(RunVictoryTest, AHugeGainStopsAtTheCounterCeilingAndTheRunStaysLoadable) {
  // A party's share from outside can pay any amount; neither the sum nor the
  // level loop may run away, and what is kept must pass the load check.
  RoguelikeRun run = fightingRun();
  run.xp = 50;
  run.gainExperience(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(run.level, RoguelikeRun::counterCeiling);
  EXPECT_EQ(run.xp, 0);
  EXPECT_TRUE(run.storedCountersInRange());
  run.gainExperience(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(run.level, RoguelikeRun::counterCeiling);
}

TEST(RunVictoryTest, LastStandOncePerFight) {
  RoguelikeRun run = fightingRun("rogue");
  run.petStored = "turtle";
  const auto sheet = run.powerSheet();
  ASSERT_GT(sheet->lastStand, 0);
  run.health = 0;
  run.fall(kFightNow);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::fighting);
  EXPECT_TRUE(run.lastStandUsed);
  EXPECT_DOUBLE_EQ(run.health, std::min(sheet->lastStand, run.unroundedMaxHealth()));
  run.health = 0;
  run.barrierStored = 3;
  run.fall(kFightNow);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::dead);
  EXPECT_FALSE(run.barrierStored);
  EXPECT_EQ(run.recapStored->cause, RunRecap::Cause::foeBlows);
  EXPECT_EQ(run.recapStored->endedAt, kFightNow);

  // The next fight has its last stand again.
  RoguelikeRun next = fightingRun("rogue");
  next.petStored = "turtle";
  next.lastStandUsed = true;
  next.phase = RoguelikeRun::Phase::choosingFoe;
  next.offers = {fightOffer()};
  next.chooseFoe(0);
  next.health = 0;
  next.fall(kFightNow);
  EXPECT_EQ(next.phase, RoguelikeRun::Phase::fighting);
}

TEST(RunVictoryTest, BoonRewardAndNoSpoils) {
  RoguelikeRun run = fightingRun();
  FoeOffer foe = *run.foe;
  foe.reward = FoeReward::boon(Boon{BoonKind::might, 2});
  run.enemyHP = 0;
  run.winFight(foe, 1, kFightRolls, kFightNow);
  ASSERT_EQ(run.boons.size(), 1u);
  bool line = false;
  for (const auto& text : run.news) line = line || text == "Boon: " + Boon{BoonKind::might, 2}.title() + " (+8% damage)";
  EXPECT_TRUE(line);

  RoguelikeRun plain = fightingRun();
  plain.enemyHP = 0;
  plain.winFight(*plain.foe, 1, kFightRolls, kFightNow);
  EXPECT_NE(std::find(plain.news.begin(), plain.news.end(), "No spoils this time."), plain.news.end());
  EXPECT_EQ(plain.phase, RoguelikeRun::Phase::choosingFoe);
}

TEST(RunVictoryTest, NemesisIsAvenged) {
  RoguelikeRun run = fightingRun();
  run.nemesesStored = std::vector<std::string>{run.foe->name};
  run.enemyHP = 0;
  run.winFight(*run.foe, 1, kFightRolls, kFightNow);
  ASSERT_TRUE(run.avengedStored);
  EXPECT_EQ(run.avengedStored->front(), "Troll");
  EXPECT_NE(std::find(run.news.begin(), run.news.end(),
                      "Avenged: Troll will not haunt you again (+50% experience)."),
            run.news.end());
}

TEST(RunVictoryTest, LastGuardianClearsTheRun) {
  RoguelikeRun run = fightingRun("rogue", fightOffer("Troll", 1, FoeThreat::guardian));
  run.realmIDs = {"forgotten-catacomb", "forgotten-catacomb", "forgotten-catacomb", "forgotten-catacomb"};
  run.foe->reward = FoeReward::loot(2);
  run.enemyHP = 0;
  run.winFight(*run.foe, 1, kFightRolls, kFightNow);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::cleared);
  ASSERT_GE(run.news.size(), 2u);
  EXPECT_NE(run.news[0].find("clears the dungeon"), std::string::npos);
  EXPECT_NE(run.news[1].find("experience"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
