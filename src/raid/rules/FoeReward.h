// What beating a foe yields: nothing but experience, a boon, a piece of gear
// of an item tier, or both.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "raid/rules/Boon.h"
#include "support/Json.h"

namespace tarnwick {

class FoeReward {
 public:
  // The cases, in declaration order, with their payloads.
  struct None {
    friend bool operator==(const None&, const None&) = default;
  };
  struct BoonOnly {
    Boon boon;
    friend bool operator==(const BoonOnly&, const BoonOnly&) = default;
  };
  struct Loot {
    int tier = 0;
    friend bool operator==(const Loot&, const Loot&) = default;
  };
  struct LootAndBoon {
    int tier = 0;
    Boon boon;
    friend bool operator==(const LootAndBoon&, const LootAndBoon&) = default;
  };
  using Case = std::variant<None, BoonOnly, Loot, LootAndBoon>;

  enum class Kind { none, boon, loot, lootAndBoon };

  // Experience only.
  FoeReward() = default;
  FoeReward(Case value) : case_(std::move(value)) {}

  static FoeReward none() { return FoeReward(None{}); }
  static FoeReward boon(Boon boon) { return FoeReward(BoonOnly{boon}); }
  static FoeReward loot(int tier) { return FoeReward(Loot{tier}); }
  static FoeReward lootAndBoon(int tier, Boon boon) { return FoeReward(LootAndBoon{tier, boon}); }

  Kind kind() const noexcept { return static_cast<Kind>(case_.index()); }
  const Case& value() const noexcept { return case_; }
  // The item tier of `loot` and `lootAndBoon`.
  std::optional<int> lootTier() const;
  // The boon of `boon` and `lootAndBoon`.
  std::optional<Boon> grantedBoon() const;

  // "Experience only", "Boon: Fury II", "Rare gear", "Common gear + Might I".
  std::string summary() const;

  // Same case and equal payloads.
  friend bool operator==(const FoeReward&, const FoeReward&) = default;

 private:
  Case case_;
};

// "Common" below tier 2, "Rare" at 2, "Legendary" above.
std::string tierName(int tier);

// One key, the case name, holding the payload: {"none":{}},
// {"boon":{"_0":boon}}, {"loot":{"tier":n}}, {"lootAndBoon":{"tier":n,"boon":boon}}.
// Anything but exactly one key naming a case fails with "Invalid number of
// keys found, expected one."
void toJson(Json& out, const FoeReward& reward);
bool fromJson(const Json& in, FoeReward& reward, JsonDecoder& d);

}  // namespace tarnwick
