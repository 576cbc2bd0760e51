// Stand-in for what the model uses of the raid run engine and is not built
// yet: the legacy and the load-time repair of a stored run.
//
// The legacy keeps the JSON object it was decoded from and writes it back
// unchanged; it checks the keys the real record requires and exposes the
// fields the model reads. Neither repair (`migrate`, `repairStoredRun`)
// repairs anything here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/RunValues.h"
#include "raid/pets/RaidPets.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::standin {

// The load-time repair of a decoded run; returns the run unchanged.
inline RoguelikeRun repairStoredRun(RoguelikeRun run) { return run; }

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
using standin::repairStoredRun;
}  // namespace tarnwick
