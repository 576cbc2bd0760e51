// Away reasons: why the player is not at the machine right now.
//
// Idle time counts only while the player is present. The model keeps a set of
// reasons ("locked", "asleep", "switched"); while any is present the idle
// clock drops its time. Notices from the desktop add and remove reasons one
// at a time, and the reasons are independent: a locked screen that also
// sleeps stays away until both have ended.
//
// Three pieces live here, all free of the platform:
//   - AwayNotice and AwayNoticeSource: what a desktop adaptor delivers, and the
//     interface the model starts and stops (its away observers);
//   - planAwayChange: the bookkeeping of one notice against the current set,
//     telling the model whether to settle idle time first and whether the
//     clock restarts from now;
//   - AwaySignalBook: folds the desktop's raw on/off signals (several of which
//     may stand for one reason) into notices.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tarnwick {

namespace awayReason {
inline constexpr std::string_view locked = "locked";
inline constexpr std::string_view asleep = "asleep";
inline constexpr std::string_view switched = "switched";
}  // namespace awayReason

using AwayReasonSet = std::set<std::string>;

// One notice: a reason begins (away true) or ends (away false).
struct AwayNotice {
  bool away = false;
  std::string reason;

  // The notices that end an away spell (unlock, wake, switch back) make the
  // model confirm input monitoring again.
  bool endsAwaySpell() const { return !away; }

  bool operator==(const AwayNotice&) const = default;
};

// The desktop's away notices. start() installs the observers once (a second
// start while running does nothing); each notice is delivered on the main
// thread. stop() removes them; nothing is delivered after it returns, and a
// later start() installs a fresh set.
class AwayNoticeSource {
 public:
  using Handler = std::function<void(const AwayNotice&)>;
  virtual ~AwayNoticeSource() = default;
  virtual void start(Handler onNotice) = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};

// What one notice does to the set of reasons.
struct AwayChange {
  // False for a repeated notice, or a return whose leave never came: nothing
  // at all happens then (no tick, no write, no clock reset).
  bool changes = false;
  // The first reason arrives: run one idle tick with now before writing, so
  // the time up to leaving still counts.
  bool settleFirst = false;
  // The last reason left: the idle clock measures its next gap from now.
  bool restartsClock = false;
  // The set after the notice.
  AwayReasonSet reasons;
};

AwayChange planAwayChange(const AwayReasonSet& current, bool away, std::string_view reason);

// Raw desktop signals, each on or off. Several stand for one reason: the
// displays count as asleep while the machine prepares for sleep or the screen
// saver is active, and lock and unlock requests and the session's locked hint
// all tell the same story (the latest word wins).
enum class AwaySignal {
  lockRequested,       // the session is asked to lock (on) or unlock (off)
  lockedHint,          // the session says its screen is locked (on) or not (off)
  sessionInactive,     // another session took over the seat (on) or ours is back (off)
  preparingForSleep,   // the machine goes to sleep (on) or woke (off)
  screenSaverActive,   // the screen saver blanked the displays (on) or ended (off)
};

// Keeps the state of each signal and answers the notice a change makes, if
// any: a notice only when a reason's own state flips.
class AwaySignalBook {
 public:
  std::optional<AwayNotice> apply(AwaySignal signal, bool on);
  // Whether a reason is currently held by the signals.
  bool holds(std::string_view reason) const;

 private:
  bool locked_ = false;
  bool inactive_ = false;
  bool sleeping_ = false;
  bool screenSaver_ = false;
};

}  // namespace tarnwick
