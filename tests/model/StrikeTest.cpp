// A scripted classic game through registerAttack, in virtual time, with
// seeded roll sources.

#include <algorithm>
#include <cmath>

#include "ModelFixture.h"
#include "model/SavedGame.h"
#include "progress/MissionBoard.h"
#include "server/LeaderboardBatcher.h"
#include "support/Random.h"

namespace tarnwick::testing_model {
namespace {

std::function<double()> seeded(std::uint64_t seed) {
  return [generator = SplitMix64(seed)]() mutable { return generator.nextUnit(); };
}

// A library whose sounds all load; the model's player reports what plays.
struct QuietLibrary final : SoundLibrary {
  struct QuietSound final : Sound {
    void setVolume(double) override {}
    void play() override {}
    void stop() override {}
  };
  std::unique_ptr<Sound> loadResource(std::string_view, std::string_view) override {
    return std::make_unique<QuietSound>();
  }
  std::unique_ptr<Sound> systemSound(std::string_view) override { return std::make_unique<QuietSound>(); }
};

class StrikeTest : public ModelTest {
 protected:
  // A game after the first run (no short first boss), with seeded rolls.
  GameViewModel& game(bool withKnight = true) {
    store.setBool(kFirstRunCompleteKey, true);
    GameViewModel& m = build();
    m.roguelikeRoll = seeded(7);
    m.swingRoll = seeded(11);
    if (withKnight) m.startClassicRush(RoguelikeHero::knight(), false);
    return m;
  }
  // One key stroke 0.06 s after the previous one (well inside the gate).
  void stroke(GameViewModel& m, std::optional<std::string_view> label = "A", bool posted = false,
              bool shortcut = false) {
    clock.advance(0.06);
    m.registerAttack(false, label, posted, shortcut, clock.uptime());
  }
  // The next stroke kills the boss on the current level.
  void killBoss(GameViewModel& m) {
    m.bossCurrentHP.set(1);
    stroke(m);
    ASSERT_TRUE(m.defeatInProgress.peek());
  }
  // Lets the victory sequence (0.085 s, then 0.45 s) run to its end.
  void finishVictory() { clock.advance(0.6); }
  Json lastProperties(std::string_view event) const {
    Json out;
    for (const auto& call : analytics->calls())
      if (call.name == event && call.properties) out = *call.properties;
    return out;
  }
};

TEST_F(StrikeTest, StrokesWearTheBossDownAndTheKillSavesPaysAndShowsTheVictory) {
  GameViewModel& m = game();
  EXPECT_EQ(m.bossMaxHP.peek(), 8400);
  m.bossCurrentHP.set(20);
  store.resetCounts();

  stroke(m);
  const double firstBlow = 20 - m.bossCurrentHP.peek();
  EXPECT_NEAR(firstBlow, 8.4, 1e-9);  // the knight with the dagger
  EXPECT_EQ(m.totalAttacks.peek(), 1);
  EXPECT_EQ(m.swings.peek(), 1);
  ASSERT_EQ(m.combatHits.peek().size(), 1u);
  EXPECT_DOUBLE_EQ(m.combatHits.peek()[0].damage, firstBlow);
  EXPECT_EQ(m.combatHits.peek()[0].level, 1);
  EXPECT_TRUE(m.pendingSave.peek());           // a plain stroke only schedules
  EXPECT_EQ(store.writesOf(kSavedGameKey), 0);

  stroke(m);
  const double left = m.bossCurrentHP.peek();
  ASSERT_GT(left, 0);
  ASSERT_LT(left, 8.4);
  stroke(m);  // the blow is larger than what is left
  EXPECT_EQ(m.bossCurrentHP.peek(), 0);
  const CombatHit killing = m.combatHits.peek().back();
  EXPECT_DOUBLE_EQ(killing.damage, left);
  EXPECT_TRUE(killing.defeated);
  EXPECT_EQ(killing.reward, 15);

  // The kill saved at once, paid and recorded.
  EXPECT_EQ(store.writesOf(kSavedGameKey), 1);
  EXPECT_FALSE(m.pendingSave.peek());
  EXPECT_EQ(json(kSavedGameKey)["gold"], 115);
  EXPECT_EQ(m.gold.peek(), 115);
  EXPECT_TRUE(m.defeatInProgress.peek());
  EXPECT_TRUE(m.victoryTask.peek());
  EXPECT_EQ(m.bossesDefeated(), 1);
  EXPECT_EQ(m.classicRecords.peek().at("knight"), (ClassicHeroRecord{1, 0, 1}));
  ASSERT_EQ(m.unreadDefeats.peek().size(), 1u);
  EXPECT_EQ(m.unreadDefeats.peek()[0], (BossDefeatNotice{1, m.encounterNames.peek()[0], 15}));
  EXPECT_EQ(json("Mirefold.unreadDefeats"), (Json::array({{{"level", 1}, {"name", m.encounterNames.peek()[0]}, {"gold", 15}}})));
  ASSERT_EQ(captures("boss_defeated"), 1u);
  EXPECT_EQ(lastProperties("boss_defeated"), (Json{{"level", 1}, {"mode", "free"}}));

  // 0.085 s later the stances show the victory; the boss is still there.
  clock.advance(0.084);
  EXPECT_EQ(m.bossStance.peek(), BossPose::idle);
  clock.advance(0.002);
  EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
  EXPECT_TRUE(m.bossSlain.peek());
  EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
  EXPECT_EQ(m.bossLevel.peek(), 1);

  // 0.45 s after that the next boss comes up, fresh, and the game is saved.
  clock.advance(0.448);
  EXPECT_EQ(m.bossLevel.peek(), 1);
  clock.advance(0.002);
  EXPECT_EQ(m.bossLevel.peek(), 2);
  EXPECT_EQ(m.bossMaxHP.peek(), 8610);
  EXPECT_EQ(m.bossCurrentHP.peek(), 8610);
  EXPECT_FALSE(m.defeatInProgress.peek());
  EXPECT_FALSE(m.victoryTask.peek());
  EXPECT_TRUE(m.combatHits.peek().empty());
  EXPECT_EQ(m.bossStance.peek(), BossPose::idle);
  EXPECT_EQ(m.heroStance.peek(), HeroPose::idle());
  EXPECT_EQ(m.swingEnd, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(store.writesOf(kSavedGameKey), 2);
  EXPECT_EQ(json(kSavedGameKey)["bossLevel"], 2);
}

TEST_F(StrikeTest, AStrokeDuringTheVictoryBringsTheNextBossAndHitsIt) {
  for (double delay : {0.05, 0.2}) {
    SCOPED_TRACE(delay);
    store = CountingStore();
    GameViewModel& m = game();
    killBoss(m);
    clock.advance(delay - 0.06);  // the stroke below adds its own 0.06 s
    stroke(m);
    EXPECT_EQ(m.bossLevel.peek(), 2);
    EXPECT_FALSE(m.defeatInProgress.peek());
    EXPECT_DOUBLE_EQ(m.bossCurrentHP.peek(), 8610 - 8.4);
    ASSERT_EQ(m.combatHits.peek().size(), 1u);  // the old boss's hits went with it
    EXPECT_EQ(m.combatHits.peek()[0].level, 2);
    // No stale victory shows on the new boss.
    clock.advance(1);
    EXPECT_EQ(m.bossStance.peek(), BossPose::idle);
    EXPECT_EQ(m.heroStance.peek(), HeroPose::idle());
    EXPECT_EQ(m.bossLevel.peek(), 2);
  }
}

TEST_F(StrikeTest, EachKillPaysItsLevelAndTheNextBossComesWithItsLadderHitPoints) {
  auto firstTerm = [](int level) { return std::round(500.0 * std::pow(1.15, level - 1)); };
  struct Row {
    int level;            // the boss killed
    std::int64_t reward;  // its gold
    double nextMaxHP;     // the hit points of the boss after it
    double nextTestHP;    // the same in a test rush
  };
  const Row rows[] = {
      {1, 15, 8610, 258},
      {4, 60, 15779, 473},
      {9, 135, 17850, 536},
      {10, 300, std::round(1.4 * classicBossHitPoints(11)), std::max(10.0, std::round(std::round(1.4 * classicBossHitPoints(11)) * 0.03))},
      {80, 2400, std::round(1.4 * firstTerm(81)), std::round(std::round(1.4 * firstTerm(81)) * 0.03)},
      {98, 1470, std::round(1.4 * firstTerm(99)), std::round(std::round(1.4 * firstTerm(99)) * 0.03)},
  };
  for (bool test : {false, true}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(::testing::Message() << "level " << r.level << (test ? " test rush" : ""));
      store = CountingStore();
      GameViewModel& m = game(false);
      m.startClassicRush(RoguelikeHero::knight(), test);
      m.bossLevel.set(r.level);
      const std::int64_t gold = m.gold.peek();
      killBoss(m);
      EXPECT_EQ(m.gold.peek() - gold, r.reward);
      EXPECT_EQ(m.combatHits.peek().back().reward, r.reward);
      finishVictory();
      EXPECT_EQ(m.bossLevel.peek(), r.level + 1);
      EXPECT_EQ(m.bossMaxHP.peek(), test ? r.nextTestHP : r.nextMaxHP);
      EXPECT_EQ(m.bossCurrentHP.peek(), m.bossMaxHP.peek());
    }
  }
  // The second term rules up to level 80, the first from 81 on.
  EXPECT_GT(classicBossHitPoints(80), firstTerm(80));
  EXPECT_EQ(classicBossHitPoints(81), firstTerm(81));
}

TEST_F(StrikeTest, TheKillOnLevel99CompletesTheRush) {
  GameViewModel& m = game();
  clock.advance(754);  // the rush has run 12.5 minutes when the last boss falls
  m.bossLevel.set(99);
  const std::int64_t gold = m.gold.peek();
  killBoss(m);
  EXPECT_EQ(m.gold.peek() - gold, 2970);
  EXPECT_TRUE(m.isComplete.peek());
  EXPECT_EQ(m.classicEndedAt.peek(), clock.now());
  ASSERT_TRUE(m.classicElapsed());
  EXPECT_NEAR(*m.classicElapsed(), 754.06, 1e-6);
  EXPECT_EQ(m.classicRecords.peek().at("knight"), (ClassicHeroRecord{99, 1, 1}));
  ASSERT_EQ(captures("classic_rush_finished"), 1u);
  EXPECT_EQ(lastProperties("classic_rush_finished"), (Json{{"hero", "knight"}, {"minutes", 12}}));
  EXPECT_FALSE(m.nextBossName());
  EXPECT_EQ(m.bossesDefeated(), 99);

  // The victory pose shows and stays: no boss 100.
  finishVictory();
  EXPECT_EQ(m.bossLevel.peek(), 99);
  EXPECT_EQ(m.bossCurrentHP.peek(), 0);
  EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
  EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
  m.advanceToNextBoss();
  EXPECT_EQ(m.bossLevel.peek(), 99);

  // Later strokes are gated but strike nothing.
  const std::int64_t attacks = m.totalAttacks.peek();
  const std::int64_t swings = m.swings.peek();
  stroke(m);
  EXPECT_EQ(m.inputGate.peek().acceptedTimes().back(), clock.uptime());
  EXPECT_EQ(m.totalAttacks.peek(), attacks);
  EXPECT_EQ(m.swings.peek(), swings);
}

TEST_F(StrikeTest, FlaggedStrokesCountApartForTheLeaderboard) {
  GameViewModel& m = game();
  LeaderboardBatcher& batcher = *m.leaderboardBatcher;

  // Not recording: the flag changes nothing, the stroke still lands.
  m.leaderboardRecording = false;
  stroke(m, "A", true);
  EXPECT_EQ(batcher.openAttacks + batcher.openFlagged, 0);
  EXPECT_EQ(m.totalAttacks.peek(), 1);

  m.leaderboardRecording = true;
  batcher.clockOffset = 2.5;
  stroke(m, "A", true);  // posted by another process, human cadence or not
  EXPECT_EQ(batcher.openFlagged, 1);
  EXPECT_EQ(batcher.openAttacks, 0);
  EXPECT_EQ(batcher.openStats.keyed, 0);
  EXPECT_EQ(batcher.lastAttack, clock.now().addingSeconds(2.5));
  EXPECT_EQ(batcher.openMode, LeaderboardMode::classic);

  clock.advance(1);  // a pause empties the cadence window
  stroke(m, "B");
  EXPECT_EQ(batcher.openAttacks, 1);
  EXPECT_EQ(batcher.openStats.keyCounts.at("B"), 1);
  EXPECT_EQ(batcher.openStats.last, clock.now().addingSeconds(2.5));

  // A machine-even rhythm: 24 more even intervals and the stroke is robotic.
  for (int i = 0; i < 23; ++i) stroke(m, "C");
  EXPECT_EQ(batcher.openAttacks, 24);
  EXPECT_EQ(batcher.openFlagged, 1);
  stroke(m, "C");
  EXPECT_EQ(batcher.openAttacks, 24);
  EXPECT_EQ(batcher.openFlagged, 2);
  EXPECT_EQ(batcher.openStats.keyCounts.at("C"), 23);
  EXPECT_EQ(m.totalAttacks.peek(), 27);  // every stroke struck
}

TEST_F(StrikeTest, AutoBuyAfterAKillWalksTheTiersUntilTheGoldRunsShort) {
  GameViewModel& m = game();
  m.gold.set(0);
  m.autoBuyWeaponsEnabled.set(true);  // nothing affordable yet
  EXPECT_EQ(m.purchasedWeaponIDs.peek().size(), 1u);
  m.gold.set(985);
  killBoss(m);  // +15: 1000 gold
  EXPECT_EQ(m.purchasedWeaponIDs.peek(),
            (std::set<std::string>{"Rusty Dagger", "Iron Sword", "Steel Broadsword"}));
  EXPECT_EQ(m.gold.peek(), 750);  // "Mythril Blade" costs 800
  EXPECT_EQ(m.equippedWeaponID.peek(), "Steel Broadsword");
  EXPECT_EQ(m.currentDamage.peek(), 17);
  EXPECT_EQ(captures("weapon_purchased"), 2u);
}

TEST_F(StrikeTest, FirstBloodAndTheHundredthAttackAnnounceInCatalogueOrder) {
  struct Case {
    std::int64_t attacksBefore;
    std::set<std::string> unlocked;
    std::string latest;
  };
  const Case cases[] = {
      {0, {"first-boss"}, "first-boss"},
      {99, {"first-boss", "attacks-100"}, "attacks-100"},  // the kill is the 100th attack
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attacksBefore);
    store = CountingStore();
    GameViewModel& m = game();
    m.totalAttacks.set(c.attacksBefore);
    killBoss(m);
    EXPECT_EQ(m.unlockedAchievementIDs.peek(), c.unlocked);
    ASSERT_TRUE(m.latestAchievement.peek());
    EXPECT_EQ(m.latestAchievement.peek()->id, c.latest);
  }

  // The 100th attack alone, on a boss that stays up.
  store = CountingStore();
  GameViewModel& m = game();
  m.totalAttacks.set(98);
  stroke(m);
  EXPECT_FALSE(m.latestAchievement.peek());
  stroke(m);
  ASSERT_TRUE(m.latestAchievement.peek());
  EXPECT_EQ(m.latestAchievement.peek()->id, "attacks-100");
}

TEST_F(StrikeTest, TheHitListKeepsAtMostEightHitsYoungerThanTheirLifetime) {
  GameViewModel& m = game();
  auto checkList = [&] {
    const auto& hits = m.combatHits.peek();
    EXPECT_LE(hits.size(), 8u);
    for (const CombatHit& hit : hits)
      EXPECT_LT(clock.now().secondsSinceReference - hit.createdAt.secondsSinceReference, 0.65);
  };
  for (int i = 0; i < 12; ++i) {
    stroke(m);
    checkList();
  }
  EXPECT_EQ(m.combatHits.peek().size(), 8u);
  clock.advance(0.7);
  stroke(m);
  checkList();
  EXPECT_EQ(m.combatHits.peek().size(), 1u);

  // With both switches off the list only sheds old hits.
  m.damageNumbersEnabled.set(false);
  m.hitEffectsEnabled.set(false);
  stroke(m);
  EXPECT_EQ(m.combatHits.peek().size(), 1u);
  clock.advance(0.7);
  stroke(m);
  EXPECT_TRUE(m.combatHits.peek().empty());
  m.hitEffectsEnabled.set(true);
  stroke(m);
  EXPECT_EQ(m.combatHits.peek().size(), 1u);
}

TEST_F(StrikeTest, SwingsMixPrimaryAndSecondaryAndShortcutsSwingSpecial) {
  GameViewModel& m = game();
  std::vector<HeroAttack> menuBar;
  m.onMenuBarStrike = [&](HeroAttack attack) { menuBar.push_back(attack); };
  m.swingRoll = [] { return 0.9; };  // a repeat, unless the streak is long

  stroke(m);
  EXPECT_EQ(m.swingEnd, clock.uptime() + 0.085);
  stroke(m, "C", false, true);
  EXPECT_FALSE(m.pendingShortcut);
  stroke(m);
  stroke(m);
  stroke(m);
  EXPECT_EQ(menuBar, (std::vector<HeroAttack>{HeroAttack::secondary, HeroAttack::special, HeroAttack::secondary,
                                              HeroAttack::primary, HeroAttack::primary}));
  EXPECT_EQ(m.heroAttack.peek(), HeroAttack::primary);
  EXPECT_EQ(m.swings.peek(), 5);
}

TEST_F(StrikeTest, GuardianPhasesScaleTheBlowAndTheWeakPointIsAlwaysCritical) {
  struct Case {
    double healthShare;
    double withoutHero;
    double knight;
    bool critical;
  };
  const Case cases[] = {{1.0, 3.5, 4.2, false}, {0.5, 7, 8.4, false}, {0.2, 14, 16.8, true}};
  for (bool withKnight : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.healthShare << (withKnight ? " knight" : " no hero"));
      store = CountingStore();
      GameViewModel& m = game(withKnight);
      m.bossLevel.set(10);
      m.bossMaxHP.set(m.classicBossMaxHP(10));
      m.bossCurrentHP.set(m.bossMaxHP.peek() * c.healthShare);
      const double expected = withKnight ? c.knight : c.withoutHero;
      EXPECT_DOUBLE_EQ(m.strikeDamage(), expected);
      const double before = m.bossCurrentHP.peek();
      stroke(m);
      EXPECT_NEAR(before - m.bossCurrentHP.peek(), expected, 1e-9);
      EXPECT_EQ(m.combatHits.peek().back().critical, c.critical);
    }
  }
}

TEST_F(StrikeTest, CuesFollowTheStrokeWhenSoundsAreOn) {
  GameViewModel& m = game();
  m.setSoundLibrary(std::make_shared<QuietLibrary>());
  stroke(m);
  EXPECT_FALSE(m.combatAudio().hasPlayingCue());  // sounds are off by default
  m.combatSoundsEnabled.set(true);
  stroke(m);
  EXPECT_TRUE(m.combatAudio().isPlaying(CombatAudioPlayer::Cue::hit));
  killBoss(m);  // 0.06 s later: the killing blow is never held back
  EXPECT_TRUE(m.combatAudio().isPlaying(CombatAudioPlayer::Cue::victory));
  m.combatSoundsEnabled.set(false);
  EXPECT_FALSE(m.combatAudio().hasPlayingCue());
}

TEST_F(StrikeTest, MissionsCountTheDamageDealtIntoPeriodsRenewedFirst) {
  GameViewModel& m = game();
  // A daily period holding one damage mission; the weekly one has expired.
  m.missions.modify([&](MissionBoard& board) {
    board.balanceVersion = 2;
    board.daily.startsAt = clock.now().addingSeconds(-10);
    board.daily.expiresAt = clock.now().addingSeconds(3600);
    board.daily.damageRemainder = 0;
    Mission damage;
    damage.id = "d-1-damage";
    damage.goal = Mission::Goal::damage;
    damage.target = 1000;
    damage.reward = 50;
    board.daily.missions = {damage};
    board.weekly.expiresAt = clock.now();
  });
  m.bossCurrentHP.set(3.5);
  stroke(m);  // a blow of 8.4 against 3.5 left: 3.5 counts
  const MissionBoard& board = m.missions.peek();
  ASSERT_EQ(board.daily.missions.size(), 1u);
  EXPECT_EQ(board.daily.missions[0].progress, 3);
  EXPECT_DOUBLE_EQ(board.daily.damageRemainder, 0.5);
  EXPECT_LE(board.weekly.startsAt, clock.now());  // renewed before the stroke counted
  EXPECT_GT(board.weekly.expiresAt, clock.now());
}

TEST_F(StrikeTest, RaidStrokesLeaveTheClassicGameAlone) {
  GameViewModel& m = game();
  m.mode.set(GameMode::roguelike);
  m.missions.modify([](MissionBoard& board) { board.balanceVersion = 1; });
  const double health = m.bossCurrentHP.peek();
  stroke(m);
  // Without a stored run the raid strike ends after its idle tick: not even
  // a swing.
  EXPECT_EQ(m.swings.peek(), 0);
  EXPECT_EQ(m.totalAttacks.peek(), 0);
  EXPECT_EQ(m.bossCurrentHP.peek(), health);
  EXPECT_EQ(m.missions.peek().balanceVersion, 1);
}

TEST_F(StrikeTest, TheFirstKillOfAFirstRunIsMarkedOnce) {
  GameViewModel& m = build();  // a fresh install: the first run
  m.roguelikeRoll = seeded(7);
  m.swingRoll = seeded(11);
  ASSERT_TRUE(m.isFirstRun.peek());
  m.startClassicRush(RoguelikeHero::knight(), false);
  EXPECT_EQ(m.bossMaxHP.peek(), 66);  // the short first boss
  while (!m.defeatInProgress.peek()) stroke(m);
  EXPECT_EQ(store.boolValue(kFirstKillSeenKey), true);
  EXPECT_EQ(store.boolValue(kFirstKillPendingKey), true);
  EXPECT_TRUE(m.firstKillPending.peek());
  EXPECT_EQ(captures("onboarding_firstKill"), 1u);

  // A new game on the same first run: a full first boss, and its kill marks
  // nothing again.
  m.startNewGame(false);
  EXPECT_EQ(m.bossMaxHP.peek(), 8400);
  killBoss(m);
  EXPECT_EQ(captures("onboarding_firstKill"), 1u);
}

TEST_F(StrikeTest, AKilledLevelKeepsOneNoticeTheNewest) {
  GameViewModel& m = game();
  m.bossLevel.set(5);
  killBoss(m);
  finishVictory();
  killBoss(m);  // level 6
  finishVictory();
  m.bossLevel.set(5);
  killBoss(m);
  const auto& notices = m.unreadDefeats.peek();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].level, 6);
  EXPECT_EQ(notices[1].level, 5);
  EXPECT_EQ(notices[1].gold, 75);
  EXPECT_EQ(json("Mirefold.unreadDefeats").size(), 2u);
}

TEST_F(StrikeTest, GoldAndCountersStopAtTheTopOfTheRange) {
  GameViewModel& m = game();
  const auto top = std::numeric_limits<std::int64_t>::max();
  m.gold.set(top - 5);
  m.totalAttacks.set(top);
  m.swings.set(top);
  killBoss(m);
  EXPECT_EQ(m.gold.peek(), top);
  EXPECT_EQ(m.totalAttacks.peek(), top);
  EXPECT_EQ(m.swings.peek(), top);
}

TEST_F(StrikeTest, AModelReleasedDuringTheVictoryEndsItQuietly) {
  GameViewModel& m = game();
  killBoss(m);
  model.reset();
  clock.advance(1);
  EXPECT_EQ(clock.armedTimerCount(), 0u);
}

}  // namespace
}  // namespace tarnwick::testing_model
