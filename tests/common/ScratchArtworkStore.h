// An artwork store of a test's own: an empty manifest (so every download
// fails at once), its disk cache and bundle folder under `folder`, and HOME
// read as `home`.
//
//   auto store = testing::scratchArtworkStore(clock, scratch.path(), transport, catalog, sheets, home);
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "art/store/ArtworkStore.h"

namespace tarnwick::testing {

inline std::unique_ptr<ArtworkStore> scratchArtworkStore(Scheduler& scheduler, const std::filesystem::path& folder,
                                                         HttpTransport& transport, HeroSpriteCatalog& catalog,
                                                         HeroSpriteSheet::Sheets& sheets, const std::string& home) {
  ArtworkStore::Services services;
  services.disk = std::make_unique<ArtworkDiskCache>(scheduler, folder / "cache", transport, 1.0);
  services.catalog = &catalog;
  services.heroSheets = &sheets;
  services.bundleImages = folder / "bundle";
  services.environment = [&home](const char* name) -> const char* {
    return std::string_view(name) == "HOME" ? home.c_str() : nullptr;
  };
  return std::make_unique<ArtworkStore>(scheduler, ArtworkManifest{}, std::move(services));
}

}  // namespace tarnwick::testing
