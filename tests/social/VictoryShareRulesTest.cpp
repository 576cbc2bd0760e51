// What the share section shows for its state.
#include <gtest/gtest.h>

#include "social/VictoryShareRules.h"

namespace tarnwick {
namespace {

TEST(VictoryShareRules, TheFirstMatchingBlockShows) {
  struct Case {
    bool link, asking, account, declined;
    VictoryShareBlock block;
  };
  for (const Case& c : std::initializer_list<Case>{
           {true, true, false, true, VictoryShareBlock::link},
           {false, true, false, true, VictoryShareBlock::declined},
           {false, true, false, false, VictoryShareBlock::prompt},
           {false, true, true, true, VictoryShareBlock::shareButton},  // an account never asks
           {false, false, false, true, VictoryShareBlock::shareButton},
       })
    EXPECT_EQ(victoryShareBlock(c.link, c.asking, c.account, c.declined), c.block)
        << c.link << c.asking << c.account << c.declined;
}

TEST(VictoryShareRules, TheHintAndTheSmallButtonFollowTheName) {
  struct Case {
    const char* name;
    const char* hint;
    bool problem;
    bool enabled;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", "It's also your name on the leaderboard.", false, false},
           {"Al", "Use at least 3 characters.", true, false},
           {"  Al  ", "Use at least 3 characters.", true, false},
           {"_Ann", "Start with a letter or number.", true, false},
           {"Ann Lee", "It's also your name on the leaderboard.", false, true},
       }) {
    const UsernameHint hint = usernameHint(c.name);
    EXPECT_EQ(hint.text, c.hint) << c.name;
    EXPECT_EQ(hint.problem, c.problem) << c.name;
    EXPECT_EQ(promptShareEnabled(false, c.name), c.enabled) << c.name;
  }
  EXPECT_FALSE(promptShareEnabled(true, "Ann Lee"));
  EXPECT_FALSE(usernameProblem(""));
}

TEST(VictoryShareRules, StartShareOpensThePromptFirstAndNeverSendsABadName) {
  struct Case {
    bool working, account, asking;
    const char* name;
    StartShareStep step;
  };
  for (const Case& c : std::initializer_list<Case>{
           {true, true, false, "", StartShareStep::ignore},
           {false, false, false, "Ann Lee", StartShareStep::openPrompt},
           {false, false, true, "", StartShareStep::ignore},
           {false, false, true, "Al", StartShareStep::ignore},
           {false, false, true, "Ann Lee", StartShareStep::share},
           {false, true, false, "", StartShareStep::share},  // the account's name, the field ignored
       })
    EXPECT_EQ(startShareStep(c.working, c.account, c.asking, c.name), c.step) << c.account << c.asking << c.name;
}

TEST(VictoryShareRules, EveryOutcomeHasItsMessage) {
  using Kind = RunShareOutcome::Kind;
  EXPECT_EQ(shareOutcomeMessage(RunShareOutcome::shared(*WebURL::parse("https://x.test/s/1"))), std::nullopt);
  EXPECT_EQ(shareOutcomeMessage(RunShareOutcome::of(Kind::notRegistered)), "Pick a username first: the page shows it.");
  EXPECT_EQ(shareOutcomeMessage(RunShareOutcome::of(Kind::banned)), "This account can't share.");
  EXPECT_EQ(shareOutcomeMessage(RunShareOutcome::of(Kind::rateLimited)),
            "That's a lot of sharing for one day. Try again tomorrow.");
  EXPECT_EQ(shareOutcomeMessage(RunShareOutcome::of(Kind::failed)),
            "Couldn't reach Tarnwick's server. Try again in a moment.");
  EXPECT_EQ(registrationFailureMessage(std::nullopt), "Couldn't reach Tarnwick's server. Try again in a moment.");
  EXPECT_EQ(registrationFailureMessage("That name is taken."), "That name is taken.");
}

}  // namespace
}  // namespace tarnwick
