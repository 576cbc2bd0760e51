// The raid fight of the idle tick: the bard's song strike, the pet strike and
// the fight clock over a counted gap, with their kills, deaths, floating hits
// and saves.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"
#include "social/WorldEventService.h"

namespace tarnwick {

namespace {

// The foe's blows in a world-event fight grow with the party's silence:
// a little while it strikes, then from double up to six times.
double partyBlowScale(double idleSeconds) {
  if (idleSeconds < 10) return 1.15;
  return std::min(2 + (idleSeconds - 10) / 60, 6.0);
}

}  // namespace

RaidStrikeState::FightNote RaidStrikeState::noteFight() const {
  const GameViewModel& m = self();
  FightNote note;
  if (!m.runStorage) return note;
  const RoguelikeRun& run = *m.runStorage;
  if (run.foe) {
    note.foeName = run.foe->name;
  } else if (!run.offers.empty()) {
    note.foeName = run.offers.front().name;
  }
  note.fullRun = run.length == RunLength::full;
  note.foeLevel = run.foeClassicLevel();
  note.foeHealth = run.enemyHP;
  note.heroLevel = run.level;
  return note;
}

void RaidStrikeState::reportIdleWin(const FightNote& note) {
  GameViewModel& m = self();
  m.reportRaidFightWon(note.heroLevel);
  m.announceBossFall();
  if (note.fullRun && note.foeName) m.recordCreatureDefeat(*note.foeName);
}

void RaidStrikeState::idleRaidFight(Date now, double gap, CallStatus status) {
  GameViewModel& m = self();
  auto fighting = [&m] { return m.runStorage && m.runStorage->isFighting(); };
  if (!fighting()) return;
  // Each step runs only while the steps before it left the fight on.
  if (status == CallStatus::singing) idleSongStrike(now, gap);
  if (fighting()) idlePetStrike(now, gap);
  if (fighting()) advanceIdleFightClock(now, gap, status);
}

void RaidStrikeState::idleSongStrike(Date now, double gap) {
  GameViewModel& m = self();
  if (!m.runStorage) return;
  const FightNote note = noteFight();
  const auto rolls = drawRolls();
  const std::optional<StrokeOutcome> blow = m.runStorage->songStrike(now, rolls, gap);
  if (!blow) {
    // The song itself moved on.
    m.scheduleSave();
    return;
  }

  m.runChanged();
  if (blow->defeated) reportIdleWin(note);
  concludeEndedRun();
  m.showSongBlow(note.foeLevel, blow->defeated, 0, std::min(blow->damage, note.foeHealth));
  if (blow->defeated) {
    m.setSongPhase(std::nullopt);
    m.persistRaidState();
  } else {
    m.scheduleSave();
  }
}

void RaidStrikeState::idlePetStrike(Date now, double gap) {
  GameViewModel& m = self();
  if (!m.runStorage || !m.runStorage->petStored) return;
  const std::optional<RaidPet> pet = raidPetFromRawValue(*m.runStorage->petStored);
  if (!pet || !attack(*pet)) return;

  const FightNote note = noteFight();
  const auto rolls = drawRolls();
  const std::optional<StrokeOutcome> blow = m.runStorage->petStrike(now, rolls, gap, petCalendar(now));
  if (!blow) return;

  m.runChanged();
  if (blow->defeated) reportIdleWin(note);
  concludeEndedRun();
  addSaturating(m.petStrikes, 1);
  m.addIdleHit(note.foeLevel, blow->defeated, std::min(blow->damage, note.foeHealth));
  if (blow->defeated) {
    showVictoryStances();
    m.setSongPhase(std::nullopt);
    m.persistRaidState();
  } else {
    m.scheduleSave();
  }
}

void RaidStrikeState::advanceIdleFightClock(Date now, double gap, CallStatus status) {
  GameViewModel& m = self();
  if (!m.runStorage) return;
  const RoguelikeRun& before = *m.runStorage;
  const double healthBefore = before.health;
  const double dealtBefore = before.recapStored ? before.recapStored->damageDealt : 0;
  const std::int64_t winsBefore = before.wins;
  const FightNote note = noteFight();

  if (before.isFightingWorldEventFoe()) {
    // The party's silence: since the latest party stroke, own stroke or the
    // fight's start.
    const double idle = m.worldEvents ? m.worldEvents->idleSeconds(now) : std::numeric_limits<double>::infinity();
    m.runStorage->partyBlowScale = partyBlowScale(idle);
  }

  double seconds = gap;
  if (status != CallStatus::none) {
    const std::optional<Balladry> kit = m.runStorage->ballad();
    seconds *= kit ? kit->callSilence : 1;
  }

  const auto rolls = drawRolls();
  m.runStorage->advance(seconds, rolls, now);
  m.runChanged();
  if (!m.runStorage) return;

  const RoguelikeRun& after = *m.runStorage;
  const double dealtAfter = after.recapStored ? after.recapStored->damageDealt : 0;
  const bool won = after.wins > winsBefore;
  const double dealt = dealtAfter - dealtBefore;
  if (dealt > 0) m.addIdleHit(note.foeLevel, won, dealt);

  if (won) {
    reportIdleWin(note);
    concludeEndedRun();
    showVictoryStances();
    m.setSongPhase(std::nullopt);
    m.persistRaidState();
  }

  if (m.runStorage && m.runStorage->health < healthBefore) {
    noteLowestHealth();
    if (m.runStorage->isWounded()) m.flashHeroHurt();
  }

  if (m.runStorage && m.runStorage->phase == RoguelikeRun::Phase::dead) {
    const CombatSound sound =
        chooseCombatSound(CombatSoundEvent::raidHeroDied, m.combatSoundsEnabled.peek(), m.chimesEnabled.peek());
    playCombatSound(m.combatAudio(), sound, m.scheduler().uptime());
    m.concludeRun();
    m.swingEnd = -std::numeric_limits<double>::infinity();
    m.heroStance.set(HeroPose::idle());
    m.bossStance.set(BossPose::idle);
    m.persistRaidState();
  } else if (!won) {
    m.scheduleSave();
  }

  m.syncWorldEventFight(now);
}

const LocalCalendar& RaidStrikeState::petCalendar(Date now) {
  const double seconds = now.secondsSinceReference;
  const std::int64_t minute =
      std::isfinite(seconds) ? static_cast<std::int64_t>(std::floor(seconds / 60.0)) : petCalendarMinute_;
  if (!petCalendar_ || minute != petCalendarMinute_) {
    petCalendar_ = LocalCalendar::system();
    petCalendarMinute_ = minute;
  }
  return *petCalendar_;
}

void RaidStrikeState::noteLowestHealth() {
  GameViewModel& m = self();
  if (!m.raidFightLowestHealth || !m.runStorage) return;
  const RoguelikeRun& run = *m.runStorage;
  const double maximum = run.unroundedMaxHealth();
  // A hero with next to no maximum compares raw health rather than divide by it.
  const double fraction = maximum >= 1 ? run.health / maximum : run.health;
  if (fraction < *m.raidFightLowestHealth) m.raidFightLowestHealth = fraction;
}

}  // namespace tarnwick
