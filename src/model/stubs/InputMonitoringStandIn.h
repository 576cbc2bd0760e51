// Stand-in for the two calls of the input monitoring that the away observers
// and the activation observer make: the re-check of keyboard monitoring after
// an away spell, and the hint that another application became active. The
// model's input monitoring gives both as operations of its own; then this
// file goes and the callers call those.
#pragma once

#include <optional>
#include <string>

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::standin {

// Re-checks input access and starts or stops the monitor; nothing here.
inline void refreshKeyboardMonitoring(GameViewModel& /*model*/) {}

// Another application (by id, else name) became active; nothing here.
inline void noteActivatedApp(GameViewModel& /*model*/, const std::optional<std::string>& /*appId*/) {}

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::noteActivatedApp;
using standin::refreshKeyboardMonitoring;
}  // namespace tarnwick
