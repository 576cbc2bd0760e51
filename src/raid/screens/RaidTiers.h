// The raid's difficulty ladder as the setup and stage screens show it: each
// tier's emblem and tint, and one line of the tier list for the hero being
// set up (name, level band, and the hero's standing: cleared, open, locked
// with the reason, or the band the hero's level lies in), with the row's
// colours. The widgets are in raid/views/RaidTierViews.h.
//
//   const auto& art = raidDifficultyArt(RaidDifficulty(2));   // "raid_difficulty_hell", red
//   RaidTierLine line = raidTierLine(RaidDifficulty(1), record);
//   line.status.text;   // "LV 65", "OPEN", "CLEARED" or "CLEAR NORMAL AND REACH LEVEL 60"
#pragma once

#include <string>

#include "art/layers/Geometry.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RoguelikeLegacy.h"

namespace tarnwick::screens {

struct RaidDifficultyArt {
  std::string artworkName;  // "raid_difficulty_normal" …
  layers::Color tint;
};
// The emblem and tint of a tier, from one table made once.
const RaidDifficultyArt& raidDifficultyArt(RaidDifficulty difficulty);
// Without its artwork the emblem is this symbol in the tint at 80 %.
inline constexpr const char* kRaidDifficultyFallbackSymbol = "shield.fill";
inline constexpr double kRaidDifficultyFallbackOpacity = 0.8;

// The hero's standing in a tier, first match: cleared, then (outside the
// band) open or locked, then in band.
enum class RaidTierStanding { cleared, open, locked, inBand };

struct RaidTierStatus {
  RaidTierStanding standing = RaidTierStanding::open;
  std::string symbol;  // none for "OPEN"
  std::string text;    // upper case
  layers::Color colour;
  double opacity = 1;
};

struct RaidTierLine {
  int64_t heroLevel = 1;
  bool unlocked = false;
  bool cleared = false;
  bool inBand = false;
  std::string name;  // "NIGHTMARE"
  std::string band;  // "60–120"
  RaidTierStatus status;
};
RaidTierLine raidTierLine(RaidDifficulty tier, const HeroRunRecord& record);

// A colour at an opacity.
struct ShadedColour {
  layers::Color colour;
  double opacity = 1;
  friend bool operator==(const ShadedColour&, const ShadedColour&) = default;
};
struct RaidTierRowLook {
  ShadedColour fill;
  ShadedColour outline;
  double iconOpacity = 1;  // 0.4 for a locked tier
  ShadedColour nameColour;
};
// The row's colours, first match: selected, compact and in band, unlocked,
// locked. Only a compact row marks its band with a fill.
RaidTierRowLook raidTierRowLook(RaidDifficulty tier, const RaidTierLine& line, bool selected, bool compact);

// The frame of a card on the raid screens: the content inset 10 points on
// every side, gold at 8 % behind it in a rounded rectangle of radius 8, the
// same shape stroked 1 point wide in gold at 50 %.
namespace CardBorder {
inline constexpr double kInset = 10;
inline constexpr double kCornerRadius = 8;
inline constexpr double kFillOpacity = 0.08;
inline constexpr double kStrokeOpacity = 0.5;
inline constexpr double kStrokeWidth = 1;
}  // namespace CardBorder

}  // namespace tarnwick::screens
