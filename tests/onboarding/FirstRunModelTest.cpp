// The first-run decisions of the game model: the leaderboard invitation,
// the onboarding milestones, the mode picker, the first weapon offer and the
// read defeat notices.
#include "model/ModelFixture.h"
#include "model/RaidRuns.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

class FirstRunModelTest : public ModelTest {
 protected:
  // An install that has played before: its first run is over.
  GameViewModel& buildPlayed(std::int64_t bossLevel) {
    putData("Mirefold.savedGame.v1", savedGameText(Json{{"bossLevel", bossLevel}}));
    return build();
  }
  std::vector<Json> dismissals() const {
    std::vector<Json> out;
    for (const auto& call : analytics->calls())
      if (call.name == "leaderboard_prompt_dismissed") out.push_back(call.properties.value_or(Json()));
    return out;
  }
};

TEST_F(FirstRunModelTest, ThePromptShowsOnlyAboveLevelThreeAfterTheFirstRun) {
  EXPECT_FALSE(buildPlayed(3).shouldShowLeaderboardPrompt());
  GameViewModel& m = buildPlayed(4);
  ASSERT_FALSE(m.isFirstRun.peek());
  EXPECT_TRUE(m.shouldShowLeaderboardPrompt());

  m.isFirstRun.set(true);
  EXPECT_FALSE(m.shouldShowLeaderboardPrompt()) << "never during the first run";
  m.isFirstRun.set(false);
  m.needsLeaderboardAccount.set(true);
  EXPECT_FALSE(m.shouldShowLeaderboardPrompt()) << "not while an account is required";
}

TEST_F(FirstRunModelTest, ThePromptWaitsForARaidRunToEnd) {
  store.setString("Mirefold.mode", "roguelike");
  GameViewModel& m = buildPlayed(9);
  m.runStorage = fightingRun();
  m.hasRun.set(true);
  m.runChanged();
  ASSERT_TRUE(m.isRaidRunActive());
  EXPECT_FALSE(m.shouldShowLeaderboardPrompt()) << "not during the run, whatever the classic level";
  m.hasRun.set(false);
  EXPECT_TRUE(m.shouldShowLeaderboardPrompt()) << "back once the run is over";
}

TEST_F(FirstRunModelTest, ThePromptShowsOnAtMostTwoLaunches) {
  GameViewModel& first = buildPlayed(5);
  ASSERT_TRUE(first.shouldShowLeaderboardPrompt());
  first.dismissLeaderboardPrompt();
  EXPECT_FALSE(first.shouldShowLeaderboardPrompt()) << "hidden for the rest of the launch";
  EXPECT_EQ(store.intValue("Mirefold.leaderboardPromptSnoozes"), 1);

  GameViewModel& second = build();
  EXPECT_EQ(second.leaderboardPromptSnoozes.peek(), 1);
  EXPECT_TRUE(second.shouldShowLeaderboardPrompt()) << "back on the next launch";
  second.dismissLeaderboardPrompt();
  EXPECT_EQ(store.intValue("Mirefold.leaderboardPromptSnoozes"), 2);

  EXPECT_FALSE(build().shouldShowLeaderboardPrompt()) << "never again";
  EXPECT_EQ(dismissals(), (std::vector<Json>{Json{{"snoozes", 1}}, Json{{"snoozes", 2}}}));
}

TEST_F(FirstRunModelTest, AMilestoneIsRecordedOnceWithItsFirstDate) {
  GameViewModel& m = build();
  store.resetCounts();
  const Date first = clock.now();
  m.recordOnboardingMilestone(OnboardingMilestone::firstKill);
  clock.advance(30);
  m.recordOnboardingMilestone(OnboardingMilestone::firstKill);
  EXPECT_EQ(m.onboardingMetrics.peek().reached.at("firstKill"), first);
  EXPECT_EQ(store.writesOf("Mirefold.onboardingMetrics"), 1);
  EXPECT_EQ(captures("onboarding_firstKill"), 1u);
  EXPECT_EQ(json("Mirefold.onboardingMetrics")["reached"]["firstKill"], first.secondsSinceReference);
  EXPECT_TRUE(json("Mirefold.onboardingMetrics")["reached"].contains("firstLaunch"));
}

TEST_F(FirstRunModelTest, TheModePickerWaitsDuringTheFirstRun) {
  GameViewModel& fresh = build();
  ASSERT_TRUE(fresh.isFirstRun.peek());
  ASSERT_TRUE(fresh.needsModeSelection.peek());
  EXPECT_FALSE(fresh.shouldShowModePicker());
  fresh.modePickRequested.set(true);
  EXPECT_TRUE(fresh.shouldShowModePicker()) << "the player asked for it";

  store.setBool("Mirefold.firstRunComplete", true);
  EXPECT_TRUE(build().shouldShowModePicker()) << "after the first run";
  store.setString("Mirefold.mode", "free");
  EXPECT_FALSE(build().shouldShowModePicker()) << "a mode is chosen";
}

TEST_F(FirstRunModelTest, TheWeaponOfferIsTheFirstAffordableStrongerUnboughtOne) {
  GameViewModel& m = build();
  const auto offer = m.affordableWeaponUpgrade();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->id, "Iron Sword") << "50 gold, damage 5 over the dagger's 2";
  m.gold.set(49);
  EXPECT_FALSE(m.affordableWeaponUpgrade());

  // Weaker weapons are passed over.
  m.gold.set(1000);
  m.purchasedWeaponIDs.set({"Steel Broadsword"});
  m.equippedWeaponID.set("Steel Broadsword");
  EXPECT_EQ(m.affordableWeaponUpgrade().value().id, "Mythril Blade");

  // With an equipped id outside the catalogue any damage above 0 is stronger.
  m.gold.set(10);
  m.purchasedWeaponIDs.set({"Iron Sword"});
  m.equippedWeaponID.set("Lost Blade");
  EXPECT_EQ(m.affordableWeaponUpgrade().value().id, "Rusty Dagger");
}

TEST_F(FirstRunModelTest, ReadDefeatNoticesAreClearedAndTheirKeyRemoved) {
  putData("Mirefold.unreadDefeats", R"([{"level":10,"name":"A","gold":300}])");
  GameViewModel& m = build();
  ASSERT_EQ(m.unreadDefeats.peek().size(), 1u);
  m.markDefeatsRead();
  EXPECT_TRUE(m.unreadDefeats.peek().empty());
  EXPECT_FALSE(store.contains("Mirefold.unreadDefeats"));
  EXPECT_TRUE(build().unreadDefeats.peek().empty());
}

}  // namespace
}  // namespace tarnwick::testing_model
