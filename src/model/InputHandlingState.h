// Key, click and gesture handling: what one input event counts for.
//
// Strokes come from two sources: the input monitor (keys, clicks and
// debounced scrolls and gestures in other applications) and the game's own
// windows (keys and clicks there). Each event updates the since-launch key
// statistics, the lifetime key counters and the keyboard achievements, sets
// the stroke's context for the strike, and leads to at most one
// registerAttack. Keys typed into the game's window attack and are mostly
// swallowed; clicks there count but never attack; a click both sources
// report is counted once. Heroes that count window switches get the front
// window read lazily, only when a hint says it may have moved.
//
// Privacy: an event's characters are looked at only to name the key and to
// tell a writing press; nothing of what is typed is kept or logged.
//
// Everything runs on the main thread, synchronously inside the monitor's and
// the own-window monitor's callbacks, and does no I/O (a save is only ever
// scheduled).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/PointerStroke.h"
#include "input/InputEvent.h"
#include "input/KeyStatistics.h"
#include "model/MonitoringState.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

// The application id the desktop reports for the game's own windows (the
// window class of its application).
inline constexpr std::string_view kGameApplicationID = "Tarnwick";

// A click kept for telling a click that both sources report.
struct UnmatchedClick {
  InputEventType type = InputEventType::leftMouseDown;
  double timestamp = 0;  // the event's own timestamp
  bool local = false;    // reported by the game's own windows

  friend bool operator==(const UnmatchedClick&, const UnmatchedClick&) = default;
};

class InputHandlingState {
 public:
  static constexpr std::size_t kUnmatchedClickLimit = 8;
  // Two reports of one click are less than this many seconds apart.
  static constexpr double kSameClickWindow = 0.005;

  // --- state
  // Since-launch key and click statistics; never replaced.
  KeyStatistics keyStatistics;
  // The previous labelled key (local or background) and its uptime.
  Observable<std::optional<std::string>> previousKeyLabel;
  Observable<std::optional<double>> previousKeyTime;
  // The last clicks no duplicate has matched, oldest first; at most 8.
  Observable<std::vector<UnmatchedClick>> unmatchedClicks;
  // Uptime of the last pointer stroke of each kind (plain).
  std::map<PointerStroke::Kind, double> lastSpellTimes;
  // The front window may have changed since it was last read.
  Observable<bool> focusMayHaveMoved{false};
  // The key of the front window last seen ("app" or "app#number").
  Observable<std::optional<std::string>> lastFrontWindow;
  // The game's own application id; constant after construction.
  std::optional<std::string> ownApplicationID{std::string(kGameApplicationID)};

  // --- handlers
  // The monitor's key callback: nothing unless access is granted and the
  // monitor runs; verifies background input (and passes a waiting keyboard
  // test) with the first real key, then handles the key.
  void handleBackgroundKey(const InputEvent& event);
  // One key-down or modifier change; `isLocal` for the game's own windows.
  // True when it registered an attack (the input gate may still refuse it).
  bool handleKey(const InputEvent& event, bool isLocal);
  // One mouse-button press; a background one attacks, a local one only counts.
  void handleClick(const InputEvent& event, bool isLocal);
  // The monitor's scroll-and-gesture callback; attacks only for a hero whose
  // class takes pointer strokes.
  void handleBackgroundGesture(bool postedByProcess, PointerStroke::Kind kind);
  // The own-window monitor's handler: handles the event and says whether the
  // window still gets it.
  LocalEventFate filterLocalEvent(const InputEvent& event, const LocalEventTarget& target);
  // The front window changed; `appID` is the application now in front (its
  // id, else its name, else none).
  void noteActivatedApp(const std::optional<std::string>& appID);

  // --- supporting operations
  // Reads the front window when a hint said it may have moved, and keeps the
  // switch-counting hero's `swapApp` current.
  void noteFocusSwitch();
  // The hero counts window switches now (an Evocation kit, in a fight).
  bool heroTracksFocus() const;
  // The hero's strokes include scrolls and gestures (an ArcaneCraft kit).
  bool heroTakesPointerStrokes() const;
  // The stroke of a kind at `uptime`, with the time since the last of that
  // kind; remembers `uptime` for the kind.
  PointerStroke pointerStroke(PointerStroke::Kind kind, double uptime);
  // True (and the match is forgotten) when the other source already
  // reported this click.
  bool consumeMatchingClick(const InputEvent& event, bool isLocal);

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
};

}  // namespace tarnwick
