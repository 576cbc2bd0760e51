#include "model/stubs/RaidCatalogueStandIn.h"

namespace tarnwick::standin {

void toJson(Json& out, const RelicLedger& ledger) {
  JsonObjectBuilder(out).field("owned", ledger.owned).optional("ranks", ledger.ranks);
}

bool fromJson(const Json& in, RelicLedger& ledger, JsonDecoder& d) {
  return d.object(in) && d.required(in, "owned", ledger.owned) && d.optional(in, "ranks", ledger.ranks);
}

}  // namespace tarnwick::standin
