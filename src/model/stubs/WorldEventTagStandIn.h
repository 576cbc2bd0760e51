// Stand-in for the one record of the world-event service that foe offers and
// runs carry: the event's id and when it ends. Complete as the offers need it
// (equality and its JSON object); the service itself comes with the
// world-event client.
#pragma once

#include <string>

#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::standin {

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

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::WorldEventTag;
}  // namespace tarnwick
