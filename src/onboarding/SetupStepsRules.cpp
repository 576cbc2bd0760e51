#include "onboarding/SetupStepsRules.h"

#include "model/GameViewModel.h"

namespace tarnwick::onboarding {

KeyboardSetup KeyboardSetup::of(const GameViewModel& vm) {
  return {vm.hasKeyboardAccess.get(), vm.keyboardMonitorRunning.get(), vm.hasVerifiedBackgroundInput.get(),
          vm.keyboardTestState.get(), vm.setupAccessAsked.get()};
}

bool isDone(SetupStep step, const KeyboardSetup& setup) {
  switch (step) {
    case SetupStep::permission: return setup.hasKeyboardAccess && setup.keyboardMonitorRunning;
    case SetupStep::typing: return setup.hasVerifiedBackgroundInput;
  }
  return false;
}

std::optional<SetupStep> currentStep(const KeyboardSetup& setup) {
  if (!isDone(SetupStep::permission, setup)) return SetupStep::permission;
  if (!isDone(SetupStep::typing, setup)) return SetupStep::typing;
  return std::nullopt;
}

int finishedCount(const KeyboardSetup& setup) {
  return int(isDone(SetupStep::permission, setup)) + int(isDone(SetupStep::typing, setup));
}

std::string headerText(const KeyboardSetup& setup) {
  if (!currentStep(setup)) return "Ready";
  return std::to_string(finishedCount(setup) + 1) + " of " + std::to_string(kSetupStepCount);
}

std::string headerAccessibleLabel(const KeyboardSetup& setup) {
  if (!currentStep(setup)) return "Setup complete";
  return "Step " + std::to_string(finishedCount(setup) + 1) + " of " + std::to_string(kSetupStepCount);
}

StepForm stepForm(SetupStep step, const KeyboardSetup& setup, bool compact) {
  const bool current = currentStep(setup) == step;
  if (compact) return current ? StepForm::current : StepForm::hidden;
  if (isDone(step, setup)) return StepForm::done;
  return current ? StepForm::current : StepForm::pending;
}

std::string_view doneText(SetupStep step) {
  return step == SetupStep::typing ? "Background typing works" : "Keyboard access granted";
}
std::string_view pendingText(SetupStep step) {
  return step == SetupStep::typing ? "Type in another app" : "Allow background typing";
}
std::string_view stepTitle(SetupStep step) {
  return step == SetupStep::typing ? "Type anywhere" : "Let your typing count";
}

PermissionBody permissionBody(const KeyboardSetup& setup, bool compact) {
  PermissionBody body;
  const bool explains = !compact || setup.setupAccessAsked;
  body.showsExplanation = explains;
  body.showsTroubleshooting = explains;
  body.accessButtonTitle = std::string(setup.hasKeyboardAccess ? kShowAccessHelp : kAllowAccess);
  body.resyncEnabled = setup.hasKeyboardAccess;
  body.showsGrantedNote = setup.hasKeyboardAccess && !setup.keyboardMonitorRunning;
  return body;
}

TypingBody typingBody(const KeyboardSetup& setup) {
  TypingBody body;
  switch (setup.keyboardTestState) {
    case KeyboardTestState::timedOut: body.status = TypingStatus::timedOut; break;
    case KeyboardTestState::waiting: body.status = TypingStatus::listening; break;
    case KeyboardTestState::idle:
    case KeyboardTestState::passed: body.status = TypingStatus::none; break;
  }
  body.checkButtonTitle =
      std::string(setup.keyboardTestState == KeyboardTestState::waiting ? kRestartCheck : kStartCheck);
  body.checkEnabled = setup.keyboardMonitorRunning;
  return body;
}

OnboardingWays onboardingWays(bool hasVerifiedBackgroundInput) {
  return {hasVerifiedBackgroundInput, !hasVerifiedBackgroundInput};
}

}  // namespace tarnwick::onboarding
