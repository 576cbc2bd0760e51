// Which family of creature a name draws as, inside its body plan.
//
// The plan is the skeleton (four legs, two legs, wings...); the family gives
// it its own proportions and features, so that an alligator and a mastodon
// built on the same four legs no longer share a silhouette. The family comes
// from the name's words first (an ordered table, the first row whose word the
// name holds decides; names no word decides have explicit entries), and the
// creature's size class settles the few words whose family depends on it: a
// tiny or small "Cat" is a house cat, a large one a great cat. Names no
// family claims are drawn by their plan alone, as before. A family's words
// count only on the plans its drawing builds on: an "Ant Lion" is an insect.
//
//   chooseFamily("Alligator")->family == Family::crocodilian
//   chooseFamily("Wolf")->family == Family::canine
//   chooseFamily("Gelatinous Cube") == std::nullopt   // the blob plan draws it
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "progress/CreatureSize.h"

namespace tarnwick::artgen {

enum class Family : std::uint8_t {
  crocodilian,
  elephantine,
  bovine,
  deer,
  equine,
  canine,
  feline,
  bear,
  rodent,
  spined,
  bat,
  birdFolk,
  frogFolk,
  giant,
  hand,
};
inline constexpr std::size_t kFamilyCount = 15;

std::string_view familyName(Family family);

struct FamilyChoice {
  Family family;
  // The word that decided, or the name itself for an explicit entry.
  std::string_view decidedBy;
};

// The family of a creature of that name and size class; nothing when no
// family claims it.
std::optional<FamilyChoice> chooseFamily(std::string_view name, CreatureSize size);
// The same, with the size class the game gives the name.
std::optional<FamilyChoice> chooseFamily(std::string_view name);

// The ordered word table and the explicit entries, for tests and review.
std::span<const std::pair<std::string_view, Family>> familyKeywords();
std::span<const std::pair<std::string_view, Family>> explicitFamilies();

}  // namespace tarnwick::artgen
