// Stand-in for the daily and weekly missions. The records carry the real
// fields and JSON keys, so a stored board round-trips; a generated period
// spans the right local day or ISO week but holds no missions, and
// rebalancing leaves a period as it is.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Calendar.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick::standin {

struct Mission {
  std::string id;
  Json goal;  // kept as stored
  std::int64_t target = 0;
  std::int64_t reward = 0;
  std::optional<std::string> name;
  std::int64_t progress = 0;
  bool claimed = false;

  friend bool operator==(const Mission&, const Mission&) = default;
};
void toJson(Json& out, const Mission& mission);
bool fromJson(const Json& in, Mission& mission, JsonDecoder& d);

enum class MissionPeriodKind { daily, weekly };

struct MissionPeriod {
  Date startsAt;
  Date expiresAt;
  std::vector<Mission> missions;
  double damageRemainder = 0;
  std::optional<std::map<std::string, std::int64_t>> balancedCounts;
  std::optional<Date> activeMinuteStart;
  std::optional<std::int64_t> activeMinuteAttacks;

  static MissionPeriod generate(MissionPeriodKind kind, int bossLevel, Date date, const LocalCalendar& calendar,
                                double damage);
  void rebalance(MissionPeriodKind) {}
  int readyCount() const;

  friend bool operator==(const MissionPeriod&, const MissionPeriod&) = default;
};
void toJson(Json& out, const MissionPeriod& period);
bool fromJson(const Json& in, MissionPeriod& period, JsonDecoder& d);

struct MissionBoard {
  std::optional<std::int64_t> balanceVersion;
  MissionPeriod daily;
  MissionPeriod weekly;

  int readyCount() const { return daily.readyCount() + weekly.readyCount(); }

  friend bool operator==(const MissionBoard&, const MissionBoard&) = default;
};
void toJson(Json& out, const MissionBoard& board);
bool fromJson(const Json& in, MissionBoard& board, JsonDecoder& d);

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::Mission;
using standin::MissionBoard;
using standin::MissionPeriod;
using standin::MissionPeriodKind;
}  // namespace tarnwick
