// The built-in item lists behind RelicCatalog, transcribed mechanically from
// the design tables. RelicCatalog wraps each list in a build-once static;
// nothing else should call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "raid/catalogue/RelicCatalogue.h"

namespace tarnwick::relic_data {

// One catalogue entry as the lists write it: standard quality, rank 0, no
// family (the family builder sets the family items' fields itself).
inline RelicItem item(ItemSlot slot, std::string_view id, std::string_view name, std::string_view icon,
                      int tier, std::optional<std::string_view> heroID, std::vector<ItemEffect> effects,
                      std::string_view story) {
  RelicItem out;
  out.id = std::string(id);
  out.name = std::string(name);
  out.story = std::string(story);
  out.icon = std::string(icon);
  out.slot = slot;
  out.tier = tier;
  out.baseEffects = std::move(effects);
  if (heroID) out.heroID = std::string(*heroID);
  return out;
}

// One realm family before it is built: the arguments of RelicCatalog::makeFamily.
struct FamilySource {
  std::string id;
  std::string name;
  std::string realmID;
  std::string motto;
  std::vector<ItemEffect> trinketEffects;
  std::vector<ItemEffect> ringEffects;
  std::vector<ItemEffect> relicEffects;
  std::vector<RelicCatalog::Line> lines;
};

std::vector<RelicItem> weapons();
std::vector<RelicItem> armor();
std::vector<RelicItem> knightGear();
std::vector<RelicItem> rogueGear();
std::vector<RelicItem> wizardGear();
std::vector<RelicItem> evokerGear();
std::vector<RelicItem> barbarianGear();
std::vector<RelicItem> archerGear();
std::vector<RelicItem> lightbringerGear();
std::vector<RelicItem> monkGear();
std::vector<RelicItem> engineerGear();
std::vector<RelicItem> bardGear();
std::vector<RelicItem> trinkets();
std::vector<RelicItem> familylessRelics();
// The twenty realm families in realm order.
std::vector<FamilySource> realmFamilySources();
// Retired item id and the id that replaces it.
std::vector<std::pair<std::string, std::string>> renamedIDs();

}  // namespace tarnwick::relic_data
