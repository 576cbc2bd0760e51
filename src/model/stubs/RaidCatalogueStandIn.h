// Stand-in for the two raid catalogue pieces the model reads that are not
// built yet: the dungeon lookup (one placeholder dungeon) and the relic
// ledger record.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"

namespace tarnwick::standin {

struct RoguelikeDungeon {
  std::string id;
  std::string title;
  // The dungeon with the id, else the first of the table.
  static const RoguelikeDungeon& named(std::string_view id);
};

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
using standin::RoguelikeDungeon;
}  // namespace tarnwick
