#include <gtest/gtest.h>

#include <set>
#include <string>

#include "raid/catalogue/RelicArtwork.h"
#include "raid/catalogue/RelicCatalogue.h"

namespace tarnwick {
namespace {

TEST(RelicArtworkTest, TableCountsAndEveryIdIsACatalogueItem) {
  std::set<std::string_view> ids, assets;
  int itemRows = 0, equipmentRows = 0;
  for (const RelicArtworkRow& row : relicArtworkRows()) {
    EXPECT_TRUE(ids.insert(row.id).second) << "repeated id " << row.id;
    assets.insert(row.asset);
    itemRows += row.asset.starts_with("item_");
    equipmentRows += row.asset.starts_with("equipment_");
    EXPECT_TRUE(RelicCatalog::itemsByID().contains(std::string(row.id))) << row.id;
  }
  EXPECT_EQ(ids.size(), 478u);
  EXPECT_EQ(assets.size(), 387u);
  EXPECT_EQ(itemRows, 401);
  EXPECT_EQ(equipmentRows, 77);
}

TEST(RelicArtworkTest, ArtworkNameOfListedItems) {
  const struct {
    const char* id;
    const char* asset;
  } cases[] = {
      {"penitents-eraser", "item_penitents_eraser_arcane"},  // the one arcane overlay
      {"ember-knife", "item_whetstone_blade"},               // shares another item's picture
      {"crown-of-thorns", "item_crown_of_thorns_thorns"},
      {"glassward-vest", "item_glassward_vest_ward"},
      {"whetstone-blade", "item_whetstone_blade"},  // same-name row
      {"ring-of-the-asp", "item_asp_tipped_staff"},
      {"krakenscale", "equipment_armor"},
      {"butlers-bell", "equipment_bell"},
  };
  for (const auto& c : cases) {
    const auto item = RelicCatalog::itemsByID().find(c.id);
    ASSERT_NE(item, RelicCatalog::itemsByID().end()) << c.id;
    EXPECT_EQ(item->second.artworkName(), std::optional<std::string>(c.asset)) << c.id;
  }
}

TEST(RelicArtworkTest, UnlistedItemsFallBackBySlot) {
  RelicItem item;
  item.id = "no-such-item";
  const struct {
    ItemSlot slot;
    std::optional<std::string> asset;
  } cases[] = {
      {ItemSlot::trinket, "equipment_charm"}, {ItemSlot::relic, "equipment_ring"},
      {ItemSlot::weapon, std::nullopt},       {ItemSlot::armor, std::nullopt},
      {ItemSlot::gear, std::nullopt},
  };
  for (const auto& c : cases) {
    item.slot = c.slot;
    EXPECT_EQ(item.artworkName(), c.asset) << rawValue(c.slot);
  }
  // A listed id keeps its row whatever slot a copy claims.
  item.id = "ember-knife";
  item.slot = ItemSlot::trinket;
  EXPECT_EQ(item.artworkName(), std::optional<std::string>("item_whetstone_blade"));
}

}  // namespace
}  // namespace tarnwick
