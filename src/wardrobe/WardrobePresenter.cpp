#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {

std::optional<std::string> WardrobeTarget::heroID() const {
  if (const auto* id = std::get_if<std::string>(&subject_)) return *id;
  return std::nullopt;
}

std::optional<RaidPet> WardrobeTarget::pet() const {
  if (const auto* pet = std::get_if<RaidPet>(&subject_)) return *pet;
  return std::nullopt;
}

WardrobePresenter& WardrobePresenter::shared() {
  static WardrobePresenter presenter;
  return presenter;
}

void WardrobePresenter::resetSharedForTesting() { shared().close(); }

}  // namespace tarnwick
