// The colours of one creature: hue-shifted ramps for its body, second and
// accent materials, its eyes, and the grey ramp of its defeated pose, at
// most 16 colours in all.
//
// The body colour comes from the first colour or material word of the name
// ("Red", "Bone", "Frost"...), else from the palette family of the first realm
// whose monster list holds the creature, else from the plan's own family.
// The creature's seed nudges hue, saturation and value a little so that
// neighbours of one family still differ.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ArtRaster.h"
#include "CreaturePlan.h"
#include "art/store/Bitmap.h"
#include "support/Random.h"

namespace tarnwick::artgen {

struct Hsv {
  double h = 0, s = 0, v = 0;  // degrees, 0 ... 1, 0 ... 1
};

struct PaletteFamily {
  std::string_view name;
  Hsv body, second, accent, eye;
};

struct CreaturePalette {
  std::array<Rgba8, 4> body, second;
  std::array<Rgba8, 3> accent;
  Rgba8 eye, glint;
  std::array<Rgba8, 3> grey;
  // Where its colours came from: a colour word, a realm or the plan.
  std::string source;

  // The colour of a cell; `greyed` for the defeated pose.
  Rgba8 colour(const Cell& cell, bool greyed) const;
  // All distinct colours it can give.
  std::vector<Rgba8> all() const;
};

// The four shades (outline, shadow, base, light) of a base colour, shadows
// leaning to blue and lights to yellow; never pure black.
std::array<Rgba8, 4> ramp(Hsv base);
Rgba8 toRgb(Hsv colour);

// The realm whose palette family a creature takes, or "" for none.
std::string firstRealmOf(std::string_view name);

CreaturePalette paletteFor(std::string_view name, BodyPlan plan, const Traits& traits, SplitMix64& random);
// The ramps of a family's four colours as they are, without a seed's nudge.
CreaturePalette paletteOf(const PaletteFamily& colours);

// The families of the twenty realms, for tests and the contact sheets.
std::span<const std::pair<std::string_view, PaletteFamily>> realmFamilies();

}  // namespace tarnwick::artgen
