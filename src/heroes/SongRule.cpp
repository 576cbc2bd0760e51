// The bard's song: the one rule by which a song moves on over elapsed time,
// for the classic hero and the raid run alike.

#include "heroes/SongRule.h"

#include <algorithm>
#include <cmath>

#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

constexpr double kSecondsPerDay = 86400;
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

}  // namespace tarnwick
