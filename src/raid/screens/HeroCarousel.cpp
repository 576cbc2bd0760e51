#include "raid/screens/HeroCarousel.h"

#include "raid/screens/Paging.h"

namespace tarnwick::screens {

std::optional<std::size_t> HeroCarousel::selectedIndex() const {
  for (std::size_t i = 0; i < heroes_.size(); ++i)
    if (heroes_[i].id == boundID_) return i;
  return std::nullopt;
}

std::optional<std::size_t> HeroCarousel::currentIndex() const {
  if (heroes_.empty()) return std::nullopt;
  return selectedIndex().value_or(0);
}

const RoguelikeHero* HeroCarousel::neighbour(int offset) const {
  const auto index = currentIndex();
  if (!index) return nullptr;
  return &heroes_[wrappedIndex(*index, offset, heroes_.size())];
}

}  // namespace tarnwick::screens
