#include "raid/catalogue/RelicLedger.h"

#include <algorithm>
#include <string_view>

#include "raid/catalogue/RelicCatalogue.h"

namespace tarnwick {

namespace {

constexpr int kMaxRank = 5;

// One lookup in the table of retired ids; the result is never looked up again.
const std::string& migrated(const std::string& id) {
  const auto& renamed = RelicCatalog::renamedIDs();
  auto it = renamed.find(id);
  return it == renamed.end() ? id : it->second;
}

}  // namespace

RelicLedger RelicLedger::normalized(std::span<const std::string> owned,
                                    const std::optional<std::map<std::string, int>>& ranks) {
  RelicLedger out;
  for (const auto& id : owned) {
    const auto& current = migrated(id);
    if (std::find(out.owned.begin(), out.owned.end(), current) == out.owned.end()) out.owned.push_back(current);
  }
  if (!ranks) return out;
  for (const auto& [id, value] : *ranks) {
    const auto& current = migrated(id);
    if (std::find(out.owned.begin(), out.owned.end(), current) == out.owned.end()) continue;
    if (out.ranks) {
      auto stored = out.ranks->find(current);
      if (stored != out.ranks->end()) {
        if (stored->second < value) stored->second = std::min(value, 5);
        continue;
      }
    }
    if (value > 0) {
      if (!out.ranks) out.ranks.emplace();
      out.ranks->emplace(current, std::min(value, 5));
    }
  }
  return out;
}

bool RelicLedger::owns(std::string_view id) const {
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

void RelicLedger::add(const std::string& id) {
  if (!owns(id)) owned.push_back(id);
}

void RelicLedger::remove(std::string_view id) {
  std::erase_if(owned, [&](const std::string& o) { return o == id; });
  if (!ranks) return;
  if (auto entry = ranks->find(std::string(id)); entry != ranks->end()) ranks->erase(entry);
  if (ranks->empty()) ranks.reset();
}

int RelicLedger::rank(std::string_view id) const {
  if (!ranks) return 0;
  const auto entry = ranks->find(std::string(id));
  return entry == ranks->end() ? 0 : entry->second;
}

void RelicLedger::raiseRank(const std::string& id, int value) {
  if (!owns(id) || value <= 0 || value <= rank(id)) return;
  if (!ranks) ranks.emplace();
  (*ranks)[id] = std::min(value, kMaxRank);
}

void RelicLedger::lowerRank(std::string_view id) {
  if (!ranks || !owns(id)) return;
  const auto entry = ranks->find(std::string(id));
  if (entry == ranks->end()) return;
  if (--entry->second <= 0) ranks->erase(entry);
  if (ranks->empty()) ranks.reset();
}

void toJson(Json& out, const RelicLedger& ledger) {
  JsonObjectBuilder(out).field("owned", ledger.owned).optional("ranks", ledger.ranks);
}

bool fromJson(const Json& in, RelicLedger& ledger, JsonDecoder& d) {
  return d.object(in) && d.required(in, "owned", ledger.owned) && d.optional(in, "ranks", ledger.ranks);
}

}  // namespace tarnwick
