// A hero's strength in a raid: a list of item effects folded into one flat
// record with one field per kind of effect, read on every stroke; the fold of
// a run's hero, gear, pet, boons, level and difficulty into one sheet; and
// the small cache that keeps the last sheets by the inputs that decide them.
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
#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/pets/RaidPets.h"
#include "raid/rules/Boon.h"

namespace tarnwick {

struct PowerSheet {
  // A damage bonus for strokes that meet the condition.
  struct KeyedDamage {
    KeyCondition condition;
    double percent = 0;  // a share
    friend bool operator==(const KeyedDamage&, const KeyedDamage&) = default;
  };
  // A critical chance and multiplier for strokes that meet the condition.
  struct KeyedCritical {
    KeyCondition condition;
    double chance = 0;
    double multiplier = 1;
    friend bool operator==(const KeyedCritical&, const KeyedCritical&) = default;
  };
  // A critical chance with its multiplier.
  struct Critical {
    double chance = 0;
    double multiplier = 1;
    friend bool operator==(const Critical&, const Critical&) = default;
  };

  double flat = 0;
  double multiplier = 0;  // summed damageMultiplier + realms cleared × depthPower
  double overmatch = 0;
  double thorns = 0;                // values of 0 or more only
  double criticalMultiplier = 1;    // the largest, never below 1
  double blowSlow = 0;              // running sum capped at 2
  double blowResist = 0;            // running sum capped at 0.9
  double maxHealthBonus = 0;
  double barrierPer1000 = 0;        // values of 0 or more only
  double overheal = 0;              // 1 − Π(1 − v), v clamped to 0...1
  double strokeRegenPer1000 = 0;
  double critHeal = 0;
  double lastStand = 0;             // the largest
  double skillWard = 0;             // running sum capped at 0.8
  double burstPower = 0;
  double chargeSpeed = 0;           // running sum capped at 0.7
  double spellPower = 0;
  double swapRecovery = 0;          // running sum capped at 0.7
  double varietyPower = 0;
  double rageCapacity = 0;
  double heatGain = 0;
  double burnerGrace = 0;
  double insulation = 0;            // running sum capped at 0.7
  double aimGain = 0;
  double aimCapacity = 0;
  double steadyHand = 0;            // running sum capped at 0.7
  double longShotReach = 0;         // running sum capped at 25
  double sunPower = 0;
  double lateDusk = 0;
  double lightCapacity = 0;
  double nightWard = 0;
  double insertPower = 0;
  double flowPower = 0;
  double saveMend = 0;
  double meditationGrace = 0;
  double songPower = 0;
  double quickTuning = 0;
  double lutePower = 0;
  double encoreLength = 0;
  double xpBonus = 0;               // at most 0.4
  double lootLuck = 0;
  bool scouting = false;
  double depthPower = 0;
  double rawCriticalChance = 0;
  std::vector<KeyedDamage> keyedDamage;      // in effect order
  std::vector<KeyedCritical> keyedCritical;  // in effect order

  // The empty sheet: zeros, a critical multiplier of 1, no keyed entries.
  PowerSheet() = default;
  // Folds the effects in order; `realmsCleared` multiplies the summed depth power.
  PowerSheet(std::span<const ItemEffect> effects, int64_t realmsCleared);

  // Keyed lookups for one stroke. None of them allocates.
  // `multiplier` plus the shares of the keyed damage entries the stroke meets.
  double keyedMultiplier(const KeyContext& context) const noexcept;
  // `rawCriticalChance` plus the chances of the keyed critical entries the
  // stroke meets, clamped to 0...0.75.
  double keyedCriticalChance(const KeyContext& context) const noexcept;
  // The largest of `criticalMultiplier` and the multipliers of the keyed
  // critical entries the stroke meets.
  double keyedCriticalMultiplier(const KeyContext& context) const noexcept;

  // The distinct conditions of the keyed critical entries, first occurrences
  // in order.
  std::vector<KeyCondition> keyedCriticalConditions() const;
  // The chance and multiplier of the entries whose condition equals
  // `condition` (not the entries a stroke under it would meet).
  Critical criticalForCondition(const KeyCondition& condition) const;

  friend bool operator==(const PowerSheet&, const PowerSheet&) = default;
};

// ------------------------------------------------------------- a run's sheet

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
