// A game model with a fake input monitor, a fake own-window monitor and a
// fake activation source, and the input events the tests send through them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "input/KeyCodes.h"

namespace tarnwick::testing_model {

// Stands in for the desktop's monitor: the test delivers the events.
class FakeKeyboardMonitor final : public KeyboardMonitoring {
 public:
  bool isMonitoringGestures() const override { return true; }
  bool start() override {
    ++starts;
    running = canStart;
    return canStart;
  }
  void stop() override {
    ++stops;
    running = false;
  }

  // The callbacks as the monitor calls them. They reach the model even while
  // stopped (an event already queued), so the model's own guards show.
  void key(const InputEvent& event) const {
    if (onKey) onKey(event);
  }
  void click(const InputEvent& event) const {
    if (onClick) onClick(event);
  }
  void gesture(GestureKind kind, bool posted = false) const {
    if (onGesture) onGesture(posted, kind);
  }

  bool canStart = true;
  bool running = false;
  int starts = 0;
  int stops = 0;
};

class FakeLocalEvents final : public LocalEventMonitoring {
 public:
  std::optional<std::uint64_t> addLocalMonitor(std::uint64_t mask, Handler handler) override {
    ++installs;
    lastMask = mask;
    if (refuse) return std::nullopt;
    const std::uint64_t token = nextToken++;
    handlers[token] = std::move(handler);
    return token;
  }
  void removeMonitor(std::uint64_t token) override {
    removed.push_back(token);
    handlers.erase(token);
  }

  // The event as the application's window would see it; pass when no
  // handler is installed.
  LocalEventFate deliver(const InputEvent& event, LocalEventTarget target = {}) {
    LocalEventFate fate = LocalEventFate::pass;
    for (auto& [token, handler] : handlers)
      if (handler(event, target) == LocalEventFate::swallow) fate = LocalEventFate::swallow;
    return fate;
  }

  std::map<std::uint64_t, Handler> handlers;
  std::vector<std::uint64_t> removed;
  std::uint64_t nextToken = 1;
  std::uint64_t lastMask = 0;
  int installs = 0;
  bool refuse = false;
};

class FakeActivations final : public ApplicationActivations {
 public:
  std::optional<std::uint64_t> addActivationObserver(Handler handler) override {
    ++installs;
    const std::uint64_t token = nextToken++;
    handlers[token] = std::move(handler);
    return token;
  }
  void removeObserver(std::uint64_t token) override {
    removed.push_back(token);
    handlers.erase(token);
  }
  void activate(const std::optional<std::string>& appID) {
    for (auto& [token, handler] : handlers) handler(appID);
  }

  std::map<std::uint64_t, Handler> handlers;
  std::vector<std::uint64_t> removed;
  std::uint64_t nextToken = 1;
  int installs = 0;
};

// --- events

inline InputEvent keyDown(std::uint16_t code, std::string characters, std::uint64_t flags = 0,
                          bool repeat = false) {
  InputEvent e;
  e.type = InputEventType::keyDown;
  e.keyCode = code;
  e.charactersIgnoringModifiers = std::move(characters);
  e.modifierFlags = flags;
  e.isARepeat = repeat;
  return e;
}
inline InputEvent letterA(std::uint64_t flags = 0, bool repeat = false) {
  return keyDown(keycode::a, "a", flags, repeat);
}
inline InputEvent space(std::uint64_t flags = 0, bool repeat = false) {
  return keyDown(keycode::space, " ", flags, repeat);
}
inline InputEvent modifierChange(std::uint16_t code, std::uint64_t flags) {
  InputEvent e;
  e.type = InputEventType::flagsChanged;
  e.keyCode = code;
  e.modifierFlags = flags;
  return e;
}
inline InputEvent shiftDown() { return modifierChange(keycode::shift, modifier::shift | modifier::leftShift); }
inline InputEvent shiftUp() { return modifierChange(keycode::shift, 0); }
inline InputEvent mouseDown(InputEventType type, double timestamp, int button = 0) {
  InputEvent e;
  e.type = type;
  e.buttonNumber = button;
  e.timestamp = timestamp;
  return e;
}
inline InputEvent leftClick(double timestamp) { return mouseDown(InputEventType::leftMouseDown, timestamp); }

class InputModelTest : public ModelTest {
 protected:
  // A game after its first run, wired to the fakes.
  GameViewModel& game() {
    store.setBool(kFirstRunCompleteKey, true);
    GameViewModel::Arguments args = arguments(&store);
    args.keyboardMonitor = monitor;
    args.keyboardAccessCheck = [this] {
      ++accessChecks;
      return access;
    };
    args.localEvents = local;
    args.appActivations = activations;
    GameViewModel& m = build(std::move(args));
    m.monitoringHooks.readFrontWindow = [this] { return frontWindow; };
    return m;
  }
  // A game whose monitoring has started with access granted.
  GameViewModel& monitoring() {
    GameViewModel& m = game();
    m.startMonitoring();
    clock.runUntilIdle();
    return m;
  }
  // A classic game with a hero picked.
  GameViewModel& monitoringWithHero(std::string_view heroID) {
    GameViewModel& m = monitoring();
    m.startClassicRush(RoguelikeHero::lookup(heroID), false);
    return m;
  }

  // Strokes 0.06 s apart stay well inside the input gate's cap.
  void backgroundKey(const InputEvent& event) {
    clock.advance(0.06);
    monitor->key(event);
  }
  LocalEventFate localEvent(const InputEvent& event, LocalEventTarget target = {}) {
    clock.advance(0.06);
    return local->deliver(event, target);
  }
  void backgroundClick(const InputEvent& event) {
    clock.advance(0.06);
    monitor->click(event);
  }

  std::shared_ptr<FakeKeyboardMonitor> monitor = std::make_shared<FakeKeyboardMonitor>();
  std::shared_ptr<FakeLocalEvents> local = std::make_shared<FakeLocalEvents>();
  std::shared_ptr<FakeActivations> activations = std::make_shared<FakeActivations>();
  std::optional<FrontWindow> frontWindow;
  bool access = true;
  int accessChecks = 0;
};

}  // namespace tarnwick::testing_model
