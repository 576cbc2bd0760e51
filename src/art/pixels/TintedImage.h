// Tinted copies of sprite frames: the dark silhouettes beside the hero
// carousel and the shaded pet stills. A flat colour is painted source-atop
// over the picture, so the sprite keeps its exact outline and transparency
// and only its colour changes.
//
//   BitmapRef dark = shadowImage(*idleFrame);            // 38 % of the sprite under navy
//   BitmapRef flat = tintedImage(*idleFrame, {0.17, 0.19, 0.25, 1});
#pragma once

#include "art/pixels/UnitCanvas.h"
#include "art/store/Bitmap.h"

namespace tarnwick {

// The near-black navy veil of a hero's side silhouette.
inline constexpr UnitColour kHeroShadowTint{0.03, 0.04, 0.08, 0.62};

// A copy of `image` with `fill` laid over it source-atop: every pixel keeps
// its alpha, and its (premultiplied) colour becomes fill × fill alpha × pixel
// alpha + old colour × (1 − fill alpha). Fill components are clamped to 0...1.
BitmapRef tintedImage(const Bitmap& image, UnitColour fill);

// The hero carousel's silhouette of a sprite frame.
inline BitmapRef shadowImage(const Bitmap& image) { return tintedImage(image, kHeroShadowTint); }

}  // namespace tarnwick
