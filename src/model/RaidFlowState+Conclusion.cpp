// The conclusion of a raid run into the legacy, once per run, and the report
// of each won fight.

#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/orchestration/RaidAnalytics.h"
#include "support/Analytics.h"

namespace tarnwick {

void RaidFlowState::concludeRun() {
  GameViewModel& m = self();
  if (!m.runStorage) return;
  // A run is identified by its start: equal starts mean it was concluded.
  const RoguelikeRun run = *m.runStorage;
  if (m.concludedRunStart.peek() == run.startedAt) return;
  m.concludedRunStart.set(run.startedAt);
  if (run.length == RunLength::full) {
    // The record as it stood before this run is counted in it.
    int64_t startLevel = 1;
    if (run.difficultyStored) {
      const HeroRunRecord record = m.legacy.peek().heroRecord(run.heroID);
      startLevel = record.effectiveLevel();
    }
    Analytics::capture("raid_run_ended", RaidAnalytics::runEndedProperties(run, startLevel, systemNow()));
  }
  raidFightStartedAt.reset();
  raidFightLowestHealth.reset();
  m.legacy.modify([&](RoguelikeLegacy& legacy) { legacy.concludeRun(run); });
}

void RaidFlowState::reportRaidFightWon(int64_t levelBefore) {
  GameViewModel& m = self();
  if (!m.runStorage || m.runStorage->length != RunLength::full || !m.runStorage->foe) return;
  const RoguelikeRun& run = *m.runStorage;
  std::optional<double> seconds;
  if (raidFightStartedAt) seconds = systemNow().secondsSince(*raidFightStartedAt);
  Analytics::capture("raid_fight_won",
                     RaidAnalytics::fightWonProperties(run, *run.foe, levelBefore, seconds, raidFightLowestHealth));
  raidFightStartedAt.reset();
  raidFightLowestHealth.reset();
}

}  // namespace tarnwick
