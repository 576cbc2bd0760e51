// How a creature is built: its body plan, chosen from its name, and the
// modifiers its name's words add (age, crown, armour, class gear...).
//
// The plan comes from an ordered keyword table over the name's words (split at
// spaces and hyphens): the first table row whose word the name holds decides.
// Names no word decides have an explicit entry, which is consulted first. A
// name with neither has no plan: the generator refuses it rather than
// drawing a default creature.
//
//   choosePlan("Ancient Red Dragon")->plan == BodyPlan::dragon
//   traitsOf("Ancient Red Dragon").age == 3
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick::artgen {

enum class BodyPlan : std::uint8_t {
  quadruped,
  bipedBeast,
  humanoid,
  giant,
  serpent,
  worm,
  dragon,
  wingedBeast,
  bird,
  flyer,
  floater,
  blob,
  elemental,
  skeletal,
  spectral,
  construct,
  fish,
  shark,
  crab,
  tentacled,
  arachnid,
  insect,
  plant,
  fungus,
  swarm,
  horror,
};
inline constexpr std::size_t kBodyPlanCount = 26;

std::string_view planName(BodyPlan plan);

struct PlanChoice {
  BodyPlan plan;
  // The keyword that decided, or the name itself for an explicit entry.
  std::string_view decidedBy;
  bool explicitEntry = false;
};

// The plan of a creature name; nothing when neither table decides.
std::optional<PlanChoice> choosePlan(std::string_view name);

// The ordered keyword table and the explicit entries, for tests and review.
std::span<const std::pair<std::string_view, BodyPlan>> planKeywords();
std::span<const std::pair<std::string_view, BodyPlan>> explicitPlans();

// The pieces of a name split at spaces and hyphens, empty pieces dropped, in
// order.
std::vector<std::string> nameWords(std::string_view name);

// Gear and features a name's words put on a creature.
enum Feature : std::uint32_t {
  plate = 1u << 0,
  robe = 1u << 1,
  hood = 1u << 2,
  staff = 1u << 3,
  blade = 1u << 4,
  axe = 1u << 5,
  wings = 1u << 6,
  horns = 1u << 7,
  halo = 1u << 8,
  crown = 1u << 9,
  tail = 1u << 10,
  undead = 1u << 11,
  cube = 1u << 12,
  shell = 1u << 13,
  mane = 1u << 14,
  tusks = 1u << 15,
  manyHeads = 1u << 16,
  manyEyes = 1u << 17,
  flames = 1u << 18,
  headless = 1u << 19,
  longNeck = 1u << 20,
  upright = 1u << 21,
};

struct Traits {
  // The creature whose seed and colours related names share: the name
  // without its age, size and rank words ("Ancient Red Dragon" → "Red Dragon").
  std::string baseName;
  // 0 young or plain ... 3 ancient; more spikes and adornment as it grows.
  int age = 0;
  std::uint32_t features = 0;
  bool has(Feature f) const { return (features & f) != 0; }
};

Traits traitsOf(std::string_view name);

}  // namespace tarnwick::artgen
