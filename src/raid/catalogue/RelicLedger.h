// The relic ledger: the relics a player owns and their ranks. The raid run
// holds one as its heirloom ledger; the legacy keeps the same data in two
// fields of its own. Both pass through `normalized` after every load.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"

namespace tarnwick {

struct RelicLedger {
  // Ids of the owned relics, in the order they were added.
  std::vector<std::string> owned;
  // Rank (1 ... 5) of an owned relic, by id; a relic missing here has rank 0.
  // Absent when no relic has a rank, which is not the same as empty.
  std::optional<std::map<std::string, int>> ranks;

  // The load-time repair. Retired ids are replaced once through
  // `RelicCatalog::renamedIDs`; owned ids then keep their first occurrence.
  // Ranks are kept for owned ids only, capped at 5; where retired ids
  // collapse into one the highest rank wins; ranks of 0 or below are dropped,
  // and no rank left gives absent ranks. Unknown ids pass unchanged.
  static RelicLedger normalized(std::span<const std::string> owned,
                                const std::optional<std::map<std::string, int>>& ranks);

  bool owns(std::string_view id) const;
  // Appends the id unless it is owned already.
  void add(const std::string& id);
  // Every occurrence of the id leaves the owned ids; its rank goes with it.
  void remove(std::string_view id);
  // The id's rank, 0 when it has none.
  int rank(std::string_view id) const;
  // Sets an owned id's rank to min(rank, 5) when that is above 0 and above its
  // current rank; anything else changes nothing.
  void raiseRank(const std::string& id, int rank);
  // Takes one rank back from an owned id: at 0 its entry goes, and with no
  // entry left the ranks become absent, the form `normalized` gives.
  void lowerRank(std::string_view id);

  friend bool operator==(const RelicLedger&, const RelicLedger&) = default;
};

// {"owned": [...], "ranks": {...}}: "owned" is required; "ranks" is written
// only when present and reads as absent when missing or null.
void toJson(Json& out, const RelicLedger& ledger);
bool fromJson(const Json& in, RelicLedger& ledger, JsonDecoder& d);

}  // namespace tarnwick
