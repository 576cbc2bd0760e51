// One hero's classic results, kept by the model per hero and stored in the
// classic game's saved record (model/SavedGame.h).
#pragma once

#include <cstdint>

#include "support/Json.h"

namespace tarnwick {

// One hero's classic results over the whole game.
struct ClassicHeroRecord {
  std::int64_t best = 0;    // highest classic level defeated with the hero
  std::int64_t clears = 0;  // times the hero defeated the level-99 boss
  std::int64_t slain = 0;   // classic bosses defeated with the hero
  friend bool operator==(const ClassicHeroRecord&, const ClassicHeroRecord&) = default;
};
void toJson(Json& out, const ClassicHeroRecord& record);
bool fromJson(const Json& in, ClassicHeroRecord& record, JsonDecoder& d);

}  // namespace tarnwick
