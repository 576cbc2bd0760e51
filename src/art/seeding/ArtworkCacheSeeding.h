// Seeding the artwork cache from the pack that ships with the game.
//
// The game's creature art is drawn by our own generator at build time and
// installed beside the program: the manifest "ArtworkManifest.json" and the
// pack folder holding "<release>/<path>" for every manifest entry. At launch,
// before the artwork store is first used, every entry that the disk cache
// lacks (or holds at the wrong size) is copied in as "<sha256>.png", so that
// battles have art with no network. Each file is checked against the
// manifest's length and SHA-256 before it is written, and written atomically
// (a temporary file in the cache folder, flushed, then renamed), so the cache
// never holds half a file and a file of the right size is never touched.
//
//   const auto pack = locateArtworkPack(executableFolder);
//   if (pack) seedArtworkCache(*pack, ArtworkDiskCache::defaultDirectory());
//
// Plain file work on the calling thread; safe to run while nothing else
// writes the cache folder's temporary names (each run picks fresh ones).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/store/ArtworkManifest.h"

namespace tarnwick {

struct ArtworkPack {
  std::filesystem::path manifestFile;  // ArtworkManifest.json
  std::filesystem::path folder;        // holds <release>/<path>
};

// Where the pack is for a program in `executableFolder`: the installed
// "../share/tarnwick/ArtworkManifest.json" and "../share/tarnwick/artpack/",
// else the build tree's "resources/ArtworkManifest.json" and "artpack/" beside
// the program. Nothing when neither manifest exists.
std::optional<ArtworkPack> locateArtworkPack(const std::filesystem::path& executableFolder);

struct ArtworkSeedReport {
  int copied = 0;   // written into the cache by this run
  int present = 0;  // already there at the right size
  // Entries that could not be seeded: missing from the pack, the wrong
  // length or digest, or a file that could not be written; with the reason.
  std::vector<std::string> failures;
};

// Copies the missing entries of the manifest into `cacheFolder` (created when
// missing). A manifest that cannot be read or decoded seeds nothing and is
// reported as one failure.
ArtworkSeedReport seedArtworkCache(const ArtworkPack& pack, const std::filesystem::path& cacheFolder);

// The same for a manifest already decoded.
ArtworkSeedReport seedArtworkCache(const ArtworkManifest& manifest, const std::filesystem::path& packFolder,
                                   const std::filesystem::path& cacheFolder);

}  // namespace tarnwick
