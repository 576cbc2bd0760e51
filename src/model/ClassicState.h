// The classic game's state in the model: the ladder position, gold and
// weapons, the classic hero and test rush, the lifetime statistics and
// achievements, and the combat poses the screens show.
//
// The strike, the kill and the victory sequence work on this state; here
// are the rules that construction and loading need: the boss's hit points,
// the guardian phase, the weapon operations with the auto-buy pass, and the
// achievement check.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "classic/Achievements.h"
#include "classic/ClassicLadder.h"
#include "classic/Weapons.h"
#include "model/ClassicHeroRecord.h"
#include "model/ModelRecords.h"
#include "classic/ClassicHero.h"
#include "support/Observable.h"

namespace tarnwick {

class GameViewModel;

class ClassicState {
 public:
  // --- lifetime statistics
  Observable<std::map<std::string, std::int64_t>> lifetimeKeyCounts;
  Observable<std::int64_t> lifetimeKeyPresses{0};
  Observable<std::int64_t> lifetimeWritingPresses{0};
  Observable<std::int64_t> lifetimeAlphabetCount{0};
  Observable<std::int64_t> totalAttacks{0};
  Observable<std::set<std::string>> unlockedAchievementIDs;
  Observable<std::optional<Achievement>> latestAchievement;

  // --- classic economy
  Observable<std::int64_t> gold{100};
  Observable<std::vector<std::string>> encounterNames;  // 99 names; level L is index L - 1
  Observable<int> bossLevel{1};
  Observable<double> bossCurrentHP{500};
  Observable<double> bossMaxHP{500};
  Observable<double> currentDamage{5};
  Observable<std::vector<Weapon>> availableWeapons{std::vector<Weapon>(Weapon::catalog().begin(), Weapon::catalog().end())};
  Observable<std::set<std::string>> purchasedWeaponIDs{std::set<std::string>{std::string(kStartingWeaponID)}};
  Observable<std::string> equippedWeaponID{std::string(kStartingWeaponID)};
  Observable<std::optional<GuardianPhase>> guardianPhase;

  // --- classic hero and test rush
  Observable<std::optional<std::string>> classicHeroID;
  // Not observed itself; write it through setClassicHeroStorage.
  std::optional<ClassicHero> classicHeroStorage;
  Observable<std::map<std::string, ClassicHeroRecord>> classicRecords;
  Observable<bool> classicTest{false};
  Observable<std::optional<Date>> classicStartedAt;
  Observable<std::optional<Date>> classicEndedAt;

  // --- construction constant
  bool shortFirstBoss = true;

  // --- poses and the classic victory
  Observable<HeroPose> heroStance;
  Observable<BossPose> bossStance{BossPose::idle};
  double swingEnd = -std::numeric_limits<double>::infinity();  // uptime; minus infinity: no swing
  Observable<bool> bossSlain{false};
  Observable<bool> isComplete{false};
  Observable<bool> defeatInProgress{false};

  // --- ladder rules
  // The full hit points of a boss on `level` now: test rush, short first
  // boss, or the normal value.
  double classicBossMaxHP(int level) const;
  // Recomputes `guardianPhase` from the level and the hit points.
  void updateGuardianPhase();
  // The name of the current boss, and of the next one (none at the end).
  std::string currentEncounterName() const;
  // The same without a copy, valid until the ladder's names change.
  std::string_view currentEncounterNameView() const;
  std::optional<std::string> nextBossName() const;
  std::int64_t bossesDefeated() const;
  bool needsClassicHeroPick() const;
  std::string classicGoalLine() const;
  // Replaces the classic hero's stored state; bumps the run pulse on screen.
  void setClassicHeroStorage(std::optional<ClassicHero> hero);

  // --- weapons and gold
  void buyWeapon(const Weapon& weapon);
  void equipWeapon(const Weapon& weapon);
  // While the setting is on: buys the next stronger weapons the gold covers.
  void autoBuyWeapons();
  // `currentDamage` = 5 + the equipped weapon's damage (5 when unknown).
  void refreshCurrentDamage();

  // --- achievements
  std::int64_t progress(const Achievement& achievement) const;
  // Unlocks every listed achievement (the whole catalogue when none) whose
  // progress reached its target; with `announce`, names the last one.
  void checkAchievements(std::optional<std::span<const Achievement>> list, bool announce);
  std::vector<Achievement> visibleAchievements() const;

 protected:
  void installClassicHooks();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;
};

}  // namespace tarnwick
