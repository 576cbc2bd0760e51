#include "model/stubs/RaidIdleStandIn.h"

#include "classic/HeroClassKit.h"

namespace tarnwick::standin {

std::optional<Balladry> runBallad(const RoguelikeRun& run) { return heroDefinition(run.heroID()).ballad; }

std::optional<SongState> runSongState(const RoguelikeRun& run) {
  auto it = run.document.find("songState");
  if (it == run.document.end() || it->is_null()) return std::nullopt;
  auto decoded = decodeJsonValue<SongState>(*it);
  if (!decoded) return std::nullopt;
  return *decoded;
}

void setRunSongState(RoguelikeRun& run, const SongState& song) { run.document["songState"] = toJsonValue(song); }

void checkWorldEventIfDue(GameViewModel& /*model*/, Date /*now*/) {}

void idleRaidFight(GameViewModel& /*model*/, Date /*now*/, double /*gap*/, CallStatus /*status*/) {}

}  // namespace tarnwick::standin
