// The monster catalogue: 774 monsters with their challenge ratings, the
// classic ladder, the monster renames, and the classic boss roster drawn
// from the catalogue.
//
// Every creature name in the game (classic bosses, raid foes, realm bosses,
// world-event bosses, bestiary entries) is a catalogue name; a name outside
// the catalogue rates 0 wherever ratings are compared. All tables are built
// once on first use (thread-safe) and are read-only afterwards. Names compare
// by their UTF-8 bytes, case-sensitively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "raid/catalogue/NameTables.h"

namespace tarnwick {

struct Bestiary {
  Bestiary() = delete;

  struct Monster {
    std::string name;
    double cr = 0;  // challenge rating, 0 ... 30 in the built-in catalogue

    friend bool operator==(const Monster&, const Monster&) = default;
  };

  // ---- the catalogue

  // The built-in catalogue: one "name|rating" line per monster.
  static std::string_view catalogueText();

  // One catalogue line to a monster, or nothing when the line is malformed
  // (or its rating is not a number, see the definition).
  static std::optional<Monster> parseRow(std::string_view line);
  // Every line of the text that parses, in text order; blank and malformed
  // lines are skipped.
  static std::vector<Monster> parseCatalogue(std::string_view text);

  // The parsed built-in catalogue in rating order (ties by former name).
  static const std::vector<Monster>& monsters();
  // Name to rating; the first of a repeated name wins.
  static const NameMap<double>& ratings();
  // The rating of a name, 0 for a name outside the catalogue.
  static double rating(std::string_view name);

  // The catalogue's names in ascending UTF-8 byte order.
  static std::span<const std::string_view> allNames();
  static const NameSet& knownNames();
  // allNames sorted by ratedBefore.
  static const std::vector<std::string>& namesByRating();
  // Strict order: lower rating first; equal ratings by former name.
  static bool ratedBefore(std::string_view a, std::string_view b);

  // The built-in classic ladder of 99 bosses, entry i at level i + 1.
  static std::span<const std::string_view> legacyBosses();
  // The classic level (1 ... 99) a name stands for: its ladder level, else
  // the first level whose ladder boss rates at least as high, else 99.
  static int classicLevel(std::string_view name);
  static const NameMap<int>& classicLevels();

  // Former monster name to current name (111 pairs).
  static const NameMap<std::string>& nameChanges();
  // The former name of a renamed monster, or the name itself.
  static std::string originalName(std::string_view name);
  // Stored JSON bytes with every quoted former name replaced by the quoted
  // current name, in keys and values alike. Bytes that are not valid UTF-8
  // come back unchanged.
  static std::string migrateNames(std::string_view data);

  // ---- the classic boss roster (entry i is the boss of level i + 1)

  static constexpr std::size_t rosterSize = 99;

  // 99 consecutive slices of namesByRating, pool k - 1 for level k.
  static const std::vector<std::vector<std::string>>& levelPools();

  // Keeps at most the first 99 names and fills each missing level with a
  // random unused name of that level's pool (system random source).
  static std::vector<std::string> completeRoster(std::vector<std::string> names);
  // Replaces the names outside the catalogue of a 99-name roster without
  // repeats, deterministically, by names rated between their neighbours.
  static std::vector<std::string> repairRoster(std::vector<std::string> roster);
  // Exactly 99 distinct catalogue names.
  static bool isValidRoster(std::span<const std::string> roster);
  // Ratings never decrease from the start position (clamped) to the end.
  static bool isRosterOrdered(std::span<const std::string> roster, std::int64_t from);
  // Keeps the first `keep` names (clamped) and draws the rest anew.
  static std::vector<std::string> rerollRoster(std::span<const std::string> roster,
                                               std::int64_t keep);
  // The roster of a saved game that has none, for its boss level: the
  // lowest-rated monsters below it, the ladder's boss at it, drawn above it.
  static std::vector<std::string> legacyRoster(std::int64_t level);
  // The name itself when it is a catalogue name among the candidates;
  // otherwise the known candidate (or, with none, the catalogue name) picked
  // by the name's stable hash.
  static std::string resolveMonster(std::string_view name, std::span<const std::string> candidates);
};

}  // namespace tarnwick
