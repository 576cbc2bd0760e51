// The raid strike and the raid fight of the idle tick: what the model does
// with one accepted attack in raid mode, and with the time that passes in a
// raid fight while nobody types.
//
// One attack in raid mode, in order: settle idle time (one idle tick), note
// the foe in the bestiary, complete the stroke's context with the minute of
// the day, draw the critical roll and 13 more, let the run take the blow;
// then light the foe skills, mark a world-event stroke, publish, report a won
// fight, count the defeat in the bestiary (full runs only), conclude an ended
// run, swing, record the floating hit, sound the cue, and save: at once after
// a kill or a conclusion, batched otherwise. A stroke the run does not take
// (no fight, or a hero who fell during the idle tick) changes nothing more.
//
// In a raid fight the idle tick runs, over a counted gap: the bard's song
// strike while the bard sings, then the pet strike, then the fight clock
// (foe blows, regeneration, barrier), each only while the run still fights
// and each with 13 fresh rolls.
//
//   model.strikeContext.set(context);
//   model.raidStrike();                         // the input pipeline's call
//   model.idleRaidFight(now, gap, status);      // the idle tick's raid branch
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/IdleClockState.h"
#include "support/Calendar.h"
#include "support/Date.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

// How many rolls a keystroke blow takes after its critical roll, and every
// idle step (song, pet, fight clock).
inline constexpr std::size_t kRaidStepRolls = 13;

class RaidStrikeState {
 public:
  // Grows by one with every pet strike; the pet's strike animation follows it.
  Observable<std::int64_t> petStrikes{0};

  // One accepted attack in raid mode; the caller has set `strikeContext`.
  void raidStrike();

  // The raid fight over a counted gap while the run fights: song, pet, clock.
  void idleRaidFight(Date now, double gap, CallStatus status);
  // The bard's song strikes the foe over the gap.
  void idleSongStrike(Date now, double gap);
  // The pet's timed attack over the gap; nothing for a pet without one.
  void idlePetStrike(Date now, double gap);
  // The run's fight clock over the gap (scaled by the bard's call silence
  // while a call is on): foe blows, mending, barrier, the pet clock.
  void advanceIdleFightClock(Date now, double gap, CallStatus status);

  // The victory picture: the swing ends at once, the foe lies defeated and
  // the hero cheers.
  void showVictoryStances();

 protected:
  void installRaidStrikeHooks() {}

 private:
  GameViewModel& self();
  const GameViewModel& self() const;

  // What an idle step notes of the run before it changes it.
  struct FightNote {
    std::optional<std::string> foeName;
    bool fullRun = false;
    int foeLevel = 1;
    double foeHealth = 0;
    std::int64_t heroLevel = 1;
  };
  FightNote noteFight() const;
  // The draws of one raid step from the model's roll source, in order; kept
  // in place, since a step is taken for every stroke.
  std::array<double, kRaidStepRolls> drawRolls();
  // A foe fell: the fight report, the boss fall, and for a full run the
  // bestiary defeat of `note`'s foe.
  void reportIdleWin(const FightNote& note);
  // Concludes the stored run when it has ended; whether it had.
  bool concludeEndedRun();
  // The lowest health of the fight follows the hero's health down.
  void noteLowestHealth();
  // The system calendar the pet's time-of-day effects read. Making one asks
  // the system for its zone, which costs more than a stroke may, so it is
  // made again only when the wall-clock minute turns.
  const LocalCalendar& petCalendar(Date now);

  std::optional<LocalCalendar> petCalendar_;
  std::int64_t petCalendarMinute_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace tarnwick
