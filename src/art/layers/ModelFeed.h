// ModelFeed: binds one apply closure to the game model.
//
// The closure reads observable model properties (through `get()`) and writes
// layer properties. The feed runs it under read tracking; the first change of
// anything it read posts exactly one re-run to the main scheduler, which reads
// the new values and arms the next observation. A feed that follows artwork
// also re-runs on every new artwork revision after the one current when it
// subscribed. Owned by its layer view, main thread only.
//
//   ModelFeed feed;                                   // follows artwork
//   feed.set([this, &model] { fill->setBounds(barFor(model.bossCurrentHP.get())); },
//            /*deferred=*/false);                     // runs now
//   feed.set(nextClosure, /*deferred=*/true);          // runs on the next turn
//   feed.set(nullptr, /*deferred=*/false);            // idle: nothing runs again
//
// Ordering between pending runs is settled by `generation` alone: every run
// and every deferred set raises it, and a pending run goes ahead only while
// the generation it carries is still the current one. Pending runs reach the
// feed weakly, so a feed that is destroyed never runs again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "art/layers/ArtworkRevisionFeed.h"
#include "support/Observable.h"
#include "support/Scheduler.h"

namespace tarnwick::layers {

class ModelFeed {
 public:
  using Apply = std::function<void()>;

  // `scheduler` takes the re-runs (the main scheduler when null); `artwork`
  // is the revision source (when null, the process's at the time the feed
  // subscribes).
  explicit ModelFeed(bool observesArtwork = true, Scheduler* scheduler = nullptr,
                     ArtworkRevisionFeed* artwork = nullptr);
  ~ModelFeed();
  ModelFeed(const ModelFeed&) = delete;
  ModelFeed& operator=(const ModelFeed&) = delete;

  // Replaces the closure and runs it, now or (deferred) from a posted task.
  // A null closure clears the feed and ends its artwork subscription.
  void set(Apply apply, bool deferred);
  // Runs the closure again now, under fresh read tracking, as a change would
  // (for views whose reading also depends on the time of day).
  void refresh() { run(); }

  bool observesArtwork() const { return observesArtwork_; }
  bool isBound() const { return static_cast<bool>(apply_); }
  bool hasArtworkSubscription() const { return artwork_.isActive(); }
  std::int64_t generation() const { return generation_; }

 private:
  void run();
  // Posts a run that goes ahead only while `generation` is still current.
  void postRun(std::int64_t generation);

  bool observesArtwork_;
  Scheduler& scheduler_;
  ArtworkRevisionFeed* artworkSource_;
  Apply apply_;
  std::int64_t generation_ = 0;
  Subscription artwork_;
  std::unique_ptr<TrackedReads> observation_;
  // Pending tasks hold this weakly; it dies with the feed.
  std::shared_ptr<ModelFeed*> self_;
};

}  // namespace tarnwick::layers
