#include "heroes/HeroClassKits.h"

#include <array>
#include <cmath>

#include "heroes/RunTexts.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

// The number forms of the kit lines.
// N: one decimal in en_US marks ("1,000", "0.4").
std::string N(double x) { return formatOneDecimal(x); }
// P: x × 100 to the nearest whole number, halves away from zero, plain digits.
std::string P(double x) { return std::to_string(roundToInt64(x * 100)); }
// T: x with its fraction dropped, plain digits.
std::string T(double x) { return std::to_string(truncateToInt64(x)); }
// I: an integer, plain digits.
std::string I(int64_t n) { return std::to_string(n); }
// C: a minute of the day as a clock time.
std::string C(int64_t minute) { return formatClockTime(minute); }

// U+2212, the minus sign of the daylight texts.
constexpr const char* kMinusSign = "\u2212";

constexpr std::array<EnumName<Stances::Mode>, 4> kModeNames{{
    {Stances::Mode::insert, "insert"},
    {Stances::Mode::normal, "normal"},
    {Stances::Mode::visual, "visual"},
    {Stances::Mode::command, "command"},
}};

}  // namespace

std::vector<std::string> Fury::lines() const {
  return {
      "Rage: +" + N(gain) + " per stroke, up to " + T(capacity),
      "Smash: " + N(smashStrokes) + " hits per point of rage (" + N(capacity * smashStrokes) + " when full)",
  };
}

std::vector<std::string> Chivalry::lines() const {
  std::string resolve = "Resolve: +" + P(resolvePerStep) + "% damage every " + N(resolveStep) +
                        " strokes of a fight, up to +" + P(resolveCap) + "%";
  // The wording is fixed: the raid engine marks the hero wounded below 30%.
  if (woundKeep < 1) resolve += "; halved below 30% health";
  return {
      resolve,
      "Measured blow: 1 hit for every " + N(1 / blowShare) + " strokes of the line, up to " +
          N(static_cast<double>(blowCap) * blowShare) + " hits",
  };
}

std::vector<std::string> Marksmanship::lines() const {
  return {
      "Aim: +" + N(aimGain * 100) + "% crit chance per stroke this fight, up to +" + P(aimCap) +
          "%; Delete takes " + N(deleteLoss * 100) + "% back",
      "Long shot: crits ×" + T(longShotMultiplier) + " while the enemy is above " + T(longShotAbove) + "% health",
  };
}

double Daylight::factor(int minute) const {
  const double m = minute;
  if (dawn <= minute && minute < noon) return 1 + dawnBonus + (m - dawn) * (peakBonus - dawnBonus) / (noon - dawn);
  if (noon <= minute && minute < dusk) return 1 + peakBonus + (m - noon) * (duskBonus - peakBonus) / (dusk - noon);
  return 1 - nightPenalty;
}

std::vector<std::string> Daylight::lines() const {
  return {
      "Sun: peaks at " + C(noon) + "; " + kMinusSign + P(nightPenalty) + "% after " + C(dusk),
      "Light: 1 per daytime stroke; after " + C(dusk) + " each stroke spends one to skip the " + kMinusSign +
          P(nightPenalty) + "%; fades at dawn",
  };
}

std::string Daylight::statusLine(int minute, double storedLight) const {
  if (dawn <= minute && minute < dusk) {
    const int64_t n = roundToInt64((factor(minute) - 1) * 100);
    // The day line writes a negative bonus with the plain hyphen of its digits.
    return "Now: " + std::string(n >= 0 ? "+" : "") + std::to_string(n) + "% damage · peaks at " + C(noon);
  }
  if (storedLight >= 1) {
    return "Now: full strength, " + formatGroupedInteger(truncateToInt64(storedLight), currentNumberMarks()) +
           " light left";
  }
  return std::string("Now: ") + kMinusSign + std::to_string(roundToInt64(nightPenalty * 100)) + "% until " +
         C(dawn);
}

std::vector<std::string> Stances::lines() const {
  const int64_t kata = truncateToInt64(kataStrokes);
  // The strokes of a "3dd" (saturating for absurd kits).
  const int64_t threeKatas = truncateToInt64(3.0 * static_cast<double>(kata));
  return {
      "Insert mode: strokes deal only " + P(insertShare) + "%; Esc switches to normal mode",
      "Normal mode: every key hits in full; an operator with its motion (dw, ciw, dd) is a kata, a burst worth " +
          I(kata) + " hits, times a count typed before it (3dd: " + I(threeKatas) + ", up to ×" + I(countCap) +
          "); i, a, o or c go back to insert mode",
      "Flow: each kata adds +" + P(flowStep) + "% to the katas after it, up to +" +
          P(flowStep * static_cast<double>(flowCap)) + "%, until you go back to insert mode; . repeats the last kata",
      "Visual: v starts a selection; each motion adds +" + P(selectionStep) +
          "% to the kata of the operator that ends it (up to " + I(selectionCap) + " motions)",
      saveHeal > 0 ? "Save: :w then Return mends " + N(saveHeal) + " health" : std::string(),
      meditation > 1 ? "Meditation: outside insert mode the enemy's blows come " + P(meditation - 1) + "% further apart"
                     : std::string(),
  };
}

std::string_view rawValue(Stances::Mode mode) { return enumToName<Stances::Mode>(kModeNames, mode); }

std::span<const EnumName<Stances::Mode>> jsonEnumNames(Stances::Mode) { return kModeNames; }

std::vector<std::string> ArcaneCraft::lines() const {
  return {
      "Spells: a click hits ×" + N(clickStrokes) + ", a scroll ×" + N(scrollStrokes) + ", a pinch, rotate or swipe ×" +
          N(gestureStrokes) + "; each kind full again " + N(spellRecharge) + "s, " + N(scrollRecharge) + "s and " +
          N(gestureRecharge) + "s after its last",
      "Charge: full after " + N(fullChargeSeconds) + "s of silence, a burst of up to " + N(burstStrokes) +
          " hits on the next spell",
      "Typing: keys hit at " + P(typedShare) + "% and spill " + P(typedSpill) + "% of the charge",
  };
}

std::vector<std::string> Evocation::lines() const {
  return {
      "Swap: a burst of " + N(burstStrokes) + " hits; re-arms after " + I(cooldownStrokes) + " strokes",
      "New door: ×" + N(newDoorBoost) + " on the first burst in each window of a fight",
  };
}

std::vector<std::string> Flamecraft::lines() const {
  // Strokes from a vented burner to the next gout, at least one.
  double strokes = std::ceil((capacity - ventTo) / gain);
  if (!(strokes >= 1)) strokes = 1;
  return {
      "Heat: strokes deal " + P(coldShare) + "% cold, up to " + P(hotShare) + "% hot; pauses over " + N(grace) +
          "s cool it",
      "Gout: " + N(goutStrokes) + " hits, about every " + std::to_string(truncateToInt64(strokes)) +
          " strokes of steady typing",
  };
}

std::vector<std::string> Balladry::lines() const {
  return {
      "Lute: typed strokes deal " + P(strokeShare) + "%",
      "Song: on a call the enemy strikes " + N(1 / callSilence) + "× slower; after " + N(warmup) + "s you sing " +
          N(songHits) + " hits a minute, healing as typing would",
      "Encore: after a call, " + N(encorePerMinute) + " strokes per call minute hit ×" + N(encoreBoost) + " (" +
          N(encorePerMinute * 30) + " for a 30-minute call)",
  };
}

}  // namespace tarnwick
