// Stand-in for the classic hero's class-mechanic record. It keeps the stored
// JSON object unchanged (its keys are the real record's field names, heroID
// first) and exposes the hero id, the one field the saved-game loader reads.
#pragma once

#include <string>

#include "support/Json.h"

namespace tarnwick::standin {

struct ClassicHero {
  Json document = Json::object();

  ClassicHero() = default;
  // A fresh hero for the id, every class-mechanic field at its start value.
  explicit ClassicHero(const std::string& heroID) { document["heroID"] = heroID; }

  std::string heroID() const;

  friend bool operator==(const ClassicHero&, const ClassicHero&) = default;
};
void toJson(Json& out, const ClassicHero& hero);
bool fromJson(const Json& in, ClassicHero& hero, JsonDecoder& d);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::ClassicHero;
}  // namespace tarnwick
