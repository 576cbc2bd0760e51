#include "Silhouette.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::artgen {

Silhouette silhouetteOf(const PixelCanvas& frame, int side) {
  Silhouette out;
  out.side = side;
  out.filled.assign(static_cast<std::size_t>(side * side), false);
  int left = frame.width(), right = -1, top = frame.height(), bottom = -1;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (!frame.at(x, y).a) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return out;
  const int w = right - left + 1, h = bottom - top + 1;
  const double factor = static_cast<double>(side) / std::max(w, h);
  const int sw = std::max(1, static_cast<int>(std::lround(w * factor)));
  const int sh = std::max(1, static_cast<int>(std::lround(h * factor)));
  const int x0 = (side - sw) / 2, y0 = side - sh;
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < sw; ++x) {
      // The source pixel under this pixel's centre.
      const int sx = left + std::min(w - 1, static_cast<int>((x + 0.5) / factor));
      const int sy = top + std::min(h - 1, static_cast<int>((y + 0.5) / factor));
      if (frame.at(sx, sy).a) out.filled[static_cast<std::size_t>((y0 + y) * side + x0 + x)] = true;
    }
  }
  return out;
}

double overlap(const Silhouette& a, const Silhouette& b) {
  int both = 0, either = 0;
  const std::size_t n = std::min(a.filled.size(), b.filled.size());
  for (std::size_t i = 0; i < n; ++i) {
    both += a.filled[i] && b.filled[i];
    either += a.filled[i] || b.filled[i];
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

}  // namespace tarnwick::artgen
