// The classic ladder's rules as the model applies them, the weapon shop
// operations with the auto-buy pass, and the achievement check.

#include <algorithm>

#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "support/Analytics.h"

namespace tarnwick {

GameViewModel& ClassicState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& ClassicState::self() const { return static_cast<const GameViewModel&>(*this); }

void ClassicState::installClassicHooks() {
  encounterNames.setDidSet([this](const auto&) { self().refreshStage(); });
  bossLevel.setDidSet([this](const auto&) {
    self().refreshStage();
    updateGuardianPhase();
  });
  bossCurrentHP.setDidSet([this](const auto&) { updateGuardianPhase(); });
  bossMaxHP.setDidSet([this](const auto&) { updateGuardianPhase(); });
  classicHeroID.setDidSet([this](const auto&) { self().refreshStage(); });
  isComplete.setDidSet([this](const auto&) { self().refreshStage(); });
  bossStance.setDidSet([this](const auto&) { bossSlain.set(bossStance.peek() == BossPose::defeated); });
}

// ------------------------------------------------------------------ ladder

double ClassicState::classicBossMaxHP(int level) const {
  const GameViewModel& m = self();
  if (classicTest.peek()) return classicTestBossMaxHP(level);
  if (shortFirstBoss && m.isFirstRun.peek() && level == 1 && !m.firstKillPending.peek() &&
      m.mode.peek() != GameMode::roguelike)
    return kShortFirstBossHP;
  return classicNormalBossMaxHP(level);
}

void ClassicState::updateGuardianPhase() {
  guardianPhase.set(guardianPhaseFor(bossLevel.peek(), bossCurrentHP.peek(), bossMaxHP.peek()));
}

std::string ClassicState::currentEncounterName() const { return std::string(currentEncounterNameView()); }

std::string_view ClassicState::currentEncounterNameView() const {
  const auto& names = encounterNames.get();
  const auto index = static_cast<std::size_t>(clampClassicLevel(bossLevel.get()) - 1);
  return index < names.size() ? std::string_view(names[index]) : std::string_view();
}

std::optional<std::string> ClassicState::nextBossName() const {
  if (isComplete.get() || bossLevel.get() > 98) return std::nullopt;
  const auto& names = encounterNames.get();
  const int level = bossLevel.get();
  if (level < 0 || static_cast<std::size_t>(level) >= names.size()) return std::nullopt;
  return names[static_cast<std::size_t>(level)];
}

std::int64_t ClassicState::bossesDefeated() const {
  if (isComplete.get()) return kClassicLastLevel;
  return bossCurrentHP.get() == 0 ? bossLevel.get() : bossLevel.get() - 1;
}

bool ClassicState::needsClassicHeroPick() const {
  return self().mode.get() == GameMode::free && !classicHeroID.get() && !isComplete.get();
}

std::string ClassicState::classicGoalLine() const {
  if (bossLevel.get() == kClassicLastLevel) return "Final boss · Complete the rush";
  return "Defeat to enter " + std::string(classicBiomes[static_cast<std::size_t>(classicBand(bossLevel.get() + 1))]);
}

void ClassicState::setClassicHeroStorage(std::optional<ClassicHero> hero) {
  classicHeroStorage = std::move(hero);
  GameViewModel& m = self();
  if (m.isOnScreen()) m.runPulse.set(m.runPulse.peek() + 1);
}

// ----------------------------------------------------------------- weapons

namespace {
const Weapon* catalogueRow(const std::vector<Weapon>& weapons, std::string_view id) {
  for (const Weapon& w : weapons)
    if (w.id == id) return &w;
  return nullptr;
}
}  // namespace

void ClassicState::buyWeapon(const Weapon& weapon) {
  const Weapon* row = catalogueRow(availableWeapons.peek(), weapon.id);
  if (!row) return;
  const Weapon w = *row;
  if (purchasedWeaponIDs.peek().contains(w.id) || gold.peek() < w.cost) return;
  gold.set(gold.peek() - w.cost);
  purchasedWeaponIDs.modify([&](auto& ids) { ids.insert(w.id); });
  Analytics::capture("weapon_purchased", {{"weapon", w.id}, {"cost", w.cost}, {"level", bossLevel.peek()}});
  checkAchievements(std::nullopt, true);
  equipWeapon(w);
}

void ClassicState::equipWeapon(const Weapon& weapon) {
  const Weapon* row = catalogueRow(availableWeapons.peek(), weapon.id);
  if (!row) return;
  if (!purchasedWeaponIDs.peek().contains(row->id)) return;
  equippedWeaponID.set(row->id);
  refreshCurrentDamage();
  self().saveNow();
}

void ClassicState::refreshCurrentDamage() {
  const Weapon* row = catalogueRow(availableWeapons.peek(), equippedWeaponID.peek());
  currentDamage.set(kBaseStrokeDamage + (row ? row->damage : 0));
}

void ClassicState::autoBuyWeapons() {
  if (!self().autoBuyWeaponsEnabled.peek() || self().isNewGameConfirmationPresented.peek()) return;
  double best = 0;
  for (const Weapon& w : availableWeapons.peek())
    if (purchasedWeaponIDs.peek().contains(w.id)) best = std::max(best, w.damage);
  for (;;) {
    const Weapon* next = nullptr;
    for (const Weapon& w : availableWeapons.peek())
      if (!purchasedWeaponIDs.peek().contains(w.id) && w.damage > best) {
        next = &w;
        break;
      }
    if (!next || gold.peek() < next->cost) return;
    const Weapon chosen = *next;
    buyWeapon(chosen);
    best = chosen.damage;
  }
}

// ------------------------------------------------------------ achievements

std::int64_t ClassicState::progress(const Achievement& a) const {
  const std::int64_t target = a.target;
  switch (a.goal.kind) {
    case Achievement::Goal::Kind::bosses: return std::min(bossesDefeated(), target);
    case Achievement::Goal::Kind::attacks: return std::min(totalAttacks.get(), target);
    case Achievement::Goal::Kind::weapons:
      return std::min(static_cast<std::int64_t>(purchasedWeaponIDs.get().size()), target);
    case Achievement::Goal::Kind::alphabet: return lifetimeAlphabetCount.get();
    case Achievement::Goal::Kind::keyPresses: return std::min(lifetimeKeyPresses.get(), target);
    case Achievement::Goal::Kind::key: {
      const auto& counts = lifetimeKeyCounts.get();
      auto it = counts.find(a.goal.keyLabel);
      return std::min(it == counts.end() ? std::int64_t{0} : it->second, target);
    }
  }
  return 0;
}

void ClassicState::checkAchievements(std::optional<std::span<const Achievement>> list, bool announce) {
  for (const Achievement& a : list ? *list : Achievement::catalog()) {
    if (unlockedAchievementIDs.peek().contains(a.id)) continue;
    if (progress(a) < a.target) continue;
    unlockedAchievementIDs.modify([&](auto& ids) { ids.insert(a.id); });
    if (announce) latestAchievement.set(a);
  }
}

std::vector<Achievement> ClassicState::visibleAchievements() const {
  std::vector<Achievement> out;
  for (const Achievement& a : Achievement::catalog()) {
    const auto kind = a.goal.kind;
    const bool hidden = kind == Achievement::Goal::Kind::key || kind == Achievement::Goal::Kind::alphabet;
    if (!hidden || unlockedAchievementIDs.get().contains(a.id)) out.push_back(a);
  }
  return out;
}

}  // namespace tarnwick
