#include "model/stubs/SongStandIn.h"

#include "classic/StandInHelpers.h"
#include "support/Calendar.h"

namespace tarnwick::standin {

SongAdvance advanceSong(ClassicHero& hero, Date now, double seconds) {
  const auto& kit = hero.ballad();
  if (!kit) return {};
  SongState song = hero.songState.value_or(SongState{});
  if (!song.singing || !(seconds > 0)) return {};

  const double rate = kit->songHits;
  const std::int64_t today = dayNumber(now, LocalCalendar::system());
  const double sungToday = song.day == today ? song.daySeconds : 0;
  const double voiceLeft = kit->voiceMinutes * 60 - sungToday;
  if (voiceLeft >= 0) song.pending += voiceLeft < seconds ? voiceLeft : seconds;
  song.seconds += seconds;
  song.day = today;
  song.daySeconds = sungToday + seconds;

  double beats = 0;
  // A kit whose beat is not positive would never finish counting.
  if (kit->beatSeconds > 0) {
    while (song.pending >= kit->beatSeconds) {
      beats += rate * kit->beatSeconds / 60;
      song.pending -= kit->beatSeconds;
    }
  }
  hero.songState = song;
  return {beats, seconds * rate / 60};
}

}  // namespace tarnwick::standin
