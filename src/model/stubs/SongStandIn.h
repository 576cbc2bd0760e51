// Stand-in for the song engine's classic half: a classic bard's song moving on
// over elapsed time. The raid engine owns the rule (its run sings the same way,
// with the run's song power) and will give the classic hero its own
// `advanceSong`; then this file goes and the idle clock calls that one.
#pragma once

#include "classic/ClassicHero.h"
#include "support/Date.h"

namespace tarnwick::standin {

// What a stretch of singing earned.
struct SongAdvance {
  double beatHits = 0;  // the song hits of the full beats reached
  double rateHits = 0;  // the elapsed time at the song's rate
};

// While the hero is a bard whose song is being sung and `seconds` is above 0:
// the voice left today (the kit's daily minutes less what was sung on the
// date's day) feeds the pending song time, every full beat of it turns into
// song hits, and the song's seconds and the day's sung seconds grow by the
// whole span. Otherwise nothing changes and nothing is earned.
SongAdvance advanceSong(ClassicHero& hero, Date now, double seconds);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::advanceSong;
using standin::SongAdvance;
}  // namespace tarnwick
