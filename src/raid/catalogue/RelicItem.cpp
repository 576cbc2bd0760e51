#include "raid/catalogue/RelicItem.h"

#include <algorithm>
#include <initializer_list>

namespace tarnwick {

namespace {

constexpr EnumName<ItemSlot> kSlotNames[] = {
    {ItemSlot::weapon, rawValue(ItemSlot::weapon)},   {ItemSlot::armor, rawValue(ItemSlot::armor)},
    {ItemSlot::gear, rawValue(ItemSlot::gear)},       {ItemSlot::trinket, rawValue(ItemSlot::trinket)},
    {ItemSlot::relic, rawValue(ItemSlot::relic)},
};

bool isAmong(std::string_view heroID, std::initializer_list<std::string_view> heroes) {
  return std::find(heroes.begin(), heroes.end(), heroID) != heroes.end();
}

}  // namespace

std::optional<ItemSlot> itemSlotFromRawValue(std::string_view raw) {
  return enumFromName<ItemSlot>(kSlotNames, raw);
}

std::span<const EnumName<ItemSlot>> jsonEnumNames(ItemSlot) { return kSlotNames; }

std::optional<ItemQuality> itemQualityFromRawValue(int64_t raw) {
  if (raw < 0 || raw > 4) return std::nullopt;
  return static_cast<ItemQuality>(raw);
}

std::string_view displayName(ItemQuality quality) {
  switch (quality) {
    case ItemQuality::crude: return "Crude";
    case ItemQuality::standard: return "Standard";
    case ItemQuality::fine: return "Fine";
    case ItemQuality::superior: return "Superior";
    case ItemQuality::masterwork: return "Masterwork";
  }
  return "Standard";
}

double effectFactor(ItemQuality quality) {
  switch (quality) {
    case ItemQuality::crude: return 0.85;
    case ItemQuality::standard: return 1.0;
    case ItemQuality::fine: return 1.1;
    case ItemQuality::superior: return 1.2;
    case ItemQuality::masterwork: return 1.3;
  }
  return 1.0;
}

bool effectServesHero(ItemEffect::Kind kind, std::string_view heroID) {
  using K = ItemEffect::Kind;
  switch (kind) {
    case K::burstPower:
      return isAmong(heroID, {"knight", "monk", "wizard", "evoker", "barbarian", "engineer", "bard"});
    case K::chargeSpeed:
    case K::spellPower:
      return heroID == "wizard";
    case K::swapRecovery:
    case K::varietyPower:
      return heroID == "evoker";
    case K::rageCapacity:
      return heroID == "barbarian";
    case K::heatGain:
    case K::burnerGrace:
    case K::insulation:
      return heroID == "engineer";
    case K::aimGain:
    case K::aimCapacity:
    case K::steadyHand:
    case K::longShotReach:
      return heroID == "archer";
    case K::sunPower:
    case K::lateDusk:
    case K::lightCapacity:
    case K::nightWard:
      return heroID == "lightbringer";
    case K::insertPower:
    case K::flowPower:
    case K::saveMend:
    case K::meditationGrace:
      return heroID == "monk";
    case K::songPower:
    case K::quickTuning:
    case K::lutePower:
    case K::encoreLength:
      return heroID == "bard";
    default:
      return true;
  }
}

bool RelicItem::suitsHero(std::string_view hero) const {
  if (heroID && *heroID != hero) return false;
  for (const auto& effect : baseEffects)
    if (!effectServesHero(effect.kind(), hero)) return false;
  return true;
}

std::vector<ItemEffect> RelicItem::effects() const {
  std::vector<ItemEffect> out;
  if (baseEffects.empty()) return out;
  const int t = std::clamp(tier, 1, 3);
  const double tierFactor = (t - 1) * 0.3 + 1;
  constexpr double kPowerFactors[] = {1.0, 2.4, 4.2};
  const double powerFactor = kPowerFactors[t - 1];
  const int r = std::clamp(rank, 0, 5);
  const double f = (1 + 0.15 * r) * effectFactor(quality);

  out.reserve(baseEffects.size());
  for (const auto& base : baseEffects) {
    ItemEffect scaled = base.scaled(powerFactor, tierFactor);
    if (f == 1) {
      out.push_back(std::move(scaled));
      continue;
    }
    switch (scaled.kind()) {
      case ItemEffect::Kind::xpBonus:
        out.push_back(scaled.value() > 0 ? ItemEffect::xpBonus(scaled.value() * f) : scaled);
        break;
      case ItemEffect::Kind::lootLuck:
        out.push_back(scaled.value() > 0 ? ItemEffect::lootLuck(scaled.value() * f) : scaled);
        break;
      case ItemEffect::Kind::depthPower:
        out.push_back(scaled.value() > 0 ? ItemEffect::depthPower(scaled.value() * f) : scaled);
        break;
      default:
        out.push_back(scaled.boosted(f));
        break;
    }
  }
  return out;
}

bool RelicItem::matches(const RelicItem& other) const {
  return slot == other.slot && heroID == other.heroID && baseEffects == other.baseEffects;
}

RelicItem RelicItem::atRank(int newRank) const {
  RelicItem copy = *this;
  if (slot != ItemSlot::relic || newRank <= 0) return copy;
  const int n = std::min(newRank, 5);
  copy.rank = n;
  copy.name = name + " +" + std::to_string(n);
  return copy;
}

}  // namespace tarnwick
