// The small values around a raid run: the game mode, the run length, the
// setup draft of the mode-select and setup screens, the run-end totals, the
// combat pace, and the foe-skill hit sets of one stroke. Each is a plain value
// compared field by field.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RunLength.h"
#include "raid/pets/RaidPets.h"
#include "raid/rules/FoeThreat.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

// ------------------------------------------------------------- game mode

// Classic ("free") or raid ("roguelike").
enum class GameMode { free, roguelike };

std::string_view rawValue(GameMode mode);
// The mode as analytics names it: "raid" or "classic".
std::string_view analyticsName(GameMode mode);
std::optional<GameMode> gameModeFromRawValue(std::string_view raw);
std::span<const EnumName<GameMode>> jsonEnumNames(GameMode);

// ----------------------------------------------------------- setup draft

// The choices of the mode-select and setup screens before a run starts.
struct AdventureSetupDraft {
  // Stored as its integer; no other integer is a step.
  enum class RaidStep { hero = 1, pet = 2, prepare = 3 };

  std::optional<GameMode> selectedMode;  // picked on the mode-select screen
  bool choosingMode = false;             // the mode-select screen is showing
  std::string raidHeroID = "knight";
  RaidStep raidStep = RaidStep::hero;
  std::optional<RaidPet> raidPet;
  bool hasPetSelection = false;  // a pet choice has been recorded
  RunLength length = RunLength::full;
  std::optional<RaidDifficulty> difficulty;
  std::string classicHeroID = "knight";
  bool classicTest = false;

  friend bool operator==(const AdventureSetupDraft&, const AdventureSetupDraft&) = default;
};

// Every key is required but "selectedMode", "raidPet" and "difficulty",
// which are written only when set.
void toJson(Json& out, const AdventureSetupDraft& draft);
bool fromJson(const Json& in, AdventureSetupDraft& draft, JsonDecoder& d);

// ------------------------------------------------------------- run recap

// The totals the run-end screen shows. An empty recap (all zero, no cause,
// no end date) stands for a run that has none.
struct RunRecap {
  // How the run ended: only `foeBlows`, the hero fell under a foe's blows,
  // stored as "bleeding".
  enum class Cause { foeBlows };

  double damageDealt = 0;
  int64_t criticalHits = 0;
  double biggestHit = 0;
  double healthLost = 0;
  std::optional<Cause> cause;
  std::optional<Date> endedAt;

  // Field by field; a NaN is never equal to itself.
  friend bool operator==(const RunRecap&, const RunRecap&) = default;
};

std::span<const EnumName<RunRecap::Cause>> jsonEnumNames(RunRecap::Cause);
void toJson(Json& out, const RunRecap& recap);
bool fromJson(const Json& in, RunRecap& recap, JsonDecoder& d);

// ------------------------------------------------------------ slain foe

// One foe slain in a run, in the order of the fights.
struct SlainFoe {
  std::string name;
  int64_t level = 0;
  FoeThreat threat = FoeThreat::standard;
  std::string realmID;

  friend bool operator==(const SlainFoe&, const SlainFoe&) = default;
};

// All four keys required. A threat stored as an unknown word reads as a
// guardian rather than failing the record.
void toJson(Json& out, const SlainFoe& foe);
bool fromJson(const Json& in, SlainFoe& foe, JsonDecoder& d);

// A threat as stored runs read it: a known name, or `guardian` for any other
// string (a run saved by a later release with a threat this one lacks still
// loads). Anything but a string fails. Written as the threat's name.
struct LenientThreat {
  FoeThreat value = FoeThreat::standard;
};

template <>
struct JsonCoding<LenientThreat> {
  static void encode(Json& out, LenientThreat threat) { out = std::string(rawValue(threat.value)); }
  static bool decode(const Json& in, LenientThreat& out, JsonDecoder& d) {
    if (!in.is_string()) return d.fail("expected a string");
    out.value = foeThreatFromRawValue(in.get_ref<const std::string&>()).value_or(FoeThreat::guardian);
    return true;
  }
};

// ------------------------------------------------------------ combat pace

// Running totals of fighting: seconds fought, strokes made, damage dealt and
// the damage the pace model expected for those strokes.
struct CombatPace {
  double seconds = 0;
  double strokes = 0;
  double dealt = 0;
  double expected = 0;

  friend bool operator==(const CombatPace&, const CombatPace&) = default;
};

void toJson(Json& out, const CombatPace& pace);
bool fromJson(const Json& in, CombatPace& pace, JsonDecoder& d);

// ------------------------------------------------------- foe-skill hits

// The current foe's skills a stroke blunted or exploited: bit i stands for
// skill i of the foe's skill list. Never stored.
struct FoeSkillHits {
  uint8_t blunted = 0;
  uint8_t exploited = 0;

  friend bool operator==(const FoeSkillHits&, const FoeSkillHits&) = default;
};

}  // namespace tarnwick
