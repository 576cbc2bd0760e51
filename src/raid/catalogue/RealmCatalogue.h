// The realms a raid run travels through: the twenty realms with their monster
// lists and boss candidates, the foe queries the run engine and the realm
// screens ask of a realm, and the fixed tables by tier and by difficulty rank.
//
// Everything here is fixed data built once on first use (thread-safe) or a
// pure function of it and of the monster catalogue. Realms are never saved;
// runs store realm ids.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "raid/catalogue/NameTables.h"

namespace tarnwick {

// A range of challenge ratings. Whether `high` is included depends on the
// query that reads it; the fixed tables below are all half-open (low
// included, high excluded).
struct RatingRange {
  double low = 0;
  double high = 0;

  friend bool operator==(const RatingRange&, const RatingRange&) = default;
};

struct RoguelikeDungeon {
  // Lower-case words joined by "-"; stable, stored in runs.
  std::string id;
  std::string title;
  // One line of flavour text.
  std::string subtitle;
  // Catalogue names in list order; offers and picks go by this order.
  std::vector<std::string> monsters;
  // Three boss names in list order.
  std::vector<std::string> bosses;
  // sRGB red, green and blue from 0 to 1, used fully opaque.
  std::array<double, 3> accent{};

  friend bool operator==(const RoguelikeDungeon&, const RoguelikeDungeon&) = default;

  // ---- the catalogue

  // The twenty realms in catalogue order, "forgotten-catacomb" first.
  static const std::vector<RoguelikeDungeon>& all();
  // The realm with the id, or the first realm when none has it (also for "").
  static const RoguelikeDungeon& named(std::string_view id);

  // The names of a comma-separated list text: cut at every ",", drop the
  // empty pieces, trim spaces and tabs from both ends of the rest. A piece of
  // blanks therefore stays as an empty name; line breaks are not trimmed.
  static std::vector<std::string> listNames(std::string_view text);

  // ---- fixed tables

  // Tiers 1 to 5: 0-2, 2-5, 5-10, 10-16, 16-1000.
  static std::span<const RatingRange, 5> tierRatings();
  // The 35 sea creatures, offered as extra foes only in the sea realms.
  static const NameSet& seaCreatures();
  // "sunken-depths".
  static const NameSet& seaRealms();

  // By difficulty rank 0 ... 4: the rating range of the run's foes (its low
  // bound is also the least rating of the run's final boss).
  static std::span<const RatingRange, 5> rankRatings();
  // By rank: the four realm ids a run travels through, in travel order.
  static std::span<const std::array<std::string_view, 4>, 5> routes();
  // By rank: the final-boss pool, in the order held.
  static std::span<const std::vector<std::string>, 5> rankBosses();

  // ---- foe queries

  // `monsters` that are catalogue names, in list order.
  std::vector<std::string> knownMonsters() const;
  // Foes rated from low up to but excluding high: the realm's own rated
  // monsters in range first, then, while they are fewer than eight, extra
  // catalogue monsters in range taken from a position picked by the stable
  // hash of the realm's id. Sea creatures are extras only in the sea realms.
  std::vector<std::string> foesRated(double low, double high) const;
  // The same with high included.
  std::vector<std::string> foesRatedThrough(double low, double high) const;
  // foesRated over the tier's range; the tier is clamped to 1 ... 5.
  std::vector<std::string> foesForTier(int64_t tier) const;
  // The realm's bosses and then its known monsters rated from floor to high
  // (both included), or failing any, foesRatedThrough(low, high); strongest
  // first, each name once at its first place.
  std::vector<std::string> bossCandidates(double low, double high, double floor) const;

  // Whether (i, a) comes before (j, b): the higher rating first (0 for a
  // name outside the catalogue), equal ratings by position.
  static bool strongerFirst(std::pair<std::size_t, std::string_view> first,
                            std::pair<std::size_t, std::string_view> second);
  // The names sorted by rating, highest first, ties in their given order.
  static std::vector<std::string> strongestFirst(std::vector<std::string> names);

 private:
  std::vector<std::string> foesWithin(double low, double high, bool includeHigh) const;
};

}  // namespace tarnwick
