#include "heroes/SongState.h"

namespace tarnwick {

void toJson(Json& out, const SongState& song) {
  JsonObjectBuilder(out)
      .field("singing", song.singing)
      .field("tuning", song.tuning)
      .field("seconds", song.seconds)
      .field("pending", song.pending)
      .field("encore", song.encore)
      .optional("day", song.day)
      .field("daySeconds", song.daySeconds);
}

bool fromJson(const Json& in, SongState& song, JsonDecoder& d) {
  return d.object(in) && d.required(in, "singing", song.singing) && d.required(in, "tuning", song.tuning) &&
         d.required(in, "seconds", song.seconds) && d.required(in, "pending", song.pending) &&
         d.required(in, "encore", song.encore) && d.optional(in, "day", song.day) &&
         d.required(in, "daySeconds", song.daySeconds);
}

}  // namespace tarnwick
