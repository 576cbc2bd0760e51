// One attack from the game's own window: the strike panel's click or Space
// and the raid fight's hidden Space button turn the event being handled into
// the same registerAttack call a keystroke elsewhere on the desktop makes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "input/InputEvent.h"

namespace tarnwick::battle {

// The arguments of GameViewModel::registerAttack, in its order.
struct AttackCall {
  bool isAutoRepeat = false;
  std::optional<std::string> keyLabel;
  bool postedByProcess = false;
  bool shortcut = false;
  double uptime = 0;
  friend bool operator==(const AttackCall&, const AttackCall&) = default;
};

// Where a window strike goes: the model's registerAttack, or a recorder.
using AttackSink = std::function<void(const AttackCall&)>;

// The call for the event being handled (none: there is none). A key-down
// gives its repeat flag and key label, and counts as a shortcut while
// Control, Alt or Meta is held; any event may be posted by a process.
AttackCall windowStrikeCall(const std::optional<InputEvent>& event, double uptime);

}  // namespace tarnwick::battle
