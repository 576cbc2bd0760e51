#include "art/sprites/BossFrameStore.h"

#include <thread>
#include <utility>

namespace tarnwick::BossSpriteSheet {
namespace {

void runDetached(std::function<void()> job) { std::thread(std::move(job)).detach(); }

}  // namespace

std::size_t frameCost(const std::vector<Frame>& frames) {
  std::size_t cost = 0;
  for (const Frame& frame : frames) {
    if (frame.image) cost += frame.image->bytesPerRow() * static_cast<std::size_t>(frame.image->height());
  }
  return cost;
}

FrameStore::FrameStore(Scheduler& scheduler, WorkLauncher launcher)
    : scheduler_(scheduler), launch_(launcher ? std::move(launcher) : WorkLauncher(runDetached)) {}

FrameStore::~FrameStore() {
  // A cut still running is abandoned (its worker only fills a promise
  // nobody reads); whoever waits for it is let go rather than left hanging.
  tasks_.cancelAll();
  for (auto& [name, load] : loadsInFlight_) {
    for (const auto& waiter : load->waiters) waiter.fulfill(false);
  }
}

void FrameStore::focus(NameSet names, Owner owner) {
  scheduler_.assertOnMain();
  namesByOwner_[owner] = std::move(names);
  keptNames_.clear();
  for (const auto& [who, kept] : namesByOwner_) keptNames_.insert(kept.begin(), kept.end());

  std::map<std::string, std::vector<Frame>, std::less<>> rebuilt;
  for (const std::string& name : keptNames_) {
    if (auto held = keptFrames_.find(name); held != keptFrames_.end()) {
      rebuilt.emplace(name, std::move(held->second));
    } else if (auto cached = cache_.get(name)) {
      rebuilt.emplace(name, std::move(*cached));
    }
  }
  keptFrames_ = std::move(rebuilt);
}

std::vector<Frame> FrameStore::cachedFrames(std::string_view name) const {
  scheduler_.assertOnMain();
  if (auto held = keptFrames_.find(name); held != keptFrames_.end()) return held->second;
  return cache_.get(std::string(name)).value_or(std::vector<Frame>{});
}

Async<void> FrameStore::prepare(std::string name, BitmapRef sheet) {
  // A null sheet still refreshes frames already cut and joins a cut in
  // flight; it only cannot start one.
  Cutter fromImage;
  if (sheet) {
    fromImage = [sheet = std::move(sheet)](const Atlas& atlas, std::int64_t row, bool mirror) {
      return cutFrames(*sheet, atlas, row, mirror);
    };
  }
  co_await prepareWith(std::move(name), std::move(fromImage));
}

Async<void> FrameStore::prepareWith(std::string name, Cutter cutter) {
  scheduler_.assertOnMain();
  if (std::vector<Frame> frames = cachedFrames(name); !frames.empty()) {
    if (keptNames_.contains(name)) keptFrames_.insert_or_assign(name, std::move(frames));
    co_return;
  }
  auto load = loadsInFlight_.find(name);
  if (load == loadsInFlight_.end()) {
    const std::optional<CellIndex> cell = cellIndex(name);
    if (!cell || !cutter) co_return;
    load = loadsInFlight_.emplace(name, std::make_shared<Load>()).first;
    tasks_.spawn(cut(name, std::move(cutter), atlases()[cell->sheet], cell->row, isMirrored(name)));
  }
  // No suspension since the look-up above, so a second call for the same
  // name always finds this load.
  auto [done, finished] = makePromise<bool>(scheduler_);
  load->second->waiters.push_back(done);
  co_await finished;
}

Async<void> FrameStore::cut(std::string name, Cutter cutter, Atlas atlas, std::int64_t row, bool mirror) {
  auto [result, cutDone] = makePromise<std::vector<Frame>>(scheduler_);
  launch_([result, cutter = std::move(cutter), atlas = std::move(atlas), row, mirror] {
    result.fulfill(cutter(atlas, row, mirror));
  });
  std::vector<Frame> frames = co_await cutDone;
  if (!frames.empty()) {
    cache_.insert(name, frames, frameCost(frames));
    if (keptNames_.contains(name)) keptFrames_.insert_or_assign(name, std::move(frames));
  }
  finishLoad(name);
}

void FrameStore::finishLoad(const std::string& name) {
  auto load = loadsInFlight_.find(name);
  if (load == loadsInFlight_.end()) return;
  const std::shared_ptr<Load> finished = load->second;
  loadsInFlight_.erase(load);
  for (const auto& waiter : finished->waiters) waiter.fulfill(true);
}

std::optional<Frame> FrameStore::frame(std::string_view name, BossPose pose, bool alternateIdle) const {
  const std::vector<Frame> frames = cachedFrames(name);
  const std::size_t count = frames.size();
  if (count != 3 && count != 4) return std::nullopt;
  switch (pose) {
    case BossPose::damaged:
      return frames[count - 2];
    case BossPose::defeated:
      return frames[count - 1];
    case BossPose::idle:
      break;
  }
  if (alternateIdle && count == 4 && name != "Tortle") return frames[1];
  return frames[0];
}

}  // namespace tarnwick::BossSpriteSheet
