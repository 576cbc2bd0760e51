// The process's artwork store and hero sheets bound to a test's own scheduler
// while the test runs. Views that draw from `ArtworkStore::shared()` and
// `HeroSpriteSheet::Sheets::shared()` make them on first use over the main
// scheduler; left alive, they live to the end of the process, on a scheduler
// that the test destroyed long before, and a download or cut still in
// flight then finishes into it. A fixture binds in SetUp and releases in
// TearDown, once its widgets are gone and settled:
//
//   testing::bindSharedArtwork(clock);   // SetUp
//   testing::releaseSharedArtwork();     // TearDown
#pragma once

#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/ArtworkStore.h"
#include "support/Scheduler.h"

namespace tarnwick::testing {

// A store left by an earlier test goes first, so that the next use makes
// one over `scheduler`.
inline void bindSharedArtwork(Scheduler& scheduler) {
  ArtworkStore::releaseShared();
  HeroSpriteSheet::Sheets::releaseShared();
  ArtworkStore::configureShared({&scheduler, nullptr});
  HeroSpriteSheet::Sheets::configureShared(&scheduler);
}

// The store first: it points at the sheets it fills.
inline void releaseSharedArtwork() {
  ArtworkStore::releaseShared();
  HeroSpriteSheet::Sheets::releaseShared();
  ArtworkStore::configureShared({});
  HeroSpriteSheet::Sheets::configureShared(nullptr);
}

}  // namespace tarnwick::testing
