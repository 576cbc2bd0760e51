// RunShareCard: the victory picture of a share, as values and numbers.
//
// A fixed 600 × 315 point card: the hero in its victory pose (with the pet
// beside it) on the left, the logo, the badge, the title, the hero and boss
// lines and three statistic tiles on the right. This header holds what the
// card says and where the figures stand; the painter (social/views/
// RunShareCardPicture.h) draws it into a 1200 × 630 picture from the art in
// memory, which the payload makers load first.
//
//   RunShareCard card{.player = "Ann", .heroID = "knight", .heroName = "Knight", ...};
//   RunShareCard::Texts texts = card.texts(currentLocaleId());
//
// Pure; safe anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "art/layers/Geometry.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick {

struct RunShareCard {
  std::string player;    // the sharer's leaderboard name
  std::string heroID;    // whose victory frames are drawn
  std::string heroName;
  std::string boss;      // the foe named in the boss line
  int64_t level = 0;     // the number ending the boss line, never grouped
  int64_t bosses = 0;
  int64_t realms = 0;
  std::string journey;   // the third tile's value, as given
  bool classic = false;  // a classic rush, else a raid run
  std::optional<RaidPet> pet{};

  struct Tile {
    std::string value;
    std::string label;
    friend bool operator==(const Tile&, const Tile&) = default;
  };
  struct Texts {
    std::string title;
    std::string heroLine;
    std::string bossLine;
    std::array<Tile, 3> tiles;
    friend bool operator==(const Texts&, const Texts&) = default;
  };
  // The card's words; tile numbers grouped as the locale groups them.
  Texts texts(std::string_view localeId) const;

  static constexpr std::string_view kBadge = "FINAL BOSS DEFEATED";

  // Sizes in points; the picture is drawn at twice that.
  static constexpr double kWidth = 600;
  static constexpr double kHeight = 315;
  static constexpr double kPixelScale = 2;
  static constexpr int kPixelWidth = 1200;
  static constexpr int kPixelHeight = 630;
  static constexpr double kStageWidth = 230;

  // The pet's frame on the card, the sheet's twelfth; a sheet with fewer
  // frames shows no pet.
  static constexpr std::size_t kPetFrame = 11;
  static bool petSheetUsable(std::size_t frameCount) { return frameCount > kPetFrame; }

  // Where the hero's anchor stands on the stage: 135 beside a pet, 115 alone.
  static double heroX(bool petShown) { return petShown ? 135 : 115; }
  static constexpr double kHeroFloor = 254;
  // The gold glow under the figures: a 150 × 18 ellipse centred here.
  static layers::Rect glow(double heroX) { return {heroX - 75, 250 - 9, 150, 18}; }
  // The pet's square on the stage, from the sheet's scale and half width.
  static layers::Rect petRect(double heroX, double sheetScale, double halfWidth);
  // The hero frame's rectangle on the stage: its anchor on (heroX, 254).
  static layers::Rect heroRect(double heroX, const HeroSpriteSheet::Frame& frame);
};

}  // namespace tarnwick
