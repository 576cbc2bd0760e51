// The creature bestiary: the player's field journal of every creature met in
// a fight, in both modes, stored as JSON under
// "Mirefold.creatureBestiary.v1".
//
// For each creature it keeps when it was first met, the lowest and highest
// maximum HP seen, the biomes it was met in and how often it was defeated.
// Biome ids are a raid dungeon's id, or "classic-1" ... "classic-10", one for
// each band of ten classic boss levels. Besides the record it gives the
// journal numbering of the whole monster catalogue, the display names of
// biome ids and the filtered, sorted listing that the Bestiary tab shows.
//
// Plain values; the game model holds one on the main thread. The static
// tables are built once, thread-safely, on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "raid/catalogue/Bestiary.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Result.h"

namespace tarnwick {

struct CreatureDiscovery {
  std::string name;  // a catalogue name, equal to its key in the bestiary
  Date firstEncountered;
  double lowestHP = 0;   // the lowest maximum HP recorded
  double highestHP = 0;  // the highest maximum HP recorded
  std::set<std::string> biomeIDs;
  std::int64_t defeats = 0;

  // The load-time check of one stored entry: the name is the key and a known
  // monster, both HP values are finite with 0 < lowestHP <= highestHP,
  // defeats >= 0, and there is at least one biome id.
  static bool isValid(std::string_view key, const CreatureDiscovery& discovery);

  friend bool operator==(const CreatureDiscovery&, const CreatureDiscovery&) = default;
};

void toJson(Json& out, const CreatureDiscovery& discovery);
bool fromJson(const Json& in, CreatureDiscovery& discovery, JsonDecoder& d);

// The display title of a raid dungeon, or none for an id no dungeon has.
using DungeonTitleLookup = std::function<std::optional<std::string>(std::string_view dungeonID)>;

// The title of the raid realm with that id in the realm catalogue; none for
// any other id (never the first realm's, as a lookup by name would give).
std::optional<std::string> catalogueDungeonTitle(std::string_view dungeonID);

// How the Bestiary tab sorts; the raw values are also the labels.
enum class BestiarySort { number, strength, health, biome, name };

// number, strength, health, biome, name.
std::span<const BestiarySort> allBestiarySorts();
// "No.", "Level", "HP", "Biome", "Name".
std::string_view rawValue(BestiarySort sort);
// The sort with that raw value; none for any other text.
std::optional<BestiarySort> bestiarySortFromRawValue(std::string_view rawValue);

// Whether `a` goes before `b`: by journal number, challenge rating, highest
// HP, biome line or name, ascending or descending; equal keys go by name,
// A before Z in both directions, and a discovery never goes before one of
// the same name. Texts compare by their bytes.
bool areInOrder(const CreatureDiscovery& a, const CreatureDiscovery& b, BestiarySort sort,
                bool ascending, const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);

struct CreatureBestiary {
  // The preference the bestiary is stored under.
  static constexpr std::string_view kStorageKey = "Mirefold.creatureBestiary.v1";

  // Ordered by name, and found by any string view of one without a copy.
  std::map<std::string, CreatureDiscovery, std::less<>> discoveries;

  // Notes a creature on stage. False, with nothing changed, for a name
  // outside the monster catalogue, an HP that is not finite or not above 0,
  // an empty biome id, or an encounter that adds nothing new. The first
  // encounter creates the discovery; later ones widen its HP range and add
  // the biome, keeping the first date and the defeats.
  bool recordEncounter(std::string_view name, std::string_view biomeID, Date date, double hp);

  // Adds one defeat to a creature already met; false for a creature never
  // met (nothing is created) and for a count already at its largest value.
  bool recordDefeat(std::string_view name);

  // The bestiary with only the entries that pass CreatureDiscovery::isValid.
  CreatureBestiary validOnly() const;

  // Reads stored bytes back: the monster renames applied, decoded, and the
  // invalid entries dropped. Bytes that do not decode (one entry with a key
  // missing is enough) fail as a whole, so the caller can keep them aside.
  static Result<CreatureBestiary, DecodeError> load(std::string_view storedBytes);

  // The discoveries in the biome (none: all) whose name holds the query
  // (trimmed of white space; empty matches all) in any case, under the
  // current (or the given) locale, sorted by areInOrder.
  std::vector<CreatureDiscovery> filteredDiscoveries(
      BestiarySort sort, bool ascending, const std::optional<std::string>& biomeID,
      std::string_view query,
      const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle) const;
  std::vector<CreatureDiscovery> filteredDiscoveries(
      BestiarySort sort, bool ascending, const std::optional<std::string>& biomeID,
      std::string_view query, std::string_view localeId,
      const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle) const;

  // ---- journal and biomes

  // All 774 catalogue names by challenge rating, equal ratings by name.
  static const std::vector<std::string>& journalOrder();
  // Name to its 1-based place in the journal order.
  static const NameMap<int>& journalNumbers();
  // The journal number of a name, 0 outside the catalogue.
  static int journalNumber(std::string_view name);

  // The classic biome of a boss level: "classic-" followed by
  // (min(max(level, 1), 99) - 1) / 10 + 1.
  static std::string classicBiomeID(std::int64_t bossLevel);

  // "classic-1" ... "classic-10" give their band's name ("Original Dungeon"
  // ... "Overgrown Temple"), any other "classic-" id gives "Classic", a
  // dungeon id its title, and anything else comes back as itself.
  static std::string biomeName(std::string_view biomeID,
                               const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);
  // One display name for each id, in the set's order.
  static std::vector<std::string> biomeNames(const std::set<std::string>& biomeIDs,
                                             const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);
  // The biome names of a discovery, sorted and joined with ", ".
  static std::string biomeLine(const CreatureDiscovery& discovery,
                               const DungeonTitleLookup& dungeonTitle = catalogueDungeonTitle);

  friend bool operator==(const CreatureBestiary&, const CreatureBestiary&) = default;
};

void toJson(Json& out, const CreatureBestiary& bestiary);
bool fromJson(const Json& in, CreatureBestiary& bestiary, JsonDecoder& d);

}  // namespace tarnwick
