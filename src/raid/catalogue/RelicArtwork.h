// Which artwork picture shows a relic item: a table from item id to asset
// name (several items share one picture), and a picture per slot for the
// trinkets and relics the table does not list.
//
//   RelicItem item = *RelicCatalog::item("ember-knife");
//   item.artworkName();                        // "item_whetstone_blade"
//   relicArtworkAsset("crown-of-thorns");      // "item_crown_of_thorns_thorns"
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "raid/catalogue/RelicItem.h"

namespace tarnwick {

struct RelicArtworkRow {
  std::string_view id;
  std::string_view asset;
};

inline constexpr std::size_t kRelicArtworkRowCount = 478;

// Every row of the table, in table order; item ids are unique.
const std::array<RelicArtworkRow, kRelicArtworkRowCount>& relicArtworkRows();

// The asset of an item id in the table; nothing when the table lacks it.
std::optional<std::string_view> relicArtworkAsset(std::string_view itemID);

// The picture of a slot for items the table lacks: "equipment_charm" for a
// trinket, "equipment_ring" for a relic; nothing for weapons, armor and gear.
std::optional<std::string_view> relicSlotFallbackAsset(ItemSlot slot);

}  // namespace tarnwick
