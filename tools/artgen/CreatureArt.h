// Drawing one creature in one pose.
//
// A creature is its name's plan, traits, palette and seed (`describeCreature`).
// `drawCreature` paints it on an art raster inside a box of art pixels, facing
// left (or right for the mirrored few, which the cutter turns round), in one of
// the four atlas poses: idle, the second idle, damaged and defeated. Related
// names share a seed, so a dragon's ages share its build and colours and grow
// in size and spikes.
//
//   CreatureSpec wolf = describeCreature("Wolf");
//   ArtRaster idle = drawCreature(wolf, Pose::idle, {60, 40});
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ArtRaster.h"
#include "CreatureFamily.h"
#include "CreaturePalette.h"
#include "CreaturePlan.h"

namespace tarnwick::artgen {

enum class Pose : std::uint8_t { idle, idleAlt, damaged, defeated };

struct CreatureSpec {
  std::string name;
  BodyPlan plan;
  // The family that gives the plan its proportions and features, if any.
  std::optional<Family> family;
  Traits traits;
  CreaturePalette palette;
  std::uint64_t seed = 0;
  bool facesRight = false;
};

// Nothing for a name without a plan.
std::optional<CreatureSpec> describeCreature(std::string_view name);

struct ArtBox {
  double width = 0;
  double height = 0;
};

// The width ÷ height a plan is drawn at when its box allows.
double planAspect(BodyPlan plan);
// The same for a creature: its family's, else its plan's.
double creatureAspect(const CreatureSpec& creature);

// The creature on a raster with room around it; `finish` has run. `extra`
// moves the posed figure once more in its own coordinates (the pets' strike
// leans it forward).
ArtRaster drawCreature(const CreatureSpec& creature, Pose pose, ArtBox box, const Affine& extra = {});

}  // namespace tarnwick::artgen
