#include "art/pixels/TintedImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick {

namespace {

double unitClamped(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

}  // namespace

BitmapRef tintedImage(const Bitmap& image, UnitColour fill) {
  const double fa = unitClamped(fill.a);
  const double keep = 1.0 - fa;
  const double paint[3] = {unitClamped(fill.r) * fa, unitClamped(fill.g) * fa, unitClamped(fill.b) * fa};
  const auto source = image.bytes();
  std::vector<std::uint8_t> out(source.begin(), source.end());
  for (std::size_t i = 0; i + Bitmap::kBytesPerPixel <= out.size(); i += Bitmap::kBytesPerPixel) {
    const double alpha = out[i + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      // Premultiplied colour never exceeds its alpha.
      const double value = std::min(alpha, paint[c] * alpha + out[i + c] * keep);
      out[i + c] = static_cast<std::uint8_t>(std::lround(value));
    }
  }
  return Bitmap::make(image.width(), image.height(), std::move(out));
}

}  // namespace tarnwick
