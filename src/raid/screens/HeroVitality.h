// The texts of the raid hero's vitality panel under the battlefield: the
// health label and its symbol, the sizing strings that keep the live numbers
// at a steady width, whether the barrier shows, the level and the next-level
// caption, and the one spoken summary of the whole panel.
//
//   const VitalityTexts t = vitalityTexts(run);
//   healthLabel->setText(t.healthLabel);      // "Health" or "Wounded"
//   sizing->setText(t.healthSizing);          // "000/130": never drawn, only measured
//
// Every rounding goes through the saturating `roundToInt64`, so a
// non-finite figure reads 0 instead of reaching an integer conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::screens {

// The health row's tooltip.
inline constexpr std::string_view kBarrierHelp =
    "Blue Barrier starts at the end of current HP and absorbs enemy blows first. If HP plus Barrier exceeds "
    "maximum HP, both segments scale to fit the bar. Overheal converts excess healing into the same shield. "
    "Holds up to 30% of maximum HP and resets after each fight. Shielded hits still trigger Thorns.";

// From this level on, a run with a difficulty has no next level to show.
inline constexpr int64_t kVitalityMaxLevel = 300;

struct VitalityTexts {
  std::string healthLabel;   // "Wounded" while wounded, else "Health"
  std::string healthSymbol;  // "heart.slash.fill" or "heart.fill"
  // As many "0" as the maximum health has digits, "/" and the maximum:
  // the widest the health number gets.
  std::string healthSizing;
  // The barrier row shows only for a sheet with barrier regeneration or
  // overheal; its sizing string has as many "0" as the rounded capacity.
  bool showsBarrier = false;
  std::string barrierSizing;
  std::string levelText;         // "Level 12"
  std::string nextLevelCaption;  // "Level 13", or "MAX" at the difficulty's cap
  // "<Hero> level 12, health 100 of 130, Barrier 39 of 39, wounded. <experience line>"
  std::string accessibilityLabel;
  friend bool operator==(const VitalityTexts&, const VitalityTexts&) = default;
};

VitalityTexts vitalityTexts(const RoguelikeRun& run);

// As many "0" as `value` has decimal digits (a negative value counts its
// digits without the sign; 0 has one).
std::string zeroDigits(int64_t value);

}  // namespace tarnwick::screens
