// Keys, clicks and gestures from the monitor and from the game's own
// windows, and the front-window tracking of switch-counting heroes.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "heroes/HeroClassKit.h"
#include "input/KeyCodes.h"
#include "input/WritingPress.h"
#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

namespace {

// Keys that move around a window rather than type: the game's window keeps
// getting them.
bool isNavigationKey(std::uint16_t code) {
  switch (code) {
    case keycode::tab:
    case keycode::escape:
    case keycode::home:
    case keycode::pageUp:
    case keycode::end:
    case keycode::pageDown:
      return true;
    default:
      return keycode::isArrow(code);
  }
}

bool isAutoRepeat(const InputEvent& event) { return event.type == InputEventType::keyDown && event.isARepeat; }

// A key-down with Command, Option or Control held.
bool isShortcut(const InputEvent& event) {
  return event.type == InputEventType::keyDown && (event.modifierFlags & modifier::commandOptionOrControl) != 0;
}

// The Space bar on its own (with Shift at most): it attacks even while held.
bool isPlainSpace(const InputEvent& event) { return event.keyCode == keycode::space && !isShortcut(event); }

bool isAlphabetLetter(const std::string& label) { return label.size() == 1 && label[0] >= 'A' && label[0] <= 'Z'; }

std::optional<std::string_view> viewOf(const std::optional<std::string>& label) {
  if (!label) return std::nullopt;
  return std::string_view(*label);
}

}  // namespace

GameViewModel& InputHandlingState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& InputHandlingState::self() const { return static_cast<const GameViewModel&>(*this); }

// ------------------------------------------------------------------ keys

void InputHandlingState::handleBackgroundKey(const InputEvent& event) {
  GameViewModel& m = self();
  if (!m.hasKeyboardAccess.peek() || !m.keyboardMonitorRunning.peek()) return;
  if (!m.hasVerifiedBackgroundInput.peek() || m.keyboardTestState.peek() == KeyboardTestState::waiting) {
    // A modifier release or a held key proves nothing; a real press does.
    if (!isAutoRepeat(event) && KeyStatistics::keyLabel(event)) {
      m.hasVerifiedBackgroundInput.set(true);
      m.recordOnboardingMilestone(OnboardingMilestone::firstBackgroundKey);
      m.passKeyboardTest();
    }
  }
  handleKey(event, false);
}

bool InputHandlingState::handleKey(const InputEvent& event, bool isLocal) {
  GameViewModel& m = self();
  if (m.isNewGameConfirmationPresented.peek()) return false;
  if (!isKeyEvent(event)) return false;

  std::optional<std::string> label = KeyStatistics::keyLabel(event);
  // A modifier released: nothing at all.
  if (event.type == InputEventType::flagsChanged && !label) return false;
  const bool repeat = isAutoRepeat(event);
  if (repeat) label.reset();

  keyStatistics.record(label, m.missionDate());

  const bool writing = isWritingPress(event);
  if (writing) addSaturating(m.lifetimeWritingPresses, 1);

  if (label) {
    std::int64_t before = 0;
    m.lifetimeKeyCounts.mutate([&](std::map<std::string, std::int64_t>& counts) {
      std::int64_t& count = counts[*label];
      before = count;
      count = saturatingAdd(count, 1);
      return count != before;
    });
    addSaturating(m.lifetimeKeyPresses, 1);
    if (before == 0 && isAlphabetLetter(*label)) addSaturating(m.lifetimeAlphabetCount, 1);
    m.checkAchievements(Achievement::inputGoals(), true);
  }

  const std::int64_t attacksBefore = m.totalAttacks.peek();
  const double now = m.scheduler().uptime();

  if (m.mode.peek() == GameMode::roguelike || m.classicHeroStorage) {
    // The strike fills in the minute of the day and both sides' health.
    KeyContext context;
    context.key = label;
    context.command = (event.modifierFlags & modifier::command) != 0;
    context.control = (event.modifierFlags & modifier::control) != 0;
    context.option = (event.modifierFlags & modifier::option) != 0;
    context.shift = (event.modifierFlags & modifier::shift) != 0;
    context.previousKey = previousKeyLabel.peek();
    if (const auto& previousTime = previousKeyTime.peek()) context.secondsSincePrevious = now - *previousTime;
    m.strikeContext.set(std::move(context));
  }

  bool attacked = false;
  const bool plainSpace = isPlainSpace(event);
  if (!plainSpace && !label) {
    // Nothing to attack with: a held key.
  } else if (plainSpace && isLocal) {
    // Space presses buttons in the game's window; it never attacks there.
  } else {
    if (!isLocal) noteFocusSwitch();
    m.registerAttack(repeat, viewOf(label), event.postedByProcess, isShortcut(event), m.scheduler().uptime());
    attacked = true;
  }

  // An Alt or Super chord may switch windows (Alt+Tab, Alt+`, Super+Tab).
  if (!isLocal && event.type == InputEventType::keyDown &&
      (event.modifierFlags & (modifier::command | modifier::option)) && heroTracksFocus())
    focusMayHaveMoved.set(true);

  m.strikeContext.set(KeyContext::neutral());

  if (label) {
    previousKeyLabel.set(label);
    previousKeyTime.set(now);
  }
  if (!label && !writing) return attacked;
  // A classic strike schedules its own save.
  if (m.totalAttacks.peek() == attacksBefore) m.scheduleSave();
  return attacked;
}

// ---------------------------------------------------------------- clicks

void InputHandlingState::handleClick(const InputEvent& event, bool isLocal) {
  GameViewModel& m = self();
  if (m.isNewGameConfirmationPresented.peek()) return;
  if (consumeMatchingClick(event, isLocal)) return;
  if (!keyStatistics.recordClick(event)) return;

  unmatchedClicks.modify([&](std::vector<UnmatchedClick>& clicks) {
    clicks.push_back({event.type, event.timestamp, isLocal});
    if (clicks.size() > kUnmatchedClickLimit) clicks.erase(clicks.begin());
  });
  // A click in the game's window is counted but presses the window's buttons.
  if (isLocal) return;

  noteFocusSwitch();
  KeyContext context;
  context.pointer = pointerStroke(PointerStroke::Kind::click, m.scheduler().uptime());
  m.strikeContext.set(std::move(context));
  m.registerAttack(false, std::nullopt, event.postedByProcess, false, m.scheduler().uptime());
  m.strikeContext.set(KeyContext::neutral());
  if (heroTracksFocus()) focusMayHaveMoved.set(true);
}

bool InputHandlingState::consumeMatchingClick(const InputEvent& event, bool isLocal) {
  const std::vector<UnmatchedClick>& clicks = unmatchedClicks.peek();
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    const UnmatchedClick& click = clicks[i];
    if (click.type == event.type && click.local != isLocal &&
        std::abs(click.timestamp - event.timestamp) < kSameClickWindow) {
      unmatchedClicks.modify([i](std::vector<UnmatchedClick>& list) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      });
      return true;
    }
  }
  return false;
}

// -------------------------------------------------------------- gestures

void InputHandlingState::handleBackgroundGesture(bool postedByProcess, PointerStroke::Kind kind) {
  GameViewModel& m = self();
  if (!m.hasKeyboardAccess.peek() || !m.keyboardMonitorRunning.peek()) return;
  const double now = m.scheduler().uptime();
  if (m.isNewGameConfirmationPresented.peek() || !heroTakesPointerStrokes()) return;

  KeyContext context;
  context.pointer = pointerStroke(kind, now);
  m.strikeContext.set(std::move(context));
  m.registerAttack(false, std::nullopt, postedByProcess, false, now);
  m.strikeContext.set(KeyContext::neutral());
}

PointerStroke InputHandlingState::pointerStroke(PointerStroke::Kind kind, double uptime) {
  PointerStroke stroke;
  stroke.kind = kind;
  if (const auto it = lastSpellTimes.find(kind); it != lastSpellTimes.end())
    stroke.sinceSpell = std::max(0.0, uptime - it->second);
  lastSpellTimes[kind] = uptime;
  return stroke;
}

// ----------------------------------------------------------- own windows

LocalEventFate InputHandlingState::filterLocalEvent(const InputEvent& event, const LocalEventTarget& target) {
  // The save-conflict chooser is left entirely alone.
  if (target.windowID == kSaveConflictWindowID) return LocalEventFate::pass;
  switch (event.type) {
    case InputEventType::flagsChanged:
      handleKey(event, true);
      return LocalEventFate::pass;
    case InputEventType::leftMouseDown:
    case InputEventType::rightMouseDown:
    case InputEventType::otherMouseDown:
      handleClick(event, true);
      return LocalEventFate::pass;
    case InputEventType::keyDown: {
      const bool attacked = handleKey(event, true);
      // Typing attacks and stops there; moving around, shortcuts and text
      // fields keep their keys.
      const bool swallow = attacked && event.keyCode != keycode::space && !isNavigationKey(event.keyCode) &&
                           (event.modifierFlags & modifier::commandOrControl) == 0 && !target.focusTakesText;
      return swallow ? LocalEventFate::swallow : LocalEventFate::pass;
    }
    default:
      return LocalEventFate::pass;
  }
}

// ----------------------------------------------------------- hero kits

bool InputHandlingState::heroTakesPointerStrokes() const {
  const GameViewModel& m = self();
  if (m.mode.get() == GameMode::roguelike) {
    return m.runStorage && m.runStorage->hero().arcane.has_value();
  }
  return m.classicHeroStorage && m.classicHeroStorage->arcane().has_value();
}

bool InputHandlingState::heroTracksFocus() const {
  const GameViewModel& m = self();
  if (m.mode.get() == GameMode::roguelike) {
    return m.runStorage && m.runStorage->phase == RoguelikeRun::Phase::fighting &&
           m.runStorage->hero().evocation.has_value();
  }
  return m.classicHeroStorage && m.classicHeroStorage->evocation().has_value() && !m.isComplete.get();
}

// ---------------------------------------------------------- front window

void InputHandlingState::noteActivatedApp(const std::optional<std::string>& appID) {
  if (appID == ownApplicationID) return;
  if (heroTracksFocus()) focusMayHaveMoved.set(true);
}

void InputHandlingState::noteFocusSwitch() {
  GameViewModel& m = self();
  if (!focusMayHaveMoved.peek()) return;
  focusMayHaveMoved.set(false);
  if (!heroTracksFocus()) return;

  const auto& read = m.monitoringHooks.readFrontWindow;
  if (!read) return;
  const std::optional<FrontWindow> window = read();
  if (!window) return;
  if (ownApplicationID && window->app == *ownApplicationID) return;

  std::string key = window->number ? window->app + "#" + std::to_string(*window->number) : window->app;
  if (lastFrontWindow.peek() == key) return;

  if (m.mode.peek() == GameMode::roguelike) {
    if (!m.runStorage) return;
    lastFrontWindow.set(key);
    RoguelikeRun& run = *m.runStorage;
    if (run.phase == RoguelikeRun::Phase::fighting && run.hero().evocation &&
        run.swapApp != key) {
      run.swapApp = std::move(key);
      m.runChanged();
    }
    return;
  }
  lastFrontWindow.set(key);
  if (m.classicHeroStorage && m.classicHeroStorage->evocation()) {
    ClassicHero hero = *m.classicHeroStorage;
    hero.swapApp = std::move(key);
    m.setClassicHeroStorage(std::move(hero));
  }
}

}  // namespace tarnwick
