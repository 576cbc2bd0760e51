// Geometry and colour values of the layer tree.
//
// Coordinates are points in a y-down system: the origin is the top left of
// the host view and y grows downward. Colours are straight (not
// premultiplied) RGBA components in 0...1.
#pragma once

#include <cmath>

namespace tarnwick::layers {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  constexpr double minX() const { return x; }
  constexpr double minY() const { return y; }
  constexpr double maxX() const { return x + width; }
  constexpr double maxY() const { return y + height; }
  constexpr double midX() const { return x + width / 2; }
  constexpr double midY() const { return y + height / 2; }
  constexpr Size size() const { return {width, height}; }
  constexpr bool isEmpty() const { return !(width > 0) || !(height > 0); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  double r = 0, g = 0, b = 0, a = 0;

  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color white(double alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color black(double alpha = 1) { return {0, 0, 0, alpha}; }
  static constexpr Color grey(double white, double alpha) { return {white, white, white, alpha}; }
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotation(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }

  bool isIdentity() const { return *this == AffineTransform{}; }

  // The map that applies `inner` first and then this one.
  AffineTransform after(const AffineTransform& inner) const {
    return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

}  // namespace tarnwick::layers
