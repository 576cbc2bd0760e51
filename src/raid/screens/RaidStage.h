// The raid stage's rule as a plain value: which screen the stage shows for
// the run's phase, and whether the fallen realm boss's card lies over the
// loot. The widget (raid/views/RoguelikeStageView.h) only lays it out.
//
//   auto choice = stageChoice(phase, run, [&] { return bossFall.has_value(); });
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/RunLength.h"
#include "raid/engine/RunValues.h"

namespace tarnwick::screens {

// ---- the stage router

enum class StageScreen { nothing, realmChoice, foeChoice, battlefield, lootChoice, runEnd };

struct StageChoice {
  StageScreen screen = StageScreen::nothing;
  // Looting right after a realm boss fell: its card lies over the loot.
  bool bossFallCard = false;
  friend bool operator==(const StageChoice&, const StageChoice&) = default;
};

// The immediate phase first: a fight shows the battlefield at once, whatever
// the published run still says. Otherwise the published run's phase picks
// the screen; no published run shows nothing. `bossFallSet` is asked only
// while looting, so the stage follows the fallen boss only then.
template <class BossFallSet>
StageChoice stageChoice(std::optional<RoguelikeRun::Phase> runPhase, const RoguelikeRun* activeRun,
                        BossFallSet&& bossFallSet);
StageScreen stageScreenOf(RoguelikeRun::Phase phase);

// ---- template definitions

template <class BossFallSet>
StageChoice stageChoice(std::optional<RoguelikeRun::Phase> runPhase, const RoguelikeRun* activeRun,
                        BossFallSet&& bossFallSet) {
  if (runPhase == RoguelikeRun::Phase::fighting) return {StageScreen::battlefield, false};
  if (!activeRun) return {};
  StageChoice choice{stageScreenOf(activeRun->phase), false};
  if (choice.screen == StageScreen::lootChoice) choice.bossFallCard = bossFallSet();
  return choice;
}

}  // namespace tarnwick::screens
