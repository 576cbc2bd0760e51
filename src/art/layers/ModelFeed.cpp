#include "art/layers/ModelFeed.h"

namespace tarnwick::layers {

ModelFeed::ModelFeed(bool observesArtwork, Scheduler* scheduler, ArtworkRevisionFeed* artwork)
    : observesArtwork_(observesArtwork),
      scheduler_(scheduler ? *scheduler : Scheduler::main()),
      artworkSource_(artwork),
      self_(std::make_shared<ModelFeed*>(this)) {}

ModelFeed::~ModelFeed() = default;

void ModelFeed::set(Apply apply, bool deferred) {
  apply_ = std::move(apply);
  if (!apply_) {
    artwork_.reset();
  } else if (observesArtwork_ && !artwork_.isActive()) {
    // The source tells the current revision at once; only later ones count.
    auto skipped = std::make_shared<bool>(false);
    std::weak_ptr<ModelFeed*> weak = self_;
    ArtworkRevisionFeed& source = artworkSource_ ? *artworkSource_ : artworkRevisions();
    artwork_ = source.subscribe([weak, skipped](std::int64_t) {
      if (!*skipped) {
        *skipped = true;
        return;
      }
      if (auto self = weak.lock()) (*self)->run();
    });
  }
  if (deferred) {
    postRun(++generation_);
  } else {
    run();
  }
}

void ModelFeed::run() {
  const std::int64_t g = ++generation_;
  observation_.reset();
  if (!apply_) return;
  // Copied: the closure may replace itself through set() while it runs.
  const Apply apply = apply_;
  auto tracked = trackReads(apply, [this, g] { postRun(g); });
  // A set() from inside the closure has already run and armed a newer one.
  if (generation_ == g) observation_ = std::move(tracked);
}

void ModelFeed::postRun(std::int64_t generation) {
  std::weak_ptr<ModelFeed*> weak = self_;
  scheduler_.post([weak, generation] {
    auto self = weak.lock();
    if (self && (*self)->generation_ == generation) (*self)->run();
  });
}

}  // namespace tarnwick::layers
