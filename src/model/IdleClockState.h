// The idle clock and the player's presence: time passing while nobody types,
// the away reasons that stop it from counting, the bard's ear for calls, and
// the observers of the desktop that feed all of it.
//
// The clock is one main-thread task that sleeps 2.5 s and runs `idleTick`, for
// as long as the model lives (or until `stopIdleClock`). A tick measures the
// time since the previous one; it counts when it is above 0, at most 120 s and
// nobody is away. Then a bard listens for a call (a system query at most every
// 5 s) and moves its song; in classic mode the song strikes the boss and
// wizards and engineers gain idle seconds; in a raid fight the run's idle
// fight runs. Last, the tick time moves to now whether or not the gap counted,
// so time that did not count is dropped.
//
// Away time is never consumed: the first away reason runs one tick at the
// moment of leaving (so the time up to it still counts), ticks while away
// count nothing, and removing the last reason restarts the clock from the
// moment of return.
//
// Monitoring starts and stops all of it, through the hooks this concern
// fills in (`monitoringHooks`):
//   model.startIdleClock();            // first tick 2.5 s later
//   model.installAwayObservers();      // lock, sleep and user switch notices
//   model.startFrontWindowObserver();  // the key handling may read the front window
//   ...
//   model.stopFrontWindowObserver();
//   model.removeAwayObservers();
//   model.stopIdleClock();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "classic/CallDetector.h"
#include "model/senses/AwayReasons.h"
#include "model/senses/FrontWindow.h"
#include "support/Date.h"
#include "support/Observable.h"
#include "support/Task.h"

namespace tarnwick {

class GameViewModel;

// What the call check tells the tick: no call (or no bard), a call that has
// not yet lasted the bard's warm-up, or a call the bard sings through.
enum class CallStatus { none, tuning, singing };

// The model's replaceable source of call readings.
using CallReader = std::function<CallDetector::Reading()>;

inline constexpr double kIdleTickInterval = 2.5;
// The longest gap between two ticks that still counts; a longer one means the
// machine slept or the process stalled.
inline constexpr double kMaxCountedGap = 120;
// The shortest spacing of two call readings.
inline constexpr double kCallCheckInterval = 5;
// A call longer than this no longer sings.
inline constexpr double kLongestSungCall = 10800;

class IdleClockState {
 public:
  IdleClockState();
  ~IdleClockState();
  IdleClockState(const IdleClockState&) = delete;
  IdleClockState& operator=(const IdleClockState&) = delete;

  // --- the clock
  // When the last tick (or the return from an away spell) settled idle time.
  Observable<std::optional<Date>> lastIdleTick;
  // The running clock, by its number; none while it is not running.
  Observable<std::optional<std::uint64_t>> idleClockTask;

  // --- the bard's ear
  // The start of the call the check currently sees.
  std::optional<Date> callSince;
  // When the last reading was taken.
  std::optional<Date> lastCallCheck;
  // The last reading.
  CallDetector::Reading callReading;
  // Where readings come from; an empty reading (never a call) when none was
  // given. Replaceable.
  CallReader readCall;

  // --- presence
  // Why the player is away now: "locked", "asleep", "switched".
  Observable<AwayReasonSet> awayReasons;
  // Whether the away observers are installed.
  Observable<bool> awayObserversInstalled{false};
  // Whether the front window is followed: the key handling's reader asks
  // the desktop only from startFrontWindowObserver to stopFrontWindowObserver.
  Observable<bool> frontWindowObserved{false};
  // Reads the front application and its front window; nothing when none was
  // given. Const after construction.
  FrontWindowSource frontWindow;

  // --- operations
  // Starts the clock; nothing while it runs. The first tick comes 2.5 s later.
  void startIdleClock();
  // Cancels the clock; a later start begins a new one.
  void stopIdleClock();
  // Installs the away observers once.
  void installAwayObservers();
  // Removes them; a later install starts a fresh set.
  void removeAwayObservers();
  // Follows the front window for the key handling; stopping lets go of the
  // desktop's reader, which is asked nothing more.
  void startFrontWindowObserver();
  void stopFrontWindowObserver();
  // The front window now, while it is followed; nothing otherwise.
  std::optional<FrontWindow> readFrontWindow();

  // One tick at `now`: the clock's, the settling tick of leaving, and the one
  // the raid strike runs before its blow.
  void idleTick(Date now);
  // Lets a bard listen for a call and moves its song; `counted`: whether the
  // tick's gap counts.
  CallStatus updateCallStatus(Date now, bool counted);
  // The bard's song phase: absent stops the song (banking its encore), false
  // tunes up, true sings.
  void setSongPhase(std::optional<bool> singing);
  // Classic mode: the song's damage, or the idle seconds of wizards and
  // engineers, over the gap since the last tick.
  void advanceClassicIdle(Date now, bool singing);
  // Classic mode: `hits` song hits on the boss; a kill pays and saves at once.
  void applyClassicSongDamage(double hits);
  // A floating hit of an idle blow.
  void addIdleHit(std::int64_t level, bool defeated, double damage);
  // A blow by song: the swing, the menu bar, the floating hit, and the victory
  // stances when it defeated the foe.
  void showSongBlow(std::int64_t level, bool defeated, std::int64_t reward, double damage);

  // Adds (away true) or removes one away reason. A repeated notice does
  // nothing; the first reason settles the time up to `now` first; removing
  // the last one restarts the clock from `now`.
  void setAway(bool away, std::string_view reason, Date now);
  // What every away observer runs: `setAway` with the clock's date, then, for
  // a notice that ends an away spell, the re-check of input monitoring.
  void handleAwayNotice(const AwayNotice& notice);

 protected:
  // The desktop's sources, given at construction; each may be absent.
  void wireSenses(std::shared_ptr<AwayNoticeSource> awayNotices, FrontWindowSource frontWindowSource,
                  CallReader callReader);
  // Fills the monitoring hooks with this concern's operations.
  void installIdleClockHooks();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;

  Async<void> runIdleClock();

  std::shared_ptr<AwayNoticeSource> awayNotices_;
  // Made on first start, over the model's scheduler; destroying it with the
  // model cancels the clock.
  std::unique_ptr<TaskScope> clockScope_;
  TaskHandle clockHandle_;
  std::uint64_t nextClockNumber_ = 1;
};

}  // namespace tarnwick
