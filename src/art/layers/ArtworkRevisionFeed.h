// Where the live layers hear that new artwork arrived.
//
// The artwork store raises a revision number after every image that arrives
// and every preparation that cut new frames. A feed that follows artwork
// subscribes here: the subscriber is called with the current revision at once
// and then with every later one, on the main thread. The store publishes
// through a `RevisionPublisher` of its own and installs it as the process's
// source with `setArtworkRevisions`; until then the process has a publisher
// whose revision never moves.
//
//   RevisionPublisher revisions;            // owned by the store
//   setArtworkRevisions(&revisions);
//   revisions.raise();                      // a new image is in
#pragma once

#include <cstdint>
#include <functional>

#include "support/Observable.h"

namespace tarnwick::layers {

class ArtworkRevisionFeed {
 public:
  virtual ~ArtworkRevisionFeed() = default;
  // Calls `onRevision` now with the current revision, then with each new one
  // until the subscription ends.
  virtual Subscription subscribe(std::function<void(std::int64_t)> onRevision) = 0;
};

// A revision number and its subscribers. Main thread only. Views that read
// the number while they draw track it through `observable().get()`.
class RevisionPublisher final : public ArtworkRevisionFeed {
 public:
  Subscription subscribe(std::function<void(std::int64_t)> onRevision) override;
  std::int64_t revision() const { return revision_.peek(); }
  const Observable<std::int64_t>& observable() const { return revision_; }
  // Moves to the next revision and tells every subscriber.
  void raise() { revision_.set(revision_.peek() + 1); }

 private:
  Observable<std::int64_t> revision_{0};
};

// The process's artwork revisions: what was installed, else a publisher that
// never moves.
ArtworkRevisionFeed& artworkRevisions();
// Installs the process's source (null restores the default). The caller keeps
// it alive while it is installed. Feeds look the source up when they
// subscribe, so one installed at launch reaches feeds made before it.
void setArtworkRevisions(ArtworkRevisionFeed* feed);

}  // namespace tarnwick::layers
