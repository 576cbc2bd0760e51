// The first run from a fresh install to its end: the first kill and its card,
// quitting in between, acknowledging the card, ending the first run by
// choosing raid, and the mode choice that goes with it.

#include <string>

#include "ModelFixture.h"
#include "model/SavedGame.h"

namespace tarnwick::testing_model {
namespace {

class FirstRunFlowTest : public ModelTest {
 protected:
  void stroke(GameViewModel& m) {
    clock.advance(0.06);
    m.registerAttack(false, "A", false, false, clock.uptime());
  }
  // A fresh install whose first classic boss has just fallen.
  GameViewModel& afterFirstKill() {
    GameViewModel& m = build();
    m.startClassicRush(RoguelikeHero::knight(), false);
    m.bossCurrentHP.set(1);
    stroke(m);
    return m;
  }
  std::optional<bool> flag(std::string_view key) const { return store.boolValue(key); }
};

TEST_F(FirstRunFlowTest, FreshThenFirstKillThenTheCardEndsTheFirstRunForGood) {
  GameViewModel& fresh = build();
  EXPECT_TRUE(fresh.isFirstRun.peek());
  EXPECT_FALSE(fresh.firstKillPending.peek());
  EXPECT_FALSE(fresh.showOnboarding.peek());
  EXPECT_TRUE(fresh.needsModeSelection.peek());

  GameViewModel& killed = afterFirstKill();
  EXPECT_TRUE(killed.isFirstRun.peek());
  EXPECT_TRUE(killed.firstKillPending.peek());

  // Quitting with the card unanswered brings it back at the next launch.
  GameViewModel& m = build();
  EXPECT_TRUE(m.isFirstRun.peek());
  EXPECT_TRUE(m.firstKillPending.peek());

  m.acknowledgeFirstKill();
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_FALSE(m.showOnboarding.peek());
  EXPECT_EQ(flag(kFirstKillPendingKey), false);
  EXPECT_EQ(flag(kFirstRunCompleteKey), true);
  EXPECT_EQ(flag(kOnboardingCompleteKey), true);
  EXPECT_TRUE(m.onboardingMetrics.peek().reached.contains("firstRunCompleted"));
  EXPECT_EQ(captures("onboarding_firstRunCompleted"), 1u);
  // No mode was chosen and none asked for: the card settles on classic.
  EXPECT_EQ(m.mode.peek(), GameMode::free);
  EXPECT_FALSE(m.needsModeSelection.peek());
  EXPECT_EQ(store.stringValue(kModeKey), "free");
  EXPECT_EQ(captures("mode_selected"), 1u);

  // A second acknowledgement has nothing left to do.
  m.acknowledgeFirstKill();
  EXPECT_EQ(captures("onboarding_firstRunCompleted"), 1u);
  EXPECT_EQ(captures("mode_selected"), 1u);

  GameViewModel& later = build();
  EXPECT_FALSE(later.isFirstRun.peek());
  EXPECT_FALSE(later.firstKillPending.peek());
  EXPECT_FALSE(later.showOnboarding.peek());
  EXPECT_FALSE(later.needsModeSelection.peek());
  EXPECT_EQ(later.mode.peek(), GameMode::free);
}

TEST_F(FirstRunFlowTest, AcknowledgingWithoutAPendingCardDoesNothing) {
  GameViewModel& m = build();
  store.resetCounts();
  m.acknowledgeFirstKill();
  EXPECT_TRUE(m.isFirstRun.peek());
  EXPECT_TRUE(m.needsModeSelection.peek());
  EXPECT_EQ(flag(kFirstRunCompleteKey), false);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(captures("onboarding_firstRunCompleted"), 0u);
}

TEST_F(FirstRunFlowTest, APlayerWhoAskedToPickAModeKeepsThePickerAfterTheCard) {
  GameViewModel& m = afterFirstKill();
  m.modePickRequested.set(true);
  m.acknowledgeFirstKill();
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_TRUE(m.needsModeSelection.peek());
  EXPECT_FALSE(store.contains(kModeKey));
  EXPECT_TRUE(m.shouldShowModePicker());
}

TEST_F(FirstRunFlowTest, ChoosingRaidDuringTheFirstRunEndsItAndClassicDoesNot) {
  GameViewModel& m = afterFirstKill();
  m.selectMode(GameMode::free);
  EXPECT_TRUE(m.isFirstRun.peek());
  EXPECT_TRUE(m.firstKillPending.peek());

  m.selectMode(GameMode::roguelike);
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_EQ(flag(kFirstRunCompleteKey), true);
  EXPECT_EQ(flag(kFirstKillPendingKey), false);
  EXPECT_EQ(flag(kOnboardingCompleteKey), true);
  EXPECT_EQ(store.stringValue(kModeKey), "roguelike");
  EXPECT_EQ(m.setupDraft.peek().selectedMode, GameMode::roguelike);
  EXPECT_FALSE(m.setupDraft.peek().choosingMode);
  EXPECT_EQ(json(kAdventureSetupKey)["selectedMode"], "roguelike");
}

TEST_F(FirstRunFlowTest, PickingAModeEndsAVictoryInProgressAndAFinishedRushStartsOver) {
  GameViewModel& m = afterFirstKill();
  ASSERT_TRUE(m.defeatInProgress.peek());
  ASSERT_TRUE(m.victoryTask.peek());
  m.selectMode(GameMode::free);
  EXPECT_FALSE(m.defeatInProgress.peek());
  EXPECT_FALSE(m.victoryTask.peek());
  EXPECT_EQ(m.bossLevel.peek(), 2);
  EXPECT_EQ(m.heroStance.peek(), HeroPose::idle());
  EXPECT_EQ(m.bossStance.peek(), BossPose::idle);

  const std::int64_t presses = m.lifetimeKeyPresses.peek();
  m.isComplete.set(true);
  m.selectMode(GameMode::free);
  EXPECT_FALSE(m.isComplete.peek());
  EXPECT_EQ(m.bossLevel.peek(), 1);
  EXPECT_EQ(m.lifetimeKeyPresses.peek(), presses);
}

TEST_F(FirstRunFlowTest, CompletingOnboardingHidesThePanelForGood) {
  // Played before (a saved game) but never onboarded: the panel shows.
  putData(kSavedGameKey, savedGameText());
  GameViewModel& m = build();
  ASSERT_FALSE(m.isFirstRun.peek());
  ASSERT_TRUE(m.showOnboarding.peek());
  m.completeOnboarding();
  EXPECT_FALSE(m.showOnboarding.peek());
  EXPECT_EQ(flag(kOnboardingCompleteKey), true);
  EXPECT_FALSE(build().showOnboarding.peek());
}

TEST_F(FirstRunFlowTest, WithoutAStoreTheFirstRunEndsInMemoryOnly) {
  GameViewModel& m = build(arguments(nullptr));
  m.isFirstRun.set(true);
  m.firstKillPending.set(true);
  m.acknowledgeFirstKill();
  EXPECT_FALSE(m.isFirstRun.peek());
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_FALSE(m.showOnboarding.peek());
  EXPECT_EQ(captures("onboarding_firstRunCompleted"), 1u);
}

}  // namespace
}  // namespace tarnwick::testing_model
