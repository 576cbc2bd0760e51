// Input access, the monitor's start and stop, the permission poll, the
// own-window monitor, the activation observer and the keyboard test.

#include <utility>

#include "model/GameViewModel.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

constexpr double kPermissionPollInterval = 2;
constexpr double kKeyboardTestTimeout = 45;

// The monitor of a model that was given none: it never listens.
class UnavailableKeyboardMonitor final : public KeyboardMonitoring {
 public:
  bool isMonitoringGestures() const override { return false; }
  bool start() override { return false; }
  void stop() override {}
};

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

MonitoringState::MonitoringState()
    : keyboardMonitor(std::make_shared<UnavailableKeyboardMonitor>()), keyboardAccessCheck([] { return false; }) {}

MonitoringState::~MonitoringState() = default;

GameViewModel& MonitoringState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& MonitoringState::self() const { return static_cast<const GameViewModel&>(*this); }

TaskScope& MonitoringState::tasks() {
  if (!tasks_) tasks_ = std::make_unique<TaskScope>(self().scheduler());
  return *tasks_;
}

// ------------------------------------------------------------ start, stop

void MonitoringState::startMonitoring() {
  GameViewModel& m = self();
  call(monitoringHooks.startIdleClock);
  call(monitoringHooks.installAwayObservers);
  call(monitoringHooks.startFrontWindowObserver);

  if (!appSwitchObserver.peek() && appActivations) {
    std::weak_ptr<void> alive = m.lifetimeToken();
    GameViewModel* model = &m;
    appSwitchObserver.set(appActivations->addActivationObserver([alive, model](const std::optional<std::string>& appID) {
      if (alive.expired()) return;
      model->noteActivatedApp(appID);
    }));
  }
  if (!localMonitor.peek()) installLocalMonitor();
  refreshKeyboardMonitoring();
}

void MonitoringState::installLocalMonitor() {
  if (!localEvents) {
    localMonitor.set(std::nullopt);
    return;
  }
  GameViewModel& m = self();
  std::weak_ptr<void> alive = m.lifetimeToken();
  GameViewModel* model = &m;
  localMonitor.set(localEvents->addLocalMonitor(
      kLocalEventMask, [alive, model](const InputEvent& event, const LocalEventTarget& target) {
        if (alive.expired()) return LocalEventFate::pass;
        return model->filterLocalEvent(event, target);
      }));
}

void MonitoringState::stopMonitoring() {
  if (const auto token = appSwitchObserver.peek()) {
    if (appActivations) appActivations->removeObserver(*token);
    appSwitchObserver.set(std::nullopt);
  }
  call(monitoringHooks.removeAwayObservers);
  call(monitoringHooks.stopFrontWindowObserver);
  call(monitoringHooks.stopIdleClock);
  cancelPermissionPoll();
  if (const auto token = localMonitor.peek(); token && localEvents) localEvents->removeMonitor(*token);
  keyboardMonitor->stop();
  keyboardMonitorRunning.set(false);
  cancelKeyboardTestTask();
  localMonitor.set(std::nullopt);
}

void MonitoringState::restartKeyboardMonitoring() {
  keyboardMonitor->stop();
  keyboardMonitorRunning.set(false);
  hasVerifiedBackgroundInput.set(false);
  const KeyboardTestState test = keyboardTestState.peek();
  if (test == KeyboardTestState::passed || test == KeyboardTestState::timedOut)
    keyboardTestState.set(KeyboardTestState::idle);
  if (const auto token = localMonitor.peek(); token && localEvents) localEvents->removeMonitor(*token);
  installLocalMonitor();
  refreshKeyboardMonitoring();
}

// ---------------------------------------------------------------- refresh

void MonitoringState::refreshKeyboardMonitoring() {
  GameViewModel& m = self();
  const bool granted = keyboardAccessCheck && keyboardAccessCheck();
  if (hasKeyboardAccess.peek() && !granted) Analytics::capture("input_access_lost");
  hasKeyboardAccess.set(granted);

  if (granted) {
    m.recordOnboardingMilestone(OnboardingMilestone::permissionGranted);
    wireMonitorCallbacks();
    const bool running = keyboardMonitor->start();
    keyboardMonitorRunning.set(running);
    if (!running && !tapFailureReported.peek()) {
      tapFailureReported.set(true);
      Analytics::capture("input_tap_failed");
    }
  } else {
    keyboardMonitor->stop();
    keyboardMonitorRunning.set(false);
    hasVerifiedBackgroundInput.set(false);
    switch (keyboardTestState.peek()) {
      case KeyboardTestState::waiting:
        // Its timer has nothing left to end.
        cancelKeyboardTestTask();
        keyboardTestState.set(KeyboardTestState::timedOut);
        break;
      case KeyboardTestState::passed:
        keyboardTestState.set(KeyboardTestState::idle);
        break;
      case KeyboardTestState::idle:
      case KeyboardTestState::timedOut:
        break;
    }
  }
  startPermissionPoll();
}

void MonitoringState::wireMonitorCallbacks() {
  GameViewModel& m = self();
  std::weak_ptr<void> alive = m.lifetimeToken();
  GameViewModel* model = &m;
  KeyboardMonitoring& monitor = *keyboardMonitor;
  monitor.onKey = [alive, model](const InputEvent& event) {
    if (alive.expired()) return;
    model->handleBackgroundKey(event);
  };
  monitor.onClick = [alive, model](const InputEvent& event) {
    if (alive.expired()) return;
    if (!model->hasKeyboardAccess.peek() || !model->keyboardMonitorRunning.peek()) return;
    model->handleClick(event, false);
  };
  monitor.onGesture = [alive, model](bool postedByProcess, GestureKind kind) {
    if (alive.expired()) return;
    model->handleBackgroundGesture(postedByProcess, kind == GestureKind::scroll ? PointerStroke::Kind::scroll
                                                                                : PointerStroke::Kind::gesture);
  };
}

std::function<bool()> MonitoringState::keyboardAccessProbe() const {
  const GameViewModel& m = self();
  std::weak_ptr<void> alive = m.lifetimeToken();
  const GameViewModel* model = &m;
  return [alive, model] {
    if (alive.expired()) return true;
    return model->hasKeyboardAccess.peek();
  };
}

// ----------------------------------------------------------------- poll

void MonitoringState::startPermissionPoll() {
  if (permissionCheckTask.peek() || keyboardMonitorRunning.peek()) return;
  const std::uint64_t number = nextTaskNumber_++;
  permissionPollHandle_ = tasks().spawn(permissionPoll(number));
  permissionCheckTask.set(number);
}

Async<void> MonitoringState::permissionPoll(std::uint64_t number) {
  // The scope that runs this task is a member, so `this` outlives it.
  Sleeper sleeper(self().scheduler());
  for (;;) {
    co_await sleeper.sleep(kPermissionPollInterval);
    if (permissionCheckTask.peek() != number) co_return;
    // The refresh sees this poll stored and starts no second one.
    refreshKeyboardMonitoring();
    if (keyboardMonitorRunning.peek()) {
      permissionCheckTask.set(std::nullopt);
      permissionPollHandle_ = TaskHandle();
      co_return;
    }
  }
}

void MonitoringState::cancelPermissionPoll() {
  permissionPollHandle_.cancel();
  permissionPollHandle_ = TaskHandle();
  permissionCheckTask.set(std::nullopt);
}

// -------------------------------------------------------- keyboard test

void MonitoringState::startKeyboardTest() {
  refreshKeyboardMonitoring();
  if (!hasKeyboardAccess.peek() || !keyboardMonitorRunning.peek()) return;
  cancelKeyboardTestTask();
  keyboardTestState.set(KeyboardTestState::waiting);
  const std::uint64_t number = nextTaskNumber_++;
  keyboardTestHandle_ = tasks().spawn(keyboardTestTimer(number));
  keyboardTestTask.set(number);
}

Async<void> MonitoringState::keyboardTestTimer(std::uint64_t number) {
  co_await sleepFor(self().scheduler(), kKeyboardTestTimeout);
  if (keyboardTestTask.peek() != number) co_return;
  expireKeyboardTest();
}

void MonitoringState::expireKeyboardTest() {
  if (keyboardTestState.peek() != KeyboardTestState::waiting) return;
  cancelKeyboardTestTask();
  keyboardTestState.set(KeyboardTestState::timedOut);
}

void MonitoringState::passKeyboardTest() {
  if (keyboardTestState.peek() != KeyboardTestState::waiting) return;
  cancelKeyboardTestTask();
  keyboardTestState.set(KeyboardTestState::passed);
}

void MonitoringState::cancelKeyboardTestTask() {
  keyboardTestHandle_.cancel();
  keyboardTestHandle_ = TaskHandle();
  keyboardTestTask.set(std::nullopt);
}

}  // namespace tarnwick
