// Stand-in for the raid run engine's records that the model stores and reads
// back: the run and the legacy.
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
#include "raid/engine/RunValues.h"
#include "raid/pets/RaidPets.h"
#include "raid/rules/FoeOffer.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::standin {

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
using standin::RoguelikeLegacy;
using standin::RoguelikeRun;
}  // namespace tarnwick
