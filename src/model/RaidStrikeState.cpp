// The raid strike: one accepted attack in raid mode, from the idle tick that
// settles the time before it to the save after it.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeRun.h"
#include "social/WorldEventService.h"

namespace tarnwick {

GameViewModel& RaidStrikeState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& RaidStrikeState::self() const { return static_cast<const GameViewModel&>(*this); }

std::array<double, kRaidStepRolls> RaidStrikeState::drawRolls() {
  GameViewModel& m = self();
  std::array<double, kRaidStepRolls> rolls{};
  for (double& roll : rolls) roll = m.roguelikeRoll();
  return rolls;
}

void RaidStrikeState::showVictoryStances() {
  GameViewModel& m = self();
  m.swingEnd = -std::numeric_limits<double>::infinity();
  m.bossStance.set(BossPose::defeated);
  m.heroStance.set(HeroPose::victory());
}

void RaidStrikeState::raidStrike() {
  GameViewModel& m = self();
  // The idle tick's change of the run and the blow's are announced as one,
  // after the blow.
  RaidState::RunChangeHold hold(m);
  // The foe's blows and mending up to this moment land before the stroke.
  m.idleTick(m.missionDate());
  if (!m.runStorage) return;

  const std::string foeName = m.runStorage->foeName();
  m.recordBestiaryEncounter();

  // The run as the blow finds it.
  const RoguelikeRun* before = m.runStorage ? &*m.runStorage : nullptr;
  const bool fullRun = before && before->length == RunLength::full;
  const int foeLevel = before ? before->foeClassicLevel() : 1;
  const double foeHealth = before ? before->enemyHP : 0;
  const std::int64_t heroLevel = before ? before->level : 1;

  KeyContext context = m.strikeContext.peek();
  context.minuteOfDay = m.strokeMinuteOfDay();

  if (!m.runStorage) return;
  // Every blow draws all 14 rolls, critical first, whatever it uses, so a
  // fixed roll sequence always gives the same blows.
  const double criticalRoll = m.roguelikeRoll();
  const auto rolls = drawRolls();
  const std::optional<StrokeOutcome> outcome = m.runStorage->hit(context, rolls, criticalRoll, m.missionDate());
  if (!outcome) return;

  const bool slain = outcome->defeated;
  const bool critical = outcome->critical || outcome->bonusDamage > 0;

  if (!slain && m.isOnScreen()) {
    // Lit skills belong to the foe on the stage: one the idle tick brought
    // takes the stage first.
    if (!(m.runStorage->foe == m.stage.peek().foe)) hold.release();
    m.lightFoeSkills(outcome->skillHits);
  }
  if (m.runStorage->isFightingWorldEventFoe() && m.worldEvents) m.worldEvents->lastStroke = m.missionDate();
  m.runChanged();
  hold.release();
  if (slain) {
    m.reportRaidFightWon(heroLevel);
    m.announceBossFall();
  }

  // A test run counts no defeats.
  if (slain && fullRun) m.recordCreatureDefeat(foeName);
  const bool concluded = concludeEndedRun();

  m.swingHero();

  const bool showsHits = m.damageNumbersEnabled.peek() || m.hitEffectsEnabled.peek();
  recordCombatHit(m.combatHits, m.missionDate(), showsHits,
                  CombatHitFacts{.level = foeLevel,
                                 .damage = std::min(outcome->damage, foeHealth),
                                 .critical = critical,
                                 .defeated = slain,
                                 .foeFactor = outcome->foeFactor});

  const CombatSound sound = chooseCombatSound(CombatSoundEvent::raidStroke, m.combatSoundsEnabled.peek(),
                                              m.chimesEnabled.peek(), slain, critical);
  playCombatSound(m.combatAudio(), sound, m.scheduler().uptime());

  // Kills and endings are written at once; an ordinary blow waits for the
  // batched save.
  if (slain) {
    showVictoryStances();
    m.persistRaidState();
  } else if (concluded) {
    m.persistRaidState();
  } else {
    m.scheduleSave();
  }
}

bool RaidStrikeState::concludeEndedRun() {
  GameViewModel& m = self();
  if (!m.runStorage || !m.runStorage->isOver()) return false;
  m.concludeRun();
  return true;
}

}  // namespace tarnwick
