#include "social/RunShareCard.h"

#include <algorithm>

#include "support/Text.h"

namespace tarnwick {

RunShareCard::Texts RunShareCard::texts(std::string_view localeId) const {
  Texts t;
  t.title = classic ? "Rush complete!" : "Dungeon cleared!";
  t.heroLine = player + "'s " + heroName + (classic ? " beat all 99 bosses." : " returns victorious.");
  t.bossLine = boss + (classic ? " defeated · Boss " : " defeated · Level ") + std::to_string(level);
  t.tiles = {Tile{formatGroupedInteger(bosses, localeId), "Bosses slain"},
             Tile{formatGroupedInteger(realms, localeId), classic ? "Chapters cleared" : "Realms cleared"},
             Tile{journey, "Journey time"}};
  return t;
}

layers::Rect RunShareCard::petRect(double heroX, double sheetScale, double halfWidth) {
  const double t = 128.0 / 47.25;
  const double size = 64 * sheetScale * t;
  const double centreX = std::max(heroX - 46 - halfWidth * t, 8 + halfWidth * t);
  const double centreY = 248 + size / 2 - 60 * sheetScale * t;
  return {centreX - size / 2, centreY - size / 2, size, size};
}

layers::Rect RunShareCard::heroRect(double heroX, const HeroSpriteSheet::Frame& frame) {
  const double s = 128 * frame.scale / 52.5;
  const double width = frame.image ? frame.image->width() * s : 0;
  const double height = frame.image ? frame.image->height() * s : 0;
  const double centreX = heroX + width / 2 - frame.anchorX * s;
  const double centreY = kHeroFloor + height / 2 - frame.floorY * s;
  return {centreX - width / 2, centreY - height / 2, width, height};
}

}  // namespace tarnwick
