// Stand-ins for the process-wide services the launch starts that are not
// built yet: the save-conflict window. It accepts what the launch hands it
// and does nothing more. The types live in `tarnwick::standin` and are brought in by
// `using`; when a real service lands, delete its stand-in here and include
// the real header.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/GameViewModel.h"
#include "support/Task.h"

namespace tarnwick::standin {

// The save-conflict chooser: holds the model, never shows.
class SaveConflictWindow {
 public:
  static SaveConflictWindow& shared() {
    static SaveConflictWindow window;
    return window;
  }
  GameViewModel* game = nullptr;
  void sync() {}
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::SaveConflictWindow;
}  // namespace tarnwick
