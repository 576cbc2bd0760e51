// The raid stage's rules as plain values: which screen the stage shows for
// the run's phase, and the plain cards that stand in for the raid screens
// still to come, each with one button per way on and the one model
// operation each button makes. The widgets (raid/views/RoguelikeStageView.h
// and raid/views/RaidStandIns.h) only lay these out and call the operation.
//
//   auto choice = stageChoice(phase, run, [&] { return bossFall.has_value(); });
//   auto card = lootChoiceStandIn(run);  // "Loot", "Leave it"
//   card.actions[0].operation;           // chooseLoot; ui::perform makes it
//
// Each raid screen that lands replaces its stand-in and drops its function
// here.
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

// ---- the stand-ins' ways on

// One model operation of a stand-in's button.
struct StageOperation {
  enum class Kind {
    startRaidRun,        // heroID, length, difficulty
    requestModePick,
    keepOfferedRelic,    // relicID, wear
    leaveOfferedRelics,
    chooseRealm,         // index
    chooseFoeOffer,      // index
    abandonRun,          // the run end's "Begin a new journey"
  };
  Kind kind = Kind::abandonRun;
  std::string heroID;
  RunLength length = RunLength::full;
  std::optional<RaidDifficulty> difficulty;
  std::string relicID;
  bool wear = false;
  int64_t index = 0;
  friend bool operator==(const StageOperation&, const StageOperation&) = default;
};

struct StandInAction {
  std::string label;       // the button's text, in player words
  std::string objectName;  // what tests find the button by
  StageOperation operation;
  friend bool operator==(const StandInAction&, const StandInAction&) = default;
};

struct StandInScreen {
  std::string title;     // what the player sees: "Choose a foe"
  std::string typeName;  // the screen it stands for, never shown: "FoeChoiceView"
  std::vector<StandInAction> actions;
  friend bool operator==(const StandInScreen&, const StandInScreen&) = default;
};

// Dead or cleared: a cleared run's hoard first, never dropped without the
// player's choice; then "Begin a new journey". A dead run goes straight to
// the new journey. (A found pet's card lies over it until taken home.)
StandInScreen runEndStandIn(const RoguelikeRun& run);
// The stand-in of the stage's screen for `run` (none for the realm, foe and
// loot choices, the battlefield and nothing).
std::optional<StandInScreen> stageStandIn(StageScreen screen, const RoguelikeRun& run);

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
