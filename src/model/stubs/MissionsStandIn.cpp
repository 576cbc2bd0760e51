#include "model/stubs/MissionsStandIn.h"

namespace tarnwick::standin {

void toJson(Json& out, const Mission& m) {
  JsonObjectBuilder(out)
      .field("id", m.id)
      .field("goal", m.goal)
      .field("target", m.target)
      .field("reward", m.reward)
      .optional("name", m.name)
      .field("progress", m.progress)
      .field("claimed", m.claimed);
}

bool fromJson(const Json& in, Mission& m, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", m.id) && d.required(in, "goal", m.goal) &&
         d.required(in, "target", m.target) && d.required(in, "reward", m.reward) && d.optional(in, "name", m.name) &&
         d.required(in, "progress", m.progress) && d.required(in, "claimed", m.claimed);
}

MissionPeriod MissionPeriod::generate(MissionPeriodKind kind, int, Date date, const LocalCalendar& calendar, double) {
  const auto span = kind == MissionPeriodKind::daily ? calendar.dayInterval(date) : calendar.isoWeekInterval(date);
  MissionPeriod period;
  if (span) {
    period.startsAt = span->start;
    period.expiresAt = span->end;
  } else {
    period.startsAt = date;
    period.expiresAt = date.addingSeconds(kind == MissionPeriodKind::daily ? 86400.0 : 7 * 86400.0);
  }
  return period;
}

int MissionPeriod::readyCount() const {
  int count = 0;
  for (const Mission& m : missions)
    if (m.progress >= m.target && !m.claimed) ++count;
  return count;
}

void toJson(Json& out, const MissionPeriod& p) {
  JsonObjectBuilder(out)
      .field("startsAt", p.startsAt)
      .field("expiresAt", p.expiresAt)
      .field("missions", p.missions)
      .field("damageRemainder", p.damageRemainder)
      .optional("balancedCounts", p.balancedCounts)
      .optional("activeMinuteStart", p.activeMinuteStart)
      .optional("activeMinuteAttacks", p.activeMinuteAttacks);
}

bool fromJson(const Json& in, MissionPeriod& p, JsonDecoder& d) {
  return d.object(in) && d.required(in, "startsAt", p.startsAt) && d.required(in, "expiresAt", p.expiresAt) &&
         d.required(in, "missions", p.missions) && d.required(in, "damageRemainder", p.damageRemainder) &&
         d.optional(in, "balancedCounts", p.balancedCounts) && d.optional(in, "activeMinuteStart", p.activeMinuteStart) &&
         d.optional(in, "activeMinuteAttacks", p.activeMinuteAttacks);
}

void toJson(Json& out, const MissionBoard& b) {
  JsonObjectBuilder(out).optional("balanceVersion", b.balanceVersion).field("daily", b.daily).field("weekly", b.weekly);
}

bool fromJson(const Json& in, MissionBoard& b, JsonDecoder& d) {
  return d.object(in) && d.optional(in, "balanceVersion", b.balanceVersion) && d.required(in, "daily", b.daily) &&
         d.required(in, "weekly", b.weekly);
}

}  // namespace tarnwick::standin
