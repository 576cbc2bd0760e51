#include "raid/screens/ItemCards.h"

#include <algorithm>
#include <array>

#include "heroes/RoguelikeHero.h"
#include "heroes/RunTexts.h"
#include "raid/screens/RaidPalette.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

constexpr Color rgb(double r, double g, double b) { return {r, g, b, 1}; }

// One row per quality, in the order of its raw value. The number of stars is
// the raw value minus one; crude's "▼" appears in the compact form only.
struct QualityRow {
  ItemQuality quality;
  std::string_view mark;
  Color color;
};
//                quality                  mark            colour
constexpr std::array<QualityRow, 5> kQualities{{
    {ItemQuality::crude, "\u25BC", rgb(0.78, 0.50, 0.36)},
    {ItemQuality::standard, "", rgb(0.56, 0.58, 0.64)},
    {ItemQuality::fine, "\u2605", rgb(0.48, 0.78, 0.48)},
    {ItemQuality::superior, "\u2605\u2605", rgb(0.42, 0.90, 0.52)},
    {ItemQuality::masterwork, "\u2605\u2605\u2605", rgb(0.62, 1.00, 0.68)},
}};

const QualityRow& qualityRow(ItemQuality quality) { return kQualities[static_cast<std::size_t>(rawValue(quality))]; }

//  category                  label          symbol        hint
constexpr std::array<CategoryRow, 8> kCategories{{
    {ItemCategory::power, "Power", "flame.fill", "Hits harder, always or against the right enemy."},
    {ItemCategory::crit, "Crit", "sparkle", "More and bigger critical hits."},
    {ItemCategory::typing, "Typing style", "keyboard", "Hits harder on certain keys."},
    {ItemCategory::tempo, "Tempo", "metronome", "Hits harder for how and when you type."},
    {ItemCategory::vitality, "Vitality", "heart.fill", "More health and healing."},
    {ItemCategory::guarding, "Guard", "shield.fill", "Softer or slower enemy blows."},
    {ItemCategory::journey, "Journey", "map.fill", "More experience and richer chests."},
    {ItemCategory::mechanic, "Class skill", "star.fill", "Sharpens your hero's own skill."},
}};

std::string lowercasedAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

// ---- qualities

const Color& qualityColor(ItemQuality quality) { return qualityRow(quality).color; }

std::optional<ItemQualityBadge::Content> ItemQualityBadge::content(ItemQuality quality, bool compact) {
  if (quality == ItemQuality::standard) return std::nullopt;
  const QualityRow& row = qualityRow(quality);
  const std::string title(displayName(quality));
  Content c;
  c.color = row.color;
  const bool crude = quality == ItemQuality::crude;
  if (compact || !crude) {
    c.mark = std::string(row.mark);
    c.markSize = crude ? 6 : (compact ? 7 : 8);
  }
  if (!compact) c.name = uppercased(title);
  c.tooltip = title + " drop: \u00D7" + formatDecimal(effectFactor(quality), 2, currentNumberMarks()) +
              " of its tier's bonuses";
  c.accessibilityLabel = title;
  return c;
}

// ---- categories

const CategoryRow& categoryRow(ItemCategory category) { return kCategories[static_cast<std::size_t>(category)]; }

ItemCategory itemCategory(const RelicItem& item) {
  return item.baseEffects.empty() ? ItemCategory::power : item.baseEffects.front().category();
}

// ---- slots

std::string slotName(ItemSlot slot, const RoguelikeHero& hero) {
  switch (slot) {
    case ItemSlot::weapon: return "Weapon";
    case ItemSlot::armor: return "Armor";
    case ItemSlot::gear: return hero.gearName;
    case ItemSlot::trinket: return "Trinket";
    case ItemSlot::relic: return "Relic";
  }
  return "Weapon";
}

std::string_view slotPlaceholderSymbol(ItemSlot slot) {
  switch (slot) {
    case ItemSlot::weapon: return "hammer";
    case ItemSlot::armor: return "tshirt";
    case ItemSlot::gear: return "shippingbox";
    case ItemSlot::trinket: return "seal";
    case ItemSlot::relic: return "sparkles";
  }
  return "hammer";
}

// ---- tiers

std::string_view tierNumeral(int tier) { return romanNumeral(tier); }

std::string_view rarityWord(int tier) {
  if (tier <= 1) return "Common";
  if (tier == 2) return "Rare";
  return "Legendary";
}

const Color& tierColor(int tier) {
  static const Color common = Color::grey(0.72, 1);
  static const Color rare = rgb(0.33, 0.62, 1.0);
  static const Color legendary = rgb(0.74, 0.46, 1.0);
  if (tier <= 1) return common;
  if (tier == 2) return rare;
  return legendary;
}

std::string tierLine(const RelicItem& item) {
  std::string line = "Tier " + std::string(tierNumeral(item.tier));
  if (item.quality != ItemQuality::standard) line += " \u00B7 " + std::string(displayName(item.quality));
  return line;
}

// ---- the inventory card

InventoryItemCard::Face InventoryItemCard::face(ItemSlot slot, const RelicItem* item, const RoguelikeHero& hero,
                                                bool /*selected*/, const std::optional<std::string>& mark) {
  Face f;
  const std::string name = slotName(slot, hero);
  const bool relicSlot = slot == ItemSlot::relic;
  f.slotCaption = uppercased(name);
  if (!item) {
    f.accent = paletteMuted();
    f.symbol = std::string(slotPlaceholderSymbol(slot));
    f.tooltip = "Empty " + lowercasedAscii(name) + " slot";
    f.accessibilityLabel = name + ": empty";
    return f;
  }
  f.empty = false;
  f.accent = relicSlot ? relicColor() : tierColor(item->tier);
  f.tierCaption = relicSlot ? std::string("RELIC")
                            : "TIER " + std::string(tierNumeral(item->tier)) + " \u00B7 " +
                                  uppercased(rarityWord(item->tier));
  f.symbol = item->icon;
  f.quality = item->quality;
  f.name = item->name;
  f.category = itemCategory(*item);
  f.filledPips = std::clamp(item->tier, 0, kPipCount);
  const std::vector<ItemEffect> effects = item->effects();
  for (const ItemEffect& effect : effects) f.effectLines.push_back(effect.summary());
  if (relicSlot) {
    if (const ItemFamily* family = item->family()) f.familyCaption = uppercased(family->name);
    f.mark = mark;
  }
  f.tooltip = item->story;

  std::string kind;
  if (relicSlot) {
    kind = "Relic";
  } else {
    kind = std::string(rarityWord(item->tier));
    if (item->quality != ItemQuality::standard) kind += ", " + std::string(displayName(item->quality));
  }
  f.accessibilityLabel = name + ": " + item->name + ", " + kind + ", " + std::string(categoryRow(f.category).label) +
                         ". " + ItemEffect::listSummary(effects);
  if (mark) f.accessibilityLabel += ". " + *mark;
  return f;
}

// ---- the loot icon

LootItemIcon::Layout LootItemIcon::layout(ItemQuality quality, double size, bool silhouette) {
  Layout l;
  l.outlineWidth = size > 30 ? 2 : 1;
  l.outlineOpacity = silhouette ? 0.35 : 0.7;
  // A silhouette counts as standard: no masterwork outline, no badge.
  const ItemQuality shown = silhouette ? ItemQuality::standard : quality;
  if (shown == ItemQuality::masterwork) l.masterworkInset = size > 60 ? 5 : 3;
  l.showsBadge = !silhouette && size >= 30 && quality != ItemQuality::standard;
  l.badgeInset = size > 60 ? 4 : 2;
  l.imagePadding = size / 11;
  l.symbolSize = size * (silhouette ? 0.32 : 0.40);
  return l;
}

}  // namespace tarnwick::screens
