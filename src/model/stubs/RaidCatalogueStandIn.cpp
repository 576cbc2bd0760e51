#include "model/stubs/RaidCatalogueStandIn.h"

namespace tarnwick::standin {

const RoguelikeDungeon& RoguelikeDungeon::named(std::string_view id) {
  static const std::vector<RoguelikeDungeon> table = {{"placeholder-realm", "Placeholder Realm"}};
  for (const auto& d : table)
    if (d.id == id) return d;
  return table.front();
}

void toJson(Json& out, const RelicLedger& ledger) {
  JsonObjectBuilder(out).field("owned", ledger.owned).optional("ranks", ledger.ranks);
}

bool fromJson(const Json& in, RelicLedger& ledger, JsonDecoder& d) {
  return d.object(in) && d.required(in, "owned", ledger.owned) && d.optional(in, "ranks", ledger.ranks);
}

}  // namespace tarnwick::standin
