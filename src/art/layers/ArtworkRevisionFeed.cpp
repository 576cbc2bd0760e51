#include "art/layers/ArtworkRevisionFeed.h"

namespace tarnwick::layers {

Subscription RevisionPublisher::subscribe(std::function<void(std::int64_t)> onRevision) {
  if (!onRevision) return {};
  onRevision(revision_.peek());
  return revision_.observe([this, onRevision = std::move(onRevision)] { onRevision(revision_.peek()); });
}

namespace {

ArtworkRevisionFeed* gInstalled = nullptr;

}  // namespace

ArtworkRevisionFeed& artworkRevisions() {
  static RevisionPublisher unchanging;
  return gInstalled ? *gInstalled : unchanging;
}

void setArtworkRevisions(ArtworkRevisionFeed* feed) { gInstalled = feed; }

}  // namespace tarnwick::layers
