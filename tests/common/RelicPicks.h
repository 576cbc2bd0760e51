// Catalogue items that tests pick by what they do.
#pragma once

#include "raid/catalogue/RelicCatalogue.h"

namespace tarnwick::testing {

// The first trinket whose own effects include overheal (a run wearing it
// has a barrier capacity); null when the catalogue has none.
inline const RelicItem* overhealTrinket() {
  for (const RelicItem& item : RelicCatalog::allItems()) {
    if (item.slot != ItemSlot::trinket) continue;
    for (const ItemEffect& e : item.baseEffects)
      if (e.kind() == ItemEffect::Kind::overheal) return &item;
  }
  return nullptr;
}

}  // namespace tarnwick::testing
