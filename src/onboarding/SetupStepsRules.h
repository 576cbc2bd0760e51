// The rules of the keyboard setup steps: which of the two steps is done and
// which is current, the progress header's text, what each step shows in the
// row form (the onboarding window) and the one-card form (the first-kill
// card), and the titles and enabled states of their buttons. The widgets in
// onboarding/views/SetupSteps.h only lay these out.
//
//   const KeyboardSetup setup = KeyboardSetup::of(vm);
//   if (!currentStep(setup)) header->setText("Ready");
//   const PermissionBody body = permissionBody(setup, /*compact=*/false);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/KeyboardMonitoring.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::onboarding {

// The two steps, in the order they are shown and counted.
enum class SetupStep { permission = 0, typing = 1 };
inline constexpr int kSetupStepCount = 2;

// The model's keyboard state the steps read.
struct KeyboardSetup {
  bool hasKeyboardAccess = false;
  bool keyboardMonitorRunning = false;
  bool hasVerifiedBackgroundInput = false;
  KeyboardTestState keyboardTestState = KeyboardTestState::idle;
  bool setupAccessAsked = false;

  static KeyboardSetup of(const GameViewModel& vm);
};

bool isDone(SetupStep step, const KeyboardSetup& setup);
// The first step not done; none once setup is complete.
std::optional<SetupStep> currentStep(const KeyboardSetup& setup);
// Each done step counts on its own, so typing may count while permission
// does not.
int finishedCount(const KeyboardSetup& setup);
// "1 of 2" … or "Ready".
std::string headerText(const KeyboardSetup& setup);
// "Step 1 of 2" … or "Setup complete".
std::string headerAccessibleLabel(const KeyboardSetup& setup);

// How a step shows.
enum class StepForm {
  hidden,   // the one-card form shows only the current step
  done,     // a mint check line on the panel
  pending,  // a muted dashed-circle line, no frame
  current,  // the framed card with title and body
};
StepForm stepForm(SetupStep step, const KeyboardSetup& setup, bool compact);

std::string_view doneText(SetupStep step);
std::string_view pendingText(SetupStep step);
std::string_view stepTitle(SetupStep step);

// The permission step's body.
struct PermissionBody {
  bool showsExplanation = false;
  std::string accessButtonTitle;
  // Starts the guide: the access request.
  bool showsTroubleshooting = false;
  bool resyncEnabled = false;
  bool showsGrantedNote = false;
};
PermissionBody permissionBody(const KeyboardSetup& setup, bool compact);

// The typing step's status line, by the check's state.
enum class TypingStatus { none, listening, timedOut };
struct TypingBody {
  TypingStatus status = TypingStatus::none;
  std::string checkButtonTitle;
  bool checkEnabled = false;
};
TypingBody typingBody(const KeyboardSetup& setup);

// The onboarding window's ways on: exactly one at a time.
struct OnboardingWays {
  bool backToGame = false;
  bool skip = false;
};
OnboardingWays onboardingWays(bool hasVerifiedBackgroundInput);

// The texts.
inline constexpr std::string_view kPermissionExplanation =
    "Add your account to the input group, then log out and back in. This updates by itself once it works.";
inline constexpr std::string_view kAllowAccess = "Allow keyboard access";
inline constexpr std::string_view kShowAccessHelp = "Show keyboard access help";
inline constexpr std::string_view kTroubleshootingTitle = "Still not working?";
inline constexpr std::string_view kTroubleshootingText =
    "After joining the input group, log out and back in, then reopen Tarnwick.";
inline constexpr std::string_view kResync = "Resync keyboard";
inline constexpr std::string_view kGrantedNote = "Permission granted \u00b7 resync, or reopen Tarnwick";
inline constexpr std::string_view kTypingText =
    "Switch to any other app and type a few letters. This step finishes on its own, and those keys count as real "
    "attacks.";
inline constexpr std::string_view kTimedOut = "Nothing heard. Check keyboard access, then try again.";
inline constexpr std::string_view kListening = "Listening for a letter from another app\u2026";
inline constexpr std::string_view kStartCheck = "Start a 45s check";
inline constexpr std::string_view kRestartCheck = "Restart 45s check";

}  // namespace tarnwick::onboarding
