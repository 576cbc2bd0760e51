// The raid stage's choice of screen.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/RaidStage.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;

RoguelikeRun runIn(Phase phase) {
  RoguelikeRun run;
  run.heroID = "rogue";
  run.phase = phase;
  return run;
}

TEST(RaidStage, TheFightShowsAtOnceAndOtherwiseThePublishedPhaseDecides) {
  int asked = 0;
  auto bossFall = [&asked](bool set) {
    return [&asked, set] {
      ++asked;
      return set;
    };
  };
  // No run: nothing.
  EXPECT_EQ(stageChoice(std::nullopt, nullptr, bossFall(false)), StageChoice{});
  // Fighting while the published run is none or still in an older phase.
  EXPECT_EQ(stageChoice(Phase::fighting, nullptr, bossFall(false)).screen, StageScreen::battlefield);
  const RoguelikeRun older = runIn(Phase::choosingFoe);
  EXPECT_EQ(stageChoice(Phase::fighting, &older, bossFall(true)).screen, StageScreen::battlefield);
  EXPECT_EQ(asked, 0) << "a fight asks for nothing else";

  const RoguelikeRun looting = runIn(Phase::looting);
  EXPECT_EQ(stageChoice(Phase::looting, &looting, bossFall(false)), (StageChoice{StageScreen::lootChoice, false}));
  EXPECT_EQ(stageChoice(Phase::looting, &looting, bossFall(true)), (StageChoice{StageScreen::lootChoice, true}));
  EXPECT_EQ(asked, 2);

  struct Case {
    Phase phase;
    StageScreen screen;
  };
  for (const Case& c : {Case{Phase::choosingRealm, StageScreen::realmChoice}, Case{Phase::choosingFoe, StageScreen::foeChoice},
                        Case{Phase::dead, StageScreen::runEnd}, Case{Phase::cleared, StageScreen::runEnd},
                        // The published run may still be fighting after the fight ended.
                        Case{Phase::fighting, StageScreen::battlefield}}) {
    const RoguelikeRun run = runIn(c.phase);
    EXPECT_EQ(stageChoice(Phase::choosingFoe, &run, bossFall(true)), (StageChoice{c.screen, false}))
        << RoguelikeRun::phaseName(c.phase);
  }
  EXPECT_EQ(asked, 2) << "the fallen boss is asked only while looting";
  // A phase whose run is not published yet shows nothing.
  EXPECT_EQ(stageChoice(Phase::looting, nullptr, bossFall(true)), StageChoice{});
}

}  // namespace
}  // namespace tarnwick::screens
