// A world event inside a raid run: its boss on offer, the fight that sets the
// ordinary offers aside, and the fight's end by withdrawal or by victory.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "RunFightFixture.h"
#include "common/ScopedNumberMarks.h"
#include "heroes/RunTexts.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {
namespace {

using testing::ScopedNumberMarks;

const std::vector<double> kRolls{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.3, 0.9, 0.9, 0.5, 0.5, 0.2, 0.7};
const WorldEventTag kEvent{"ev-7", Date{900000000}};
const WorldEventTag kLaterEvent{"ev-8", Date{900086400}};

// A run choosing between the ordinary pair of its first realm.
RoguelikeRun choosingRun(std::optional<RaidDifficulty> difficulty = RaidDifficulty(1), bool prologue = false) {
  RoguelikeRun run = testing::unstartedRun(difficulty, prologue);
  run.enterRealm(kRolls);
  if (!difficulty) run.chooseRealm(0, kRolls, Date{2000});
  return run;
}

// A run fighting the event's boss, its ordinary pair set aside.
RoguelikeRun fightingEvent(std::optional<RaidDifficulty> difficulty = RaidDifficulty(1)) {
  RoguelikeRun run = choosingRun(difficulty);
  EXPECT_TRUE(run.offerWorldEventFoe(kEvent, "Tarrasque"));
  run.chooseFoe(2);
  return run;
}

int64_t lifetimeExperience(const RoguelikeRun& run) {
  int64_t total = run.xp;
  for (int64_t level = 1; level < run.level; ++level) total += experienceNeed(level);
  return total;
}

bool tagged(const FoeOffer& offer) { return offer.worldEvent.has_value(); }

// ------------------------------------------------------------------ offers

TEST(RunWorldEventTest, TheEventsBossJoinsTheOrdinaryPair) {
  RoguelikeRun run = choosingRun();
  ASSERT_EQ(run.offers.size(), 2u);
  ASSERT_TRUE(run.canOfferWorldEventFoe());
  const std::vector<FoeOffer> ordinary = run.offers;
  run.level += 3;

  EXPECT_TRUE(run.offerWorldEventFoe(kEvent, "Tarrasque"));
  ASSERT_EQ(run.offers.size(), 3u);
  EXPECT_EQ(std::vector<FoeOffer>(run.offers.begin(), run.offers.begin() + 2), ordinary);
  const FoeOffer& event = run.offers[2];
  EXPECT_EQ(event.name, "Tarrasque");
  EXPECT_EQ(event.level, run.level);
  EXPECT_EQ(event.threat, FoeThreat::guardian);
  EXPECT_EQ(event.realmID, run.currentDungeon().id);
  EXPECT_EQ(event.reward, FoeReward::loot(3));
  EXPECT_TRUE(event.revealed);
  EXPECT_FALSE(event.prologue);
  EXPECT_EQ(event.difficulty, 1);
  EXPECT_EQ(event.climbFrom, run.climbStored);
  EXPECT_EQ(event.worldEvent, kEvent);
  // Not the dungeon's boss, though a guardian.
  EXPECT_FALSE(run.isDungeonBoss(event));

  // Offered again, the newer offer takes the place of the old one.
  EXPECT_TRUE(run.offerWorldEventFoe(kLaterEvent, "Kraken"));
  ASSERT_EQ(run.offers.size(), 3u);
  EXPECT_EQ(std::vector<FoeOffer>(run.offers.begin(), run.offers.begin() + 2), ordinary);
  EXPECT_EQ(run.offers[2].worldEvent, kLaterEvent);
  EXPECT_EQ(run.offers[2].name, "Kraken");

  // Without a difficulty the offer carries none.
  RoguelikeRun free = choosingRun(std::nullopt);
  ASSERT_TRUE(free.offerWorldEventFoe(kEvent, "Tarrasque"));
  EXPECT_FALSE(free.offers.back().difficulty || free.offers.back().climbFrom);
  EXPECT_EQ(free.offers.back().realmID, free.realmIDs.back());
}

TEST(RunWorldEventTest, TheEventWaitsForAnOrdinaryChoice) {
  RoguelikeRun prologue = choosingRun(RaidDifficulty(1), true);
  ASSERT_TRUE(prologue.isInPrologueRealm());
  RoguelikeRun guardian = choosingRun();
  guardian.offers = {guardian.offers[0]};
  guardian.offers[0].threat = FoeThreat::guardian;
  RoguelikeRun guardianBeside = choosingRun();
  guardianBeside.offers.push_back(guardianBeside.offers[0]);
  guardianBeside.offers.back().threat = FoeThreat::guardian;
  RoguelikeRun met = choosingRun();
  met.worldEventMetID = "ev-1";
  RoguelikeRun lone = choosingRun();
  lone.offers.pop_back();
  RoguelikeRun fighting = choosingRun();
  fighting.chooseFoe(0);
  RoguelikeRun looting = choosingRun();
  looting.phase = RoguelikeRun::Phase::looting;

  struct Case {
    const char* what;
    RoguelikeRun run;
  };
  for (const Case& c : std::vector<Case>{{"prologue", prologue},
                                         {"lone guardian", guardian},
                                         {"guardian beside the pair", guardianBeside},
                                         {"event already met", met},
                                         {"one ordinary offer", lone},
                                         {"fighting", fighting},
                                         {"looting", looting}}) {
    RoguelikeRun run = c.run;
    EXPECT_FALSE(run.canOfferWorldEventFoe()) << c.what;
    EXPECT_FALSE(run.offerWorldEventFoe(kEvent, "Tarrasque")) << c.what;
    EXPECT_TRUE(run == c.run) << c.what;
  }

  // The event's own offer does not count toward the ordinary pair.
  RoguelikeRun run = choosingRun();
  ASSERT_TRUE(run.offerWorldEventFoe(kEvent, "Tarrasque"));
  run.offers.erase(run.offers.begin());
  EXPECT_FALSE(run.canOfferWorldEventFoe());
}

TEST(RunWorldEventTest, DroppingTheOfferOnlyWhileChoosing) {
  RoguelikeRun run = choosingRun();
  const std::vector<FoeOffer> ordinary = run.offers;
  ASSERT_TRUE(run.offerWorldEventFoe(kEvent, "Tarrasque"));
  run.dropWorldEventOffers();
  EXPECT_EQ(run.offers, ordinary);
  run.dropWorldEventOffers();
  EXPECT_EQ(run.offers, ordinary);

  // In the event's fight its foe stays, and so does everything else.
  const RoguelikeRun fighting = fightingEvent();
  ASSERT_TRUE(fighting.isFightingWorldEventFoe());
  RoguelikeRun same = fighting;
  same.dropWorldEventOffers();
  EXPECT_TRUE(same == fighting);
}

TEST(RunWorldEventTest, OnlyATaggedFoeInAFightIsTheEventsFight) {
  EXPECT_TRUE(fightingEvent().isFightingWorldEventFoe());
  RoguelikeRun ordinary = choosingRun();
  ordinary.chooseFoe(0);
  EXPECT_FALSE(ordinary.isFightingWorldEventFoe());
  RoguelikeRun over = fightingEvent();
  over.phase = RoguelikeRun::Phase::dead;
  EXPECT_FALSE(over.isFightingWorldEventFoe());
}

// -------------------------------------------------------------- withdrawal

TEST(RunWorldEventTest, AWithdrawalBringsBackTheSetAsideOffers) {
  RoguelikeRun run = choosingRun();
  const std::vector<FoeOffer> ordinary = run.offers;
  const int64_t made = run.offersMade;
  ASSERT_TRUE(run.offerWorldEventFoe(kEvent, "Tarrasque"));
  run.chooseFoe(2);
  ASSERT_TRUE(run.isFightingWorldEventFoe());
  EXPECT_EQ(run.enemyMaxHP, std::max(1.0, run.levelFoeHealth() * 43200));
  run.barrierStored = 4;
  run.partyBlowScale = 0.5;
  run.fightPace = CombatPace{10, 20, 30, 40};
  run.damageFoe(*run.foe, *run.powerSheet(), 1000);
  const int64_t level = run.level;
  const int64_t xp = run.xp;

  run.withdrawWorldEventFoe(kRolls);
  EXPECT_EQ(run.news, (std::vector<std::string>{"The World Event's day is over: Tarrasque withdraws."}));
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe);
  EXPECT_EQ(run.offers, ordinary);
  EXPECT_EQ(run.offersMade, made);
  EXPECT_FALSE(run.eventPendingOffers || run.eventContributionStored);
  EXPECT_FALSE(run.barrierStored || run.partyBlowScale || run.fightPace);
  // The fight keeps what its blows earned, and no more.
  EXPECT_EQ(run.level, level);
  EXPECT_EQ(run.xp, xp);
  // The event stays met: its foe is not offered again in this run.
  EXPECT_EQ(run.worldEventMetID, "ev-7");
  EXPECT_FALSE(run.offerWorldEventFoe(kLaterEvent, "Kraken"));

  // Outside the event's fight a withdrawal does nothing.
  const RoguelikeRun after = run;
  run.withdrawWorldEventFoe(kRolls);
  EXPECT_TRUE(run == after);
}

TEST(RunWorldEventTest, AWithdrawalWithNothingSetAsideDrawsNewOffers) {
  RoguelikeRun run = fightingEvent();
  run.eventPendingOffers = std::vector<FoeOffer>{};
  const int64_t made = run.offersMade;
  run.withdrawWorldEventFoe(kRolls);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe);
  EXPECT_EQ(run.offersMade, made + 1);
  ASSERT_EQ(run.offers.size(), 2u);
  EXPECT_FALSE(tagged(run.offers[0]) || tagged(run.offers[1]));
}

// ----------------------------------------------------------------- victory

TEST(RunWorldEventTest, AVictoryPaysFiveTimesTheFoesExperienceAtTheShare) {
  ScopedNumberMarks english{enUSNumberMarks()};
  RoguelikeRun run = fightingEvent();
  const std::vector<FoeOffer> ordinary = *run.eventPendingOffers;
  run.barrierStored = 4;
  run.partyBlowScale = 0.5;
  run.pastPace = CombatPace{1, 2, 3, 4};
  run.fightPace = CombatPace{10, 10, 10, 10};
  const int64_t reward = run.foeExperience(*run.foe, run.fightStartLevel);
  ASSERT_GT(reward, 0);
  const int64_t startLevel = run.level;
  const int64_t before = lifetimeExperience(run);

  run.worldEventVictory(kRolls, 1);
  const int64_t paid = reward * 5;
  EXPECT_EQ(lifetimeExperience(run), before + paid);
  ASSERT_GE(run.news.size(), 2u);
  EXPECT_EQ(run.news[0], "The World Event fell: Tarrasque is beaten.");
  EXPECT_EQ(run.news[1], "+" + formatGroupedInteger(paid, enUSNumberMarks()) +
                             " experience (100% share of the party's reward)");
  if (run.level > startLevel) {
    ASSERT_EQ(run.news.size(), 3u);
    EXPECT_EQ(run.news[2], "Level " + std::to_string(startLevel) + " → " + std::to_string(run.level) + ".");
  } else {
    EXPECT_EQ(run.news.size(), 2u);
  }
  EXPECT_EQ(run.enemyHP, 0);
  EXPECT_FALSE(run.barrierStored || run.partyBlowScale || run.fightPace);
  EXPECT_EQ(run.pastPace, (CombatPace{10.6, 11.2, 11.8, 12.4}));
  // The boss's loot waits for its choice; without loot the set-aside offers return.
  if (run.phase == RoguelikeRun::Phase::looting) {
    EXPECT_FALSE(run.lootIDs.empty());
    EXPECT_EQ(run.eventPendingOffers, ordinary);
  } else {
    EXPECT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe);
    EXPECT_EQ(run.offers, ordinary);
    EXPECT_FALSE(run.eventPendingOffers || run.eventContributionStored);
  }

  // Outside the event's fight a victory does nothing.
  const RoguelikeRun after = run;
  run.worldEventVictory(kRolls, 1);
  EXPECT_TRUE(run == after);
}

TEST(RunWorldEventTest, AVictoryRaisingTheLevelSaysSo) {
  ScopedNumberMarks english{enUSNumberMarks()};
  // Without a difficulty the hero starts at level 1, where five times a
  // guardian's experience is several levels.
  RoguelikeRun run = fightingEvent(std::nullopt);
  ASSERT_EQ(run.level, 1);
  run.worldEventVictory(kRolls, 1.5);
  ASSERT_GT(run.level, 1);
  ASSERT_EQ(run.news.size(), 3u);
  EXPECT_EQ(run.news[2], "Level 1 → " + std::to_string(run.level) + ".");
  EXPECT_TRUE(run.news[1].ends_with(" experience (150% share of the party's reward)")) << run.news[1];
}

TEST(RunWorldEventTest, ExperienceAlreadyEarnedAboveTheRewardAddsNothing) {
  ScopedNumberMarks english{enUSNumberMarks()};
  RoguelikeRun run = fightingEvent();
  const int64_t reward = run.foeExperience(*run.foe, run.fightStartLevel);
  run.fightXP = static_cast<double>(reward * 5 + 1234) + 0.9;
  const int64_t level = run.level;
  const int64_t xp = run.xp;
  run.worldEventVictory(kRolls, 1);
  EXPECT_EQ(run.level, level);
  EXPECT_EQ(run.xp, xp);
  ASSERT_EQ(run.news.size(), 2u);
  EXPECT_EQ(run.news[1], "+" + formatGroupedInteger(reward * 5 + 1234, enUSNumberMarks()) +
                             " experience (100% share of the party's reward)");
}

TEST(RunWorldEventTest, AtTheTopLevelTheNewsSaysMaxLevel) {
  RoguelikeRun run = fightingEvent();
  run.level = RaidDifficulty::topLevel;
  run.worldEventVictory(kRolls, 1);
  EXPECT_EQ(run.level, RaidDifficulty::topLevel);
  EXPECT_EQ(run.news, (std::vector<std::string>{"The World Event fell: Tarrasque is beaten.", "Max level reached"}));
}

TEST(RunWorldEventTest, TheShareIsRoundedAndAShareThatIsNoAmountPaysNothing) {
  ScopedNumberMarks english{enUSNumberMarks()};
  struct Case {
    double share;
    double counted;  // the share the reward is paid at
    const char* shown;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : std::vector<Case>{{0.505, 0.505, "51"},
                                         {0.5, 0.5, "50"},
                                         {1.5, 1.5, "150"},
                                         {0, 0, "0"},
                                         {-0.7, 0, "0"},
                                         {std::nan(""), 0, "0"},
                                         {inf, 0, "0"},
                                         {-inf, 0, "0"}}) {
    RoguelikeRun run = fightingEvent();
    const int64_t reward = run.foeExperience(*run.foe, run.fightStartLevel);
    const int64_t before = lifetimeExperience(run);
    run.worldEventVictory(kRolls, c.share);
    const int64_t paid = std::llround(static_cast<double>(reward) * 5 * c.counted);
    EXPECT_EQ(lifetimeExperience(run), before + paid) << c.share;
    ASSERT_GE(run.news.size(), 2u);
    EXPECT_EQ(run.news[1], "+" + formatGroupedInteger(paid, enUSNumberMarks()) + " experience (" + c.shown +
                               "% share of the party's reward)")
        << c.share;
  }
}

}  // namespace
}  // namespace tarnwick
