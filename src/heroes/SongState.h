// The bard's song: whether it is being sung, how long, the encore it left
// behind and the day's voice budget. Kept by the classic hero and the raid run.
#pragma once

#include <cstdint>
#include <optional>

#include "support/Json.h"

namespace tarnwick {

struct SongState {
  bool singing = false;          // a song is in progress (while a call goes on)
  bool tuning = false;           // tuning up at the start of a call, before the song
  double seconds = 0;            // seconds sung in the current song
  double pending = 0;            // sung seconds not yet spent on beats of song damage
  double encore = 0;             // encore strokes left
  std::optional<int64_t> day{};  // the day number `daySeconds` belongs to
  double daySeconds = 0;         // seconds sung on that day

  // Field by field; a NaN is never equal to itself.
  friend bool operator==(const SongState&, const SongState&) = default;
};

// Every key is written except "day" without a value; every key but "day" is
// required when reading.
void toJson(Json& out, const SongState& song);
bool fromJson(const Json& in, SongState& song, JsonDecoder& d);

}  // namespace tarnwick
