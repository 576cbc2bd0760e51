// KeyboardMonitoring: the model's view of the global input monitor.
//
// The monitor reports what the player does in other applications: keys and
// modifier changes (onKey), mouse-button presses outside the game's windows
// (onClick), and debounced scrolls and trackpad gestures outside them
// (onGesture). It only listens: every event still reaches its application
// unchanged. The model sets the three callbacks before each start(); each
// closure should hold the model weakly. Callbacks run on the main thread,
// synchronously, one event at a time.
//
//   monitor.onKey = [weak](const InputEvent& e) { ... };
//   bool running = monitor.start();   // false: no access, or capture failed
//   monitor.stop();
//
// Tests of the model use a fake that calls the callbacks directly.
#pragma once

#include <functional>

#include "input/InputEvent.h"

namespace tarnwick {

class KeyboardMonitoring {
 public:
  using EventCallback = std::function<void(const InputEvent& event)>;
  using GestureCallback = std::function<void(bool postedByProcess, GestureKind kind)>;

  KeyboardMonitoring() = default;
  KeyboardMonitoring(const KeyboardMonitoring&) = delete;
  KeyboardMonitoring& operator=(const KeyboardMonitoring&) = delete;
  virtual ~KeyboardMonitoring() = default;

  // A key went down or a modifier changed in another application.
  EventCallback onKey;
  // A mouse button went down outside the game's windows.
  EventCallback onClick;
  // A scroll or trackpad gesture outside the game's windows, already
  // debounced; the kind is scroll or gesture.
  GestureCallback onGesture;

  // Whether scrolls and gestures are being listened to as well (keys and
  // clicks can run without them).
  virtual bool isMonitoringGestures() const = 0;

  // Starts listening; true when keys and clicks are being monitored. While
  // already running it returns true and changes nothing.
  virtual bool start() = 0;
  // Stops listening; the callbacks and the debounce state stay. Safe to repeat.
  virtual void stop() = 0;
};

// The onboarding check that keys from other applications arrive.
enum class KeyboardTestState { idle, waiting, passed, timedOut };

}  // namespace tarnwick
