// The item model of raid mode: the slots items are worn in, their qualities,
// the item record and the realm families items belong to.
//
// Runs and the legacy store items by id only, with the quality and relic rank
// beside the id; an item record itself is never saved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ItemEffect.h"
#include "support/Json.h"

namespace tarnwick {

// ------------------------------------------------------------------ slots

enum class ItemSlot { weapon, armor, gear, trinket, relic };

inline constexpr std::array<ItemSlot, 5> allItemSlots{ItemSlot::weapon, ItemSlot::armor, ItemSlot::gear,
                                                      ItemSlot::trinket, ItemSlot::relic};

// The stored name of a slot: its case name, except "ring" for the relic slot
// (the name it had when relics were rings; saves still carry it).
constexpr std::string_view rawValue(ItemSlot slot) {
  switch (slot) {
    case ItemSlot::weapon: return "weapon";
    case ItemSlot::armor: return "armor";
    case ItemSlot::gear: return "gear";
    case ItemSlot::trinket: return "trinket";
    case ItemSlot::relic: return "ring";
  }
  return "weapon";
}

// The slot stored under this name; "relic" is not one.
std::optional<ItemSlot> itemSlotFromRawValue(std::string_view raw);

// JSON codes a slot as its stored name.
std::span<const EnumName<ItemSlot>> jsonEnumNames(ItemSlot);

// -------------------------------------------------------------- qualities

// Ordered from crude (lowest) to masterwork; stored as its integer.
enum class ItemQuality { crude = 0, standard = 1, fine = 2, superior = 3, masterwork = 4 };

inline constexpr std::array<ItemQuality, 5> allItemQualities{
    ItemQuality::crude, ItemQuality::standard, ItemQuality::fine, ItemQuality::superior, ItemQuality::masterwork};

constexpr int rawValue(ItemQuality quality) { return static_cast<int>(quality); }
// The quality stored as this integer; none outside 0 ... 4.
std::optional<ItemQuality> itemQualityFromRawValue(int64_t raw);
// "Crude", "Standard", "Fine", "Superior", "Masterwork".
std::string_view displayName(ItemQuality quality);
// The factor on an item's effects: 0.85, 1.0, 1.1, 1.2, 1.3.
double effectFactor(ItemQuality quality);

template <>
struct JsonCoding<ItemQuality> {
  static void encode(Json& out, ItemQuality value) { out = rawValue(value); }
  static bool decode(const Json& in, ItemQuality& out, JsonDecoder& d) {
    int64_t raw = 0;
    if (!detail::decodeInteger(in, raw, d)) return false;
    auto quality = itemQualityFromRawValue(raw);
    if (!quality) return d.fail("unknown item quality " + std::to_string(raw));
    out = *quality;
    return true;
  }
};

// ---------------------------------------------------------- hero binding

// Whether an effect of this kind is open to the hero. Effects outside the
// class mechanics are open to everyone; a class-mechanic effect only to the
// heroes whose class uses it (`burstPower` to the knight, monk, wizard,
// evoker, barbarian, engineer and bard; every other one to a single class).
bool effectServesHero(ItemEffect::Kind kind, std::string_view heroID);

// ------------------------------------------------------------------ items

struct ItemFamily;

// One catalogue entry: a weapon, armor piece, gear item, trinket or relic.
// Identified by `id`. Catalogue entries are constants; a copy may carry
// another name, hero, family, quality or rank (loot rolls a quality, the
// ledger gives relics a rank). There is deliberately no equality: compare ids,
// or kinds with `matches`.
struct RelicItem {
  std::string id;     // stable lower-case key, words joined by hyphens
  std::string name;   // display name; `atRank` appends the rank
  std::string story;  // one sentence of flavour
  std::string icon;   // a system symbol name
  ItemSlot slot = ItemSlot::weapon;
  int tier = 1;                         // 1 ... 3; clamped when effects are computed
  std::vector<ItemEffect> baseEffects;  // before scaling, in a fixed order
  std::optional<std::string> heroID;    // the only hero who may use it; none: anyone
  std::optional<std::string> familyID;  // the realm family it belongs to
  ItemQuality quality = ItemQuality::standard;
  int rank = 0;  // relic rank: 0 in the catalogue, 1 ... 5 once applied

  // Whether the hero may use the item: the hero restriction, when set, names
  // this hero, and every class-mechanic effect serves this hero.
  bool suitsHero(std::string_view heroID) const;

  // The effects in force at the item's tier, quality and rank, one per base
  // effect in the same order.
  std::vector<ItemEffect> effects() const;

  // Whether the two are the same kind of item: equal slots, equal hero
  // restrictions and equal base effect lists (in order). Ids, names, tiers,
  // families, qualities and ranks are not compared.
  bool matches(const RelicItem& other) const;

  // A relic at rank min(rank, 5), named "<name> +<rank>"; every other item,
  // and any item for a rank of 0 or below, unchanged.
  RelicItem atRank(int rank) const;

  // The family named by `familyID` in the catalogue; null when there is none.
  const ItemFamily* family() const;

  // The artwork picture that shows the item: its row of the relic artwork
  // table, else its slot's picture (trinkets and relics only); nothing for a
  // weapon, armor or gear item the table lacks (RelicArtwork.h).
  std::optional<std::string> artworkName() const;
};

// A named set of items tied to one realm. Identified by `id`.
struct ItemFamily {
  std::string id;
  std::string name;
  std::string realmID;
  std::string motto;

  // The catalogue's items of this family, in catalogue order; empty for a
  // family the catalogue does not hold.
  const std::vector<RelicItem>& items() const;
  // The first of `items` in the relic slot; null when there is none.
  const RelicItem* relic() const;
};

}  // namespace tarnwick

// Hashing a slot hashes its stored name.
template <>
struct std::hash<tarnwick::ItemSlot> {
  std::size_t operator()(tarnwick::ItemSlot slot) const noexcept {
    return std::hash<std::string_view>{}(tarnwick::rawValue(slot));
  }
};
