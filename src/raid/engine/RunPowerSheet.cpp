#include "raid/engine/RunPowerSheet.h"

namespace tarnwick {

std::vector<ItemEffect> runEffects(const RunPowerInputs& inputs) {
  const double gear = inputs.difficulty ? inputs.difficulty->gearFactor() : 1.0;
  std::vector<ItemEffect> effects(inputs.innate.begin(), inputs.innate.end());
  for (const RelicItem& item : inputs.worn)
    for (const ItemEffect& effect : item.effects()) effects.push_back(effect.boosted(gear));
  if (inputs.pet)
    for (const ItemEffect& effect : tarnwick::effects(*inputs.pet)) effects.push_back(effect.boosted(gear));
  for (const Boon& boon : inputs.boons)
    for (ItemEffect& effect : boon.effects()) effects.push_back(std::move(effect));
  // A run without a difficulty grows its health with the level; one with a
  // difficulty does so through its health factor instead.
  if (!inputs.difficulty && inputs.level >= 2)
    effects.push_back(ItemEffect::maxHealth(static_cast<double>(inputs.level - 1) * 0.5));
  return effects;
}

PowerSheet runPowerSheet(const RunPowerInputs& inputs) {
  const std::vector<ItemEffect> effects = runEffects(inputs);
  return PowerSheet(effects, inputs.realmsCleared);
}

std::shared_ptr<const PowerSheet> PowerSheetCache::find(const PowerKey& key) const {
  for (const auto& [stored, sheet] : pairs_)
    if (stored == key) return sheet;
  return nullptr;
}

std::shared_ptr<const PowerSheet> PowerSheetCache::insert(const PowerKey& key,
                                                           std::shared_ptr<const PowerSheet> sheet) {
  if (pairs_.size() >= capacity) pairs_.pop_back();
  pairs_.insert(pairs_.begin(), {key, sheet});
  ++revision_;
  return sheet;
}

PowerSheetCache& PowerSheetCache::shared() {
  static PowerSheetCache cache;
  return cache;
}

}  // namespace tarnwick
