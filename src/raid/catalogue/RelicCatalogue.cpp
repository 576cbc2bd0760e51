#include "raid/catalogue/RelicCatalogue.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

#include "raid/catalogue/data/RelicCatalogueData.h"

namespace tarnwick {

namespace {

using K = KeyCondition;

bool contains(std::span<const std::string> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<RelicItem> joined(std::initializer_list<const std::vector<RelicItem>*> lists) {
  std::vector<RelicItem> out;
  std::size_t total = 0;
  for (const auto* list : lists) total += list->size();
  out.reserve(total);
  for (const auto* list : lists) out.insert(out.end(), list->begin(), list->end());
  return out;
}

// The realm families with the defects met while building them.
struct FamilyBuild {
  std::vector<RelicCatalog::FamilyDraft> drafts;
  std::vector<std::string> defects;
};

const FamilyBuild& familyBuild() {
  static const FamilyBuild build = [] {
    FamilyBuild out;
    for (auto& source : relic_data::realmFamilySources()) {
      auto draft = RelicCatalog::makeFamily(std::move(source.id), std::move(source.name), std::move(source.realmID),
                                            std::move(source.motto), std::move(source.trinketEffects),
                                            std::move(source.ringEffects), std::move(source.relicEffects),
                                            std::move(source.lines));
      if (draft) {
        out.drafts.push_back(std::move(*draft));
      } else {
        out.defects.push_back(draft.error());
      }
    }
    return out;
  }();
  return build;
}

// The catalogue's family items grouped by family id, in list order.
const RelicCatalog::ByID<std::vector<RelicItem>>& itemsByFamily() {
  static const auto index = [] {
    RelicCatalog::ByID<std::vector<RelicItem>> out;
    for (const auto& item : RelicCatalog::familyItems())
      if (item.familyID) out[*item.familyID].push_back(item);
    return out;
  }();
  return index;
}

}  // namespace

// ------------------------------------------------------------ building

Result<RelicCatalog::FamilyDraft, std::string> RelicCatalog::makeFamily(
    std::string id, std::string name, std::string realmID, std::string motto,
    std::vector<ItemEffect> trinketEffects, std::vector<ItemEffect> ringEffects,
    std::vector<ItemEffect> relicEffects, std::vector<Line> lines) {
  const auto relicLines = std::count_if(lines.begin(), lines.end(),
                                        [](const Line& line) { return line.kind == LineKind::relic; });
  if (relicLines != 1)
    return fail("family \"" + id + "\" has " + std::to_string(relicLines) + " relic lines instead of one");
  const int n = static_cast<int>(lines.size()) - 1;

  FamilyDraft out;
  out.items.reserve(lines.size());
  int p = 0;
  for (auto& line : lines) {
    RelicItem item;
    item.id = std::move(line.id);
    item.name = std::move(line.name);
    item.icon = std::move(line.icon);
    item.story = std::move(line.story);
    switch (line.kind) {
      case LineKind::relic:
        item.slot = ItemSlot::relic;
        item.tier = 3;
        item.baseEffects = relicEffects;
        break;
      case LineKind::trinket:
      case LineKind::ring:
        item.slot = ItemSlot::trinket;
        item.tier = p * 3 / n + 1;
        item.baseEffects = line.kind == LineKind::ring ? ringEffects : trinketEffects;
        ++p;
        break;
    }
    item.familyID = id;
    out.items.push_back(std::move(item));
  }
  out.family = ItemFamily{std::move(id), std::move(name), std::move(realmID), std::move(motto)};
  return out;
}

// ------------------------------------------------------------ the lists

#define TARNWICK_RELIC_LIST(fn)                                  \
  const std::vector<RelicItem>& RelicCatalog::fn() {             \
    static const std::vector<RelicItem> list = relic_data::fn(); \
    return list;                                                 \
  }

TARNWICK_RELIC_LIST(weapons)
TARNWICK_RELIC_LIST(armor)
TARNWICK_RELIC_LIST(knightGear)
TARNWICK_RELIC_LIST(rogueGear)
TARNWICK_RELIC_LIST(wizardGear)
TARNWICK_RELIC_LIST(evokerGear)
TARNWICK_RELIC_LIST(barbarianGear)
TARNWICK_RELIC_LIST(archerGear)
TARNWICK_RELIC_LIST(lightbringerGear)
TARNWICK_RELIC_LIST(monkGear)
TARNWICK_RELIC_LIST(engineerGear)
TARNWICK_RELIC_LIST(bardGear)
TARNWICK_RELIC_LIST(trinkets)
TARNWICK_RELIC_LIST(familylessRelics)

#undef TARNWICK_RELIC_LIST

const std::vector<RelicItem>& RelicCatalog::classGear() {
  static const auto list = joined({&knightGear(), &rogueGear(), &wizardGear(), &evokerGear(), &barbarianGear(),
                                   &archerGear(), &lightbringerGear(), &monkGear(), &engineerGear(), &bardGear()});
  return list;
}

const std::vector<RelicCatalog::FamilyDraft>& RelicCatalog::realmFamilies() { return familyBuild().drafts; }

const std::vector<RelicItem>& RelicCatalog::familyItems() {
  static const auto list = [] {
    std::vector<RelicItem> out;
    for (const auto& draft : realmFamilies()) out.insert(out.end(), draft.items.begin(), draft.items.end());
    return out;
  }();
  return list;
}

const std::vector<ItemFamily>& RelicCatalog::families() {
  static const auto list = [] {
    std::vector<ItemFamily> out;
    out.reserve(realmFamilies().size());
    for (const auto& draft : realmFamilies()) out.push_back(draft.family);
    return out;
  }();
  return list;
}

const RelicCatalog::ByID<ItemFamily>& RelicCatalog::familiesByID() {
  static const auto index = [] {
    ByID<ItemFamily> out;
    for (const auto& family : families()) out.emplace(family.id, family);
    return out;
  }();
  return index;
}

const std::vector<RelicItem>& RelicCatalog::allItems() {
  static const auto list =
      joined({&weapons(), &armor(), &classGear(), &familyItems(), &trinkets(), &familylessRelics()});
  return list;
}

const RelicCatalog::ByID<RelicItem>& RelicCatalog::itemsByID() {
  static const auto index = [] {
    ByID<RelicItem> out;
    for (const auto& item : allItems()) out.emplace(item.id, item);
    return out;
  }();
  return index;
}

const RelicCatalog::ByID<std::string>& RelicCatalog::renamedIDs() {
  static const auto table = [] {
    ByID<std::string> out;
    for (auto& [retired, current] : relic_data::renamedIDs()) out.emplace(std::move(retired), std::move(current));
    return out;
  }();
  return table;
}

const std::vector<std::string>& RelicCatalog::contentDefects() {
  static const auto defects = [] {
    std::vector<std::string> out = familyBuild().defects;
    std::set<std::string_view> seen;
    for (const auto& item : allItems())
      if (!seen.insert(item.id).second) out.push_back("item id \"" + item.id + "\" is repeated");
    std::set<std::string_view> familyIDs;
    for (const auto& family : families())
      if (!familyIDs.insert(family.id).second) out.push_back("family id \"" + family.id + "\" is repeated");
    const auto& byID = itemsByID();
    const auto& renamed = renamedIDs();
    for (const auto& [retired, current] : renamed) {
      if (byID.contains(retired)) out.push_back("retired id \"" + retired + "\" is still a catalogue id");
      if (!byID.contains(current)) out.push_back("replacement id \"" + current + "\" is not a catalogue id");
      if (renamed.contains(current)) out.push_back("replacement id \"" + current + "\" is itself retired");
    }
    return out;
  }();
  return defects;
}

// ------------------------------------------------------- family lookups

const ItemFamily* RelicItem::family() const {
  if (!familyID) return nullptr;
  const auto& byID = RelicCatalog::familiesByID();
  auto it = byID.find(*familyID);
  return it == byID.end() ? nullptr : &it->second;
}

const std::vector<RelicItem>& ItemFamily::items() const {
  static const std::vector<RelicItem> none;
  const auto& index = itemsByFamily();
  auto it = index.find(id);
  return it == index.end() ? none : it->second;
}

const RelicItem* ItemFamily::relic() const {
  for (const auto& item : items())
    if (item.slot == ItemSlot::relic) return &item;
  return nullptr;
}

// ------------------------------------------------------ key conditions

#define TARNWICK_NAMED_CONDITION(fn, ...)         \
  const KeyCondition& RelicCatalog::fn() {        \
    static const KeyCondition condition = __VA_ARGS__; \
    return condition;                             \
  }

TARNWICK_NAMED_CONDITION(correctionKeys,
                         K::anyOf({K::keys({"Delete", "Del \u2192"}), K::chord({KeyModifier::control}, "Z")}))
TARNWICK_NAMED_CONDITION(navigationKeys,
                         K::anyOf({K::arrows(),
                                   K::keys({"Tab", "Return", "Home", "End", "Page \u2191", "Page \u2193"})}))
TARNWICK_NAMED_CONDITION(upperRowKeys, K::anyOf({K::functionKeys(), K::digits(), K::keys({"Delete"})}))
TARNWICK_NAMED_CONDITION(escapeKeys, K::anyOf({K::keys({"Tab", "Return", "Delete"}), K::functionKeys(),
                                               K::chord({KeyModifier::control}, "W")}))
TARNWICK_NAMED_CONDITION(controlKeys,
                         K::anyOf({K::keys({"Tab", "Return", "Delete"}), K::holding(KeyModifier::control)}))
TARNWICK_NAMED_CONDITION(commandKeys, K::anyOf({K::modified(), K::keys({"Return"})}))
TARNWICK_NAMED_CONDITION(clipboardChords,
                         K::anyOf({K::chord({KeyModifier::control}, "C"), K::chord({KeyModifier::control}, "X"),
                                   K::chord({KeyModifier::control}, "V")}))

#undef TARNWICK_NAMED_CONDITION

// --------------------------------------------------------- loot queries

std::vector<std::string> RelicCatalog::equivalentIDs(std::span<const RelicItem> given) {
  return equivalentIDsIn(allItems(), given);
}

std::vector<std::string> RelicCatalog::equivalentIDsIn(std::span<const RelicItem> catalogue,
                                                       std::span<const RelicItem> given) {
  std::vector<std::string> out;
  for (const auto& candidate : catalogue) {
    const bool taken = std::any_of(given.begin(), given.end(), [&](const RelicItem& g) {
      return g.slot != ItemSlot::relic && candidate.id != g.id && candidate.tier <= g.tier && candidate.matches(g);
    });
    if (taken && std::find(out.begin(), out.end(), candidate.id) == out.end()) out.push_back(candidate.id);
  }
  return out;
}

std::vector<RelicItem> RelicCatalog::lootCandidates(ItemSlot slot, int tier, std::string_view heroID,
                                                    std::span<const std::string> excluded,
                                                    std::span<const std::string> avoided) {
  return lootCandidatesIn(allItems(), slot, tier, heroID, excluded, avoided);
}

std::vector<RelicItem> RelicCatalog::lootCandidatesIn(std::span<const RelicItem> catalogue, ItemSlot slot, int tier,
                                                      std::string_view heroID,
                                                      std::span<const std::string> excluded,
                                                      std::span<const std::string> avoided) {
  for (int t = std::clamp(tier, 1, 3); t >= 1; --t) {
    std::vector<RelicItem> open;  // list A: every candidate of the tier
    for (const auto& item : catalogue)
      if (item.slot == slot && item.tier == t && item.suitsHero(heroID) && !contains(excluded, item.id))
        open.push_back(item);
    if (open.empty()) continue;
    std::vector<RelicItem> fresh;  // list B: A without the avoided ones
    for (const auto& item : open)
      if (!contains(avoided, item.id)) fresh.push_back(item);
    return fresh.empty() ? open : fresh;
  }
  return {};
}

std::optional<RelicItem> RelicCatalog::item(std::string_view id,
                                            const std::optional<std::map<std::string, int>>& ranks) {
  const auto& byID = itemsByID();
  const auto found = byID.find(id);
  if (found == byID.end()) return std::nullopt;
  int rank = 0;
  if (ranks)
    if (const auto entry = ranks->find(std::string(id)); entry != ranks->end()) rank = entry->second;
  return found->second.atRank(rank);
}

std::optional<ItemFamily> RelicCatalog::realmFamily(std::string_view realmID) {
  for (const ItemFamily& family : families())
    if (family.realmID == realmID) return family;
  return std::nullopt;
}

std::optional<std::string> RelicCatalog::relicID(std::string_view id) {
  const auto& byID = itemsByID();
  const auto found = byID.find(id);
  if (found == byID.end() || found->second.slot != ItemSlot::relic) return std::nullopt;
  return std::string(id);
}

}  // namespace tarnwick
