#include "raid/screens/RaidStage.h"

#include <algorithm>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"

namespace tarnwick::screens {

namespace {

using Kind = StageOperation::Kind;
using Phase = RoguelikeRun::Phase;

StageOperation op(Kind kind) {
  StageOperation o;
  o.kind = kind;
  return o;
}

StandInAction beginNewJourney() { return {"Begin a new journey", "beginNewJourney", op(Kind::abandonRun)}; }

// One "Keep <name>" per offered relic the catalogue knows: keeping an id it
// does not know would change nothing, so no button offers it.
void addRelicKeeps(StandInScreen& screen, const std::vector<std::string>& ids, bool wear) {
  for (const std::string& id : ids) {
    const auto item = RelicCatalog::item(id);
    if (!item) continue;
    StageOperation keep = op(Kind::keepOfferedRelic);
    keep.relicID = item->id;
    keep.wear = wear;
    screen.actions.push_back({"Keep " + item->name, "keepRelic-" + item->id, keep});
  }
}

bool hasRelicOffers(const RoguelikeRun& run) { return run.heirloomOffers && !run.heirloomOffers->empty(); }

}  // namespace

StageScreen stageScreenOf(Phase phase) {
  switch (phase) {
    case Phase::choosingRealm: return StageScreen::realmChoice;
    case Phase::choosingFoe: return StageScreen::foeChoice;
    case Phase::fighting: return StageScreen::battlefield;
    case Phase::looting: return StageScreen::lootChoice;
    case Phase::dead:
    case Phase::cleared: return StageScreen::runEnd;
  }
  return StageScreen::nothing;
}

StandInScreen runEndStandIn(const RoguelikeRun& run) {
  StandInScreen s{"The journey's end", "RunEndStageView", {}};
  // The hoard of a cleared run waits for the player's choice; a fallen hero's
  // offers do not hold the new journey back.
  if (run.phase == Phase::cleared && hasRelicOffers(run)) {
    addRelicKeeps(s, *run.heirloomOffers, false);
    s.actions.push_back({"Leave the hoard", "leaveHoard", op(Kind::leaveOfferedRelics)});
    return s;
  }
  s.actions.push_back(beginNewJourney());
  return s;
}

std::optional<StandInScreen> stageStandIn(StageScreen screen, const RoguelikeRun& run) {
  switch (screen) {
    case StageScreen::runEnd: return runEndStandIn(run);
    case StageScreen::foeChoice:
    case StageScreen::realmChoice:
    case StageScreen::battlefield:
    case StageScreen::lootChoice:
    case StageScreen::nothing: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tarnwick::screens
