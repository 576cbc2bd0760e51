// Monitoring: whether background input may be read, the input monitor's
// start and stop, the permission poll, the game's own-window event monitor,
// the observer of application switches and the onboarding keyboard test.
//
// Global capture can be impossible (no access, or a session where the
// monitor cannot listen); the player may also lose it at any time. The model
// reads the answer of its access check, starts the monitor when it may,
// wires the monitor's callbacks to the key, click and gesture handlers, and
// re-checks every 2 s while the monitor cannot run. Everything it installs is
// removed by stopMonitoring, which every quit path calls after saving; every
// callback and task holds the model weakly and does nothing once it is gone.
//
//   GameViewModel game({... .keyboardMonitor = monitor,
//                       .keyboardAccessCheck = [] { return captureWorks(); } ...});
//   game.startMonitoring();        // once, after launch
//   game.refreshKeyboardMonitoring();   // after an away period, from the window
//   game.stopMonitoring();         // on quit, after saving
//
// The idle clock, the away observers and the front-window reader belong to
// another concern; startMonitoring and stopMonitoring reach them through
// `monitoringHooks`, which that concern fills in (an empty hook does nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "input/InputEvent.h"
#include "input/KeyboardMonitoring.h"
#include "model/senses/FrontWindow.h"
#include "support/Observable.h"
#include "support/Task.h"

namespace tarnwick {

class GameViewModel;

// The event types the game's own-window monitor asks for, one bit per
// InputEventType (1 << type): left, right and other mouse down, key down and
// modifier changes.
inline constexpr std::uint64_t kLocalEventMask = 0x0200140A;

// The identifier of the save-conflict chooser's window, whose events the
// game's own-window monitor leaves alone.
inline constexpr std::string_view kSaveConflictWindowID = "tarnwick.save-conflict";

// Where a local event is headed, as the application knows it.
struct LocalEventTarget {
  // The identifier of the event's window; empty when it has none.
  std::string_view windowID;
  // The focused widget of the key window edits text (a text field), so it
  // keeps its keys.
  bool focusTakesText = false;
};

// What becomes of a local event: the window gets it, or it is swallowed.
enum class LocalEventFate { pass, swallow };

// The application's monitor of its own input events (keys while the game is
// the active application, clicks in its windows). Handlers run on the main
// thread, synchronously, before the window sees the event.
class LocalEventMonitoring {
 public:
  using Handler = std::function<LocalEventFate(const InputEvent& event, const LocalEventTarget& target)>;

  virtual ~LocalEventMonitoring() = default;
  // Installs a handler for the event types of `mask` (kLocalEventMask); a
  // token for removing it, or none when it could not be installed.
  virtual std::optional<std::uint64_t> addLocalMonitor(std::uint64_t mask, Handler handler) = 0;
  virtual void removeMonitor(std::uint64_t token) = 0;
};

// Tells when the front window changes: another application becomes the
// active one, or another window of the same one comes to the front.
class ApplicationActivations {
 public:
  // The application now in front: its id, else its name; none when it has
  // neither.
  using Handler = std::function<void(const std::optional<std::string>& appID)>;

  virtual ~ApplicationActivations() = default;
  // Calls `handler` on the main thread for every activation; a token for
  // removing it, or none when it could not be installed.
  virtual std::optional<std::uint64_t> addActivationObserver(Handler handler) = 0;
  virtual void removeObserver(std::uint64_t token) = 0;
};

// The operations of the idle-clock and away concern that monitoring and the
// key handling use. That concern fills them in; an empty one does nothing
// (and `readFrontWindow` empty reads no window).
struct MonitoringHooks {
  std::function<void()> startIdleClock;
  std::function<void()> stopIdleClock;
  std::function<void()> installAwayObservers;
  std::function<void()> removeAwayObservers;
  std::function<void()> startFrontWindowObserver;
  std::function<void()> stopFrontWindowObserver;
  // The front window now.
  std::function<std::optional<FrontWindow>()> readFrontWindow;
};

class MonitoringState {
 public:
  MonitoringState();
  ~MonitoringState();
  MonitoringState(const MonitoringState&) = delete;
  MonitoringState& operator=(const MonitoringState&) = delete;

  // --- construction constants
  // The input monitor (never null; an inert one when none was given).
  std::shared_ptr<KeyboardMonitoring> keyboardMonitor;
  // Whether global capture is allowed and can work here.
  std::function<bool()> keyboardAccessCheck;
  // The application's sources; none: nothing of that kind is installed.
  std::shared_ptr<LocalEventMonitoring> localEvents;
  std::shared_ptr<ApplicationActivations> appActivations;
  MonitoringHooks monitoringHooks;

  // --- state
  // The last answer of the access check.
  Observable<bool> hasKeyboardAccess{false};
  // The monitor is listening to keys and clicks.
  Observable<bool> keyboardMonitorRunning{false};
  // "input_tap_failed" was sent in this process.
  Observable<bool> tapFailureReported{false};
  // A real key from another application arrived since access was granted.
  Observable<bool> hasVerifiedBackgroundInput{false};
  Observable<KeyboardTestState> keyboardTestState{KeyboardTestState::idle};
  // The running 45 s timer of the keyboard test, and the running permission
  // poll, by number; none when none runs.
  Observable<std::optional<std::uint64_t>> keyboardTestTask;
  Observable<std::optional<std::uint64_t>> permissionCheckTask;
  // The tokens of the own-window monitor and the activation observer.
  Observable<std::optional<std::uint64_t>> localMonitor;
  Observable<std::optional<std::uint64_t>> appSwitchObserver;

  // --- operations
  // Starts the idle clock, the away observers and the front-window reader,
  // installs the activation observer and the own-window monitor (each once),
  // then refreshes.
  void startMonitoring();
  // Re-checks access and starts or stops the monitor accordingly; sends
  // "input_access_lost" when access went away and "input_tap_failed" the
  // first time a granted monitor cannot start; then starts the poll.
  void refreshKeyboardMonitoring();
  // Re-checks every 2 s while the monitor is not running; nothing when a
  // poll runs or the monitor runs. Ends by itself once the monitor runs.
  void startPermissionPoll();
  // A full restart: the monitor, the background verification, a finished
  // keyboard test and the own-window monitor start afresh.
  void restartKeyboardMonitoring();
  // Removes every observer and monitor and cancels every task; the keyboard
  // test keeps its state.
  void stopMonitoring();
  // For the permission guide: the access answer, true once the model is gone.
  std::function<bool()> keyboardAccessProbe() const;

  // The onboarding keyboard test: waits up to 45 s for a real key from
  // another application (refreshes first; nothing without a running monitor).
  void startKeyboardTest();
  // A waiting test times out.
  void expireKeyboardTest();
  // A waiting test passes (a verified key from another application arrived).
  void passKeyboardTest();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;

  void wireMonitorCallbacks();
  void installLocalMonitor();
  void cancelKeyboardTestTask();
  void cancelPermissionPoll();
  TaskScope& tasks();
  Async<void> permissionPoll(std::uint64_t number);
  Async<void> keyboardTestTimer(std::uint64_t number);

  // Made on first use, over the model's scheduler.
  std::unique_ptr<TaskScope> tasks_;
  TaskHandle permissionPollHandle_;
  TaskHandle keyboardTestHandle_;
  std::uint64_t nextTaskNumber_ = 1;
};

}  // namespace tarnwick
