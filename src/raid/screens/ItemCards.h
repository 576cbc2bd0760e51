// What an item looks like on every raid screen, as plain values: the quality,
// category and slot tables, tier numerals and colours, the tier line, the
// quality badge, the inventory card's face and the loot icon's tile layout.
// The widgets (raid/views/ItemCardViews.h) only draw these.
//
//   tierLine(item);                                        // "Tier II · Fine"
//   auto face = InventoryItemCard::face(slot, &item, hero, false, std::nullopt);
//   face.accessibilityLabel;    // "Weapon: Gutter Dagger, Rare, Fine, Power. +4 damage per hit"
//   auto tile = LootItemIcon::layout(item.quality, 30, false);   // 1-pt outline, badge shown
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "heroes/ItemCategory.h"
#include "raid/catalogue/RelicItem.h"

namespace tarnwick {
struct RoguelikeHero;
}

namespace tarnwick::screens {

using layers::Color;

// ---- qualities

// The display colour of a quality; the masterwork outline uses masterwork's.
const Color& qualityColor(ItemQuality quality);

// The quality mark of an item, full (stars and the name in capitals; crude
// has no mark) or compact (the mark alone: stars, or "▼" for crude).
// Standard quality has no badge at all.
namespace ItemQualityBadge {
struct Content {
  std::string mark;  // empty: no mark
  double markSize = 0;
  std::string name;  // empty: no name (the compact form)
  Color color;
  std::string tooltip;             // "Fine drop: ×1.1 of its tier's bonuses"
  std::string accessibilityLabel;  // "Fine"
};
// None for standard quality.
std::optional<Content> content(ItemQuality quality, bool compact);
inline constexpr double kNameSize = 8;
inline constexpr double kSpacing = 2;
}  // namespace ItemQualityBadge

// ---- categories

struct CategoryRow {
  ItemCategory category;
  std::string_view label;   // "Typing style"
  std::string_view symbol;  // "keyboard"
  std::string_view hint;    // the tooltip
};
const CategoryRow& categoryRow(ItemCategory category);
// The category of the item's first base effect; power without effects.
ItemCategory itemCategory(const RelicItem& item);

// ---- slots

// "Weapon", "Armor", the hero's gear name, "Trinket", "Relic".
std::string slotName(ItemSlot slot, const RoguelikeHero& hero);
// The symbol an empty slot shows: "hammer", "tshirt", "shippingbox", "seal", "sparkles".
std::string_view slotPlaceholderSymbol(ItemSlot slot);

// ---- tiers

// I to VII; the tier is clamped to 1 ... 7 first.
std::string_view tierNumeral(int tier);
// "Common" (tier 1 or lower), "Rare" (2), "Legendary" (3 and above).
std::string_view rarityWord(int tier);
// White at 0.72 (tier 1 or lower), blue (2), violet (3 and above).
const Color& tierColor(int tier);
// "Tier " and the numeral, then " · " and the quality name unless standard.
std::string tierLine(const RelicItem& item);

// ---- the inventory card

namespace InventoryItemCard {
inline constexpr int kPipCount = 3;
inline constexpr double kTileSide = 52;
inline constexpr double kArtInset = 4;
inline constexpr double kMasterworkInset = 3;
inline constexpr int kThumbnailPixels = 88;

struct Face {
  bool empty = true;
  Color accent;
  std::string slotCaption;                 // "WEAPON", "GRIMOIRE"
  std::optional<std::string> tierCaption;  // "TIER II · RARE", "RELIC"; none when empty
  std::string symbol;                      // shown while no artwork is at hand
  ItemQuality quality = ItemQuality::standard;  // standard for an empty slot
  std::string name;
  ItemCategory category = ItemCategory::power;
  int filledPips = 0;
  std::vector<std::string> effectLines;
  std::optional<std::string> familyCaption;  // relic-slot cards only
  std::optional<std::string> mark;           // relic-slot cards only
  std::string tooltip;
  std::string accessibilityLabel;
};

// The card of `slot` holding `item` (null: empty) for `hero`. The slot, not
// the item, decides the caption, placeholder and relic treatment.
Face face(ItemSlot slot, const RelicItem* item, const RoguelikeHero& hero, bool selected,
          const std::optional<std::string>& mark);
}  // namespace InventoryItemCard

// ---- the loot icon

namespace LootItemIcon {
inline constexpr int kThumbnailPixels = 88;

struct Layout {
  double outlineWidth = 2;       // 2 above 30 points, else 1
  double outlineOpacity = 0.7;   // 0.35 for a silhouette
  std::optional<double> masterworkInset;  // masterwork and not a silhouette only
  bool showsBadge = false;       // not a silhouette, at least 30 points, not standard
  double badgeInset = 2;         // 4 above 60 points, else 2
  double imagePadding = 0;       // size ÷ 11
  double symbolSize = 0;         // size × 0.40, or × 0.32 for the question mark
};
Layout layout(ItemQuality quality, double size, bool silhouette);
inline constexpr double kSilhouetteImageOpacity = 0.22;
inline constexpr double kSilhouetteSymbolOpacity = 0.30;
}  // namespace LootItemIcon

}  // namespace tarnwick::screens
