// A raid hero's sheet: the fold of a run's hero, gear, pet, boons, level and
// difficulty into one power sheet, and the small cache that keeps the last
// sheets by the inputs that decide them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "heroes/ItemEffect.h"
#include "heroes/PowerSheet.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/pets/RaidPets.h"
#include "raid/rules/Boon.h"

namespace tarnwick {

// Everything that goes into a raid hero's sheet, in the order it is folded.
struct RunPowerInputs {
  // The hero's innate effects, taken as they are.
  std::span<const ItemEffect> innate;
  // The worn items in slot order, each at its quality and (a relic) its rank.
  std::span<const RelicItem> worn;
  std::optional<RaidPet> pet;
  std::span<const Boon> boons;
  int64_t level = 1;
  int64_t realmsCleared = 0;
  std::optional<RaidDifficulty> difficulty;
};

// The effects of a run in fold order: the innate effects; the worn items' and
// the pet's effects, each boosted by the difficulty's gear factor (1 without
// a difficulty); the boons' effects; and, in a run without a difficulty from
// level 2 on, (level − 1) × 0.5 more maximum health.
std::vector<ItemEffect> runEffects(const RunPowerInputs& inputs);

// The sheet of those effects, with the realms cleared.
PowerSheet runPowerSheet(const RunPowerInputs& inputs);

// What decides a run's sheet. Two runs with equal keys have equal sheets.
struct PowerKey {
  std::string heroID;
  std::optional<std::string> weaponID;
  std::optional<std::string> armorID;
  std::optional<std::string> gearID;
  std::optional<std::string> trinketID;
  std::optional<std::string> relicID;
  std::optional<std::string> petID;  // a known pet's id only
  int64_t relicRank = 0;
  std::vector<Boon> boons;
  int64_t level = 1;
  int64_t realmsCleared = 0;
  std::optional<RaidDifficulty> difficulty;
  // The qualities of the weapon, armor, gear and trinket slots (standard
  // where none is recorded): a reforged item changes its numbers, so it
  // must change the key.
  std::array<ItemQuality, 4> slotQualities{ItemQuality::standard, ItemQuality::standard, ItemQuality::standard,
                                           ItemQuality::standard};

  friend bool operator==(const PowerKey&, const PowerKey&) = default;
};

// The last sheets built, most recent first, at most four. Sheets are shared,
// so a sheet handed out stays valid after it leaves the cache. Used from the
// main thread only.
class PowerSheetCache {
 public:
  static constexpr std::size_t capacity = 4;

  // The sheet stored under the key; on a miss, `build()` makes it and it goes
  // in front, the oldest pair dropping out past the capacity.
  template <class Build>
  std::shared_ptr<const PowerSheet> sheet(const PowerKey& key, Build&& build) {
    if (auto found = find(key)) return found;
    return insert(key, std::make_shared<const PowerSheet>(build()));
  }

  // The sheet under the key, if cached; a hit does not reorder the pairs.
  std::shared_ptr<const PowerSheet> find(const PowerKey& key) const;
  bool contains(const PowerKey& key) const { return find(key) != nullptr; }
  std::size_t size() const { return pairs_.size(); }
  void clear() {
    pairs_.clear();
    ++revision_;
  }
  // Changes whenever the pairs do (an insert or a clear); while it stays,
  // every pair found before is still there, unmoved.
  std::uint64_t revision() const { return revision_; }

  // The one cache of the process, for the sheets of raid runs.
  static PowerSheetCache& shared();

 private:
  std::shared_ptr<const PowerSheet> insert(const PowerKey& key, std::shared_ptr<const PowerSheet> sheet);

  std::vector<std::pair<PowerKey, std::shared_ptr<const PowerSheet>>> pairs_;
  std::uint64_t revision_ = 0;
};

}  // namespace tarnwick
