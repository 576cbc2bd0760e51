// A creature's cut frames as sprite cels: the two cels of a pose, placed in
// the 180 × 130 point boss box by the creature's size class with the feet on
// the box's bottom edge, and the boss sprite over them (idle loop, recoil
// when damaged, a hit flash of the damaged frame on every new counter).
//
//   auto frames = ArtworkStore::shared().bossFrames().cachedFrames("Wolf");
//   if (auto boss = BossSpriteView::sprite("Wolf", frames, BossPose::idle, hits, false, reduceMotion))
//     host.update(*boss);
//
// Pure functions over the frames they are given. A creature whose frames do
// not number 3 or 4, or whose sizes are 0 (a blank cell of a sheet), has no
// usable frames: no cels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/layers/SpriteLayerView.h"
#include "art/sprites/BossPose.h"
#include "art/sprites/BossSpriteFrames.h"
#include "progress/CreatureSize.h"

namespace tarnwick {

namespace BossSpriteView {

using Cels = std::vector<layers::SpriteLayerView::Cel>;

// The box every boss is drawn in, in points.
inline constexpr layers::Size kBox{180, 130};
inline constexpr double kLoopFrame = 0.18;
inline constexpr double kHitFlashFrame = 0.085;

// The box a size class fits a creature's pose into; a medium creature's
// height is its display height (fitted to its standing figure, not here).
layers::Size sizeClassBox(CreatureSize size, std::string_view name);

// The pose's cels (one or two), or none without usable frames.
std::optional<Cels> cels(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames, BossPose pose);

// The boss sprite, or none without usable frames. `still` leaves out the
// hit flash; reduce motion stills the loop and drops both recoils.
std::optional<layers::SpriteLayerView> sprite(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames,
                                              BossPose pose, std::int64_t counter, bool still, bool reduceMotion);

// The same over the process's artwork store's cut frames (main thread).
std::optional<Cels> cels(std::string_view name, BossPose pose);
std::optional<layers::SpriteLayerView> sprite(std::string_view name, BossPose pose, std::int64_t counter, bool still,
                                              bool reduceMotion);

}  // namespace BossSpriteView

namespace HeroSpriteView {
// The tallest idle cel of a creature (a foe card's height), none without
// usable frames.
std::optional<double> maxFrameHeight(std::string_view name, const std::vector<BossSpriteSheet::Frame>& frames);
std::optional<double> maxFrameHeight(std::string_view name);
}  // namespace HeroSpriteView

}  // namespace tarnwick
