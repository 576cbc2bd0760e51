// The drawing tools the folk and the people share: a painter's state for
// one creature in one pose (its raster, box, seed and the pose's eyes and
// sway) and the strokes their figures are built of. Coordinates as for every
// creature: x from -w/2 (the side it faces) to w/2, y from -h to the ground
// at 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ArtRaster.h"
#include "CreatureArt.h"
#include "support/Random.h"

namespace tarnwick::artgen {

// A goat's or boar's leg from the hip at `top` down to the ground at x: the
// hock bent back, a cloven hoof in the accent colour.
inline void drawCloveHoofLeg(ArtRaster& r, double x, double top, double thick, Material leg) {
  r.beginPart(leg);
  const double len = -top;
  const double kneeX = x - len * 0.14, kneeY = top + len * 0.4;
  const double hockX = x + len * 0.12, hockY = top + len * 0.78;
  r.capsule(x, top, kneeX, kneeY, thick * 1.1, thick * 0.85);
  r.capsule(kneeX, kneeY, hockX, hockY, thick * 0.85, thick * 0.6);
  r.capsule(hockX, hockY, hockX - len * 0.04, -thick * 0.5, thick * 0.6, thick * 0.55);
  r.beginPart(Material::accent);
  const double fx = hockX - len * 0.04;
  r.polygon({{fx - thick * 0.9, -0.3}, {fx - thick * 0.5, -thick * 1.2}, {fx + thick * 0.6, -thick * 1.2},
             {fx + thick * 0.7, -0.3}});
}

class FolkBrush {
 public:
  FolkBrush(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box, std::uint64_t salt)
      : r(raster), c(creature), w(box.width), h(box.height), random(creature.seed ^ salt) {
    t = pose == Pose::idleAlt ? 1.0 : 0.0;
    down = pose == Pose::defeated;
    eyes = pose == Pose::damaged    ? ArtRaster::EyeState::shut
           : pose == Pose::defeated ? ArtRaster::EyeState::crossed
                                    : ArtRaster::EyeState::open;
    eyeSize = std::clamp(static_cast<int>(std::lround(h / 20.0)), 1, 4);
  }

 protected:
  double draw(double low, double high) { return uniformDouble(low, high, random); }
  void part(Material m) { r.beginPart(m); }
  void eye(double x, double y, int size = 0) { r.eye(x, y, size > 0 ? size : eyeSize, eyes); }
  double px(double f) const { return w * f; }
  double py(double f) const { return -h * f; }
  double thin() const { return std::max(0.8, h * 0.018); }

  // A stroke along a quadratic curve from a through the pull of b to c,
  // its half-width going from r0 to r1: horns, tails and whips.
  void curve(Point a, Point b, Point e, double r0, double r1, int steps = 6) {
    Point prev = a;
    for (int i = 1; i <= steps; ++i) {
      const double s = static_cast<double>(i) / steps;
      const Point p{(1 - s) * (1 - s) * a.x + 2 * (1 - s) * s * b.x + s * s * e.x,
                    (1 - s) * (1 - s) * a.y + 2 * (1 - s) * s * b.y + s * s * e.y};
      const double r0s = r0 + (r1 - r0) * (i - 1) / steps, r1s = r0 + (r1 - r0) * s;
      r.capsule(prev.x, prev.y, p.x, p.y, r0s, r1s);
      prev = p;
    }
  }

  // A leg bent at the knee, to a foot on the ground.
  void leg(double x, double top, double thick, double bend, Material m = Material::body) {
    part(m);
    const double kneeX = x + bend, kneeY = top * 0.5;
    r.capsule(x, top, kneeX, kneeY, thick, thick * 0.85);
    r.capsule(kneeX, kneeY, x, -thick * 0.5, thick * 0.85, thick * 0.7);
    r.ellipse(x - thick * 0.5, -thick * 0.45, thick * 1.15, thick * 0.6);
  }

  // A goat's or boar's leg: the hock bent back, a cloven hoof.
  void hoofLeg(double x, double top, double thick, Material m = Material::body) {
    drawCloveHoofLeg(r, x, top, thick, m);
  }

  // Three curved claws at a hand.
  void claws(double x, double y, double size) {
    part(Material::accent);
    for (int i = 0; i < 3; ++i) {
      const double oy = (i - 1) * size * 0.45;
      r.polygon({{x, y + oy - size * 0.2}, {x - size * 1.3, y + oy + size * 0.35}, {x - size * 0.1, y + oy + size * 0.3}});
    }
  }


  ArtRaster& r;
  const CreatureSpec& c;
  double w, h;
  SplitMix64 random;
  double t = 0;
  bool down = false;
  ArtRaster::EyeState eyes;
  int eyeSize = 1;
};

}  // namespace tarnwick::artgen
