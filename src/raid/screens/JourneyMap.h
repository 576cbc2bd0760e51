// The rules of the raid journey map and its footer button: the header, the
// goal card (the dungeon boss), each realm row's texts and marker, each
// fight's chip, and the button's title and labels. All of it is derived from
// the run value through its journey; nothing is stored.
//
//   auto rows = run.journey();
//   JourneyMapHeader header = journeyMapHeader(run);        // "HELL", "Knight · Level 12 · 13% through"
//   JourneyRowTexts row = journeyRowTexts(rows[1], run.hasPrologue(), false);
//   JourneyChip chip = journeyChip(rows[1].steps[2], rows[1].isFinal);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "raid/engine/Journey.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::screens {

inline constexpr double kJourneyMapWidth = 380;
inline constexpr double kJourneyMapMaxHeight = 560;
inline constexpr std::string_view kJourneyMapHeading = "THE DUNGEON";
inline constexpr std::string_view kJourneyGoalHeading = "GOAL · DUNGEON BOSS";
inline constexpr std::string_view kRelicTag = "RELIC HIDES HERE";
inline constexpr std::string_view kNowBadge = "NOW";

struct JourneyMapHeader {
  std::string difficulty;  // "HELL", "CLASSIC RAID"
  std::string heroLine;    // "Knight · Level 12 · 13% through"
  double progress = 0;     // the bar's share, 0 … 1
  friend bool operator==(const JourneyMapHeader&, const JourneyMapHeader&) = default;
};
JourneyMapHeader journeyMapHeader(const RoguelikeRun& run);

// The dungeon boss: the last step of the journey's last row.
struct JourneyGoal {
  std::string name;        // or "Revealed in the last realm"
  bool named = false;      // white and upright when named, else muted italic
  std::string detail;      // "LV 30 · Starless Void"
  std::string fightsLeft;  // "12 fights left"
  friend bool operator==(const JourneyGoal&, const JourneyGoal&) = default;
};
JourneyGoal journeyGoal(const RoguelikeRun& run, const std::vector<JourneyRealm>& journey);

// Whether a row holds the fight the hero is choosing or fighting.
bool holdsCurrentStep(const JourneyRealm& row);
// The index of the first row that holds it; none once the run is cleared.
std::optional<std::size_t> currentRowIndex(const std::vector<JourneyRealm>& journey);

struct JourneyRowTexts {
  std::string label;   // "PROLOGUE", "REALM 2"
  std::string title;   // the realm's title, or "Chosen after realm 1"
  bool titled = false; // white when the realm is known, else muted italic
  std::string levels;  // "LV 12", "LV 12–15", empty without steps
  std::string accessibilityLabel;  // "REALM 1, Chosen after the prologue, LV 20–24"
  friend bool operator==(const JourneyRowTexts&, const JourneyRowTexts&) = default;
};
JourneyRowTexts journeyRowTexts(const JourneyRealm& row, bool prologue);

// The row's accent: its dungeon's colour when it has a realm, else muted.
layers::Color journeyRowAccent(const JourneyRealm& row);

enum class JourneyMarkerGlyph { checkmark, crown, dot };
struct JourneyMarker {
  layers::Color fill;
  layers::Color border;
  double lineWidth = 1.5;
  JourneyMarkerGlyph glyph = JourneyMarkerGlyph::dot;
  layers::Color glyphColor;
  friend bool operator==(const JourneyMarker&, const JourneyMarker&) = default;
};
JourneyMarker journeyMarker(const JourneyRealm& row);
// The connector below a row's marker: gold at 70 % under a cleared row.
layers::Color journeyConnector(const JourneyRealm& row);
// A row neither cleared nor current stands back at 80 %.
double journeyRowOpacity(const JourneyRealm& row);

struct JourneyChip {
  std::string symbol;     // "checkmark", "crown.fill", "flame.fill", "circle.dotted"
  std::string level;      // "LV 12"
  std::string name;       // the foe, or "Dungeon Boss", "Realm Boss", "Your choice", "Enemy"
  bool named = false;     // semibold when named, italic when not
  bool now = false;       // the "NOW" badge
  layers::Color color;    // the top line's colour
  layers::Color nameColor;
  layers::Color fill;
  layers::Color border;
  double borderWidth = 1;
  friend bool operator==(const JourneyChip&, const JourneyChip&) = default;
};
// `final`: the step is the dungeon boss (a boss step of the final row).
JourneyChip journeyChip(const JourneyStep& step, bool final);

// The footer's button.
struct JourneyButtonTexts {
  std::string title;               // the foe's realm, else the last chosen realm
  std::string label;               // "Realm 2 of 5 · Haunted Moor"
  std::string accessibilityLabel;  // "Dungeon map. Realm 2 of 5, Haunted Moor"
  friend bool operator==(const JourneyButtonTexts&, const JourneyButtonTexts&) = default;
};
inline constexpr std::string_view kJourneyButtonTooltip = "Open the dungeon map";
JourneyButtonTexts journeyButtonTexts(const RoguelikeRun& run);

}  // namespace tarnwick::screens
