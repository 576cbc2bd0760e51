#include "progress/CreatureBestiary.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "raid/catalogue/RealmCatalogue.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

constexpr std::string_view kClassicPrefix = "classic-";

constexpr std::array<std::string_view, 10> kClassicBiomeNames{
    "Original Dungeon", "Crystal Cavern", "Lava Abyss",     "Haunted Swamp", "Frozen Crypt",
    "Cursed Cathedral", "Ancient Forest", "Infernal Foundry", "Void Realm",   "Overgrown Temple",
};

constexpr std::array<BestiarySort, 5> kSorts{BestiarySort::number, BestiarySort::strength,
                                             BestiarySort::health, BestiarySort::biome,
                                             BestiarySort::name};
constexpr std::array<std::string_view, 5> kSortRawValues{"No.", "Level", "HP", "Biome", "Name"};

// A whole decimal number with an optional sign, nothing else around it;
// none when empty, malformed or beyond 64 bits.
std::optional<std::int64_t> parseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, negative ? -(c - '0') : (c - '0'), &value))
      return std::nullopt;
  }
  return value;
}

// The text without the white space and line breaks at its ends.
std::string_view trimmed(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t start = 0;
  while (start < length) {
    int32_t next = start;
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    start = next;
  }
  int32_t end = length;
  while (end > start) {
    int32_t previous = end;
    UChar32 c = 0;
    U8_PREV(bytes, 0, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

// Case folding for a locale: Turkish and Azeri fold the dotted and dotless
// i apart.
icu::UnicodeString folded(std::string_view text, uint32_t options) {
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  unicode.foldCase(options);
  return unicode;
}

uint32_t foldOptions(std::string_view localeId) {
  const icu::Locale locale(std::string(localeId).c_str());
  const std::string_view language = locale.getLanguage();
  return language == "tr" || language == "az" ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
}

template <typename T>
int compareValues(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// ------------------------------------------------------------- discoveries

bool CreatureDiscovery::isValid(std::string_view key, const CreatureDiscovery& discovery) {
  return discovery.name == key && Bestiary::knownNames().contains(discovery.name) &&
         std::isfinite(discovery.lowestHP) && std::isfinite(discovery.highestHP) &&
         discovery.lowestHP > 0 && discovery.lowestHP <= discovery.highestHP &&
         discovery.defeats >= 0 && !discovery.biomeIDs.empty();
}

void toJson(Json& out, const CreatureDiscovery& c) {
  JsonObjectBuilder(out)
      .field("name", c.name)
      .field("firstEncountered", c.firstEncountered)
      .field("lowestHP", c.lowestHP)
      .field("highestHP", c.highestHP)
      .field("biomeIDs", std::vector<std::string>(c.biomeIDs.begin(), c.biomeIDs.end()))
      .field("defeats", c.defeats);
}

bool fromJson(const Json& in, CreatureDiscovery& c, JsonDecoder& d) {
  std::vector<std::string> biomes;
  if (!(d.object(in) && d.required(in, "name", c.name) &&
        d.required(in, "firstEncountered", c.firstEncountered) &&
        d.required(in, "lowestHP", c.lowestHP) && d.required(in, "highestHP", c.highestHP) &&
        d.required(in, "biomeIDs", biomes) && d.required(in, "defeats", c.defeats)))
    return false;
  c.biomeIDs = std::set<std::string>(biomes.begin(), biomes.end());
  return true;
}

std::optional<std::string> catalogueDungeonTitle(std::string_view dungeonID) {
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all())
    if (realm.id == dungeonID) return realm.title;
  return std::nullopt;
}

// ------------------------------------------------------------- sorting

std::span<const BestiarySort> allBestiarySorts() { return kSorts; }

std::string_view rawValue(BestiarySort sort) { return kSortRawValues[static_cast<std::size_t>(sort)]; }

std::optional<BestiarySort> bestiarySortFromRawValue(std::string_view text) {
  for (std::size_t i = 0; i < kSorts.size(); ++i)
    if (kSortRawValues[i] == text) return kSorts[i];
  return std::nullopt;
}

bool areInOrder(const CreatureDiscovery& a, const CreatureDiscovery& b, BestiarySort sort,
                bool ascending, const DungeonTitleLookup& dungeonTitle) {
  int order = 0;
  switch (sort) {
    case BestiarySort::number:
      order = compareValues(CreatureBestiary::journalNumber(a.name), CreatureBestiary::journalNumber(b.name));
      break;
    case BestiarySort::strength:
      order = compareValues(Bestiary::rating(a.name), Bestiary::rating(b.name));
      break;
    case BestiarySort::health:
      order = compareValues(a.highestHP, b.highestHP);
      break;
    case BestiarySort::biome:
      order = compareValues(CreatureBestiary::biomeLine(a, dungeonTitle),
                            CreatureBestiary::biomeLine(b, dungeonTitle));
      break;
    case BestiarySort::name:
      order = compareValues(a.name, b.name);
      break;
  }
  if (order != 0) return ascending ? order < 0 : order > 0;
  return a.name < b.name;
}

// ------------------------------------------------------------- recording

bool CreatureBestiary::recordEncounter(std::string_view name, std::string_view biomeID, Date date,
                                       double hp) {
  if (!Bestiary::knownNames().contains(name)) return false;
  if (!std::isfinite(hp) || !(hp > 0)) return false;
  if (biomeID.empty()) return false;
  // Met on every stroke: found without copying the name, which would
  // allocate for any name too long for a string's own buffer.
  const auto found = discoveries.find(name);
  if (found == discoveries.end()) {
    const std::string key(name);
    discoveries.emplace(key, CreatureDiscovery{key, date, hp, hp, {std::string(biomeID)}, 0});
    return true;
  }
  // A foe is met on every stroke: the discovery changes in place, and only
  // when something in it is new.
  CreatureDiscovery& discovery = found->second;
  bool changed = false;
  if (!(discovery.lowestHP <= hp)) {
    discovery.lowestHP = std::min(discovery.lowestHP, hp);
    changed = true;
  }
  if (!(discovery.highestHP >= hp)) {
    discovery.highestHP = std::max(discovery.highestHP, hp);
    changed = true;
  }
  const bool biomeKnown = std::any_of(discovery.biomeIDs.begin(), discovery.biomeIDs.end(),
                                      [biomeID](const std::string& known) { return known == biomeID; });
  if (!biomeKnown) {
    discovery.biomeIDs.emplace(biomeID);
    changed = true;
  }
  return changed;
}

bool CreatureBestiary::recordDefeat(std::string_view name) {
  const auto found = discoveries.find(name);
  if (found == discoveries.end()) return false;
  std::int64_t& defeats = found->second.defeats;
  if (defeats == std::numeric_limits<std::int64_t>::max()) return false;
  ++defeats;
  return true;
}

CreatureBestiary CreatureBestiary::validOnly() const {
  CreatureBestiary kept;
  for (const auto& [key, discovery] : discoveries)
    if (CreatureDiscovery::isValid(key, discovery)) kept.discoveries.emplace(key, discovery);
  return kept;
}

Result<CreatureBestiary, DecodeError> CreatureBestiary::load(std::string_view storedBytes) {
  auto decoded = decodeJsonText<CreatureBestiary>(Bestiary::migrateNames(storedBytes));
  if (!decoded) return fail(decoded.error());
  return decoded->validOnly();
}

// ------------------------------------------------------------- listing

std::vector<CreatureDiscovery> CreatureBestiary::filteredDiscoveries(
    BestiarySort sort, bool ascending, const std::optional<std::string>& biomeID,
    std::string_view query, const DungeonTitleLookup& dungeonTitle) const {
  return filteredDiscoveries(sort, ascending, biomeID, query, currentLocaleId(), dungeonTitle);
}

std::vector<CreatureDiscovery> CreatureBestiary::filteredDiscoveries(
    BestiarySort sort, bool ascending, const std::optional<std::string>& biomeID,
    std::string_view query, std::string_view localeId, const DungeonTitleLookup& dungeonTitle) const {
  const std::string_view needle = trimmed(query);
  const uint32_t options = foldOptions(localeId);
  const icu::UnicodeString foldedNeedle = folded(needle, options);

  std::vector<CreatureDiscovery> kept;
  for (const auto& [key, discovery] : discoveries) {
    if (biomeID && !discovery.biomeIDs.contains(*biomeID)) continue;
    if (!needle.empty() && folded(discovery.name, options).indexOf(foldedNeedle) < 0) continue;
    kept.push_back(discovery);
  }
  std::sort(kept.begin(), kept.end(), [&](const CreatureDiscovery& a, const CreatureDiscovery& b) {
    return areInOrder(a, b, sort, ascending, dungeonTitle);
  });
  return kept;
}

// ------------------------------------------------------------- journal and biomes

const std::vector<std::string>& CreatureBestiary::journalOrder() {
  static const std::vector<std::string> order = [] {
    std::vector<std::string> names(Bestiary::allNames().begin(), Bestiary::allNames().end());
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      const double ra = Bestiary::rating(a);
      const double rb = Bestiary::rating(b);
      if (ra != rb) return ra < rb;
      return a < b;
    });
    return names;
  }();
  return order;
}

const NameMap<int>& CreatureBestiary::journalNumbers() {
  static const NameMap<int> numbers = [] {
    NameMap<int> map;
    int number = 0;
    for (const std::string& name : journalOrder()) map.emplace(name, ++number);
    return map;
  }();
  return numbers;
}

int CreatureBestiary::journalNumber(std::string_view name) {
  const auto& numbers = journalNumbers();
  const auto found = numbers.find(name);
  return found == numbers.end() ? 0 : found->second;
}

std::string CreatureBestiary::classicBiomeID(std::int64_t bossLevel) {
  const std::int64_t level = std::min<std::int64_t>(std::max<std::int64_t>(bossLevel, 1), 99);
  return std::string(kClassicPrefix) + std::to_string((level - 1) / 10 + 1);
}

std::string CreatureBestiary::biomeName(std::string_view biomeID, const DungeonTitleLookup& dungeonTitle) {
  if (biomeID.starts_with(kClassicPrefix)) {
    const auto band = parseDecimal(biomeID.substr(kClassicPrefix.size()));
    if (band && *band >= 1 && *band <= 10) return std::string(kClassicBiomeNames[*band - 1]);
    return "Classic";
  }
  if (dungeonTitle)
    if (auto title = dungeonTitle(biomeID)) return *title;
  return std::string(biomeID);
}

std::vector<std::string> CreatureBestiary::biomeNames(const std::set<std::string>& biomeIDs,
                                                      const DungeonTitleLookup& dungeonTitle) {
  std::vector<std::string> names;
  names.reserve(biomeIDs.size());
  for (const std::string& id : biomeIDs) names.push_back(biomeName(id, dungeonTitle));
  return names;
}

std::string CreatureBestiary::biomeLine(const CreatureDiscovery& discovery,
                                        const DungeonTitleLookup& dungeonTitle) {
  std::vector<std::string> names = biomeNames(discovery.biomeIDs, dungeonTitle);
  std::sort(names.begin(), names.end());
  std::string line;
  for (const std::string& name : names) {
    if (!line.empty()) line += ", ";
    line += name;
  }
  return line;
}

void toJson(Json& out, const CreatureBestiary& b) { JsonObjectBuilder(out).field("discoveries", b.discoveries); }

bool fromJson(const Json& in, CreatureBestiary& b, JsonDecoder& d) {
  return d.object(in) && d.required(in, "discoveries", b.discoveries);
}

}  // namespace tarnwick
