// Where the game's shipped files are: the artwork manifest, the hero sprite
// catalogue, the bundle images.
//
// An installed game keeps them in "share/tarnwick/" beside its "bin/" folder
// (found from the executable's own path). A game run from its build tree reads
// the build's resource folder, where generated files are written, and then the
// source tree's "resources/" folder for the files that are checked in. Tests
// point the lookup at a folder of their own.
//
//   const std::filesystem::path file = resourceFile("ArtworkManifest.json");
//   auto manifest = loadArtworkManifest(file);
//   if (!manifest) stopOnBrokenResource(file, manifest.error().describe());
//
// A broken installation is a fatal stop for a few files (the artwork manifest,
// the hero sprite catalogue); `stopOnBrokenResource` writes one line naming
// the file to the standard error first, so the stop is never silent.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

// The shipped file at `relative` (a file or a folder): the first place that
// holds it, or, when none does, where the first place would hold it.
std::filesystem::path resourceFile(std::string_view relative);

// Makes resourceFile look only in `folder`; nullopt restores the normal places.
void setResourceFolderForTesting(std::optional<std::filesystem::path> folder);

// The places resourceFile looks in, in order.
std::vector<std::filesystem::path> resourceFolders();

// Writes "tarnwick: <file>: <why>" to the standard error and stops the process.
[[noreturn]] void stopOnBrokenResource(const std::filesystem::path& file, std::string_view why);

}  // namespace tarnwick
