#include "raid/screens/RaidStage.h"

namespace tarnwick::screens {

using Phase = RoguelikeRun::Phase;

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

}  // namespace tarnwick::screens
