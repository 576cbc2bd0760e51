// ArtRaster: the layered drawing surface a creature is painted on.
//
// A creature is composed of parts (a torso, a head, each leg, a wing...), each
// filled with one material (body, second, accent, eye). Shapes are given in a
// creature's own coordinates (art pixels, x to the right, y down, the origin
// on the ground below the body's centre) through a current affine transform,
// so that one drawing routine can also lean back (damaged) or lie down
// (defeated). Every art pixel remembers its part and material; `finish` then
// shades each part with light from the upper left, rings the figure with a
// one-pixel outline and marks the parts drawn in front of others, giving a
// grid of (material, shade) cells that a palette turns into colours.
//
// Pure arithmetic on the caller's thread; no clock, locale or unordered
// container reaches the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick::artgen {

// The creatures use body, second, accent and the eye; heroes, pets and
// icons also skin, metal, hair and glow (FigurePalette.h).
enum class Material : std::uint8_t { none = 0, body, second, accent, eye, glint, skin, metal, hair, glow };
inline constexpr std::size_t kMaterialCount = 10;

// Shades of a material ramp, darkest first; the outline is shade 0.
inline constexpr int kShadeCount = 4;

struct Cell {
  Material material = Material::none;
  std::uint8_t shade = 2;
  std::uint16_t part = 0;
  bool empty() const { return material == Material::none; }
};

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + b y + tx, y' = c x + d y + ty

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(double radians);
  // This transform applied after `inner`.
  Affine after(const Affine& inner) const;
  void apply(double x, double y, double& outX, double& outY) const;
  Affine inverse() const;
};

struct Point {
  double x = 0, y = 0;
};

class ArtRaster {
 public:
  ArtRaster(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const Cell& at(int x, int y) const { return cells_[index(x, y)]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The transform from creature coordinates to raster pixels.
  void setTransform(const Affine& transform) { transform_ = transform; }
  const Affine& transform() const { return transform_; }

  // A new part: shapes drawn until the next call belong to it.
  void beginPart(Material material);
  void setMaterial(Material material) { material_ = material; }

  void ellipse(double cx, double cy, double rx, double ry);
  // A stroke from (x0, y0) to (x1, y1) whose half-width goes from r0 to r1.
  void capsule(double x0, double y0, double x1, double y1, double r0, double r1);
  void polygon(const std::vector<Point>& points);
  void rect(double x0, double y0, double x1, double y1);

  // An eye at a creature point: an open eye of `size` pixels with a glint, a
  // shut line when hurt, crossed out when defeated. Drawn over everything.
  enum class EyeState { open, shut, crossed };
  void eye(double x, double y, int size, EyeState state);

  // Shades the parts, marks inner edges and draws the outline ring; call once.
  void finish();
  // Brightens the facing (left) side of every row: the hit flash.
  void flashFacingSide(double fraction, bool rightSide);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  template <typename Inside>
  void fill(double minX, double minY, double maxX, double maxY, Inside inside);
  void plot(int x, int y, Material material, std::uint8_t shade, std::uint16_t part);

  struct EyeMark {
    int x, y, size;
    EyeState state;
    std::uint16_t part;
  };

  int width_;
  int height_;
  std::vector<Cell> cells_;
  Affine transform_;
  Material material_ = Material::body;
  std::uint16_t part_ = 0;
  std::vector<EyeMark> eyes_;
};

}  // namespace tarnwick::artgen
