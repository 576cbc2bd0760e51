// The bard's song in a raid run: the run's kit moves its song on by the shared
// rule (heroes/SongRule.h), and the song's blow lands on the current foe.

#include <algorithm>

#include "heroes/SongRule.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

namespace {

// Healing per song hit of the elapsed time, before the hex and difficulty factors.
constexpr double kHealPerHit = 0.12;

}  // namespace

SongAdvance RoguelikeRun::advanceSong(Date now, double seconds) {
  return advanceSong(now, seconds, LocalCalendar::system());
}

SongAdvance RoguelikeRun::advanceSong(Date now, double seconds, const LocalCalendar& calendar) {
  // The run's kit already carries the sheet's song power in its song hits.
  const std::optional<Balladry> kit = ballad();
  if (!kit) return {};
  return advanceSongState(songState, *kit, now, seconds, calendar);
}

std::optional<StrokeOutcome> RoguelikeRun::songStrike(Date now, Rolls rolls, double seconds) {
  return songStrike(now, rolls, seconds, LocalCalendar::system());
}

std::optional<StrokeOutcome> RoguelikeRun::songStrike(Date now, Rolls rolls, double seconds,
                                                      const LocalCalendar& calendar) {
  if (phase != Phase::fighting || !(enemyHP > 0) || !foe) return std::nullopt;
  const int64_t levelBefore = level;

  const SongAdvance sung = advanceSong(now, seconds, calendar);
  // Singing heals for the whole span, also once the day's voice is spent.
  heal(sung.rateHits * kHealPerHit * hexFactor() * difficultyHealthFactor());
  if (!(sung.beatHits > 0)) return std::nullopt;

  KeyContext context = KeyContext::atTime(now, calendar);
  context.healthPercent = health / unroundedMaxHealth() * 100;
  context.foePercent = enemyMaxHP > 0 ? enemyHP / enemyMaxHP * 100 : 100;

  const auto sheetPointer = powerSheet();
  const PowerSheet& sheet = *sheetPointer;
  // A song is never critical, and the skills it meets light no icons.
  const double x = foeSkillStrength().strength * (1 - sheet.skillWard);
  const double skillFactor = foeSkillStrokeFactor(foeSkills(), context, false, x).factor;

  // Keyed damage is a stroke's; a song strikes with the plain multiplier.
  const double base = (hero().baseDamage + sheet.flat) * std::max(0.2, 1 + sheet.multiplier);
  const double o = foe->threat != FoeThreat::standard ? 1 + sheet.overmatch : 1;
  const double g = levelGrowth(level);
  const double c = fightLevelCurve();
  const std::optional<DungeonRule> rule = fightRule();
  const double r = rule ? rule->factor(context) : 1;
  const double damage = sung.beatHits * (g * c * (o * base) * r * skillFactor);

  const FoeOffer foeBefore = *foe;
  return landUnkeyedBlow(foeBefore, sheet, damage, skillFactor, levelBefore, rolls, now);
}

}  // namespace tarnwick
