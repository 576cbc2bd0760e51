// What a layer tree shows at one media time, and when that next changes.
//
// `presentation` applies a layer's animations, in the order they were added,
// over its stored values. `nextChangeTime` is the frame driver's question: the
// earliest time after t at which anything the tree shows may differ. It is
// none for a tree that will not change again; the next key boundary for
// discrete steps (a sprite loop of 0.18 s cels asks about five times a
// second); and the next frame, at most `kFrameInterval` away, while something
// moves continuously.
//
//   LayerState shown = presentation(*sprite, clock.now());
//   if (auto at = nextChangeTime(*root, clock.now())) timer.fireAt(*at);
#pragma once

#include <optional>

#include "art/layers/Layer.h"

namespace tarnwick::layers {

// The shortest time between two frames: 60 frames a second.
inline constexpr double kFrameInterval = 1.0 / 60.0;

LayerState presentation(const Layer& layer, double mediaTime);

std::optional<double> nextChangeTime(const Layer& root, double mediaTime, double frameInterval = kFrameInterval);

// The map from a layer's own coordinates (its bounds) to its parent's, for
// a presented state.
AffineTransform layerToParent(const Layer& layer, const LayerState& shown);

}  // namespace tarnwick::layers
