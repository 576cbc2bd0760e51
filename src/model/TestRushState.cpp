// Starting a classic rush, the test rush and its end, and the new game.

#include <cmath>
#include <limits>

#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "model/SavedGame.h"
#include "progress/MissionBoard.h"
#include "raid/catalogue/Bestiary.h"
#include "support/Analytics.h"

namespace tarnwick {

GameViewModel& TestRushState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& TestRushState::self() const { return static_cast<const GameViewModel&>(*this); }

namespace {

void showIdleStances(GameViewModel& m) {
  m.swingEnd = -std::numeric_limits<double>::infinity();
  m.heroStance.set(HeroPose::idle());
  m.bossStance.set(BossPose::idle);
}

}  // namespace

void TestRushState::startClassicRush(const RoguelikeHero& hero, bool test) {
  GameViewModel& m = self();
  if (m.classicHeroID.peek()) return;
  m.setupDraft.modify([](AdventureSetupDraft& draft) {
    draft.classicHeroID = "knight";
    draft.classicTest = false;
  });

  if (test && !m.classicTest.peek()) {
    m.saveNow();
    // The real game as it stands, kept apart from its stored copy.
    if (auto encoded = encodeJsonText(m.currentSavedGame())) {
      realGameBytes_ = std::move(*encoded);
    } else {
      realGameBytes_.reset();
    }
    m.classicTest.set(true);
    m.bossMaxHP.set(m.classicBossMaxHP(m.bossLevel.peek()));
    m.bossCurrentHP.set(m.bossMaxHP.peek());
    m.updateGuardianPhase();
    Analytics::capture("classic_test_started", Json{{"hero", hero.id}});
  }

  m.setClassicHeroStorage(ClassicHero(hero.id));
  m.classicHeroID.set(hero.id);
  m.classicStartedAt.set(m.missionDate());
  m.classicEndedAt.set(std::nullopt);
  showIdleStances(m);
  m.scheduleRunPublish();
  m.saveNow();
}

void TestRushState::endClassicTest() {
  GameViewModel& m = self();
  if (!m.classicTest.peek()) return;

  m.cancelVictorySequence();
  m.cancelPendingSave();
  m.stopCombatCue();
  m.defeatInProgress.set(false);
  m.forgetAcceptedAttacks();
  m.combatHits.set({});
  m.markDefeatsRead();
  m.latestAchievement.set(std::nullopt);
  m.isNewGameConfirmationPresented.set(false);

  m.removeStoredKey(kSavedGameTestKey);
  if (auto it = m.storedData.find(kSavedGameTestKey); it != m.storedData.end()) m.storedData.erase(it);

  m.classicTest.set(false);
  m.setClassicHeroStorage(std::nullopt);
  m.classicHeroID.set(std::nullopt);
  m.classicStartedAt.set(std::nullopt);
  m.classicEndedAt.set(std::nullopt);
  sharedRushLink.set(std::nullopt);

  restoreRealGame();

  m.refreshCurrentDamage();
  m.refreshMissionsReady();
  m.refreshStage();
  m.updateGuardianPhase();
  showIdleStances(m);
  m.scheduleRunPublish();
  addSaturating(m.newGameCount, 1);
  Analytics::capture("classic_test_ended", Json{{"level", m.bossLevel.peek()}});
}

void TestRushState::restoreRealGame() {
  GameViewModel& m = self();
  const std::optional<StoredBytes> kept = std::exchange(realGameBytes_, std::nullopt);
  if (m.loadSavedGame(kSavedGameKey)) return;
  // The stored real game is gone or no longer reads (unreadable bytes are set
  // aside before anything overwrites them). What the writer remembers having
  // written there is stale now, so the next save writes the real game again.
  if (auto it = m.storedData.find(kSavedGameKey); it != m.storedData.end()) m.storedData.erase(it);
  // The copy taken when the test began stands in.
  if (kept && m.applySavedGame(*kept, std::nullopt)) return;
  // Not even that (a test resumed after a relaunch): the starting game, so
  // that nothing of the test is left to be saved over the real one.
  SavedGame start;
  start.version = 1;
  start.gold = 100;
  start.bossLevel = kClassicFirstLevel;
  start.bossMaxHP = m.classicBossMaxHP(kClassicFirstLevel);
  start.bossCurrentHP = *start.bossMaxHP;
  start.purchasedWeaponIDs = {std::string(kStartingWeaponID)};
  start.equippedWeaponName = std::string(kStartingWeaponID);
  start.encounterNames = Bestiary::completeRoster({});
  start.classicHeroes = true;
  if (auto encoded = encodeJsonText(start)) m.applySavedGame(*encoded, std::nullopt);
}

void TestRushState::startNewGame(bool keepLifetimeData) {
  GameViewModel& m = self();
  if (m.classicTest.peek()) {
    endClassicTest();
    if (keepLifetimeData) return;
  }
  if (const auto& hero = m.classicHeroID.peek(); hero && !m.classicEndedAt.peek())
    Analytics::capture("classic_rush_abandoned", Json{{"hero", *hero}, {"level", m.bossLevel.peek()}});

  m.cancelVictorySequence();
  m.stopCombatCue();
  m.defeatInProgress.set(false);
  m.isComplete.set(false);
  m.forgetAcceptedAttacks();
  m.combatHits.set({});
  m.markDefeatsRead();

  if (!keepLifetimeData) {
    m.keyStatistics.resetSession();
    m.lifetimeKeyCounts.set({});
    m.lifetimeKeyPresses.set(0);
    m.lifetimeAlphabetCount.set(0);
    m.unlockedAchievementIDs.set({});
    m.classicRecords.set({});
  }
  m.totalAttacks.set(0);
  m.latestAchievement.set(std::nullopt);
  m.gold.set(100);
  m.purchasedWeaponIDs.set({std::string(kStartingWeaponID)});
  m.equippedWeaponID.set(std::string(kStartingWeaponID));
  m.refreshCurrentDamage();
  m.bossLevel.set(kClassicFirstLevel);
  if (!keepLifetimeData) m.missions.set(m.freshMissionBoard(kClassicFirstLevel, m.currentDamage.peek()));
  m.encounterNames.set(Bestiary::completeRoster({}));

  m.setClassicHeroStorage(std::nullopt);
  m.classicHeroID.set(std::nullopt);
  m.classicStartedAt.set(std::nullopt);
  m.classicEndedAt.set(std::nullopt);
  sharedRushLink.set(std::nullopt);

  m.bossMaxHP.set(m.classicBossMaxHP(kClassicFirstLevel));
  m.bossCurrentHP.set(m.bossMaxHP.peek());
  showIdleStances(m);
  m.isNewGameConfirmationPresented.set(false);
  addSaturating(m.newGameCount, 1);

  m.autoBuyWeapons();
  m.recordBestiaryEncounter();
  m.saveNow();
}

std::optional<double> TestRushState::classicElapsed() const {
  const GameViewModel& m = self();
  const auto& start = m.classicStartedAt.get();
  const auto& end = m.classicEndedAt.get();
  if (!start || !end) return std::nullopt;
  const double seconds = end->secondsSinceReference - start->secondsSinceReference;
  return seconds >= 0 ? seconds : 0.0;
}

}  // namespace tarnwick
