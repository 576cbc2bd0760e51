// The size class a creature is drawn at, and its sprite height.
//
// A creature's name decides both: a table of named sizes first, then the
// dragon ages, swarms, "Giant " names one class above their base, and the
// first of a list of telling words. Pure functions over tables built once,
// thread-safely, on first use; callable from any thread.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "raid/catalogue/Bestiary.h"

namespace tarnwick {

// Ordered and compared by raw value.
enum class CreatureSize : int {
  tiny = 0,
  small = 1,
  medium = 2,
  large = 3,
  huge = 4,
  gargantuan = 5,
};

struct CreatureSizes {
  CreatureSizes() = delete;

  // tiny ... gargantuan.
  static std::span<const CreatureSize> allCases();
  // The class with that raw value; none for any other integer.
  static std::optional<CreatureSize> fromRawValue(int rawValue);
  // The height of a class in points: 26, 46, 47.25, 89, 110, 130.
  static double height(CreatureSize size);

  // The class of a creature name; never fails (an empty name is medium).
  static CreatureSize classify(std::string_view name);
  // The class height times the name's height factor, in points.
  static double displayHeight(std::string_view name);

  // The 374 names with a size of their own.
  static const NameMap<CreatureSize>& namedSizes();
  // The words that decide a class, in the order they are tried.
  static std::span<const std::pair<std::string_view, CreatureSize>> keywordSizes();
  // The names drawn taller or shorter than their class (factor 1 otherwise).
  static const NameMap<double>& heightFactors();
  // The pieces of a name split at spaces and hyphens, empty pieces dropped.
  static std::set<std::string, std::less<>> nameWords(std::string_view name);
};

}  // namespace tarnwick
