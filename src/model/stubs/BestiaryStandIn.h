// Stand-in for the creature bestiary: the record, its JSON form and the
// validity check the loader applies. Recording encounters is not here.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::standin {

struct CreatureDiscovery {
  std::string name;
  Date firstEncountered;
  double lowestHP = 0;
  double highestHP = 0;
  std::set<std::string> biomeIDs;
  std::int64_t defeats = 0;

  // Sound as stored under `key`: the name is the key and a known monster,
  // 0 < lowestHP <= highestHP (finite), defeats >= 0, some biome.
  bool isValid(const std::string& key) const;

  friend bool operator==(const CreatureDiscovery&, const CreatureDiscovery&) = default;
};
void toJson(Json& out, const CreatureDiscovery& discovery);
bool fromJson(const Json& in, CreatureDiscovery& discovery, JsonDecoder& d);

struct CreatureBestiary {
  std::map<std::string, CreatureDiscovery> discoveries;

  // Only the valid discoveries.
  CreatureBestiary validOnly() const;
  // Adds a defeat to a creature already met (saturating); false otherwise.
  bool recordDefeat(const std::string& name);

  friend bool operator==(const CreatureBestiary&, const CreatureBestiary&) = default;
};
void toJson(Json& out, const CreatureBestiary& bestiary);
bool fromJson(const Json& in, CreatureBestiary& bestiary, JsonDecoder& d);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::CreatureBestiary;
using standin::CreatureDiscovery;
}  // namespace tarnwick
