// Stand-in for the process-wide hero wardrobe: it remembers the store it was
// pointed at, and which skin each hero wears; it loads and saves no skins.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "art/sprites/HeroSpriteCatalog.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"

namespace tarnwick::standin {

class HeroWardrobe {
 public:
  using Selection = std::map<std::string, std::string, std::less<>>;

  static HeroWardrobe& shared() {
    static HeroWardrobe wardrobe;
    return wardrobe;
  }
  // Points the wardrobe at a store (or none) and reloads from it.
  void init(PreferencesStore* defaults) { defaults_ = defaults; }
  PreferencesStore* defaults() const { return defaults_; }

  // The chosen skin id by hero id, as chosen (ids not resolved).
  Observable<Selection> selected;

  // The skin the hero wears: the selected skin of the resolved hero when it
  // has it, else its first skin; nothing when it has no skins. The read of
  // the selection is tracked by observation.
  std::optional<HeroSpriteCatalog::Skin> equippedSkin(std::string_view heroID,
                                                      const HeroSpriteCatalog& catalog) const {
    const Selection& chosen = selected.get();
    std::optional<std::string_view> skinID;
    if (auto found = chosen.find(heroID); found != chosen.end()) skinID = found->second;
    return catalog.skin(catalog.resolveHero(heroID), skinID);
  }
  std::optional<HeroSpriteCatalog::Skin> equippedSkin(std::string_view heroID) const {
    return equippedSkin(heroID, HeroSpriteCatalog::shared());
  }

 private:
  PreferencesStore* defaults_ = nullptr;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::HeroWardrobe;
}  // namespace tarnwick
