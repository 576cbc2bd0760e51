// The built-in monster tables behind Bestiary: the catalogue text, the names
// in code-point order, the classic ladder and the monster renames.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarnwick::bestiary_data {

inline constexpr std::size_t kMonsterCount = 774;
inline constexpr std::size_t kClassicLevelCount = 99;
inline constexpr std::size_t kNameChangeCount = 111;
inline constexpr std::size_t kDecomposedNameChangeCount = 1;

struct NameChange {
  std::string_view former;
  std::string_view current;
};

// "name|rating" lines separated by single line feeds, no final line feed.
extern const std::string_view kCatalogueText;
// The catalogue's names in ascending UTF-8 byte order.
extern const std::array<std::string_view, kMonsterCount> kAllNames;
// The classic ladder, entry i being the boss of level i + 1.
extern const std::array<std::string_view, kClassicLevelCount> kLegacyBosses;
// Former name to current name, by former name; former names are NFC.
extern const std::array<NameChange, kNameChangeCount> kNameChanges;
// The same renames keyed by the decomposed (NFD) spelling of a former name,
// for the former names where that spelling differs.
extern const std::array<NameChange, kDecomposedNameChangeCount> kDecomposedNameChanges;

}  // namespace tarnwick::bestiary_data
