#include "model/stubs/BestiaryStandIn.h"

#include <cmath>
#include <limits>
#include <vector>

#include "raid/catalogue/Bestiary.h"

namespace tarnwick::standin {

bool CreatureDiscovery::isValid(const std::string& key) const {
  return name == key && Bestiary::knownNames().contains(name) && std::isfinite(lowestHP) && std::isfinite(highestHP) &&
         lowestHP > 0 && lowestHP <= highestHP && defeats >= 0 && !biomeIDs.empty();
}

void toJson(Json& out, const CreatureDiscovery& c) {
  JsonObjectBuilder(out)
      .field("name", c.name)
      .field("firstEncountered", c.firstEncountered)
      .field("lowestHP", c.lowestHP)
      .field("highestHP", c.highestHP)
      .field("biomeIDs", std::vector<std::string>(c.biomeIDs.begin(), c.biomeIDs.end()))
      .field("defeats", c.defeats);
}

bool fromJson(const Json& in, CreatureDiscovery& c, JsonDecoder& d) {
  std::vector<std::string> biomes;
  if (!(d.object(in) && d.required(in, "name", c.name) && d.required(in, "firstEncountered", c.firstEncountered) &&
        d.required(in, "lowestHP", c.lowestHP) && d.required(in, "highestHP", c.highestHP) &&
        d.required(in, "biomeIDs", biomes) && d.required(in, "defeats", c.defeats)))
    return false;
  c.biomeIDs = std::set<std::string>(biomes.begin(), biomes.end());
  return true;
}

CreatureBestiary CreatureBestiary::validOnly() const {
  CreatureBestiary out;
  for (const auto& [key, discovery] : discoveries)
    if (discovery.isValid(key)) out.discoveries.emplace(key, discovery);
  return out;
}

bool CreatureBestiary::recordDefeat(const std::string& name) {
  auto it = discoveries.find(name);
  if (name.empty() || it == discoveries.end()) return false;
  if (it->second.defeats < std::numeric_limits<std::int64_t>::max()) ++it->second.defeats;
  return true;
}

void toJson(Json& out, const CreatureBestiary& b) { JsonObjectBuilder(out).field("discoveries", b.discoveries); }

bool fromJson(const Json& in, CreatureBestiary& b, JsonDecoder& d) {
  return d.object(in) && d.required(in, "discoveries", b.discoveries);
}

}  // namespace tarnwick::standin
