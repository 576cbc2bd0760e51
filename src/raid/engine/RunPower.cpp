// A run's powers and health, the level's foe health and foe-skill strength,
// and the reward and loot tables of the foe offers.

#include <algorithm>
#include <array>
#include <cmath>

#include "heroes/RoguelikeHero.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

// The quality slots of the power key, in key order.
constexpr std::array<ItemSlot, 4> kQualitySlots{ItemSlot::weapon, ItemSlot::armor, ItemSlot::gear,
                                                ItemSlot::trinket};

ItemQuality recordedQuality(const RoguelikeRun& run, ItemSlot slot) {
  if (!run.gearQualityStored) return ItemQuality::standard;
  const auto found = run.gearQualityStored->find(std::string(rawValue(slot)));
  return found == run.gearQualityStored->end() ? ItemQuality::standard : found->second;
}

constexpr std::array<LootTierRange, 6> kLootTiers{{{1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}};

double qualityBoost(FoeThreat threat) {
  switch (threat) {
    case FoeThreat::standard: return 0;
    case FoeThreat::elite: return 0.25;
    case FoeThreat::challenge: return 0.25;
    case FoeThreat::guardian: return 0.4;
  }
  return 0;
}

}  // namespace

int64_t RoguelikeRun::realmsCleared() const {
  return std::max<int64_t>(0, wins / 3 - (hasPrologue() ? 1 : 0));
}

PowerKey RoguelikeRun::powerKey() const {
  PowerKey key;
  key.heroID = heroID;
  key.weaponID = weaponID;
  key.armorID = armorID;
  key.gearID = gearID;
  key.trinketID = trinketID;
  key.relicID = ringID;
  if (petStored)
    if (auto pet = raidPetFromRawValue(*petStored)) key.petID = std::string(tarnwick::rawValue(*pet));
  if (ringID && heirloomLedger && heirloomLedger->ranks)
    if (auto rank = heirloomLedger->ranks->find(*ringID); rank != heirloomLedger->ranks->end())
      key.relicRank = rank->second;
  key.boons = boons;
  key.level = level;
  key.realmsCleared = realmsCleared();
  key.difficulty = difficultyStored;
  for (std::size_t i = 0; i < kQualitySlots.size(); ++i) key.slotQualities[i] = recordedQuality(*this, kQualitySlots[i]);
  return key;
}

bool RoguelikeRun::matchesPowerKey(const PowerKey& key) const {
  // powerKey() field by field, compared where it lies.
  if (key.heroID != heroID || key.weaponID != weaponID || key.armorID != armorID || key.gearID != gearID ||
      key.trinketID != trinketID || key.relicID != ringID)
    return false;
  std::optional<std::string_view> pet;
  if (petStored)
    if (auto known = raidPetFromRawValue(*petStored)) pet = tarnwick::rawValue(*known);
  if (key.petID != pet) return false;
  int64_t relicRank = 0;
  if (ringID && heirloomLedger && heirloomLedger->ranks)
    if (auto rank = heirloomLedger->ranks->find(*ringID); rank != heirloomLedger->ranks->end())
      relicRank = rank->second;
  if (key.relicRank != relicRank || key.boons != boons || key.level != level ||
      key.realmsCleared != realmsCleared() || key.difficulty != difficultyStored)
    return false;
  for (std::size_t i = 0; i < kQualitySlots.size(); ++i)
    if (key.slotQualities[i] != recordedQuality(*this, kQualitySlots[i])) return false;
  return true;
}

std::shared_ptr<const PowerSheet> RoguelikeRun::powerSheet() const {
  PowerSheetCache& cache = PowerSheetCache::shared();
  if (powerSheetMemo && powerSheetMemo->cacheRevision == cache.revision() && matchesPowerKey(powerSheetMemo->key))
    return powerSheetMemo->sheet;
  PowerKey key = powerKey();
  auto sheet = cache.sheet(key, [this] {
    const std::vector<RelicItem> worn = wornItems();
    RunPowerInputs inputs;
    inputs.innate = RoguelikeHero::lookup(heroID).innate;
    inputs.worn = worn;
    inputs.pet = petStored ? raidPetFromRawValue(*petStored) : std::nullopt;
    inputs.boons = boons;
    inputs.level = level;
    inputs.realmsCleared = realmsCleared();
    inputs.difficulty = difficultyStored;
    return runPowerSheet(inputs);
  });
  powerSheetMemo = PowerSheetMemo{std::move(key), sheet, cache.revision()};
  return sheet;
}

double RoguelikeRun::baseHealth() const { return RoguelikeHero::baseHealth(RoguelikeHero::lookup(heroID).id); }

double RoguelikeRun::difficultyHealthFactor() const {
  if (!difficultyStored) return 1;
  return 1 + 0.04 * static_cast<double>(std::max<int64_t>(level, 1) - 1);
}

double RoguelikeRun::unroundedMaxHealth() const {
  return (baseHealth() + powerSheet()->maxHealthBonus) * difficultyHealthFactor();
}

int64_t RoguelikeRun::maxHealth() const { return roundToInt64(unroundedMaxHealth()); }

double RoguelikeRun::barrierCapacity() const {
  const auto sheet = powerSheet();
  if (!(sheet->barrierPer1000 > 0 || sheet->overheal > 0)) return 0;
  return (baseHealth() + sheet->maxHealthBonus) * difficultyHealthFactor() * 0.3;
}

int64_t RoguelikeRun::barrier() const {
  double stored = barrierStored.value_or(0);
  if (stored < 0) stored = 0;
  return roundToInt64(std::min(stored, barrierCapacity()));
}

bool RoguelikeRun::isWounded() const { return phase == Phase::fighting && health < 0.3 * unroundedMaxHealth(); }

double RoguelikeRun::fightLevelCurve() const {
  const int64_t at = phase == Phase::fighting && fightStartLevel ? *fightStartLevel : level;
  return levelCurve(at).relative;
}

double RoguelikeRun::levelFoeHealth() const {
  std::optional<int64_t> climb;
  if (difficultyStored) climb = climbStored.value_or(difficultyStored->bandStart());
  return foeHealth(level, difficultyStored, climb) * fightLevelCurve();
}

std::span<const FoeSkill> RoguelikeRun::foeSkills() const {
  if (!foe) return {};
  return FoeSkill::dealt(foe->name, FoeSkill::count(foe->level, foe->threat));
}

RoguelikeRun::SkillStrength RoguelikeRun::foeSkillStrength() const {
  const int64_t foeLevel = foe ? foe->level : level;
  const double s = std::min(0.5 + 0.5 * static_cast<double>(std::max<int64_t>(foeLevel, 1) - 1) / 99, 2.0);
  const double x = (1 - powerSheet()->skillWard) * s;
  return {1 - x, s};
}

int64_t RoguelikeRun::rewardStage(int64_t realmIndex) const {
  static constexpr int64_t kFourRealmStages[] = {0, 1, 2, 4, 5};
  if (totalRealms() == 4 && realmIndex >= 0 && realmIndex < 5) return kFourRealmStages[realmIndex];
  return realmIndex;
}

LootTierRange lootTierRange(int64_t stage) {
  return kLootTiers[static_cast<std::size_t>(std::clamp<int64_t>(stage, 0, 5))];
}

FoeReward rewardForThreat(FoeThreat threat, int64_t stage, double roll) {
  const int tier = lootTierRange(stage).low;
  const auto kindIndex = std::min<std::size_t>(static_cast<std::size_t>(6 * clampRoll(roll)), 5);
  const BoonKind kind = allBoonKinds[kindIndex];
  const int64_t rank = std::max<int64_t>(stage, 1) + (threat == FoeThreat::elite ? 1 : 0);
  switch (threat) {
    case FoeThreat::standard: return FoeReward::loot(tier);
    case FoeThreat::elite:
    case FoeThreat::challenge: return FoeReward::lootAndBoon(tier, Boon{kind, static_cast<int>(rank)});
    case FoeThreat::guardian: return FoeReward::loot(std::min(tier + 1, 3));
  }
  return FoeReward::loot(tier);
}

QualityRoll rollItemQuality(FoeThreat threat, double roll, double progress) {
  const double r = std::clamp(roll, 0.0, 0.999999);
  double boost = qualityBoost(threat);
  if (progress > 0) boost += 0.6 * std::min(progress, 1.0);
  const double q = std::pow(std::isnan(r) ? 0.0 : r, 1 / (1 + boost));
  ItemQuality quality = ItemQuality::masterwork;
  if (q < 0.25) {
    quality = ItemQuality::crude;
  } else if (q < 0.65) {
    quality = ItemQuality::standard;
  } else if (q < 0.87) {
    quality = ItemQuality::fine;
  } else if (q < 0.97) {
    quality = ItemQuality::superior;
  }
  return {quality, q};
}

}  // namespace tarnwick
