#include "model/senses/AwayReasons.h"

namespace tarnwick {

AwayChange planAwayChange(const AwayReasonSet& current, bool away, std::string_view reason) {
  AwayChange change;
  change.reasons = current;
  const std::string key(reason);
  const bool present = current.contains(key);
  if (away == present) return change;  // a repeated notice, or a return that never left

  change.changes = true;
  if (away) {
    change.settleFirst = current.empty();
    change.reasons.insert(key);
  } else {
    change.reasons.erase(key);
    change.restartsClock = change.reasons.empty();
  }
  return change;
}

std::optional<AwayNotice> AwaySignalBook::apply(AwaySignal signal, bool on) {
  std::string_view reason;
  switch (signal) {
    case AwaySignal::lockRequested:
    case AwaySignal::lockedHint:
      reason = awayReason::locked;
      break;
    case AwaySignal::sessionInactive:
      reason = awayReason::switched;
      break;
    case AwaySignal::preparingForSleep:
    case AwaySignal::screenSaverActive:
      reason = awayReason::asleep;
      break;
  }
  const bool before = holds(reason);
  switch (signal) {
    case AwaySignal::lockRequested:
    case AwaySignal::lockedHint:
      locked_ = on;
      break;
    case AwaySignal::sessionInactive:
      inactive_ = on;
      break;
    case AwaySignal::preparingForSleep:
      sleeping_ = on;
      break;
    case AwaySignal::screenSaverActive:
      screenSaver_ = on;
      break;
  }
  const bool after = holds(reason);
  if (on) {
    if (!before && after) return AwayNotice{true, std::string(reason)};
    return std::nullopt;
  }
  // An end signal passes on as a return whenever the reason is no longer
  // held, even if its start was never seen: the model ignores the set change
  // then but still confirms input monitoring, as after any return.
  if (!after) return AwayNotice{false, std::string(reason)};
  return std::nullopt;
}

bool AwaySignalBook::holds(std::string_view reason) const {
  if (reason == awayReason::locked) return locked_;
  if (reason == awayReason::switched) return inactive_;
  if (reason == awayReason::asleep) return sleeping_ || screenSaver_;
  return false;
}

}  // namespace tarnwick
