// Stand-in for the raid run engine's records that the model stores and reads
// back: the run, the legacy, the game mode and the setup draft. (The run
// length has a stand-in of its own, which the foe offers share.)
//
// The run and the legacy keep the JSON object they were decoded from and
// write it back unchanged; they check the keys the real records require and
// expose the fields the model reads. Their load-time repair (`migrate`)
// repairs nothing here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/stubs/RaidCatalogueStandIn.h"
#include "model/stubs/RaidPetsStandIn.h"
#include "model/stubs/RunLengthStandIn.h"
#include "raid/rules/FoeOffer.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::standin {

// Classic ("free") or raid ("roguelike").
enum class GameMode { free, roguelike };
std::span<const EnumName<GameMode>> jsonEnumNames(GameMode);
std::string_view gameModeName(GameMode mode);
std::optional<GameMode> gameModeNamed(std::string_view name);

// The choices of the setup screens before a run.
struct AdventureSetupDraft {
  enum class RaidStep { hero = 1, pet = 2, prepare = 3 };

  std::optional<GameMode> selectedMode;
  bool choosingMode = false;
  std::string raidHeroID = "knight";
  RaidStep raidStep = RaidStep::hero;
  std::optional<std::string> raidPet;  // a pet id
  bool hasPetSelection = false;
  RunLength length = RunLength::full;
  std::optional<int> difficulty;  // rank 0 ... 4
  std::string classicHeroID = "knight";
  bool classicTest = false;

  friend bool operator==(const AdventureSetupDraft&, const AdventureSetupDraft&) = default;
};
void toJson(Json& out, const AdventureSetupDraft& draft);
bool fromJson(const Json& in, AdventureSetupDraft& draft, JsonDecoder& d);

struct RoguelikeRun {
  enum class Phase { choosingRealm, choosingFoe, fighting, looting, dead, cleared };

  Json document = Json::object();

  std::string heroID() const;
  Phase phase() const;
  std::int64_t level() const;
  std::int64_t wins() const;
  Date startedAt() const;
  std::vector<std::string> realmIDs() const;
  std::vector<std::string> realmOffers() const;
  double enemyHP() const;
  double enemyMaxHP() const;
  std::optional<FoeOffer> foe() const;
  std::vector<FoeOffer> offers() const;
  std::optional<std::string> petStored() const;
  std::optional<RelicLedger> heirloomLedger() const;
  void setHeirloomLedger(const RelicLedger& ledger);
  // The plain damage of one stroke; the stand-in gives the hero's base
  // damage, without the run's power sheet or level curve.
  double strokeDamage() const;

  // Load-time repair; the stand-in returns the run unchanged.
  static RoguelikeRun migrate(RoguelikeRun run) { return run; }

  friend bool operator==(const RoguelikeRun&, const RoguelikeRun&) = default;
};
std::string_view runPhaseName(RoguelikeRun::Phase phase);
void toJson(Json& out, const RoguelikeRun& run);
bool fromJson(const Json& in, RoguelikeRun& run, JsonDecoder& d);

struct RoguelikeLegacy {
  // A fresh legacy: nothing unlocked, no runs, no records.
  Json document = freshDocument();

  static Json freshDocument();

  std::vector<std::string> unlockedIDs() const;
  std::optional<std::map<std::string, int>> relicRanks() const;
  std::vector<std::string> petIDs() const;
  std::optional<std::string> petChoice() const;
  // The owned pets in stored order, unknown ids skipped.
  std::vector<RaidPet> pets() const;
  // The chosen pet when it is known and owned.
  std::optional<RaidPet> chosenPet() const;

  static RoguelikeLegacy migrate(RoguelikeLegacy legacy) { return legacy; }

  friend bool operator==(const RoguelikeLegacy&, const RoguelikeLegacy&) = default;
};
void toJson(Json& out, const RoguelikeLegacy& legacy);
bool fromJson(const Json& in, RoguelikeLegacy& legacy, JsonDecoder& d);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::AdventureSetupDraft;
using standin::GameMode;
using standin::gameModeName;
using standin::gameModeNamed;
using standin::RoguelikeLegacy;
using standin::RoguelikeRun;
}  // namespace tarnwick
