// The folder where the game server client keeps its files: the install
// token's copy and the upload queue of attack batches.
//
// "<data home>/Tarnwick", where the data home is $XDG_DATA_HOME, else
// ~/.local/share; with neither, a private folder of this user:
// $XDG_RUNTIME_DIR/tarnwick, else /tmp/tarnwick-<uid>, never the shared
// temporary folder itself.
#pragma once

#include <filesystem>

namespace tarnwick {

std::filesystem::path serverDataFolder();

// Creates the missing folders of `folder`, each 0700, and checks that the
// folder itself is a folder of this user's. Blocks on the disk.
bool preparePrivateFolder(const std::filesystem::path& folder);

}  // namespace tarnwick
