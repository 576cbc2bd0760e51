// The user's data folder by the XDG base-directory rules, where the game
// keeps its files (the desktop's counterpart of Application Support).
#pragma once

#include <filesystem>
#include <optional>

namespace tarnwick {

// $XDG_DATA_HOME when it is absolute (a relative value is ignored, as the
// rules ask), else $HOME/.local/share; none when neither gives a folder.
std::optional<std::filesystem::path> userDataHome();

}  // namespace tarnwick
