// A foe on offer when a run enters a realm, and the foe being fought: a
// monster at a level, with its threat, its reward and where it came from.
// The run keeps its offers and its foe in its saved state; the engine asks an
// offer for its maximum health and the experience it pays, and adds its own
// factors on top.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "raid/engine/RunLength.h"
#include "raid/rules/FoeReward.h"
#include "raid/rules/FoeThreat.h"
#include "social/WorldEventTag.h"
#include "support/Json.h"

namespace tarnwick {

struct FoeOffer {
  // A catalogue name.
  std::string name;
  int level = 1;
  FoeThreat threat = FoeThreat::standard;
  // The realm it belongs to.
  std::string realmID;
  FoeReward reward;
  // Whether the reward is shown before the fight.
  bool revealed = false;
  // True for a foe of the run's prologue; absent counts as false.
  std::optional<bool> prologue;
  // The difficulty rank of the run that made the offer, as stored (read
  // clamped to 0 ... 4 where a rank is needed); absent without a difficulty.
  std::optional<int> difficulty;
  // Where the run's difficulty band starts for this offer; absent when the
  // band's own start applies.
  std::optional<int> climbFrom;
  // Set when the foe is the boss of a world event.
  std::optional<WorldEventTag> worldEvent;

  // "world-event-" and the event's id for a world-event boss, else the name:
  // two ordinary offers of one name share an id.
  std::string id() const;
  bool isPrologue() const { return prologue.value_or(false); }

  // The foe's maximum health for the run length, a whole number.
  double maxHealth(RunLength length) const;
  // The difficulty factor of the foe's dealt skills: 1 plus each skill's
  // weight, at least 0.8. Reads the main-thread skill cache.
  double skillFactor() const;
  // The experience for beating the foe, before the engine's own factors.
  int64_t experience() const;

  friend bool operator==(const FoeOffer&, const FoeOffer&) = default;
};

// The object of the fields by name, in field order; the four optional fields
// are written only when present and read as absent when missing or null.
void toJson(Json& out, const FoeOffer& offer);
bool fromJson(const Json& in, FoeOffer& offer, JsonDecoder& d);

}  // namespace tarnwick
