#include "art/sprites/BossSpriteView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/store/ArtworkStore.h"

namespace tarnwick {

namespace BossSpriteView {

namespace {

using layers::SpriteLayerView;

// The frames shown for a pose, by index: two, possibly the same.
std::optional<std::array<std::size_t, 2>> chosenFrames(std::string_view name, std::size_t n, BossPose pose) {
  if (n != 3 && n != 4) return std::nullopt;
  switch (pose) {
    case BossPose::damaged: return std::array{n - 2, n - 2};
    case BossPose::defeated: return std::array{n - 1, n - 1};
    case BossPose::idle: return std::array<std::size_t, 2>{0, n == 4 && name != "Tortle" ? 1u : 0u};
  }
  return std::nullopt;
}

bool positive(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

layers::Size sizeClassBox(CreatureSize size, std::string_view name) {
  switch (size) {
    case CreatureSize::tiny: return {48, 26};
    case CreatureSize::small: return {72, 46};
    case CreatureSize::medium: return {180, CreatureSizes::displayHeight(name)};
    case CreatureSize::large: return {134, 89};
    case CreatureSize::huge: return {163, 110};
    case CreatureSize::gargantuan: return {180, 130};
  }
  return {180, 130};
}

std::optional<Cels> cels(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames, BossPose pose) {
  const auto chosen = chosenFrames(name, frames.size(), pose);
  if (!chosen) return std::nullopt;
  const BossSpriteSheet::Frame& first = frames[(*chosen)[0]];
  const CreatureSize size = CreatureSizes::classify(name);
  const layers::Size box = sizeClassBox(size, name);
  // A blank cell gives a frame of no size: dividing by it places nothing.
  const bool medium = size == CreatureSize::medium;
  if (!positive(first.poseSize.width) || !positive(medium ? first.standingSize.height : first.poseSize.height)) {
    return std::nullopt;
  }
  const double s = medium
                       ? std::min(box.width / first.poseSize.width, box.height / first.standingSize.height)
                       : std::min(box.width / first.poseSize.width, box.height / first.poseSize.height);
  if (!positive(s)) return std::nullopt;

  Cels out;
  for (std::size_t i = 0; i < 2; ++i) {
    const BossSpriteSheet::Frame& frame = frames[(*chosen)[i]];
    if (!frame.image) return std::nullopt;
    if (i == 1 && frame.image == frames[(*chosen)[0]].image) break;
    const double w = frame.image->width() * s, h = frame.image->height() * s;
    out.push_back({frame.image, {(kBox.width - w) / 2, kBox.height - h, w, h}});
  }
  return out;
}

std::optional<SpriteLayerView> sprite(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames,
                                      BossPose pose, std::int64_t counter, bool still, bool reduceMotion) {
  std::optional<Cels> base = cels(name, frames, pose);
  if (!base) return std::nullopt;
  SpriteLayerView view;
  view.cels = std::move(*base);
  view.frameDuration = kLoopFrame;
  view.playback = reduceMotion ? SpriteLayerView::Playback::still : SpriteLayerView::Playback::loop;
  view.synchronizesLoop = false;
  view.recoil = pose == BossPose::damaged && !reduceMotion;
  if (!still) {
    SpriteLayerView::Swing flash;
    flash.id = counter;
    flash.frameDuration = kHitFlashFrame;
    if (pose == BossPose::idle) {
      if (auto damaged = cels(name, frames, BossPose::damaged)) flash.cels = {damaged->front()};
      flash.recoil = !reduceMotion;
    }
    view.swing = std::move(flash);
  }
  return view;
}

std::optional<Cels> cels(std::string_view name, BossPose pose) {
  return cels(name, ArtworkStore::shared().bossFrames().cachedFrames(name), pose);
}

std::optional<SpriteLayerView> sprite(std::string_view name, BossPose pose, std::int64_t counter, bool still,
                                      bool reduceMotion) {
  return sprite(name, ArtworkStore::shared().bossFrames().cachedFrames(name), pose, counter, still, reduceMotion);
}

}  // namespace BossSpriteView

namespace HeroSpriteView {

std::optional<double> maxFrameHeight(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames) {
  const auto idle = BossSpriteView::cels(name, frames, BossPose::idle);
  if (!idle) return std::nullopt;
  double tallest = 0;
  for (const auto& cel : *idle) tallest = std::max(tallest, cel.rect.height);
  return tallest;
}

std::optional<double> maxFrameHeight(std::string_view name) {
  return maxFrameHeight(name, ArtworkStore::shared().bossFrames().cachedFrames(name));
}

}  // namespace HeroSpriteView

}  // namespace tarnwick
