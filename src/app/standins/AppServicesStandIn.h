// Stand-ins for the process-wide services the launch starts that are not
// built yet: the pet sprite sheets, the software updater and the
// save-conflict window. They accept what the launch hands them and do
// nothing more. The types live in `tarnwick::standin` and are brought in by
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

// The pet sprite sheets: loads none.
struct RaidPetSheet {
  static void load(RaidPet /*pet*/, std::optional<std::string> /*skin*/) {}
};

// The software updater: never checks. Keeps the hook it is given.
class AppUpdateManager {
 public:
  static AppUpdateManager& shared() {
    static AppUpdateManager manager;
    return manager;
  }
  std::function<void()> saveBeforeRelaunch;
  void start() {}
};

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
using standin::AppUpdateManager;
using standin::RaidPetSheet;
using standin::SaveConflictWindow;
}  // namespace tarnwick
