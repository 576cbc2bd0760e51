// Casters, priests and hags drawn by what their names say they are, not
// only by their role: what they wear on their heads (a tall hat, a hood, a
// mitre, antlers, a veil, wild hair), what they hold (a staff and its head,
// a crystal ball, a ward of light, a broom, a censer, a lantern), the cut
// of their robe and what hangs behind them. A row of looks by name word
// decides; a name no row claims takes its role's look with a seeded choice.
//
//   if (drawPerson(raster, creature, pose, box)) raster.finish();
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ArtRaster.h"
#include "CreatureArt.h"
#include "CreatureFamily.h"

namespace tarnwick::artgen {

// True when the creature is such a person, now painted.
bool drawPerson(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box);

// The width ÷ height such a person is drawn at; nothing for other names.
std::optional<double> personAspect(const CreatureSpec& creature);

// The name word whose row gave the person their look, "" when their role's
// seeded look did; nothing for a creature not drawn here.
std::optional<std::string_view> personLookWord(const CreatureSpec& creature);
// Every row's role and word, in order, for tests and review.
std::vector<std::pair<Role, std::string_view>> personLookRows();

}  // namespace tarnwick::artgen
