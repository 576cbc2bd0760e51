// Stand-in for the raid catalogue piece the model reads that is not wired in
// yet: the relic ledger record.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Json.h"

namespace tarnwick::standin {

// Owned relics with their ranks.
struct RelicLedger {
  std::vector<std::string> owned;
  std::optional<std::map<std::string, int>> ranks;

  friend bool operator==(const RelicLedger&, const RelicLedger&) = default;
};
void toJson(Json& out, const RelicLedger& ledger);
bool fromJson(const Json& in, RelicLedger& ledger, JsonDecoder& d);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::RelicLedger;
}  // namespace tarnwick
