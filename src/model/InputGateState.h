// Attack registration: the road from one stroke that the input handlers
// accepted to the strike.
//
// Every key, click or gesture that counts as an attack ends in one call of
// `registerAttack`. The input gate caps accepted attacks at 20 in any rolling
// second; every accepted attack then passes the cadence guard, and a stroke
// that is robotic or was posted by another process is flagged. While the
// leaderboard records, the batcher counts the stroke in its open window,
// flagged strokes apart. Then the strike runs.
#pragma once

#include <optional>
#include <string_view>

#include "classic/CadenceGuard.h"
#include "classic/CombatInputGate.h"
#include "heroes/KeyContext.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

class InputGateState {
 public:
  // The rate cap and the cadence judge; neither is ever reset, except that
  // a new game and the end of a test rush let the gate forget.
  Observable<CombatInputGate> inputGate;
  Observable<CadenceGuard> cadenceGuard;
  // The stroke's context: set by the input handler before registerAttack,
  // reset to the neutral context afterwards; read by the strike.
  Observable<KeyContext> strikeContext;
  // True only while the strike of a shortcut stroke runs.
  bool pendingShortcut = false;

  // One candidate attack. `keyLabel` is the stroke's key label (none for
  // clicks, gestures and auto-repeats); `postedByProcess` says another
  // process made the event; `shortcut` is a key-down with Command, Option or
  // Control held; `uptime` is the stroke's system uptime in seconds.
  void registerAttack(bool isAutoRepeat, std::optional<std::string_view> keyLabel, bool postedByProcess,
                      bool shortcut, double uptime);

  // The gate forgets its accepted times.
  void forgetAcceptedAttacks();

 private:
  GameViewModel& self();
};

}  // namespace tarnwick
