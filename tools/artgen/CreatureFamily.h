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
  fiend,
};
inline constexpr std::size_t kFamilyCount = 16;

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

// What a person does, read from their name: it sets what they hold and how
// they stand, so that a knight, an archer and a hag differ by their outline
// and not only by their colours. A name no role word claims is a commoner.
enum class Role : std::uint8_t {
  commoner,
  warrior,   // armour, shield, sword or spear
  brute,     // bare-armed, a great axe or club raised
  archer,    // a drawn bow held out
  rogue,     // hooded, crouched, a cloak behind and a dagger low
  caster,    // a robe, a staff and a hand raised with a spell
  priest,    // a robe, a mitre, a book held to the chest
  noble,     // a long cape, a crown, a sceptre
  hag,       // hunched over a cane, a long nose, a shawl
  shambler,  // the walking dead: bent forward, arms reaching out
  merfolk,   // a fish's tail for legs
  serpentine,  // a snake's tail for legs
};
inline constexpr std::size_t kRoleCount = 12;

std::string_view roleName(Role role);
// The role of a person of that name; commoner when no word says.
Role roleOf(std::string_view name);
std::span<const std::pair<std::string_view, Role>> roleKeywords();

// The ordered word table and the explicit entries, for tests and review.
std::span<const std::pair<std::string_view, Family>> familyKeywords();
std::span<const std::pair<std::string_view, Family>> explicitFamilies();

}  // namespace tarnwick::artgen
