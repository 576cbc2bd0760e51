#include "raid/catalogue/RelicArtwork.h"

#include <string>
#include <unordered_map>

namespace tarnwick {

std::optional<std::string_view> relicArtworkAsset(std::string_view itemID) {
  static const std::unordered_map<std::string_view, std::string_view> byID = [] {
    std::unordered_map<std::string_view, std::string_view> map;
    map.reserve(kRelicArtworkRowCount);
    for (const RelicArtworkRow& row : relicArtworkRows()) map.emplace(row.id, row.asset);
    return map;
  }();
  const auto found = byID.find(itemID);
  if (found == byID.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string_view> relicSlotFallbackAsset(ItemSlot slot) {
  switch (slot) {
    case ItemSlot::trinket: return "equipment_charm";
    case ItemSlot::relic: return "equipment_ring";
    case ItemSlot::weapon:
    case ItemSlot::armor:
    case ItemSlot::gear: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> RelicItem::artworkName() const {
  if (auto asset = relicArtworkAsset(id)) return std::string(*asset);
  if (auto asset = relicSlotFallbackAsset(slot)) return std::string(*asset);
  return std::nullopt;
}

}  // namespace tarnwick
