// The classic strike, the kill, the victory sequence and the step to the
// next boss.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "classic/ClassicLadder.h"
#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Analytics.h"
#include "support/Calendar.h"
#include "support/Random.h"

namespace tarnwick {

namespace {

// The library of a model that was given none: every sound is missing.
class SilentSoundLibrary final : public SoundLibrary {
 public:
  std::unique_ptr<Sound> loadResource(std::string_view, std::string_view) override { return nullptr; }
  std::unique_ptr<Sound> systemSound(std::string_view) override { return nullptr; }
};

constexpr double kSwingDuration = 0.085;
constexpr double kVictoryPoseDelay = 0.085;
constexpr double kNextBossDelay = 0.45;

}  // namespace

CombatState::CombatState()
    : swingRoll([generator = SplitMix64(systemRandom64())]() mutable { return generator.nextUnit(); }) {}

CombatState::~CombatState() = default;

GameViewModel& CombatState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& CombatState::self() const { return static_cast<const GameViewModel&>(*this); }

// ------------------------------------------------------------------- cues

CombatAudioPlayer& CombatState::combatAudio() {
  if (!combatAudio_) {
    if (!soundLibrary_) soundLibrary_ = std::make_shared<SilentSoundLibrary>();
    combatAudio_ = std::make_unique<CombatAudioPlayer>(*soundLibrary_);
  }
  return *combatAudio_;
}

void CombatState::setSoundLibrary(std::shared_ptr<SoundLibrary> library) {
  // A player already made keeps the library it loads from.
  if (!combatAudio_) soundLibrary_ = std::move(library);
}

void CombatState::stopCombatCue() {
  if (combatAudio_) combatAudio_->stopCue();
}

// ------------------------------------------------------------------ swing

void CombatState::swingHero() {
  GameViewModel& m = self();
  m.swingEnd = m.scheduler().uptime() + kSwingDuration;
  const HeroAttack attack = m.pendingShortcut ? HeroAttack::special : swingMix.next(swingRoll());
  heroAttack.set(attack);
  addSaturating(swings, 1);
  if (onMenuBarStrike) onMenuBarStrike(heroAttack.peek());
}

// ----------------------------------------------------------------- damage

double CombatState::strikeDamage() const {
  const GameViewModel& m = self();
  if (const RoguelikeRun* run = m.activeRun()) return run->strokeDamage();
  double damage = m.currentDamage.get();
  if (const auto& id = m.classicHeroID.get()) damage *= RoguelikeHero::lookup(*id).baseDamage / 5.0;
  return damage * guardianDamageFactor(m.guardianPhase.get());
}

int CombatState::strokeMinuteOfDay() {
  // Asking the calendar costs more than a stroke may; the answer only moves
  // with the wall-clock minute.
  const double seconds = self().missionDate().secondsSinceReference;
  if (!std::isfinite(seconds)) return 720;
  const auto bucket = static_cast<std::int64_t>(std::floor(seconds / 60.0));
  if (bucket != minuteBucket_) {
    minuteBucket_ = bucket;
    minuteOfDay_ = LocalCalendar::system().minuteOfDay(Date{seconds}).value_or(720);
  }
  return minuteOfDay_;
}

ClassicStrokeDamage CombatState::classicStrikeDamage() {
  GameViewModel& m = self();
  const double base = strikeDamage();
  const bool exposed = m.guardianPhase.peek() == GuardianPhase::exposed;
  if (!m.classicHeroStorage) return {exposed, base};

  KeyContext context = m.strikeContext.peek();
  context.minuteOfDay = strokeMinuteOfDay();
  const double maxHP = m.bossMaxHP.peek();
  context.foePercent = maxHP > 0 ? m.bossCurrentHP.peek() / maxHP * 100.0 : 100.0;
  const double roll = m.roguelikeRoll();

  std::optional<ClassicHero> hero = std::move(m.classicHeroStorage);
  const ClassicStrike struck = hero->strike(context, base, roll);
  m.setClassicHeroStorage(std::move(hero));
  m.scheduleRunPublish();
  return {struck.critical || exposed || struck.classBonus > 0, struck.damage};
}

// ----------------------------------------------------------------- strike

void CombatState::strike(std::optional<std::string_view> keyLabel) {
  GameViewModel& m = self();
  if (m.isNewGameConfirmationPresented.peek()) return;
  if (m.mode.peek() == GameMode::roguelike) {
    m.raidStrike();
    return;
  }
  if (m.isComplete.peek()) return;
  if (m.defeatInProgress.peek()) advanceToNextBoss();

  m.recordBestiaryEncounter();
  addSaturating(m.totalAttacks, 1);
  swingHero();

  const ClassicStrokeDamage blow = classicStrikeDamage();
  const double health = m.bossCurrentHP.peek();
  const double dealt = std::min(blow.damage, health);
  const double left = health - blow.damage;
  // "Not at least 0" also catches a result that is not a number.
  const double newHealth = left >= 0 ? left : 0;
  m.bossCurrentHP.set(newHealth);
  const bool slain = newHealth == 0;
  const int level = m.bossLevel.peek();

  const Date now = m.missionDate();
  const bool showsHits = m.damageNumbersEnabled.peek() || m.hitEffectsEnabled.peek();
  recordCombatHit(combatHits, now, showsHits,
                  CombatHitFacts{.level = level,
                                 .damage = dealt,
                                 .critical = blow.critical,
                                 .defeated = slain,
                                 .reward = slain ? classicKillReward(level) : 0});

  if (m.combatSoundsEnabled.peek()) {
    const CombatSound sound =
        chooseCombatSound(CombatSoundEvent::classicStroke, true, m.chimesEnabled.peek(), slain, blow.critical);
    playCombatSound(combatAudio(), sound, m.scheduler().uptime());
  }

  m.recordMissionAttack(keyLabel, dealt);
  m.refreshMissionsReady();

  if (slain) defeatClassicBoss();
  m.checkAchievements(Achievement::combatGoals(), true);
  if (slain) {
    m.saveNow();
  } else {
    m.scheduleSave();
  }
}

// ------------------------------------------------------------------- kill

void CombatState::recordBossDefeat() {
  GameViewModel& m = self();
  PreferencesStore* store = m.saveDefaults;
  if (m.isFirstRun.peek() && store && !store->boolOr(kFirstKillSeenKey, false)) {
    store->setBool(kFirstKillSeenKey, true);
    store->setBool(kFirstKillPendingKey, true);
    m.firstKillPending.set(true);
    m.recordOnboardingMilestone(OnboardingMilestone::firstKill);
  }

  const int level = m.bossLevel.peek();
  const std::string name = m.currentEncounterName();
  const std::int64_t gold = classicKillReward(level);
  Analytics::capture("boss_defeated", Json{{"level", level}, {"mode", std::string(rawValue(m.mode.peek()))}});

  m.unreadDefeats.modify([&](std::vector<BossDefeatNotice>& notices) {
    std::erase_if(notices, [&](const BossDefeatNotice& notice) { return notice.level == level; });
  });
  m.unreadDefeats.modify(
      [&](std::vector<BossDefeatNotice>& notices) { notices.push_back(BossDefeatNotice{level, name, gold}); });

  if (!store) return;
  if (auto encoded = encodeJsonText(m.unreadDefeats.peek())) m.writeStoredData(std::move(*encoded), kUnreadDefeatsKey);
}

void CombatState::defeatClassicBoss() {
  GameViewModel& m = self();
  const int level = m.bossLevel.peek();
  m.defeatInProgress.set(true);
  addSaturating(m.gold, classicKillReward(level));
  m.autoBuyWeapons();
  recordBossDefeat();

  const bool test = m.classicTest.peek();
  if (!test) {
    m.recordCreatureDefeat(m.currentEncounterName());
    if (const auto& hero = m.classicHeroID.peek()) {
      m.classicRecords.modify([&](std::map<std::string, ClassicHeroRecord>& records) {
        ClassicHeroRecord& record = records[*hero];
        record.best = std::max<std::int64_t>(record.best, level);
        record.slain = saturatingAdd(record.slain, 1);
        if (level == kClassicLastLevel) record.clears = saturatingAdd(record.clears, 1);
      });
    }
  }

  if (level == kClassicLastLevel) {
    m.classicEndedAt.set(m.missionDate());
    if (!test) {
      const auto elapsed = m.classicElapsed();
      const double minutes = elapsed ? std::trunc(*elapsed / 60.0) : 0;
      Analytics::capture("classic_rush_finished",
                         Json{{"hero", m.classicHeroID.peek().value_or("knight")},
                              {"minutes", static_cast<std::int64_t>(std::isfinite(minutes) ? minutes : 0)}});
    }
  }
  m.isComplete.set(level == kClassicLastLevel);

  cancelVictorySequence();
  if (!victoryScope_) victoryScope_ = std::make_unique<TaskScope>(m.scheduler());
  const std::uint64_t number = nextVictoryNumber_++;
  victoryHandle_ = victoryScope_->spawn(victorySequence(number));
  victoryTask.set(number);
}

Async<void> CombatState::victorySequence(std::uint64_t number) {
  // Cancelling the task (or the model going away with its scope) destroys
  // this frame at a sleep, so nothing below runs for a stale victory.
  GameViewModel& m = self();
  co_await sleepFor(m.scheduler(), kVictoryPoseDelay);
  if (victoryTask.peek() != number) co_return;
  m.showVictoryStances();
  co_await sleepFor(m.scheduler(), kNextBossDelay);
  if (victoryTask.peek() != number) co_return;
  if (!m.isComplete.peek()) advanceToNextBoss();
}

void CombatState::cancelVictorySequence() {
  victoryHandle_.cancel();
  victoryHandle_ = TaskHandle();
  victoryTask.set(std::nullopt);
}

void CombatState::advanceToNextBoss() {
  GameViewModel& m = self();
  if (m.bossLevel.peek() >= kClassicLastLevel) return;
  cancelVictorySequence();
  m.defeatInProgress.set(false);
  combatHits.set({});
  m.bossLevel.set(m.bossLevel.peek() + 1);
  m.bossMaxHP.set(m.classicBossMaxHP(m.bossLevel.peek()));
  m.bossCurrentHP.set(m.bossMaxHP.peek());
  if (m.classicHeroStorage) {
    std::optional<ClassicHero> hero = std::move(m.classicHeroStorage);
    hero->resetFightMechanics();
    m.setClassicHeroStorage(std::move(hero));
  }
  m.scheduleRunPublish();
  m.swingEnd = -std::numeric_limits<double>::infinity();
  m.heroStance.set(HeroPose::idle());
  m.bossStance.set(BossPose::idle);
  m.recordBestiaryEncounter();
  m.saveNow();
}

}  // namespace tarnwick
