// Missions, bestiary records and the first-run decisions of the model.

#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "progress/CreatureBestiary.h"
#include "progress/MissionBoard.h"
#include "support/Analytics.h"
#include "support/Calendar.h"

namespace tarnwick {

GameViewModel& ProgressState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& ProgressState::self() const { return static_cast<const GameViewModel&>(*this); }

// ---------------------------------------------------------------- missions

void ProgressState::refreshMissions() {
  GameViewModel& m = self();
  if (m.bringMissionsUpToDate()) m.saveNow();
}

void ProgressState::claimMission(std::string_view missionID) {
  GameViewModel& m = self();
  if (m.isNewGameConfirmationPresented.peek()) return;
  const Date now = m.missionDate();
  const LocalCalendar calendar = LocalCalendar::system();
  MissionClaim outcome;
  m.missions.modify([&](MissionBoard& board) {
    outcome = board.claim(missionID, now, m.bossLevel.peek(), calendar, m.currentDamage.peek());
  });
  m.refreshMissionsReady();
  if (outcome.reward) {
    addSaturating(m.gold, *outcome.reward);
    Analytics::capture(MissionClaim::kEventName, outcome.eventProperties());
    m.autoBuyWeapons();
  }
  m.saveNow();
}

void ProgressState::recordMissionAttack(std::optional<std::string_view> keyLabel, double damage) {
  GameViewModel& m = self();
  const Date now = m.missionDate();
  m.missions.mutate([&](MissionBoard& board) {
    // The calendar is read only when a period has to be made: attacks come
    // up to twenty a second.
    bool changed = false;
    if (board.balanceVersion != MissionBoard::kCurrentBalance || now >= board.daily.expiresAt ||
        now >= board.weekly.expiresAt) {
      changed = board.bringUpToDate(now, m.bossLevel.peek(), LocalCalendar::system(), m.currentDamage.peek());
    }
    return board.recordAttack(keyLabel, now, damage) || changed;
  });
}

// ---------------------------------------------------------------- bestiary

bool ProgressState::recordCreatureEncounter(std::string_view name, std::string_view biomeID, double hp) {
  GameViewModel& m = self();
  return m.editCreatureRecord(name, [&](CreatureBestiary& bestiary) {
    return bestiary.recordEncounter(name, biomeID, m.missionDate(), hp);
  });
}

bool ProgressState::recordCreatureDefeat(std::string_view name) {
  GameViewModel& m = self();
  return m.editCreatureRecord(name, [&](CreatureBestiary& bestiary) { return bestiary.recordDefeat(name); });
}

void ProgressState::recordClassicEncounter() {
  GameViewModel& m = self();
  if (m.mode.peek() != GameMode::free) return;
  if (m.classicTest.peek() || m.isComplete.peek() || !(m.bossCurrentHP.peek() > 0)) return;
  recordCreatureEncounter(m.currentEncounterNameView(), CreatureBestiary::classicBiomeID(m.bossLevel.peek()),
                          m.bossMaxHP.peek());
}

// ---------------------------------------------------------------- first-run decisions

bool ProgressState::shouldShowLeaderboardPrompt() const {
  const GameViewModel& m = self();
  return m.canInviteToLeaderboard() && !m.needsLeaderboardAccount.get() && !m.isFirstRun.get() &&
         !m.leaderboardPromptHidden.get() && m.leaderboardPromptSnoozes.get() <= 1 &&
         !m.isRaidRunActive() && m.bossLevel.get() > 3;
}

void ProgressState::dismissLeaderboardPrompt() {
  GameViewModel& m = self();
  m.leaderboardPromptHidden.set(true);
  const std::int64_t snoozes = saturatingAdd(m.leaderboardPromptSnoozes.peek(), 1);
  m.leaderboardPromptSnoozes.set(snoozes);
  Analytics::capture("leaderboard_prompt_dismissed", Json{{"snoozes", snoozes}});
  if (PreferencesStore* store = m.saveDefaults) store->setInt(kLeaderboardPromptSnoozesKey, snoozes);
}

bool ProgressState::shouldShowModePicker() const {
  const GameViewModel& m = self();
  return m.needsModeSelection.get() && (!m.isFirstRun.get() || m.modePickRequested.get());
}

std::optional<Weapon> ProgressState::affordableWeaponUpgrade() const {
  const GameViewModel& m = self();
  const std::vector<Weapon>& weapons = m.availableWeapons.get();
  const std::string& equippedID = m.equippedWeaponID.get();
  double equippedDamage = 0;
  for (const Weapon& weapon : weapons) {
    if (weapon.id == equippedID) {
      equippedDamage = weapon.damage;
      break;
    }
  }
  const std::set<std::string>& purchased = m.purchasedWeaponIDs.get();
  const std::int64_t gold = m.gold.get();
  for (const Weapon& weapon : weapons)
    if (!purchased.contains(weapon.id) && weapon.cost <= gold && weapon.damage > equippedDamage) return weapon;
  return std::nullopt;
}

void ProgressState::markDefeatsRead() {
  GameViewModel& m = self();
  // The shimmer follows the notices: the did-set of unreadDefeats restarts it.
  m.unreadDefeats.set({});
  m.writeStoredData(std::nullopt, kUnreadDefeatsKey);
}

}  // namespace tarnwick
