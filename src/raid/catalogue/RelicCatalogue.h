// The relic catalogue: every item a raid run can offer, equip or keep, with
// the realm families, the table of retired ids and the two queries behind a
// loot offer.
//
// Everything here is built once, on first read (safely, also when first reads
// race), and is read-only afterwards. The order of every list is content:
// drops pick from filtered lists by position.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ItemEffect.h"
#include "heroes/KeyCondition.h"
#include "raid/catalogue/RelicItem.h"
#include "support/Result.h"

namespace tarnwick {

struct RelicCatalog {
  RelicCatalog() = delete;

  template <class Value>
  using ByID = std::map<std::string, Value, std::less<>>;

  // ---- realm-family building

  // The kind of one line of a realm family; used only while building.
  enum class LineKind { trinket, ring, relic };

  // One realm-family item before it is built.
  struct Line {
    LineKind kind = LineKind::trinket;
    std::string id;
    std::string name;
    std::string icon;
    std::string story;
  };

  // One built realm family: the family and its items in line order.
  struct FamilyDraft {
    ItemFamily family;
    std::vector<RelicItem> items;
  };

  // Builds a family from its lines. The single relic line becomes a tier-3
  // relic with `relicEffects`; every other line becomes a trinket-slot item
  // (ring lines too) with `trinketEffects` or `ringEffects`, at tier
  // p * 3 / n + 1 for its position p among the n non-relic lines. Fails, with
  // a description, unless there is exactly one relic line.
  static Result<FamilyDraft, std::string> makeFamily(std::string id, std::string name, std::string realmID,
                                                      std::string motto, std::vector<ItemEffect> trinketEffects,
                                                      std::vector<ItemEffect> ringEffects,
                                                      std::vector<ItemEffect> relicEffects, std::vector<Line> lines);

  // ---- the content lists, in content order

  static const std::vector<RelicItem>& weapons();  // 79
  static const std::vector<RelicItem>& armor();    // 74
  // Thirteen gear items per class, each bound to its class.
  static const std::vector<RelicItem>& knightGear();
  static const std::vector<RelicItem>& rogueGear();
  static const std::vector<RelicItem>& wizardGear();
  static const std::vector<RelicItem>& evokerGear();
  static const std::vector<RelicItem>& barbarianGear();
  static const std::vector<RelicItem>& archerGear();
  static const std::vector<RelicItem>& lightbringerGear();
  static const std::vector<RelicItem>& monkGear();
  static const std::vector<RelicItem>& engineerGear();
  static const std::vector<RelicItem>& bardGear();
  // The ten class lists joined: knight, rogue, wizard, evoker, barbarian,
  // archer, lightbringer, monk, engineer, bard (130).
  static const std::vector<RelicItem>& classGear();
  static const std::vector<RelicItem>& trinkets();          // 28
  static const std::vector<RelicItem>& familylessRelics();  // 4
  // The twenty realm families, in realm order.
  static const std::vector<FamilyDraft>& realmFamilies();
  // The items of every realm family, family after family, in line order (163).
  static const std::vector<RelicItem>& familyItems();
  // The family of each realm family, in family order (20).
  static const std::vector<ItemFamily>& families();
  static const ByID<ItemFamily>& familiesByID();

  // The whole catalogue (478): weapons, armor, class gear, family items,
  // trinkets, familyless relics.
  static const std::vector<RelicItem>& allItems();
  static const ByID<RelicItem>& itemsByID();

  // Retired item id to the id that replaces it (37). One lookup gives the
  // final id: no replacement is itself retired.
  static const ByID<std::string>& renamedIDs();

  // Broken invariants of the built-in content, found when it is first built:
  // repeated item or family ids, families without exactly one relic line,
  // retired ids that are still catalogue ids or whose replacement is not one
  // or is itself retired. Empty for sound content.
  static const std::vector<std::string>& contentDefects();

  // ---- key conditions shared by several items

  // Delete, forward delete, or Ctrl+Z (undo).
  static const KeyCondition& correctionKeys();
  // Arrows, Tab, Return, Home, End, Page Up and Page Down.
  static const KeyCondition& navigationKeys();
  // Function keys, digits, or Delete.
  static const KeyCondition& upperRowKeys();
  // Tab, Return, Delete, function keys, or Ctrl+W (close).
  static const KeyCondition& escapeKeys();
  // Tab, Return, Delete, or any key with Control held.
  static const KeyCondition& controlKeys();
  // Any key with a modifier held, or Return.
  static const KeyCondition& commandKeys();
  // Ctrl+C, Ctrl+X or Ctrl+V.
  static const KeyCondition& clipboardChords();

  // ---- loot queries

  // The ids of catalogue items of the same kind as one of the given non-relic
  // items (`RelicItem::matches`) at no higher tier, the given ids themselves
  // left out; in catalogue order, each once.
  static std::vector<std::string> equivalentIDs(std::span<const RelicItem> given);
  static std::vector<std::string> equivalentIDsIn(std::span<const RelicItem> catalogue,
                                                  std::span<const RelicItem> given);

  // The items of the slot that suit the hero and are not excluded, at the
  // highest tier from min(max(tier, 1), 3) down to 1 that has any. Within that
  // tier the avoided items are left out unless nothing else is left. In
  // catalogue order; empty when no tier has a candidate.
  static std::vector<RelicItem> lootCandidates(ItemSlot slot, int tier, std::string_view heroID,
                                               std::span<const std::string> excluded,
                                               std::span<const std::string> avoided);
  static std::vector<RelicItem> lootCandidatesIn(std::span<const RelicItem> catalogue, ItemSlot slot, int tier,
                                                 std::string_view heroID, std::span<const std::string> excluded,
                                                 std::span<const std::string> avoided);

  // ---- lookups of the run engine

  // The catalogue item with the id at its relic rank (`RelicItem::atRank`):
  // the rank is the map's entry for the id, 0 without a map or an entry.
  // None for an id the catalogue does not hold.
  static std::optional<RelicItem> item(std::string_view id,
                                       const std::optional<std::map<std::string, int>>& ranks = std::nullopt);
  // The realm's family: the first family, in catalogue order, of that realm.
  static std::optional<ItemFamily> realmFamily(std::string_view realmID);
  // The id itself when it names a catalogue item in the relic slot, else none.
  static std::optional<std::string> relicID(std::string_view id);
};

}  // namespace tarnwick
