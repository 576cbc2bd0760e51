#include "art/render/CoverageBlend.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace tarnwick::render {

namespace {

// Each channel of `x` times a/255, rounded as Qt's raster engine rounds it.
inline std::uint32_t byteMul(std::uint32_t x, std::uint32_t a) {
  std::uint64_t t = (std::uint64_t{x} | (std::uint64_t{x} << 24)) & 0x00FF00FF00FF00FFull;
  t *= a;
  t = (t + ((t >> 8) & 0x00FF00FF00FF00FFull) + 0x0080008000800080ull) >> 8;
  t &= 0x00FF00FF00FF00FFull;
  return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

}  // namespace

QRgb solidPixel(const QColor& color) {
  QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
  one.fill(Qt::transparent);
  QPainter p(&one);
  p.fillRect(QRect(0, 0, 1, 1), color);
  p.end();
  return reinterpret_cast<const QRgb*>(one.constScanLine(0))[0];
}

void blendCoverage(QImage& target, const QImage& mask, int dy, QRgb pixel, int fromColumn) {
  const int w = std::min(target.width(), mask.width()), h = target.height();
  const bool opaque = qAlpha(pixel) == 255;
  for (int y = std::max(0, dy); y < h && y - dy < mask.height(); ++y) {
    const auto* cover = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y - dy));
    auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    for (int x = std::max(0, fromColumn); x < w; ++x) {
      const std::uint32_t c = cover[x] >> 24;
      if (c == 0) continue;
      if (opaque) {
        // An opaque fill replaces the pixel in proportion to its coverage.
        row[x] = c == 255 ? pixel : byteMul(pixel, c) + byteMul(row[x], 255 - c);
      } else {
        const std::uint32_t s = c == 255 ? pixel : byteMul(pixel, c);
        row[x] = s + byteMul(row[x], 255 - (s >> 24));
      }
    }
  }
}

void blendOver(QImage& target, const QImage& source, int fromColumn) {
  const int w = std::min(target.width(), source.width()), h = std::min(target.height(), source.height());
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y));
    auto* row = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    for (int x = std::max(0, fromColumn); x < w; ++x) {
      const std::uint32_t s = from[x];
      if (s == 0) continue;
      const std::uint32_t a = s >> 24;
      row[x] = a == 255 ? s : s + byteMul(row[x], 255 - a);
    }
  }
}

}  // namespace tarnwick::render
