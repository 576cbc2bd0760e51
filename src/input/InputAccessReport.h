// What the evdev reader knows about its access to the keyboard: which reader
// the session uses, whether a keyboard node opens, whether the account is in
// the "input" group in the group database, and whether this login already
// holds that group (a new member holds it only after logging out and in).
// The platform layer fills it (platform/evdev/InputAccess.h); the permission
// guide words its advice by it.
#pragma once

#include "input/InputReaderChoice.h"

namespace tarnwick {

struct InputAccessReport {
  InputReader reader = InputReader::evdev;
  bool keyboardReadable = false;
  // The group database lists the account in "input" (or it is its primary
  // group).
  bool listedInInputGroup = false;
  // This login holds "input" already.
  bool loginHoldsInputGroup = false;
  friend bool operator==(const InputAccessReport&, const InputAccessReport&) = default;
};

}  // namespace tarnwick
