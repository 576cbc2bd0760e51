#include "raid/engine/RunValues.h"

#include <array>

#include "raid/engine/RunCurves.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr EnumName<GameMode> kGameModes[] = {{GameMode::free, "free"}, {GameMode::roguelike, "roguelike"}};
constexpr EnumName<RunLength> kRunLengths[] = {{RunLength::full, "full"}, {RunLength::test, "test"}};
constexpr EnumName<RunRecap::Cause> kCauses[] = {{RunRecap::Cause::foeBlows, "bleeding"}};

}  // namespace

std::string_view rawValue(GameMode mode) { return enumToName<GameMode>(kGameModes, mode); }
std::string_view analyticsName(GameMode mode) { return mode == GameMode::roguelike ? "raid" : "classic"; }
std::optional<GameMode> gameModeFromRawValue(std::string_view raw) { return enumFromName<GameMode>(kGameModes, raw); }
std::span<const EnumName<GameMode>> jsonEnumNames(GameMode) { return kGameModes; }

std::string_view rawValue(RunLength length) { return enumToName<RunLength>(kRunLengths, length); }
std::span<const EnumName<RunLength>> jsonEnumNames(RunLength) { return kRunLengths; }

double prologueMinutes(RunLength length) {
  // The prologue's fights in order, with their health factor, their level
  // above the hero and their experience.
  struct Fight {
    double healthFactor;
    int64_t levelAbove;
    int64_t experience;
  };
  static constexpr std::array<Fight, 3> kFights{{{1, 0, 90}, {1, 0, 90}, {1, 4, 195}}};

  const double e = length == RunLength::full ? 240 : 18;
  int64_t level = 1;
  int64_t carried = 0;
  double total = 0;
  for (const Fight& fight : kFights) {
    const int64_t foeLevel = level + fight.levelAbove;
    total += roundHalfAwayFromZero(foeHealth(foeLevel, std::nullopt, std::nullopt) * e * fight.healthFactor) /
             (foeHealth(level, std::nullopt, std::nullopt) * 120);
    carried += fight.experience;
    while (carried >= experienceNeed(level)) {
      carried -= experienceNeed(level);
      ++level;
    }
  }
  return total;
}

// ----------------------------------------------------------- setup draft

void toJson(Json& out, const AdventureSetupDraft& draft) {
  JsonObjectBuilder(out)
      .optional("selectedMode", draft.selectedMode)
      .field("choosingMode", draft.choosingMode)
      .field("raidHeroID", draft.raidHeroID)
      .field("raidStep", static_cast<int>(draft.raidStep))
      .optional("raidPet", draft.raidPet)
      .field("hasPetSelection", draft.hasPetSelection)
      .field("length", draft.length)
      .optional("difficulty", draft.difficulty)
      .field("classicHeroID", draft.classicHeroID)
      .field("classicTest", draft.classicTest);
}

bool fromJson(const Json& in, AdventureSetupDraft& draft, JsonDecoder& d) {
  int64_t step = 0;
  if (!(d.object(in) && d.optional(in, "selectedMode", draft.selectedMode) &&
        d.required(in, "choosingMode", draft.choosingMode) && d.required(in, "raidHeroID", draft.raidHeroID) &&
        d.required(in, "raidStep", step)))
    return false;
  if (step < 1 || step > 3) return d.fail("raidStep " + std::to_string(step) + " is not a step");
  draft.raidStep = static_cast<AdventureSetupDraft::RaidStep>(step);
  return d.optional(in, "raidPet", draft.raidPet) && d.required(in, "hasPetSelection", draft.hasPetSelection) &&
         d.required(in, "length", draft.length) && d.optional(in, "difficulty", draft.difficulty) &&
         d.required(in, "classicHeroID", draft.classicHeroID) && d.required(in, "classicTest", draft.classicTest);
}

// ------------------------------------------------------------- run recap

std::span<const EnumName<RunRecap::Cause>> jsonEnumNames(RunRecap::Cause) { return kCauses; }

void toJson(Json& out, const RunRecap& recap) {
  JsonObjectBuilder(out)
      .field("damageDealt", recap.damageDealt)
      .field("criticalHits", recap.criticalHits)
      .field("biggestHit", recap.biggestHit)
      .field("healthLost", recap.healthLost)
      .optional("cause", recap.cause)
      .optional("endedAt", recap.endedAt);
}

bool fromJson(const Json& in, RunRecap& recap, JsonDecoder& d) {
  return d.object(in) && d.required(in, "damageDealt", recap.damageDealt) &&
         d.required(in, "criticalHits", recap.criticalHits) && d.required(in, "biggestHit", recap.biggestHit) &&
         d.required(in, "healthLost", recap.healthLost) && d.optional(in, "cause", recap.cause) &&
         d.optional(in, "endedAt", recap.endedAt);
}

// ------------------------------------------------------------ slain foe

void toJson(Json& out, const SlainFoe& foe) {
  JsonObjectBuilder(out)
      .field("name", foe.name)
      .field("level", foe.level)
      .field("threat", foe.threat)
      .field("realmID", foe.realmID);
}

bool fromJson(const Json& in, SlainFoe& foe, JsonDecoder& d) {
  LenientThreat threat;
  if (!(d.object(in) && d.required(in, "name", foe.name) && d.required(in, "level", foe.level) &&
        d.required(in, "threat", threat) && d.required(in, "realmID", foe.realmID)))
    return false;
  foe.threat = threat.value;
  return true;
}

// ------------------------------------------------------------ combat pace

void toJson(Json& out, const CombatPace& pace) {
  JsonObjectBuilder(out)
      .field("seconds", pace.seconds)
      .field("strokes", pace.strokes)
      .field("dealt", pace.dealt)
      .field("expected", pace.expected);
}

bool fromJson(const Json& in, CombatPace& pace, JsonDecoder& d) {
  return d.object(in) && d.required(in, "seconds", pace.seconds) && d.required(in, "strokes", pace.strokes) &&
         d.required(in, "dealt", pace.dealt) && d.required(in, "expected", pace.expected);
}

}  // namespace tarnwick
