// Stand-in for the process-wide hero wardrobe: it remembers the store it was
// pointed at and loads no skins.
#pragma once

#include "support/PreferencesStore.h"

namespace tarnwick::standin {

class HeroWardrobe {
 public:
  static HeroWardrobe& shared() {
    static HeroWardrobe wardrobe;
    return wardrobe;
  }
  // Points the wardrobe at a store (or none) and reloads from it.
  void init(PreferencesStore* defaults) { defaults_ = defaults; }
  PreferencesStore* defaults() const { return defaults_; }

 private:
  PreferencesStore* defaults_ = nullptr;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::HeroWardrobe;
}  // namespace tarnwick
