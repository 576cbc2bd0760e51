// Where a fight's background picture goes: scaled to cover the view's width
// and placed so that its painted ground line lands on the line the figures
// stand on; a picture that ends above the view's bottom fades into the
// near-black behind it over its last few points.
//
//   auto placed = FightBackgroundImage::layout({W, H}, {iw, ih}, groundAnchor, feetY);
//   draw(picture, placed.rect);  // then placed.fade points of fade, when placed.endsAbove
//
// Pure arithmetic in points (y down); the picture's size in pixels.
#pragma once

#include "art/layers/Geometry.h"

namespace tarnwick::FightBackgroundImage {

// The longest fade at the picture's lower edge, in points.
inline constexpr double kMaxFade = 24;

struct Layout {
  layers::Rect rect;      // the picture's rectangle in the view
  bool endsAbove = false;  // the view reaches below the picture: fade and fill
  double fade = 0;        // points of fade at the picture's bottom (0 unless endsAbove)
  double anchorY = 1;     // the feet line within rect, as a fraction of its height from its top
  friend bool operator==(const Layout&, const Layout&) = default;
};

// The ground anchor is clamped to 0.01 ... 0.99 (NaN: 0.01) and the feet line
// to 1 ... H − 1 for the scale and placement; the fade and the drift's anchor
// use the feet line as given. A picture without pixels has an empty rect.
Layout layout(layers::Size view, layers::Size picture, double groundAnchor, double feetY);

}  // namespace tarnwick::FightBackgroundImage
