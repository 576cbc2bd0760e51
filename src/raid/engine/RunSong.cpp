// The bard's song: the one rule by which a song moves on over elapsed time,
// for the classic hero and the raid run alike, and the song's blow on the
// current foe of a raid fight.

#include "raid/engine/RunSong.h"

#include <algorithm>
#include <cmath>

#include "raid/engine/RoguelikeRun.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr double kSecondsPerDay = 86400;
// Healing per song hit of the elapsed time, before the hex and difficulty factors.
constexpr double kHealPerHit = 0.12;
// Beats counted one at a time up to this many; a day's voice holds a few
// thousand at most, so only a damaged save carries more, and those are
// counted whole rather than stalling the clock.
constexpr double kMostBeatsStepped = 1e6;

}  // namespace

int64_t dayNumber(Date date, const LocalCalendar& calendar) {
  const Date start = calendar.startOfDay(date).value_or(date);
  return roundToInt64(start.secondsSinceReference / kSecondsPerDay);
}

int64_t dayNumber(Date date) { return dayNumber(date, LocalCalendar::system()); }

SongAdvance advanceSongState(std::optional<SongState>& song, const Balladry& kit, Date now, double seconds,
                             const LocalCalendar& calendar) {
  if (!song || !song->singing) return {};
  // A span that is no finite number would leave the song's counters unsavable.
  if (!std::isfinite(seconds) || !(seconds > 0)) return {};

  SongState state = *song;
  const double rate = kit.songHits;
  const int64_t today = dayNumber(now, calendar);
  const double sungToday = state.day == today ? state.daySeconds : 0;
  const double voiceLeft = kit.voiceMinutes * 60 - sungToday;
  // Pending time that is no number would never make a beat again.
  if (!std::isfinite(state.pending)) state.pending = 0;
  if (voiceLeft >= 0) state.pending += std::min(voiceLeft, seconds);
  state.seconds += seconds;
  state.day = today;
  state.daySeconds = sungToday + seconds;

  double beats = 0;
  // A kit whose beat is not positive would never finish counting.
  if (kit.beatSeconds > 0) {
    const double perBeat = rate * kit.beatSeconds / 60;
    if (state.pending / kit.beatSeconds > kMostBeatsStepped) {
      beats = std::floor(state.pending / kit.beatSeconds) * perBeat;
      state.pending = std::fmod(state.pending, kit.beatSeconds);
    }
    while (state.pending >= kit.beatSeconds) {
      beats += perBeat;
      state.pending -= kit.beatSeconds;
    }
  }
  song = state;
  return {beats, seconds * rate / 60};
}

// ------------------------------------------------------------ raid run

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
