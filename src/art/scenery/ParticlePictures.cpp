#include "art/scenery/ParticlePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarnwick::scenery {

namespace {

// Samples per pixel side: 16 samples give the shapes smooth edges.
constexpr int kSamples = 4;

std::uint8_t toByte(double alpha) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

// A white picture whose alpha at each pixel is `alphaAt(x, y)`, with x and y
// in pixel units measured from the top left corner of the picture.
template <class AlphaAt>
BitmapRef whitePicture(int side, AlphaAt alphaAt) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) *
                                   Bitmap::kBytesPerPixel);
  std::size_t i = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const std::uint8_t a = toByte(alphaAt(x, y));
      // White, premultiplied: every component equals the alpha.
      pixels[i++] = a;
      pixels[i++] = a;
      pixels[i++] = a;
      pixels[i++] = a;
    }
  return Bitmap::make(side, side, std::move(pixels));
}

// The share of pixel (x, y) that lies inside a shape.
template <class Inside>
double coverage(int x, int y, Inside inside) {
  int hits = 0;
  for (int sy = 0; sy < kSamples; ++sy)
    for (int sx = 0; sx < kSamples; ++sx)
      if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
  return static_cast<double>(hits) / (kSamples * kSamples);
}

double distance(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// A filled circle in the square at (6, 6) of side 20.
BitmapRef drawDot() {
  return whitePicture(32, [](int x, int y) {
    return coverage(x, y, [](double px, double py) { return distance(px, py, 16, 16) <= 10; });
  });
}

// A radial gradient about the centre from radius 0 to 32: alpha 1 at the
// centre, 0.35 a quarter of the way out, 0 at the rim, and nothing beyond.
BitmapRef drawGlow() {
  return whitePicture(64, [](int x, int y) {
    const double r = distance(x + 0.5, y + 0.5, 32, 32) / 32;
    if (r > 1) return 0.0;
    if (r <= 0.25) return 1 + (0.35 - 1) * (r / 0.25);
    return 0.35 * (1 - (r - 0.25) / 0.75);
  });
}

// A circle in the square at (4, 4) of side 40, stroked 3 wide.
BitmapRef drawRing() {
  return whitePicture(48, [](int x, int y) {
    return coverage(x, y, [](double px, double py) {
      const double d = distance(px, py, 24, 24);
      return d >= 18.5 && d <= 21.5;
    });
  });
}

// From (2, 12) on a quadratic curve to (22, 12) with control point (12, 22),
// and back on one with control point (12, 2). Both controls lie halfway
// across, so at x = 2 + 20 t each curve is 20 t (1 - t) away from y = 12.
BitmapRef drawLeaf() {
  return whitePicture(24, [](int x, int y) {
    return coverage(x, y, [](double px, double py) {
      const double t = (px - 2) / 20;
      if (t < 0 || t > 1) return false;
      return std::abs(py - 12) <= 20 * t * (1 - t);
    });
  });
}

}  // namespace

const BitmapRef& ParticlePictures::operator[](ParticlePicture picture) const {
  switch (picture) {
    case ParticlePicture::dot: return dot;
    case ParticlePicture::glow: return glow;
    case ParticlePicture::ring: return ring;
    case ParticlePicture::leaf: return leaf;
  }
  return dot;
}

ParticlePictures ParticlePictures::draw() { return {drawDot(), drawGlow(), drawRing(), drawLeaf()}; }

const ParticlePictures& ParticlePictures::shared() {
  static const ParticlePictures pictures = draw();
  return pictures;
}

}  // namespace tarnwick::scenery
