// The setup steps' rules: which step is current, the header, the forms each
// step takes in the window and in the one card, and the buttons' states.
#include <gtest/gtest.h>

#include "onboarding/SetupStepsRules.h"

namespace tarnwick::onboarding {
namespace {

constexpr KeyboardSetup kNothing{};
constexpr KeyboardSetup kGranted{true, true, false, KeyboardTestState::idle, false};
constexpr KeyboardSetup kComplete{true, true, true, KeyboardTestState::passed, true};

TEST(SetupStepsRulesTest, TheHeaderCountsEachDoneStepOnItsOwn) {
  struct Case {
    const char* what;
    KeyboardSetup setup;
    std::optional<SetupStep> current;
    const char* header;
    const char* label;
  };
  const Case cases[] = {
      {"nothing yet", kNothing, SetupStep::permission, "1 of 2", "Step 1 of 2"},
      {"access without a running monitor", {true, false, false}, SetupStep::permission, "1 of 2", "Step 1 of 2"},
      {"a monitor without access", {false, true, false}, SetupStep::permission, "1 of 2", "Step 1 of 2"},
      {"access and monitor", kGranted, SetupStep::typing, "2 of 2", "Step 2 of 2"},
      // A key seen earlier still counts while the monitor has stopped.
      {"verified, monitor stopped", {true, false, true}, SetupStep::permission, "2 of 2", "Step 2 of 2"},
      {"complete", kComplete, std::nullopt, "Ready", "Setup complete"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(currentStep(c.setup), c.current) << c.what;
    EXPECT_EQ(headerText(c.setup), c.header) << c.what;
    EXPECT_EQ(headerAccessibleLabel(c.setup), c.label) << c.what;
  }
}

TEST(SetupStepsRulesTest, TheCardShowsOnlyTheCurrentStepAndTheWindowShowsEveryRow) {
  using enum StepForm;
  struct Case {
    const char* what;
    KeyboardSetup setup;
    bool compact;
    StepForm permission, typing;
  };
  const Case cases[] = {
      {"card, nothing yet", kNothing, true, current, hidden},
      {"card, granted", kGranted, true, hidden, current},
      {"card, complete: no body at all", kComplete, true, hidden, hidden},
      {"window, nothing yet", kNothing, false, current, pending},
      {"window, granted", kGranted, false, done, current},
      {"window, complete", kComplete, false, done, done},
      {"window, verified but monitor stopped", {true, false, true}, false, current, done},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepForm(SetupStep::permission, c.setup, c.compact), c.permission) << c.what;
    EXPECT_EQ(stepForm(SetupStep::typing, c.setup, c.compact), c.typing) << c.what;
  }
  EXPECT_EQ(doneText(SetupStep::permission), "Keyboard access granted");
  EXPECT_EQ(doneText(SetupStep::typing), "Background typing works");
}

TEST(SetupStepsRulesTest, ThePermissionCardExplainsOnlyOnceTheButtonWasPressed) {
  const PermissionBody never = permissionBody(kNothing, /*compact=*/true);
  EXPECT_FALSE(never.showsExplanation);
  EXPECT_FALSE(never.showsTroubleshooting);
  EXPECT_EQ(never.accessButtonTitle, "Allow keyboard access");

  KeyboardSetup asked = kNothing;
  asked.setupAccessAsked = true;
  EXPECT_TRUE(permissionBody(asked, true).showsExplanation);
  EXPECT_TRUE(permissionBody(asked, true).showsTroubleshooting);
  // The window always explains.
  EXPECT_TRUE(permissionBody(kNothing, false).showsExplanation);
  EXPECT_FALSE(permissionBody(kNothing, false).resyncEnabled);
  EXPECT_FALSE(permissionBody(kNothing, false).showsGrantedNote);
}

TEST(SetupStepsRulesTest, GrantedAccessWithAStoppedMonitorOffersTheResyncAndTheHelp) {
  const PermissionBody body = permissionBody({true, false, false}, false);
  EXPECT_EQ(body.accessButtonTitle, "Show keyboard access help");
  EXPECT_TRUE(body.resyncEnabled);
  EXPECT_TRUE(body.showsGrantedNote);
  EXPECT_EQ(kGrantedNote, "Permission granted \u00b7 resync, or reopen Tarnwick");
}

TEST(SetupStepsRulesTest, TheCheckButtonFollowsTheMonitorAndTheCheck) {
  struct Case {
    KeyboardTestState state;
    bool running;
    TypingStatus status;
    const char* title;
  };
  const Case cases[] = {
      {KeyboardTestState::idle, false, TypingStatus::none, "Start a 45s check"},
      {KeyboardTestState::idle, true, TypingStatus::none, "Start a 45s check"},
      {KeyboardTestState::waiting, true, TypingStatus::listening, "Restart 45s check"},
      {KeyboardTestState::timedOut, true, TypingStatus::timedOut, "Start a 45s check"},
      {KeyboardTestState::passed, true, TypingStatus::none, "Start a 45s check"},
  };
  for (const Case& c : cases) {
    const TypingBody body = typingBody({true, c.running, false, c.state});
    EXPECT_EQ(body.status, c.status) << c.title;
    EXPECT_EQ(body.checkButtonTitle, c.title);
    EXPECT_EQ(body.checkEnabled, c.running) << c.title;
  }
}

TEST(SetupStepsRulesTest, TheWindowOffersExactlyOneWayOn) {
  EXPECT_TRUE(onboardingWays(false).skip);
  EXPECT_FALSE(onboardingWays(false).backToGame);
  EXPECT_TRUE(onboardingWays(true).backToGame);
  EXPECT_FALSE(onboardingWays(true).skip);
}

}  // namespace
}  // namespace tarnwick::onboarding
