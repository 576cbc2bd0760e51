// A save conflict: this install's copy and the server copy, each as the
// chooser shows it, and the player's answer.
//
// Pure values; the sync service fills them and the chooser shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cloudsave/SaveSnapshot.h"
#include "support/Date.h"

namespace tarnwick {

// One side of a conflict.
struct SaveCopy {
  // The computer that holds or wrote this copy; absent when the server copy
  // names none.
  std::optional<std::string> deviceName;
  Date updatedAt{};
  SaveSnapshotSummary summary;
  // This copy is the one further along; exactly one copy of a conflict has it.
  bool isFurther = false;
  // False for a server copy this version of the game cannot open (one a
  // newer version wrote, or a damaged one): keeping it here fails, and
  // uploads stay off until the player chooses this computer's copy.
  bool opensHere = true;
  friend bool operator==(const SaveCopy&, const SaveCopy&) = default;
};

// A conflict between this install's copy and the server copy. `id` (a UUID)
// stays the same while the same server copy is detected again; `raised`
// counts how often it was raised again after the first time.
struct SaveConflict {
  std::string id;
  SaveCopy local{};
  SaveCopy remote{};
  std::int64_t raised = 0;
  friend bool operator==(const SaveConflict&, const SaveConflict&) = default;
};

// What the chooser says on the card of a copy that does not open here.
inline constexpr std::string_view kUnopenableCopyNote =
    "This version of Tarnwick cannot open this copy. It stays on the server until you choose.";

// The player's answer to a conflict.
enum class SaveConflictChoice { keepThisMac, keepOtherMac };

}  // namespace tarnwick
