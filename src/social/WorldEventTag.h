// The world event a foe offer belongs to: the event's id and when its day
// ends. Foe offers and runs carry it; the world-event service hands it out.
#pragma once

#include <string>

#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

struct WorldEventTag {
  std::string id;
  Date endsAt;

  friend bool operator==(const WorldEventTag&, const WorldEventTag&) = default;
};

// {"id": "...", "endsAt": seconds since 2001}; both keys required.
inline void toJson(Json& out, const WorldEventTag& tag) {
  JsonObjectBuilder(out).field("id", tag.id).field("endsAt", tag.endsAt);
}
inline bool fromJson(const Json& in, WorldEventTag& tag, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", tag.id) && d.required(in, "endsAt", tag.endsAt);
}

}  // namespace tarnwick
