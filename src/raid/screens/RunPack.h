// What the Hero tab of a raid says: the four sections of the run's pack, the
// live stats of the moment (worked out for a stroke without a key, so key
// bonuses and foe skills stay out), the sheet's rows, the class section's
// bonuses by source and the run pet card's texts.
//
//   const PackStats stats = packStats(run, vm.keyStatistics, now, calendar);
//   const PackStatsSheet sheet = packStatsSheet(run, stats, currentNumberMarks());
//   const ClassSection traits = classSection(run, now, calendar);
//   const RunPetCardFace card = runPetCardFace(petOfRun(run), legacy.pets().size());
//
// Reads the run, never changes it. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ItemEffect.h"
#include "heroes/RunTexts.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"
#include "raid/screens/StatRow.h"
#include "support/Calendar.h"
#include "support/Date.h"

namespace tarnwick {
class KeyStatistics;
}

namespace tarnwick::screens {

// ---- sections

struct RunPackContent {
  enum class Section { equipment, stats, heroClass, appearance };
  static constexpr std::array<Section, 4> allSections{Section::equipment, Section::stats, Section::heroClass,
                                                       Section::appearance};
  // "Equipment", "Stats", "Class", "Appearance": the stored form and the tab's title.
  static std::string_view rawValue(Section section);
  static std::string_view symbol(Section section);
  // Exactly a raw value, else none.
  static std::optional<Section> section(std::string_view rawValue);
};

// ---- stats

// The figures of the stats sheet for one moment.
struct PackStats {
  double overmatchFactor = 1;
  double base = 0;         // (base damage + flat) × the damage factor
  double levelFactor = 1;
  double curve = 1;        // the fight's level curve
  double damagePerHit = 0;
  double critChance = 0;   // 0 ... 0.75
  double critMultiplier = 1;
  double averagePerStroke = 0;
  int64_t presses = 0;     // in the last 60 s
  double damageOutput = 0; // per minute
  std::optional<double> usualSpeed;   // strokes per minute over the run's measured combat
  std::optional<double> minutesLeft;
  bool modelEstimateMissing = false;  // minutes left, if any, is the pace fallback
  int minuteOfDay = 720;
};

// 1 without a foe or against a standard one, else 1 + the sheet's overmatch.
double packOvermatchFactor(const RoguelikeRun& run, const PowerSheet& sheet);
// 1.1^(min(n, 100) − 1) × (1 + (1.1 − 1) × max(n − 100, 0)), n = max(level, 1):
// beyond 100 each level adds a tenth of the level-100 value.
double packLevelFactor(int64_t level);
// (base damage + flat) × max(1 + keyed multiplier, 0.2).
double packBase(double baseDamage, const PowerSheet& sheet, const KeyContext& context);
// Strokes per minute over both pace records, from 40 strokes with seconds and
// expected damage above 0; none before.
std::optional<double> packUsualSpeed(const RoguelikeRun& run);

PackStats packStats(const RoguelikeRun& run, const KeyStatistics& keys, Date date, const LocalCalendar& calendar);

struct PackStatsSheet {
  std::string header = "STATS";
  std::vector<StatRow> rows;
  std::string footer;
};

// The survival row's value: `minutesText` of the seconds ÷ 60, "∞" when the
// foe's blows do no harm (the seconds are not finite).
std::string survivalText(double seconds);
PackStatsSheet packStatsSheet(const RoguelikeRun& run, const PackStats& stats, const NumberMarks& marks);

// ---- class section

struct BonusRow {
  std::string title;
  std::vector<ItemEffect> effects;
  std::string summary;  // the effects' list summary
};

struct ClassSection {
  std::string heroName;
  std::vector<std::string> skillLines;     // of the run's effective hero
  std::optional<std::string> daylightLine;  // "Now: …" for a daylight kit
  std::string bonusesHeader = "Active bonuses";
  // Class traits, the level, each worn item in slot order, each boon; a
  // source with no effects is left out.
  std::vector<BonusRow> bonuses;
  // Only when no source has an effect.
  std::optional<std::string> hint;
};

// The level's own bonus: maxHealth 0.5 × (level − 1) above level 1 in a run
// without a difficulty; nothing otherwise.
std::vector<ItemEffect> levelEffects(const RoguelikeRun& run);
ClassSection classSection(const RoguelikeRun& run, Date date, const LocalCalendar& calendar);

// ---- run pet card

// The run's pet; none without one or for an id that names no pet.
std::optional<RaidPet> petOfRun(const RoguelikeRun& run);

struct RunPetCardFace {
  std::string caption = "PET";
  std::string count;        // "3 / 19 FOUND"
  std::string name;         // the pet's, or "Walking alone" (muted)
  std::string description;  // its lore, or the walking-alone text
  bool walkingAlone = true;  // no wardrobe button, no power list, "figure.walk"
  std::string artworkName;   // "raid-pet-<id>"; empty without a pet
};

RunPetCardFace runPetCardFace(std::optional<RaidPet> pet, std::size_t found);

}  // namespace tarnwick::screens
