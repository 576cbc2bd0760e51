#include "battle/WindowStrike.h"

#include "input/KeyStatistics.h"

namespace tarnwick::battle {

AttackCall windowStrikeCall(const std::optional<InputEvent>& event, double uptime) {
  AttackCall call;
  call.uptime = uptime;
  if (!event) return call;
  call.postedByProcess = event->postedByProcess;
  if (event->type == InputEventType::keyDown) {
    call.isAutoRepeat = event->isARepeat;
    call.keyLabel = KeyStatistics::keyLabel(*event);
    call.shortcut = (event->modifierFlags & modifier::commandOptionOrControl) != 0;
  }
  return call;
}

}  // namespace tarnwick::battle
