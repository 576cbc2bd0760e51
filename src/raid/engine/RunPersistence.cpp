// The load-time repairs of what a raid run leaves in storage.

#include <algorithm>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"

namespace tarnwick {

namespace {

std::string updatedID(const std::string& id) {
  const auto& renamed = RelicCatalog::renamedIDs();
  auto it = renamed.find(id);
  return it == renamed.end() ? id : it->second;
}

bool isCatalogueRelic(const std::string& id) {
  const auto& items = RelicCatalog::itemsByID();
  auto it = items.find(id);
  return it != items.end() && it->second.slot == ItemSlot::relic;
}

// Updated, reduced to catalogue relics, first occurrences kept in order.
std::vector<std::string> relicsOnly(const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const auto& id : ids) {
    std::string updated = updatedID(id);
    if (isCatalogueRelic(updated) && std::find(out.begin(), out.end(), updated) == out.end())
      out.push_back(std::move(updated));
  }
  return out;
}

}  // namespace

RoguelikeLegacy RoguelikeLegacy::migrate(RoguelikeLegacy legacy) {
  RoguelikeLegacy out = legacy;
  out.unlockedIDs = relicsOnly(legacy.unlockedIDs);
  out.relicRanks = RelicLedger::normalized(out.unlockedIDs, legacy.relicRanks).ranks;
  out.trinketID.reset();
  out.ringID.reset();
  if (legacy.ringID) {
    const std::string ring = updatedID(*legacy.ringID);
    if (std::find(out.unlockedIDs.begin(), out.unlockedIDs.end(), ring) != out.unlockedIDs.end()) out.ringID = ring;
  }
  out.offeredIDs = relicsOnly(legacy.offeredIDs);
  if (legacy.queuedOffers) {
    std::vector<std::vector<std::string>> batches;
    for (const auto& batch : *legacy.queuedOffers) {
      auto kept = relicsOnly(batch);
      if (!kept.empty()) batches.push_back(std::move(kept));
    }
    out.queuedOffers = std::move(batches);
  }
  return out;
}

}  // namespace tarnwick

namespace tarnwick {

bool RoguelikeRun::storedCountersInRange() const {
  constexpr int64_t kMost = counterCeiling;
  auto inRange = [](int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; };
  if (!inRange(level, 0, kMost) || !inRange(wins, 0, kMost) || !inRange(hits, 0, kMost) || !inRange(xp, 0, kMost) ||
      !inRange(offersMade, 0, kMost) || !inRange(fightStrokes.value_or(0), 0, kMost))
    return false;
  if (climbStored && !inRange(*climbStored, 1, 300)) return false;
  // The realm count first: the run's fights are counted from it.
  if (realmsStored && !inRange(*realmsStored, 2, longestRoute)) return false;
  return !relicWinStored || inRange(*relicWinStored, 1, 3 * realmRows());
}

}  // namespace tarnwick
