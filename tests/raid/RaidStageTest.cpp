// The raid stage's choice of screen, and the stand-in cards' ways on: every
// button and the one model operation it makes.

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

using Kind = StageOperation::Kind;
using Phase = RoguelikeRun::Phase;

RoguelikeRun runIn(Phase phase) {
  RoguelikeRun run;
  run.heroID = "rogue";
  run.phase = phase;
  return run;
}

// The first two relics of the catalogue.
std::vector<std::string> twoRelics() {
  std::vector<std::string> ids;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::relic && ids.size() < 2) ids.push_back(item.id);
  return ids;
}

std::string name(const std::string& relicID) { return RelicCatalog::item(relicID)->name; }

StageOperation op(Kind kind) {
  StageOperation o;
  o.kind = kind;
  return o;
}
StageOperation keep(const std::string& id, bool wear) {
  StageOperation o = op(Kind::keepOfferedRelic);
  o.relicID = id;
  o.wear = wear;
  return o;
}

}  // namespace

// Readable failures: the card's title, then each button and its operation.
void PrintTo(const StandInScreen& s, std::ostream* out) {
  *out << s.title << " (" << s.typeName << ")";
  for (const StandInAction& a : s.actions) {
    const StageOperation& o = a.operation;
    *out << "\n  [" << a.label << "] " << a.objectName << " kind " << int(o.kind) << " hero " << o.heroID
         << " length " << rawValue(o.length) << " rank " << (o.difficulty ? o.difficulty->rank : -1) << " relic "
         << o.relicID << " wear " << o.wear << " index " << o.index;
  }
}

namespace {

std::vector<std::string> labels(const StandInScreen& s) {
  std::vector<std::string> out;
  for (const StandInAction& a : s.actions) out.push_back(a.label);
  return out;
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

TEST(RaidStage, EachStandInOffersItsWaysOnAsOneOperationEach) {
  const std::vector<std::string> relics = twoRelics();
  ASSERT_EQ(relics.size(), 2u);

  RoguelikeRun dead = runIn(Phase::dead);
  dead.heirloomOffers = std::vector<std::string>{relics[0]};
  RoguelikeRun cleared = runIn(Phase::cleared);
  RoguelikeRun hoard = cleared;
  hoard.heirloomOffers = std::vector<std::string>{relics[0], relics[1]};

  const StandInAction newJourney{"Begin a new journey", "beginNewJourney", op(Kind::abandonRun)};
  struct Case {
    std::string what;
    StandInScreen shown;
    StandInScreen expected;
  };
  const std::vector<Case> cases{
      {"a cleared run's hoard", runEndStandIn(hoard),
       {"The journey's end",
        "RunEndStageView",
        {{"Keep " + name(relics[0]), "keepRelic-" + relics[0], keep(relics[0], false)},
         {"Keep " + name(relics[1]), "keepRelic-" + relics[1], keep(relics[1], false)},
         {"Leave the hoard", "leaveHoard", op(Kind::leaveOfferedRelics)}}}},
      {"a cleared run, hoard settled", runEndStandIn(cleared),
       {"The journey's end", "RunEndStageView", {newJourney}}},
      {"a dead run, offers or not", runEndStandIn(dead), {"The journey's end", "RunEndStageView", {newJourney}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;
}

TEST(RaidStage, AHoardIsNeverDroppedWithoutThePlayersChoice) {
  const std::vector<std::string> relics = twoRelics();
  RoguelikeRun run = runIn(Phase::cleared);
  run.heirloomOffers = std::vector<std::string>{relics[0]};
  // Only unknown ids left: no keep, but leaving is still a way on.
  RoguelikeRun strange = run;
  strange.heirloomOffers = std::vector<std::string>{"no-such-relic"};
  EXPECT_EQ(labels(runEndStandIn(strange)), (std::vector<std::string>{"Leave the hoard"}));
  for (const RoguelikeRun& r : {run, strange})
    for (const std::string& label : labels(runEndStandIn(r))) EXPECT_NE(label, "Begin a new journey");
  run.heirloomOffers = std::vector<std::string>{};
  EXPECT_EQ(labels(runEndStandIn(run)), (std::vector<std::string>{"Begin a new journey"}));
  // The stage's router hands each screen its stand-in.
  EXPECT_EQ(stageStandIn(StageScreen::runEnd, run), runEndStandIn(run));
  EXPECT_FALSE(stageStandIn(StageScreen::battlefield, run));
  EXPECT_FALSE(stageStandIn(StageScreen::lootChoice, run)) << "the loot screen is a real one";
  EXPECT_FALSE(stageStandIn(StageScreen::foeChoice, run)) << "the foe choice is a screen of its own";
  EXPECT_FALSE(stageStandIn(StageScreen::nothing, run));
}

}  // namespace
}  // namespace tarnwick::screens
