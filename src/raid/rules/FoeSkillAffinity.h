// The affinities that steer a foe's skill draw towards skills that suit it: a
// troll regenerates, a golem is armored. They are read from the words of the
// foe's name and from the realms whose monster lists hold it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "raid/catalogue/NameTables.h"

namespace tarnwick {

struct FoeSkillAffinity {
  FoeSkillAffinity() = delete;

  // Each kind stands for the foe skill of the same name. Raw values 0 ... 9;
  // "case order" is this order.
  enum class Kind {
    armored = 0,
    brittle = 1,
    warded = 2,
    regenerating = 3,
    frenzied = 4,
    venomous = 5,
    evasive = 6,
    hexing = 7,
    ironhide = 8,
    relentless = 9,
  };

  static constexpr std::array<Kind, 10> allKinds{Kind::armored,  Kind::brittle,  Kind::warded,
                                                 Kind::regenerating, Kind::frenzied, Kind::venomous,
                                                 Kind::evasive,  Kind::hexing,   Kind::ironhide,
                                                 Kind::relentless};

  static constexpr int rawValue(Kind kind) { return static_cast<int>(kind); }
  // None outside 0 ... 9.
  static std::optional<Kind> kindFromRawValue(int64_t raw);

  // A piece of text matched anywhere in a lower-cased foe name.
  struct Fragment {
    std::string_view text;
    Kind kind;
  };

  // The lower-case keywords that mark a foe name for the kind, in the order
  // held (a hyphen belongs to the keyword).
  static std::span<const std::string_view> keywords(Kind kind);
  // The 22 fragments.
  static std::span<const Fragment> fragments();
  // The kinds of each realm id, in the order held.
  static const NameMap<std::vector<Kind>>& realmTable();

  // The kinds the words of a name suggest, in case order, each once: a
  // keyword that is one of the name's words (split at non-letters, and again
  // at characters that are neither letters nor "-"), or, for a keyword of at
  // least four characters, begins one of them; relentless when the last word
  // is "giant" or "giants"; and the kind of every fragment in the name.
  static std::vector<Kind> nameKinds(std::string_view name);
  // The kinds of the realms whose monster lists hold the name exactly, in
  // case order, each once.
  static std::vector<Kind> realmKinds(std::string_view name);
};

}  // namespace tarnwick
