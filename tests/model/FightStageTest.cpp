// The fight stage the screens read, in both modes, and the boss-fall card.

#include "RaidRuns.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::testing_model {
namespace {

class FightStageTest : public ModelTest {
 protected:
  GameViewModel& raid() {
    store.setString("Mirefold.mode", "roguelike");
    return build();
  }
  static void change(GameViewModel& m) {
    m.runStorage->hits += 1;
    m.runChanged();
  }
  static void storeRun(GameViewModel& m, RoguelikeRun run) {
    m.runStorage = std::move(run);
    m.runChanged();
  }
};

TEST_F(FightStageTest, ClassicChapterBossesAndTheStageWithoutARun) {
  struct Case {
    int level;
    bool boss;
  };
  const Case cases[] = {{1, false}, {10, true}, {50, true}, {90, true}, {95, false}, {98, false}, {99, true}};
  GameViewModel& m = raid();  // raid mode without a run shows the classic stage
  m.legacy.modify([](RoguelikeLegacy& l) { l.adoptPet(RaidPet::moth); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    m.bossLevel.set(c.level);
    const FightStage& s = m.stage.peek();
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.isBoss, c.boss);
    EXPECT_EQ(s.name, m.currentEncounterName());
    EXPECT_EQ(s.nextBossName, m.nextBossName());
    EXPECT_EQ(s.heroID, "knight");
    EXPECT_EQ(s.pet, RaidPet::moth);
    EXPECT_EQ(s.bossRank, BossRank::none);
    EXPECT_FALSE(s.foe);
  }
}

TEST_F(FightStageTest, BetweenFightsTheFirstOfferShowsAndTheWardUsesTheRunLevel) {
  GameViewModel& m = raid();
  RoguelikeRun run = fightingRun();
  ASSERT_EQ(run.powerSheet()->skillWard, 0);  // a bare wizard has no ward of its own
  run.foe.reset();
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.level = 100;
  run.realmIDs = {realmID(0), realmID(4)};
  run.offers = {offer(ladderName(37), 1, FoeThreat::standard, realmID(4)),
                offer(ladderName(60), 1, FoeThreat::elite, realmID(4))};
  storeRun(m, run);
  const FightStage& s = m.stage.peek();
  EXPECT_EQ(s.name, ladderName(37));
  EXPECT_EQ(s.level, 37);
  EXPECT_FALSE(s.isBoss);
  EXPECT_FALSE(s.foe);
  EXPECT_EQ(s.dungeonID, realmID(4));
  EXPECT_FALSE(s.nextBossName);
  EXPECT_EQ(s.heroID, "wizard");
  EXPECT_DOUBLE_EQ(s.skillWard, 0);  // the run's level 100, not the offers' level 1
}

TEST_F(FightStageTest, TheWardWeakensAgainstStrongerFoes) {
  struct Case {
    int foeLevel;
    double ward;
  };
  // No ward of the hero's own: half a ward at level 1, none at 100, and
  // below zero beyond, down to the cap at twice the gap.
  const Case cases[] = {{1, 0.5}, {100, 0}, {199, -0.5}, {298, -1}, {5000, -1}};
  GameViewModel& m = raid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.foeLevel);
    RoguelikeRun run = fightingRun();
    run.foe->level = c.foeLevel;
    storeRun(m, run);
    EXPECT_DOUBLE_EQ(m.stage.peek().skillWard, c.ward);
  }

  // The hero's own ward, from the worn gear's power sheet, is what a foe of
  // level 100 leaves whole and a foe of level 1 halves the gap to.
  RoguelikeRun warded = fightingRun();
  for (const auto& [id, item] : RelicCatalog::itemsByID()) {
    RoguelikeRun probe = fightingRun();
    probe.wearItem(item);
    if (probe.powerSheet()->skillWard > 0) {
      warded = probe;
      break;
    }
  }
  const double ward = warded.powerSheet()->skillWard;
  ASSERT_GT(ward, 0);
  warded.foe->level = 100;
  storeRun(m, warded);
  EXPECT_DOUBLE_EQ(m.stage.peek().skillWard, ward);
  warded.foe->level = 1;
  storeRun(m, warded);
  EXPECT_DOUBLE_EQ(m.stage.peek().skillWard, 1 - (1 - ward) / 2);
}

TEST_F(FightStageTest, ThreatsAndBossRanks) {
  WorldEventTag tag{"evt-7", Date{9000}};
  struct Case {
    const char* name;
    FoeThreat threat;
    bool lastRealm;
    bool eventTag;
    double startedAt;
    bool boss;
    bool dungeonBoss;
    BossRank rank;
    std::optional<std::string> key;
    std::optional<std::string> realmLine;
  };
  const Case cases[] = {
      {"standard", FoeThreat::standard, false, false, 12.5, false, false, BossRank::none, {}, {}},
      {"elite", FoeThreat::elite, false, false, 12.5, true, false, BossRank::none, {}, {}},
      {"challenge", FoeThreat::challenge, true, false, 12.5, true, false, BossRank::none, {}, {}},
      {"realm guardian", FoeThreat::guardian, false, false, 12.5, true, false, BossRank::realm, "12.5-3",
       "Realm 2 of 5"},
      {"whole start date", FoeThreat::guardian, false, false, 800, true, false, BossRank::realm, "800.0-3",
       "Realm 2 of 5"},
      {"start on a whole second of 2025", FoeThreat::guardian, false, false, 788000000, true, false, BossRank::realm,
       "788000000.0-3", "Realm 2 of 5"},
      {"start with a fraction", FoeThreat::guardian, false, false, 788000000.125, true, false, BossRank::realm,
       "788000000.125-3", "Realm 2 of 5"},
      {"dungeon boss", FoeThreat::guardian, true, false, 12.5, true, true, BossRank::dungeon, "12.5-3",
       "Realm 5 of 5"},
      {"world event in the last realm", FoeThreat::guardian, true, true, 12.5, true, false, BossRank::worldEvent,
       "12.5-3-evt-7", "Realm 5 of 5"},
  };
  GameViewModel& m = raid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoguelikeRun run = fightingRun();
    run.startedAt = Date{c.startedAt};
    run.wins = 3;
    run.realmIDs = {realmID(0), realmID(1)};
    if (c.lastRealm) run.realmIDs = {realmID(0), realmID(1), realmID(2), realmID(3), realmID(4)};
    run.foe->threat = c.threat;
    if (c.eventTag) run.foe->worldEvent = tag;
    storeRun(m, run);
    const FightStage& s = m.stage.peek();
    EXPECT_EQ(s.isBoss, c.boss);
    EXPECT_EQ(s.isDungeonBoss, c.dungeonBoss);
    EXPECT_EQ(s.bossRank, c.rank);
    EXPECT_EQ(s.fightKey, c.key);
    EXPECT_EQ(s.realmLine, c.realmLine);
    EXPECT_EQ(s.foe, run.foe);
  }
}

TEST_F(FightStageTest, FrenzyAndMendingFollowTheFight) {
  // Monsters' skills come from their names: find one with each skill.
  const auto withSkill = [](FoeSkill::Case which) {
    for (std::string_view name : Bestiary::allNames()) {
      RoguelikeRun probe = fightingRun();
      probe.foe->name = std::string(name);
      for (const FoeSkill& skill : probe.foeSkills())
        if (skill.which() == which) return std::string(name);
    }
    return std::string();
  };
  const std::string frenzied = withSkill(FoeSkill::Case::frenzied);
  const std::string mending = withSkill(FoeSkill::Case::regenerating);
  ASSERT_FALSE(frenzied.empty());
  ASSERT_FALSE(mending.empty());

  GameViewModel& m = raid();
  RoguelikeRun run = fightingRun();
  run.foe->name = frenzied;
  run.enemyHP = 40;  // below half
  storeRun(m, run);
  EXPECT_TRUE(m.stage.peek().foeFrenzied);
  m.runStorage->enemyHP = 60;
  m.runChanged();
  EXPECT_FALSE(m.stage.peek().foeFrenzied);

  run.foe->name = mending;
  run.idleSeconds = 80;  // mending has begun and not yet reached its cap
  storeRun(m, run);
  EXPECT_TRUE(m.stage.peek().foeMending);
  m.runStorage->idleSeconds = 10;
  m.runChanged();
  EXPECT_FALSE(m.stage.peek().foeMending);
}

TEST_F(FightStageTest, AnUnchangedRebuildTellsNobodyAndANewFoeDimsTheLitSkills) {
  GameViewModel& m = raid();
  storeRun(m, fightingRun());
  m.lightFoeSkills(FoeSkillHits{0b01, 0});
  int notices = 0;
  bool litWhenStored = true;
  auto watching = m.stage.observe([&] {
    ++notices;
    litWhenStored = m.litFoeSkills.peek() != FoeSkillHits{};
  });

  m.refreshStage();
  m.runChanged();
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(m.litFoeSkills.peek(), (FoeSkillHits{0b01, 0}));

  change(m);  // a stroke that leaves the stage as it was

  EXPECT_EQ(notices, 0);

  m.runStorage->foe = offer(ladderName(43), 5, FoeThreat::standard, realmID(0));
  m.runChanged();
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(litWhenStored);  // dimmed before the new stage was stored
}

TEST_F(FightStageTest, TheBossFallCard) {
  struct Case {
    const char* name;
    std::size_t realmsEntered;
    std::optional<bool> prologue;
    std::optional<std::int64_t> realms;
    RoguelikeRun::Phase phase;
    FoeThreat threat;
    std::optional<BossFall> fall;
  };
  const std::string boss = ladderName(30);
  const Case cases[] = {
      {"the prologue's guardian", 1, true, 6, RoguelikeRun::Phase::fighting, FoeThreat::guardian,
       BossFall{boss, 9, realmID(0), 0, 5, true}},
      {"third realm without a prologue", 3, std::nullopt, std::nullopt, RoguelikeRun::Phase::looting,
       FoeThreat::guardian, BossFall{boss, 9, realmID(0), 3, 5, false}},
      {"third realm after the prologue", 3, true, 4, RoguelikeRun::Phase::choosingFoe, FoeThreat::guardian,
       BossFall{boss, 9, realmID(0), 2, 3, false}},
      {"no realm entered counts as the first", 0, false, std::nullopt, RoguelikeRun::Phase::fighting,
       FoeThreat::guardian, BossFall{boss, 9, realmID(0), 1, 5, false}},
      {"the run is over", 2, std::nullopt, std::nullopt, RoguelikeRun::Phase::cleared, FoeThreat::guardian,
       std::nullopt},
      {"the hero fell", 2, std::nullopt, std::nullopt, RoguelikeRun::Phase::dead, FoeThreat::guardian, std::nullopt},
      {"an elite is no guardian", 2, std::nullopt, std::nullopt, RoguelikeRun::Phase::fighting, FoeThreat::elite,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = raid();
    RoguelikeRun run = fightingRun();
    run.realmIDs.assign(c.realmsEntered, realmID(0));
    run.prologueStored = c.prologue;
    run.realmsStored = c.realms;
    run.phase = c.phase;
    run.foe = offer(boss, 9, c.threat, realmID(0));
    storeRun(m, run);
    m.announceBossFall();
    EXPECT_EQ(m.bossFall.peek(), c.fall);
  }

  // Without a foe, or without a run, nothing falls.
  GameViewModel& m = raid();
  m.announceBossFall();
  EXPECT_FALSE(m.bossFall.peek());
  RoguelikeRun run = fightingRun();
  run.foe.reset();
  storeRun(m, run);
  m.announceBossFall();
  EXPECT_FALSE(m.bossFall.peek());
}

}  // namespace
}  // namespace tarnwick::testing_model
