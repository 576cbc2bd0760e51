// The boss sprite frame store: each creature's frames are cut once while they
// are wanted, kept for the creatures on stage, and picked by pose.
//
// Two layers hold frames: an evicting cache bounded at 16 MiB of frame
// pixels, and a strong map for the names the two owners (the classic scene
// and the raid) have declared. Cutting runs on a worker thread with its own
// copies of the sheet and its atlas entry; the frames are stored back on the
// main thread, and concurrent requests for one creature share one cut.
//
// The artwork store owns the one store of the game and feeds it: it fetches
// the sheet named by `atlasEntry`, calls `prepare` with that image, then
// raises its revision so that views read the frames anew. Readers never
// wait: a creature not cut yet (or evicted, or failing to cut) has no frames
// and callers draw a placeholder. All members run on the main thread.
//
//   BossSpriteSheet::FrameStore frames(scheduler);
//   frames.focus({"Wolf"}, BossSpriteSheet::Owner::classic);
//   co_await frames.prepare("Wolf", sheet);
//   auto idle = frames.frame("Wolf", BossPose::idle);
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/sprites/BossPose.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/store/Bitmap.h"
#include "art/store/CostCache.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick::BossSpriteSheet {

// Who declares which creatures stay in memory; each owner's set is its own.
enum class Owner : std::uint8_t { classic, roguelike };

using NameSet = std::set<std::string, std::less<>>;

// What one creature's frames cost in the cache: bytes per row × height,
// summed over its frames.
std::size_t frameCost(const std::vector<Frame>& frames);

class FrameStore {
 public:
  static constexpr std::size_t kCacheCostLimit = 16 * kMebibyte;

  // Runs a job off the main thread. The default starts a detached thread;
  // tests pass one that holds jobs until they choose to run them.
  using WorkLauncher = std::function<void(std::function<void()> job)>;

  explicit FrameStore(Scheduler& scheduler, WorkLauncher launcher = {});
  ~FrameStore();
  FrameStore(const FrameStore&) = delete;
  FrameStore& operator=(const FrameStore&) = delete;

  // Replaces the owner's kept names and rebuilds the kept frames: names
  // still kept keep their frames, newly kept ones take theirs from the
  // cache, the rest enter when their cut completes.
  void focus(NameSet names, Owner owner);

  // The creature's frames (3 or 4): kept frames first, then the cache;
  // empty when it is not cut. Never cuts.
  std::vector<Frame> cachedFrames(std::string_view name) const;

  // Makes sure the creature's frames are cut from `sheet` (the image of the
  // sheet named by `atlasEntry`) and stored. A creature already cut or
  // outside the atlas, or a null sheet, returns at once; while a cut for it runs, the call
  // waits for that cut. A cut that gives no frames stores nothing, so a
  // later call tries again. Announces nothing.
  Async<void> prepare(std::string name, BitmapRef sheet);

  // Cuts the creature's frames, on the worker, from wherever `cutter` reads
  // its sheet (the sheet's file, keeping only the rows of the creature's
  // cells); otherwise as `prepare`, and sharing its cuts in flight.
  using Cutter = std::function<std::vector<Frame>(const Atlas& atlas, std::int64_t row, bool mirror)>;
  Async<void> prepareWith(std::string name, Cutter cutter);

  // The frame showing the creature in `pose`, from its stored frames, which
  // must number 3 or 4: idle the first (the second with `alternateIdle` when
  // there are 4 and the creature is not "Tortle"), damaged the next to
  // last, defeated the last.
  std::optional<Frame> frame(std::string_view name, BossPose pose, bool alternateIdle = false) const;

  // For tests and the memory-pressure hook: the evicting layer.
  CostCache<std::string, std::vector<Frame>>& cache() { return cache_; }
  bool isKept(std::string_view name) const { return keptFrames_.contains(name); }
  bool isCutting(std::string_view name) const { return loadsInFlight_.contains(name); }

 private:
  // The callers waiting for one creature's cut.
  struct Load {
    std::vector<Promise<bool>> waiters;
  };

  Async<void> cut(std::string name, Cutter cutter, Atlas atlas, std::int64_t row, bool mirror);
  void finishLoad(const std::string& name);

  Scheduler& scheduler_;
  WorkLauncher launch_;
  // Reading refreshes an entry's recency, so even const reads change it.
  mutable CostCache<std::string, std::vector<Frame>> cache_{kCacheCostLimit};
  std::map<std::string, std::vector<Frame>, std::less<>> keptFrames_;
  NameSet keptNames_;
  std::map<Owner, NameSet> namesByOwner_;
  std::map<std::string, std::shared_ptr<Load>, std::less<>> loadsInFlight_;
  TaskScope tasks_{scheduler_};
};

}  // namespace tarnwick::BossSpriteSheet
