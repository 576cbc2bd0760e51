#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {
namespace {

using State = JourneyStep::State;

RoguelikeRun runOf(int64_t realms, bool prologue, std::optional<RaidDifficulty> difficulty = std::nullopt) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.realmsStored = realms;
  run.prologueStored = prologue;
  run.difficultyStored = difficulty;
  return run;
}

std::vector<State> states(const std::vector<JourneyRealm>& journey) {
  std::vector<State> all;
  for (const JourneyRealm& row : journey)
    for (const JourneyStep& step : row.steps) all.push_back(step.state);
  return all;
}

TEST(JourneyMapTest, RowsAndStepsWithAndWithoutAPrologue) {
  const RoguelikeRun with = runOf(6, true);
  const auto rows = with.journey();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(with.totalFights(), 15);
  for (std::size_t m = 0; m < rows.size(); ++m) {
    EXPECT_EQ(rows[m].number, static_cast<int64_t>(m) + 1);
    EXPECT_EQ(rows[m].isPrologue, m == 0);
    EXPECT_EQ(rows[m].isFinal, m == 5);
    EXPECT_FALSE(rows[m].realmID);  // nothing entered, nothing planned
    ASSERT_EQ(rows[m].steps.size(), 3u);
    for (int64_t k = 0; k < 3; ++k) {
      EXPECT_EQ(rows[m].steps[k].fight, 3 * static_cast<int64_t>(m) + k);
      EXPECT_EQ(rows[m].steps[k].isBoss, k == 2);
    }
  }

  const RoguelikeRun without = runOf(6, false);
  EXPECT_EQ(without.journey().size(), 5u);
  EXPECT_FALSE(without.journey().front().isPrologue);
  EXPECT_EQ(without.totalFights(), 15);

  // One realm step and no prologue: no journey, no progress.
  const RoguelikeRun empty = runOf(1, false);
  EXPECT_TRUE(empty.journey().empty());
  EXPECT_EQ(empty.progress(), 0);
}

TEST(JourneyMapTest, StatesNamesAndLevels) {
  RoguelikeRun run = runOf(5, false);
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.realmIDs = {"goblin-warrens"};
  run.dungeonBossStored = "Tarrasque";
  auto journey = run.journey();
  // Before the first foe is chosen, step 0 is current with a projected level.
  const JourneyStep& first = journey[0].steps[0];
  EXPECT_EQ(first.state, State::current);
  EXPECT_FALSE(first.name);
  EXPECT_EQ(first.level, run.baseFoeLevel(0));
  EXPECT_EQ(journey[0].realmID, "goblin-warrens");
  // The last row's boss is named by the stored dungeon boss and is at least level 100.
  const JourneyStep& finalBoss = journey.back().steps[2];
  EXPECT_EQ(finalBoss.state, State::ahead);
  EXPECT_EQ(finalBoss.name, "Tarrasque");
  EXPECT_EQ(finalBoss.level, std::max<int64_t>(run.baseFoeLevel(11) + 4, 100));
  EXPECT_EQ(journey[0].steps[2].level, run.baseFoeLevel(2) + 4);  // other bosses are raised by 4 only
  EXPECT_FALSE(journey[0].steps[2].name);

  // Won fights take the slain foes' names; the fight in progress takes its foe.
  run.wins = 2;
  run.slainStored = std::vector<SlainFoe>{{"Kobold", 3, FoeThreat::standard, "goblin-warrens"}};
  run.phase = RoguelikeRun::Phase::fighting;
  FoeOffer foe;
  foe.name = "Ogre";
  foe.level = 9;
  foe.threat = FoeThreat::guardian;
  run.foe = foe;
  journey = run.journey();
  EXPECT_EQ(journey[0].steps[0].state, State::won);
  EXPECT_EQ(journey[0].steps[0].name, "Kobold");
  EXPECT_EQ(journey[0].steps[0].level, 3);
  EXPECT_EQ(journey[0].steps[1].state, State::won);
  EXPECT_FALSE(journey[0].steps[1].name);
  EXPECT_EQ(journey[0].steps[1].level, run.baseFoeLevel(1));
  EXPECT_EQ(journey[0].steps[2].state, State::current);
  EXPECT_EQ(journey[0].steps[2].name, "Ogre");
  EXPECT_EQ(journey[0].steps[2].level, 9);
  EXPECT_FALSE(journey[0].isComplete());

  // A dead run shows its last fight and every later one as ahead; a cleared one all won.
  run.phase = RoguelikeRun::Phase::dead;
  const auto dead = states(run.journey());
  EXPECT_EQ(dead[1], State::won);
  EXPECT_EQ(dead[2], State::ahead);
  EXPECT_EQ(dead.back(), State::ahead);
  run.phase = RoguelikeRun::Phase::cleared;
  for (State s : states(run.journey())) EXPECT_EQ(s, State::won);
  for (const JourneyRealm& row : run.journey()) EXPECT_TRUE(row.isComplete());
  EXPECT_TRUE(JourneyRealm{}.isComplete());
}

TEST(JourneyMapTest, RoutePlanningWithADifficulty) {
  RoguelikeRun run = runOf(6, true, RaidDifficulty(2));
  run.climbStored = 120;
  run.realmIDs = {"scorched-sands"};
  const auto journey = run.journey();
  ASSERT_EQ(journey.size(), 6u);
  // Rows 0 and 1 both plan the route's first realm; a sixth row plans its last.
  const std::vector<std::optional<std::string>> planned{"scorched-sands",  "scorched-sands", "serpent-temple",
                                                        "crystal-caverns", "sunken-depths",  "sunken-depths"};
  for (std::size_t m = 0; m < journey.size(); ++m) EXPECT_EQ(journey[m].realmID, planned[m]) << m;
  // An entered realm wins over the plan.
  run.realmIDs = {"scorched-sands", "nine-hells"};
  EXPECT_EQ(run.journey()[1].realmID, "nine-hells");
  // Band levels, bosses two above them.
  EXPECT_EQ(journey[0].steps[0].level, run.baseFoeLevel(0));
  EXPECT_EQ(journey[4].steps[2].level, run.baseFoeLevel(14) + 2);
  EXPECT_EQ(run.baseFoeLevel(3), 120);  // the first fight after the prologue starts the climb

  RoguelikeRun plain = runOf(5, false, RaidDifficulty(0));
  const auto rows = plain.journey();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].realmID, "goblin-warrens");
  EXPECT_EQ(rows[3].realmID, "steaming-jungle");
}

TEST(JourneyMapTest, HoldsRelic) {
  RoguelikeRun run = runOf(5, true);
  run.relicWinStored = 4;
  auto rows = run.journey();
  for (std::size_t m = 0; m < rows.size(); ++m) EXPECT_EQ(rows[m].holdsRelic, m == 1) << m;
  run.relicWinStored = 3;
  EXPECT_TRUE(run.journey()[0].holdsRelic);
  run.heirloomFoundID = "heart-of-the-briar";
  for (const JourneyRealm& row : run.journey()) EXPECT_FALSE(row.holdsRelic);
  run.heirloomFoundID.reset();
  run.relicWinStored.reset();
  for (const JourneyRealm& row : run.journey()) EXPECT_FALSE(row.holdsRelic);
}

TEST(JourneyMapTest, Progress) {
  RoguelikeRun run = runOf(5, false);
  run.phase = RoguelikeRun::Phase::fighting;
  run.enemyHP = 25;
  run.enemyMaxHP = 100;
  EXPECT_DOUBLE_EQ(run.progress(), 0.75 / 12);
  run.prologueStored = true;
  EXPECT_DOUBLE_EQ(run.progress(), 0.75 / 15);
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.wins = 6;
  EXPECT_DOUBLE_EQ(run.progress(), 6.0 / 15);
  run.wins = 40;
  EXPECT_EQ(run.progress(), 1);
  run.wins = 0;
  run.phase = RoguelikeRun::Phase::cleared;
  EXPECT_EQ(run.progress(), 1);
  // No rows: all done once anything was won.
  RoguelikeRun none = runOf(1, false);
  none.wins = 1;
  EXPECT_EQ(none.progress(), 1);
}

TEST(JourneyMapTest, DungeonBossNemesesAndResolve) {
  RoguelikeRun run = runOf(5, false);
  FoeOffer guardian;
  guardian.name = "Lich";
  guardian.threat = FoeThreat::guardian;
  run.realmIDs = {"a", "b", "c"};
  EXPECT_FALSE(run.isDungeonBoss(guardian));  // before the last realm
  run.realmIDs.push_back("d");
  EXPECT_TRUE(run.isDungeonBoss(guardian));
  FoeOffer event = guardian;
  event.worldEvent = WorldEventTag{"ev", Date{0}};
  EXPECT_FALSE(run.isDungeonBoss(event));
  FoeOffer elite = guardian;
  elite.threat = FoeThreat::elite;
  EXPECT_FALSE(run.isDungeonBoss(elite));

  EXPECT_TRUE(run.openNemeses().empty());
  run.nemesesStored = std::vector<std::string>{"Ogre", "Lich", "Ogre", "Troll"};
  run.avengedStored = std::vector<std::string>{"Lich"};
  EXPECT_EQ(run.openNemeses(), (std::vector<std::string>{"Ogre", "Ogre", "Troll"}));

  run.resolveStrokes = 40;
  run.shakeResolve();
  EXPECT_DOUBLE_EQ(*run.resolveStrokes, 40 * RoguelikeHero::lookup("knight").chivalry->woundKeep);
  RoguelikeRun fresh = runOf(5, false);
  fresh.shakeResolve();
  EXPECT_EQ(fresh.resolveStrokes, 0);
  RoguelikeRun monk = runOf(5, false);
  monk.heroID = "monk";
  monk.resolveStrokes = 40;
  monk.shakeResolve();
  EXPECT_EQ(monk.resolveStrokes, 40);
}

TEST(JourneyMapTest, WornItems) {
  RoguelikeRun run;
  EXPECT_TRUE(run.wornItems().empty());
  const RelicItem& armor = RelicCatalog::armor().front();
  run.armorID = armor.id;
  run.gearQualityStored = std::map<std::string, ItemQuality>{{"armor", ItemQuality::fine}};
  EXPECT_EQ(run.wornItem(ItemSlot::armor)->quality, ItemQuality::fine);
  run.ringID = "no-such-relic";
  EXPECT_FALSE(run.wornItem(ItemSlot::relic));

  const RelicItem& relic = RelicCatalog::familylessRelics().front();
  run.ringID = relic.id;
  EXPECT_EQ(run.wornItem(ItemSlot::relic)->rank, 0);
  run.heirloomLedger = RelicLedger{{relic.id}, std::map<std::string, int>{{relic.id, 7}}};
  const auto ranked = run.wornItem(ItemSlot::relic);
  EXPECT_EQ(ranked->rank, 5);
  EXPECT_EQ(ranked->name, relic.name + " +5");
  // A relic id in a gear slot reads at standard quality.
  run.weaponID = relic.id;
  run.gearQualityStored = std::map<std::string, ItemQuality>{{"weapon", ItemQuality::masterwork}};
  EXPECT_EQ(run.wornItem(ItemSlot::weapon)->quality, ItemQuality::standard);
  EXPECT_EQ(run.wornItemIDs(), (std::vector<std::string>{relic.id, armor.id, relic.id}));
}

}  // namespace
}  // namespace tarnwick
