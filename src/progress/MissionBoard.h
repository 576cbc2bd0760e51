// The daily and weekly mission periods and the board that holds both, kept
// in the saved game under "missions".
//
// A period is one local day or one ISO week (Monday first, four minimal
// days) of the current time zone, with one mission per catalogue family and
// the small counters that some goals carry between attacks. The board's
// upkeep, which the game runs inside one change of its board before every
// claim and every counted classic attack:
//   1. a board of an older balance (balanceVersion not 2) is rebalanced once;
//   2. a period whose expiry has come is replaced by a new one for now;
//   3. then the attack is recorded into daily and then weekly, or the claim
//      is looked for in daily and then weekly.
// Plain values; main thread only, like the model that owns the board.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Mission.h"
#include "support/Calendar.h"
#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

enum class MissionPeriodKind { daily, weekly };

struct MissionPeriod {
  Date startsAt;   // the first instant of the day or week
  Date expiresAt;  // the first instant after it
  std::vector<Mission> missions;  // in family order: workload, typing, damage
  // The fraction of a damage point carried between attacks, 0 <= value < 1.
  double damageRemainder = 0;
  // Capped per-bucket counts of a balanced goal: "left" and "right" for the
  // hands, "A" ... "U" for the vowels.
  std::optional<std::map<std::string, std::int64_t>> balancedCounts;
  // The clock minute being counted toward an active minute, and the accepted
  // attacks in it (1 ... 60).
  std::optional<Date> activeMinuteStart;
  std::optional<std::int64_t> activeMinuteAttacks;

  // A new period for the day or ISO week holding `date`, for the classic boss
  // level and the current stroke damage: one mission per family by the
  // rotation of the interval's first day (day ordinal in its era; divided by
  // 7 for a week), the reward of the level, damage targets scaled by the
  // damage factor (the damage clamped to 7 ... 8005; 7 when not finite).
  // Where the calendar cannot read the date, the interval is the UTC day or
  // week of it (weeks counted from Monday 2001-01-01), and a date that is not
  // finite counts as that Monday.
  static MissionPeriod generate(MissionPeriodKind kind, std::int64_t level, Date date,
                                const LocalCalendar& calendar, double damage);

  // Brings missions made under the earlier catalogue balance to the current
  // targets. Targets are only lowered, never raised; ids, rewards and names
  // stay.
  void rebalance(MissionPeriodKind kind);

  // Counts one accepted attack into every unclaimed mission by its goal,
  // capped at the target. `keyLabel` is the pressed key's label ("A" ... "Z",
  // "Space", a digit, a typed character), none for a pointer stroke;
  // `damage` is the hit points the attack removed. An attack outside the
  // period's interval is ignored. True when the period changed.
  bool recordAttack(std::optional<std::string_view> keyLabel, Date date, double damage);

  // Claims the first mission with the id when it is ready and returns its
  // reward; none (and no change) otherwise.
  std::optional<std::int64_t> claim(std::string_view missionID);

  // The running bucket counts of a balanced mission, grouped in the current
  // (or the given) locale: "Left: 3 · Right: 1", "A: 1 · E: 0 · I: 0 · O: 0 ·
  // U: 2"; none for other goals.
  std::optional<std::string> balanceSummary(const Mission& mission) const;
  std::optional<std::string> balanceSummary(const Mission& mission, std::string_view localeId) const;

  // Missions whose progress reached the target and that are not claimed.
  int readyCount() const;

  bool contains(Date date) const { return startsAt <= date && date < expiresAt; }

  friend bool operator==(const MissionPeriod&, const MissionPeriod&) = default;
};

void toJson(Json& out, const MissionPeriod& period);
bool fromJson(const Json& in, MissionPeriod& period, JsonDecoder& d);

// What a claim on the board came to: the gold to pay (none when nothing was
// claimed) and whether the board changed at all (a rebalance, a renewed
// period or the claim itself).
struct MissionClaim {
  std::optional<std::int64_t> reward;
  bool boardChanged = false;

  // The analytics event a paid claim sends, with its "reward" property.
  static constexpr std::string_view kEventName = "mission_claimed";
  Json eventProperties() const;
};

struct MissionBoard {
  // The balance of the current catalogue.
  static constexpr std::int64_t kCurrentBalance = 2;

  std::optional<std::int64_t> balanceVersion;
  MissionPeriod daily;
  MissionPeriod weekly;

  // A board of the current balance with both periods made for `now`.
  static MissionBoard generate(std::int64_t level, Date now, const LocalCalendar& calendar,
                               double damage);

  // Upkeep steps 1 and 2: rebalances an older board once (then it carries
  // balance 2) and replaces each period whose expiry is at or before `now`.
  // True when anything changed.
  bool bringUpToDate(Date now, std::int64_t level, const LocalCalendar& calendar, double damage);

  // One accepted classic attack, after the upkeep: into daily, then weekly.
  bool recordAttack(std::optional<std::string_view> keyLabel, Date now, double damage);

  // A claim with its upkeep: brings the board up to date, then, only when
  // `now` has reached the start of both periods, claims the id from daily or
  // else from weekly. A claim for a period that expired finds the period
  // renewed and its old id gone, and pays nothing.
  MissionClaim claim(std::string_view missionID, Date now, std::int64_t level,
                     const LocalCalendar& calendar, double damage);

  // Ready missions of both periods.
  int readyCount() const { return daily.readyCount() + weekly.readyCount(); }

  friend bool operator==(const MissionBoard&, const MissionBoard&) = default;
};

void toJson(Json& out, const MissionBoard& board);
bool fromJson(const Json& in, MissionBoard& board, JsonDecoder& d);

}  // namespace tarnwick
