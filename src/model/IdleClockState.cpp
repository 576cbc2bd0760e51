// The idle clock and its tick, the bard's call check and song phases, the
// classic idle effects (song damage, idle seconds), and away detection.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "classic/ClassicLadder.h"
#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

namespace {

constexpr double kSongSwingDuration = 0.085;

// The song after a phase change; see setSongPhase.
SongState nextSongPhase(SongState song, std::optional<bool> singing, double encorePerMinute) {
  if (!singing) {
    if (song.singing) {
      song.encore += encorePerMinute * song.seconds / 60;
      song.seconds = 0;
      song.pending = 0;
    }
    song.singing = false;
    song.tuning = false;
  } else if (*singing) {
    if (!song.singing) {
      song.singing = true;
      song.tuning = false;
      song.seconds = 0;
      song.pending = 0;
    }
  } else if (!song.singing && !song.tuning) {
    song.tuning = true;
  }
  return song;
}

}  // namespace

IdleClockState::IdleClockState() : readCall([] { return CallDetector::Reading{}; }) {}

IdleClockState::~IdleClockState() = default;

GameViewModel& IdleClockState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& IdleClockState::self() const { return static_cast<const GameViewModel&>(*this); }

void IdleClockState::wireSenses(std::shared_ptr<AwayNoticeSource> awayNotices, FrontWindowSource frontWindowSource,
                                CallReader callReader) {
  awayNotices_ = std::move(awayNotices);
  frontWindow = frontWindowSource ? std::move(frontWindowSource)
                                  : FrontWindowSource([] { return std::optional<FrontWindow>(); });
  if (callReader) readCall = std::move(callReader);
}

void IdleClockState::installIdleClockHooks() {
  // The hooks live inside the model, so they may hold it directly.
  MonitoringHooks& hooks = self().monitoringHooks;
  hooks.startIdleClock = [this] { startIdleClock(); };
  hooks.stopIdleClock = [this] { stopIdleClock(); };
  hooks.installAwayObservers = [this] { installAwayObservers(); };
  hooks.removeAwayObservers = [this] { removeAwayObservers(); };
  hooks.startFrontWindowObserver = [this] { startFrontWindowObserver(); };
  hooks.stopFrontWindowObserver = [this] { stopFrontWindowObserver(); };
  hooks.readFrontWindow = [this] { return readFrontWindow(); };
}

// ------------------------------------------------------------------ clock

void IdleClockState::startIdleClock() {
  if (idleClockTask.peek()) return;
  GameViewModel& m = self();
  lastIdleTick.set(m.missionDate());
  if (!clockScope_) clockScope_ = std::make_unique<TaskScope>(m.scheduler());
  const std::uint64_t number = nextClockNumber_++;
  clockHandle_ = clockScope_->spawn(runIdleClock());
  idleClockTask.set(number);
}

void IdleClockState::stopIdleClock() {
  clockHandle_.cancel();
  clockHandle_ = TaskHandle();
  idleClockTask.set(std::nullopt);
}

Async<void> IdleClockState::runIdleClock() {
  // The scope that runs this belongs to the model, so the loop can never
  // outlive it; cancelling ends it at its sleep.
  GameViewModel& m = self();
  // One timer for every tick: the game idles in the tray all day, and a
  // fresh timer per tick would wake the main loop twice a tick.
  Sleeper sleeper(m.scheduler());
  for (;;) {
    co_await sleeper.sleep(kIdleTickInterval);
    idleTick(m.missionDate());
  }
}

void IdleClockState::idleTick(Date now) {
  GameViewModel& m = self();
  m.checkWorldEventIfDue(now);

  const std::optional<Date> last = lastIdleTick.peek();
  const double gap = last ? now.secondsSince(*last) : 0;
  // A gap of 0 or less means the clock went back; a longer one than 120 s
  // that the machine slept or the process stalled. Neither counts.
  const bool counted = gap > 0 && gap <= kMaxCountedGap && awayReasons.peek().empty();

  const CallStatus status = updateCallStatus(now, counted);
  if (m.mode.peek() == GameMode::free) {
    advanceClassicIdle(now, status == CallStatus::singing);
  } else if (counted && m.runStorage && m.runStorage->isFighting()) {
    m.idleRaidFight(now, gap, status);
  }
  lastIdleTick.set(now);
}

// ---------------------------------------------------------------- the bard

CallStatus IdleClockState::updateCallStatus(Date now, bool counted) {
  GameViewModel& m = self();
  std::optional<Balladry> kit;
  bool fighting = false;
  if (m.mode.peek() == GameMode::roguelike) {
    if (m.runStorage) {
      kit = m.runStorage->ballad();
      fighting = m.runStorage->isFighting();
    }
  } else if (m.classicHeroStorage) {
    kit = m.classicHeroStorage->ballad();
    fighting = !m.isComplete.peek() && m.bossCurrentHP.peek() > 0 && !m.defeatInProgress.peek();
  }
  // Only a bard listens, and only a bard pays for the system query.
  if (!kit) return CallStatus::none;

  const bool readingDue = !lastCallCheck || now.secondsSince(*lastCallCheck) >= kCallCheckInterval ||
                          *lastCallCheck > now;
  if (readingDue) {
    lastCallCheck = now;
    callReading = readCall ? readCall() : CallDetector::Reading{};
    if (callReading.callApp) {
      if (!callSince) callSince = now;
    } else {
      callSince.reset();
    }
  }

  if (fighting && counted && callSince) {
    const double onCall = now.secondsSince(*callSince);
    if (onCall <= kLongestSungCall) {
      if (onCall >= kit->warmup) {
        setSongPhase(true);
        return CallStatus::singing;
      }
      setSongPhase(false);
      return CallStatus::tuning;
    }
  }
  // No call, no fight, a dropped gap, or a call past three hours (whose start
  // is kept, so it stays silent until it ends).
  setSongPhase(std::nullopt);
  return CallStatus::none;
}

void IdleClockState::setSongPhase(std::optional<bool> singing) {
  GameViewModel& m = self();
  if (m.mode.peek() == GameMode::roguelike) {
    if (!m.runStorage) return;
    const std::optional<Balladry> kit = m.runStorage->ballad();
    if (!kit) return;
    const std::optional<SongState>& stored = m.runStorage->songState;
    const SongState next = nextSongPhase(stored.value_or(SongState{}), singing, kit->encorePerMinute);
    // A run without a stored song takes the first state of any kind.
    if (stored == next) return;
    m.runStorage->songState = next;
    m.runChanged();
    return;
  }

  if (!m.classicHeroStorage) return;
  const std::optional<Balladry>& kit = m.classicHeroStorage->ballad();
  if (!kit) return;
  const std::optional<SongState>& stored = m.classicHeroStorage->songState;
  const SongState next = nextSongPhase(stored.value_or(SongState{}), singing, kit->encorePerMinute);
  if (stored == next) return;
  std::optional<ClassicHero> hero = std::move(m.classicHeroStorage);
  hero->songState = next;
  m.setClassicHeroStorage(std::move(hero));
  m.scheduleRunPublish();
}

// ---------------------------------------------------------- classic idle

void IdleClockState::advanceClassicIdle(Date now, bool singing) {
  GameViewModel& m = self();
  if (!awayReasons.peek().empty() || !m.classicHeroStorage || m.isComplete.peek()) return;
  if (!(m.bossCurrentHP.peek() > 0) || !lastIdleTick.peek()) return;
  const double gap = now.secondsSince(*lastIdleTick.peek());
  if (!(gap > 0) || gap > kMaxCountedGap) return;

  if (singing) {
    std::optional<ClassicHero> hero = std::move(m.classicHeroStorage);
    const SongAdvance earned = hero->advanceSong(now, gap);
    m.setClassicHeroStorage(std::move(hero));
    applyClassicSongDamage(earned.beatHits);
    return;
  }

  // Wizards charge and engineers cool while nobody types; the meters only
  // need a new picture when the charge or the whole heat moved.
  const ClassicHero& before = *m.classicHeroStorage;
  if (!before.arcane() && !before.flame()) return;
  const double charge = before.spellCharge();
  const double heat = std::trunc(before.currentHeat());
  ClassicHero hero = before;
  hero.idleSeconds += gap;
  m.setClassicHeroStorage(std::move(hero));
  const ClassicHero& after = *m.classicHeroStorage;
  if (after.spellCharge() != charge || std::trunc(after.currentHeat()) != heat) m.scheduleRunPublish();
}

void IdleClockState::applyClassicSongDamage(double hits) {
  GameViewModel& m = self();
  if (!(hits > 0) || m.isComplete.peek() || !(m.bossCurrentHP.peek() > 0) || m.defeatInProgress.peek()) {
    m.scheduleRunPublish();
    return;
  }

  const double damage = hits * m.strikeDamage();
  const double health = m.bossCurrentHP.peek();
  const double shown = std::min(damage, health);
  const double left = health - damage;
  // "Not at least 0" also catches a result that is not a number, as the
  // strike does.
  const double newHealth = left >= 0 ? left : 0;
  m.bossCurrentHP.set(newHealth);
  const int level = m.bossLevel.peek();

  if (newHealth > 0) {
    showSongBlow(level, false, 0, shown);
    m.scheduleRunPublish();
    m.scheduleSave();
    return;
  }

  showSongBlow(level, true, classicKillReward(level), shown);
  m.scheduleRunPublish();
  m.defeatClassicBoss();
  setSongPhase(std::nullopt);
  m.saveNow();
}

// ----------------------------------------------------------- idle blows

void IdleClockState::addIdleHit(std::int64_t level, bool defeated, double damage) {
  GameViewModel& m = self();
  const bool showsHits = m.damageNumbersEnabled.peek() || m.hitEffectsEnabled.peek();
  recordCombatHit(m.combatHits, m.missionDate(), showsHits,
                  CombatHitFacts{.level = level, .damage = damage, .defeated = defeated});
}

void IdleClockState::showSongBlow(std::int64_t level, bool defeated, std::int64_t reward, double damage) {
  GameViewModel& m = self();
  m.swingEnd = m.scheduler().uptime() + kSongSwingDuration;
  m.heroAttack.set(HeroAttack::special);
  addSaturating(m.swings, 1);
  if (m.onMenuBarStrike) m.onMenuBarStrike(m.heroAttack.peek());
  const bool showsHits = m.damageNumbersEnabled.peek() || m.hitEffectsEnabled.peek();
  recordCombatHit(m.combatHits, m.missionDate(), showsHits,
                  CombatHitFacts{.level = level, .damage = damage, .defeated = defeated, .reward = reward});
  if (defeated) m.showVictoryStances();
}

// ---------------------------------------------------------------- away

void IdleClockState::setAway(bool away, std::string_view reason, Date now) {
  const AwayChange change = planAwayChange(awayReasons.peek(), away, reason);
  if (!change.changes) return;
  // The time up to leaving still counts: settle it before the reason lands.
  if (change.settleFirst) idleTick(now);
  awayReasons.set(change.reasons);
  if (change.restartsClock) lastIdleTick.set(now);
}

void IdleClockState::handleAwayNotice(const AwayNotice& notice) {
  GameViewModel& m = self();
  setAway(notice.away, notice.reason, m.missionDate());
  // Back at the machine: input access may have changed meanwhile.
  if (notice.endsAwaySpell()) m.refreshKeyboardMonitoring();
}

void IdleClockState::installAwayObservers() {
  if (awayObserversInstalled.peek() || !awayNotices_) return;
  std::weak_ptr<void> alive = self().lifetimeToken();
  awayNotices_->start([this, alive](const AwayNotice& notice) {
    if (alive.expired()) return;
    handleAwayNotice(notice);
  });
  awayObserversInstalled.set(true);
}

void IdleClockState::removeAwayObservers() {
  if (!awayObserversInstalled.peek()) return;
  awayNotices_->stop();
  awayObserversInstalled.set(false);
}

void IdleClockState::startFrontWindowObserver() { frontWindowObserved.set(true); }

void IdleClockState::stopFrontWindowObserver() { frontWindowObserved.set(false); }

std::optional<FrontWindow> IdleClockState::readFrontWindow() {
  if (!frontWindowObserved.peek() || !frontWindow) return std::nullopt;
  return frontWindow();
}

}  // namespace tarnwick
