// The process's artwork store bound to a test's own scheduler while the test
// runs. Views that draw from `ArtworkStore::shared()` make the store on first
// use over the main scheduler; left alive, it lives to the end of the
// process, and a download still in flight then finishes into a scheduler
// that the test destroyed long before. A fixture binds in SetUp and releases
// in TearDown, once its widgets are gone and settled:
//
//   testing::bindSharedArtwork(clock);   // SetUp
//   testing::releaseSharedArtwork();     // TearDown
#pragma once

#include "art/store/ArtworkStore.h"
#include "support/Scheduler.h"

namespace tarnwick::testing {

// A store left by an earlier test goes first, so that the next use makes
// one over `scheduler`.
inline void bindSharedArtwork(Scheduler& scheduler) {
  ArtworkStore::releaseShared();
  ArtworkStore::configureShared({&scheduler, nullptr});
}

inline void releaseSharedArtwork() {
  ArtworkStore::releaseShared();
  ArtworkStore::configureShared({});
}

}  // namespace tarnwick::testing
