#include "raid/catalogue/RealmCatalogue.h"

#include <algorithm>
#include <optional>

#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/data/RealmData.h"
#include "support/Random.h"

namespace tarnwick {

namespace {

namespace data = realm_data;

// Offers show at least this many foes when the catalogue has enough in range.
constexpr std::size_t kOfferedFoes = 8;

constexpr std::array<RatingRange, 5> kTierRatings{{{0, 2}, {2, 5}, {5, 10}, {10, 16}, {16, 1000}}};
constexpr std::array<RatingRange, 5> kRankRatings{{{0, 1}, {1, 4}, {4, 9}, {9, 16}, {16, 1000}}};

constexpr std::array<std::array<std::string_view, 4>, 5> kRoutes{{
    {"goblin-warrens", "cursed-tree", "whispering-savanna", "steaming-jungle"},
    {"forgotten-catacomb", "haunted-moor", "witchwood-hollow", "fey-wildwood"},
    {"scorched-sands", "serpent-temple", "crystal-caverns", "sunken-depths"},
    {"the-underdark", "frozen-wastes", "giants-peak", "clockwork-citadel"},
    {"dragons-volcano", "fallen-cathedral", "nine-hells", "starless-void"},
}};

bool inRange(double rating, double low, double high, bool includeHigh) {
  return rating >= low && (includeHigh ? rating <= high : rating < high);
}

std::optional<double> ratingOf(std::string_view name) {
  const auto& ratings = Bestiary::ratings();
  const auto found = ratings.find(name);
  if (found == ratings.end()) return std::nullopt;
  return found->second;
}

}  // namespace

// ---------------------------------------------------------------- catalogue

const std::vector<RoguelikeDungeon>& RoguelikeDungeon::all() {
  static const std::vector<RoguelikeDungeon> realms = [] {
    std::vector<RoguelikeDungeon> built;
    built.reserve(data::kRealms.size());
    for (const auto& source : data::kRealms) {
      RoguelikeDungeon realm;
      realm.id = std::string(source.id);
      realm.title = std::string(source.title);
      realm.subtitle = std::string(source.subtitle);
      realm.monsters = listNames(source.monsters);
      realm.bosses.assign(source.bosses.begin(), source.bosses.end());
      realm.accent = source.accent;
      built.push_back(std::move(realm));
    }
    return built;
  }();
  return realms;
}

const RoguelikeDungeon& RoguelikeDungeon::named(std::string_view id) {
  const auto& realms = all();
  for (const auto& realm : realms)
    if (realm.id == id) return realm;
  return realms.front();
}

std::vector<std::string> RoguelikeDungeon::listNames(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      while (!piece.empty() && isBlank(piece.front())) piece.remove_prefix(1);
      while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
      names.emplace_back(piece);
    }
    start = end + 1;
  }
  return names;
}

// -------------------------------------------------------------- fixed tables

std::span<const RatingRange, 5> RoguelikeDungeon::tierRatings() { return kTierRatings; }

const NameSet& RoguelikeDungeon::seaCreatures() {
  static const NameSet names = [] {
    NameSet built;
    for (auto& name : listNames(data::kSeaCreatures)) built.insert(std::move(name));
    return built;
  }();
  return names;
}

const NameSet& RoguelikeDungeon::seaRealms() {
  static const NameSet ids{"sunken-depths"};
  return ids;
}

std::span<const RatingRange, 5> RoguelikeDungeon::rankRatings() { return kRankRatings; }

std::span<const std::array<std::string_view, 4>, 5> RoguelikeDungeon::routes() { return kRoutes; }

std::span<const std::vector<std::string>, 5> RoguelikeDungeon::rankBosses() {
  static const std::array<std::vector<std::string>, 5> pools{{
      {"Minotaur", "Manticore", "Basilisk", "Mummy", "Red Dragon Wyrmling", "Young Phoenix"},
      {"Medusa", "Chimera", "Hydra", "Fire Giant", "Bone Golem", "Young Blue Dragon"},
      {"Vampire", "Rakshasa", "Storm Giant", "Prism Hydra", "Undead Phoenix", "Juvenile Kraken",
       "Adult Black Dragon"},
      {"Balor", "Pit Fiend", "Lich", "Solar", "Leviathan", "Ancient Green Dragon"},
      {"Tarrasque", "Dragon Queen", "Archlich", "Three-Crowned Tyrant", "Ancient Red Dragon",
       "Chromatic Greatwyrm"},
  }};
  return pools;
}

// ---------------------------------------------------------------- foe queries

std::vector<std::string> RoguelikeDungeon::knownMonsters() const {
  const auto& catalogue = Bestiary::classicLevels();
  std::vector<std::string> known;
  known.reserve(monsters.size());
  for (const auto& name : monsters)
    if (catalogue.contains(name)) known.push_back(name);
  return known;
}

std::vector<std::string> RoguelikeDungeon::foesWithin(double low, double high, bool includeHigh) const {
  std::vector<std::string> own;
  for (auto& name : knownMonsters()) {
    const auto rating = ratingOf(name);
    if (rating && inRange(*rating, low, high, includeHigh)) own.push_back(std::move(name));
  }
  if (own.size() >= kOfferedFoes) return own;

  const bool seaRealm = seaRealms().contains(id);
  const auto& known = Bestiary::knownNames();
  const auto& sea = seaCreatures();
  std::vector<std::string_view> extras;
  for (const auto& monster : Bestiary::monsters()) {
    if (!inRange(monster.cr, low, high, includeHigh)) continue;
    if (!known.contains(monster.name)) continue;
    if (std::find(own.begin(), own.end(), monster.name) != own.end()) continue;
    if (!seaRealm && sea.contains(monster.name)) continue;
    extras.push_back(monster.name);
  }
  if (extras.empty()) return own;

  // The same realm always starts at the same place, so its offers repeat.
  const std::uint64_t count = extras.size();
  const std::uint64_t start = stableHash(id) % count;
  const std::uint64_t taken = std::min<std::uint64_t>(kOfferedFoes - own.size(), count);
  for (std::uint64_t k = 0; k < taken; ++k) own.emplace_back(extras[(start + k) % count]);
  return own;
}

std::vector<std::string> RoguelikeDungeon::foesRated(double low, double high) const {
  return foesWithin(low, high, false);
}

std::vector<std::string> RoguelikeDungeon::foesRatedThrough(double low, double high) const {
  return foesWithin(low, high, true);
}

std::vector<std::string> RoguelikeDungeon::foesForTier(int64_t tier) const {
  const auto index = static_cast<std::size_t>(std::clamp<int64_t>(tier, 1, 5) - 1);
  const RatingRange range = kTierRatings[index];
  return foesRated(range.low, range.high);
}

std::vector<std::string> RoguelikeDungeon::bossCandidates(double low, double high, double floor) const {
  const auto& catalogue = Bestiary::classicLevels();
  std::vector<std::string> candidates;
  const auto consider = [&](const std::string& name) {
    if (!catalogue.contains(name)) return;
    const auto rating = ratingOf(name);
    if (rating && *rating >= floor && *rating <= high) candidates.push_back(name);
  };
  for (const auto& name : bosses) consider(name);
  for (const auto& name : knownMonsters()) consider(name);
  if (candidates.empty()) candidates = foesRatedThrough(low, high);

  std::vector<std::string> sorted = strongestFirst(std::move(candidates));
  std::vector<std::string> unique;
  unique.reserve(sorted.size());
  for (auto& name : sorted)
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
  return unique;
}

bool RoguelikeDungeon::strongerFirst(std::pair<std::size_t, std::string_view> first,
                                     std::pair<std::size_t, std::string_view> second) {
  const double a = Bestiary::rating(first.second);
  const double b = Bestiary::rating(second.second);
  if (a != b) return a > b;
  return first.first < second.first;
}

std::vector<std::string> RoguelikeDungeon::strongestFirst(std::vector<std::string> names) {
  std::vector<std::pair<std::size_t, std::string_view>> pairs;
  pairs.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) pairs.emplace_back(i, names[i]);
  std::sort(pairs.begin(), pairs.end(), strongerFirst);
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const auto& [position, name] : pairs) sorted.emplace_back(name);
  return sorted;
}

}  // namespace tarnwick
