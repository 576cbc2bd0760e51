// The classic boss roster: which catalogue monster stands at each of the 99
// classic levels. Drawing uses the system random source; repair and name
// resolution choose by the stable name hash so that they repeat exactly.
#include <algorithm>
#include <limits>

#include "raid/catalogue/Bestiary.h"
#include "support/Random.h"

namespace tarnwick {

namespace {


// Position in namesByRating where the pool of `level` (1 ... 99) starts.
std::size_t poolStart(std::size_t level) {
  const std::size_t count = Bestiary::namesByRating().size();
  return (level - 1) * count / Bestiary::rosterSize;
}

// Where the rating-order scan for `level` begins: the position of its pool's
// first name, or 0 for an empty pool.
std::size_t scanStart(std::size_t level) {
  return Bestiary::levelPools()[level - 1].empty() ? 0 : poolStart(level);
}

// The first name of namesByRating not in `used`, scanning from `start` to
// the end and then from the beginning; nothing when every name is used.
const std::string* firstUnusedFrom(std::size_t start, const NameSet& used) {
  const auto& names = Bestiary::namesByRating();
  for (std::size_t step = 0; step < names.size(); ++step) {
    const std::string& name = names[(start + step) % names.size()];
    if (!used.contains(name)) return &name;
  }
  return nullptr;
}

std::size_t clampedPrefix(std::int64_t wanted, std::size_t length) {
  if (wanted <= 0) return 0;
  return std::min({static_cast<std::size_t>(wanted), length, Bestiary::rosterSize});
}

}  // namespace

const std::vector<std::vector<std::string>>& Bestiary::levelPools() {
  static const std::vector<std::vector<std::string>> pools = [] {
    const auto& names = namesByRating();
    std::vector<std::vector<std::string>> built;
    built.reserve(rosterSize);
    for (std::size_t level = 1; level <= rosterSize; ++level) {
      const std::size_t begin = (level - 1) * names.size() / rosterSize;
      const std::size_t end = level * names.size() / rosterSize;
      built.emplace_back(names.begin() + static_cast<std::ptrdiff_t>(begin),
                         names.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return built;
  }();
  return pools;
}

std::vector<std::string> Bestiary::completeRoster(std::vector<std::string> names) {
  if (names.size() > rosterSize) names.resize(rosterSize);
  if (names.size() == rosterSize) return names;

  NameSet used(names.begin(), names.end());
  std::vector<const std::string*> candidates;
  for (std::size_t level = names.size() + 1; level <= rosterSize; ++level) {
    candidates.clear();
    for (const std::string& name : levelPools()[level - 1]) {
      if (!used.contains(name)) candidates.push_back(&name);
    }
    const std::string* pick = nullptr;
    if (!candidates.empty()) {
      pick = candidates[systemRandomIndex(candidates.size())];
    } else {
      pick = firstUnusedFrom(scanStart(level), used);
      if (pick == nullptr) return names;
    }
    names.push_back(*pick);
    used.insert(*pick);
  }
  return names;
}

std::vector<std::string> Bestiary::repairRoster(std::vector<std::string> roster) {
  if (roster.size() != rosterSize) return roster;
  if (NameSet(roster.begin(), roster.end()).size() != roster.size()) return roster;

  const NameSet& known = knownNames();
  const auto isKnown = [&](const std::string& name) { return known.contains(name); };
  if (std::all_of(roster.begin(), roster.end(), isKnown)) return roster;

  NameSet used;
  for (const std::string& name : roster) {
    if (isKnown(name)) used.insert(name);
  }

  std::vector<const std::string*> candidates;
  for (std::size_t v = 0; v < roster.size(); ++v) {
    if (isKnown(roster[v])) continue;
    const std::string unknown = roster[v];

    double lo = 0;
    for (std::size_t j = v; j-- > 0;) {
      if (isKnown(roster[j])) {
        lo = rating(roster[j]);
        break;
      }
    }
    double hi = std::numeric_limits<double>::infinity();
    for (std::size_t j = v + 1; j < roster.size(); ++j) {
      if (isKnown(roster[j])) {
        hi = rating(roster[j]);
        break;
      }
    }
    // Neighbours out of order leave no band to respect: any rating will do.
    const bool banded = lo <= hi;
    const auto inBand = [&](const std::string& name) {
      if (!banded) return true;
      const double r = rating(name);
      return lo <= r && r <= hi;
    };
    const auto eligible = [&](const std::string& name) {
      return !used.contains(name) && inBand(name);
    };

    const std::size_t level = v + 1;
    candidates.clear();
    for (const std::string& name : levelPools()[level - 1]) {
      if (eligible(name)) candidates.push_back(&name);
    }
    if (candidates.empty()) {
      for (const std::string& name : namesByRating()) {
        if (eligible(name)) candidates.push_back(&name);
      }
    }
    if (candidates.empty()) {
      const std::string* fallback = firstUnusedFrom(scanStart(level), used);
      if (fallback == nullptr) continue;  // no free name: the entry stays
      candidates.push_back(fallback);
    }

    const std::string& pick = *candidates[stableHash(unknown) % candidates.size()];
    roster[v] = pick;
    used.insert(pick);
  }
  return roster;
}

bool Bestiary::isValidRoster(std::span<const std::string> roster) {
  if (roster.size() != rosterSize) return false;
  const NameSet& known = knownNames();
  NameSet seen;
  for (const std::string& name : roster) {
    if (!known.contains(name) || !seen.insert(name).second) return false;
  }
  return true;
}

bool Bestiary::isRosterOrdered(std::span<const std::string> roster, std::int64_t from) {
  const std::size_t start = clampedPrefix(from, roster.size());
  for (std::size_t i = start + 1; i < roster.size(); ++i) {
    if (rating(roster[i]) < rating(roster[i - 1])) return false;
  }
  return true;
}

std::vector<std::string> Bestiary::rerollRoster(std::span<const std::string> roster,
                                                std::int64_t keep) {
  const std::size_t kept = clampedPrefix(keep, roster.size());
  return completeRoster(std::vector<std::string>(roster.begin(), roster.begin() + kept));
}

std::vector<std::string> Bestiary::legacyRoster(std::int64_t level) {
  const std::size_t index =
      level <= 0 ? 0 : static_cast<std::size_t>(std::min<std::int64_t>(level, rosterSize)) - 1;
  const std::string_view boss = legacyBosses()[index];

  std::vector<std::string> roster;
  roster.reserve(rosterSize);
  for (const std::string& name : namesByRating()) {
    if (roster.size() == index) break;
    if (name != boss) roster.push_back(name);
  }
  roster.emplace_back(boss);
  roster.resize(clampedPrefix(level, roster.size()));
  return completeRoster(std::move(roster));
}

std::string Bestiary::resolveMonster(std::string_view name,
                                     std::span<const std::string> candidates) {
  const NameSet& known = knownNames();
  std::vector<std::string_view> pool;
  for (const std::string& candidate : candidates) {
    if (known.contains(candidate)) pool.push_back(candidate);
  }
  if (known.contains(name) && std::find(pool.begin(), pool.end(), name) != pool.end()) {
    return std::string(name);
  }
  if (pool.empty()) pool.assign(allNames().begin(), allNames().end());
  return std::string(pool[stableHash(name) % pool.size()]);
}

}  // namespace tarnwick
