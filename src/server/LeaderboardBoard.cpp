#include "server/LeaderboardBoard.h"

namespace tarnwick {

namespace {
constexpr EnumName<LeaderboardPeriod> kPeriods[] = {
    {LeaderboardPeriod::daily, "daily"},
    {LeaderboardPeriod::season, "season"},
    {LeaderboardPeriod::alltime, "alltime"},
};
constexpr EnumName<LeaderboardBoardMode> kModes[] = {
    {LeaderboardBoardMode::all, "all"},
    {LeaderboardBoardMode::classic, "classic"},
    {LeaderboardBoardMode::raid, "raid"},
};
}  // namespace

std::string_view rawValue(LeaderboardPeriod period) { return enumToName<LeaderboardPeriod>(kPeriods, period); }
std::span<const EnumName<LeaderboardPeriod>> jsonEnumNames(LeaderboardPeriod) { return kPeriods; }

std::string_view label(LeaderboardPeriod period) {
  switch (period) {
    case LeaderboardPeriod::daily:
      return "Today";
    case LeaderboardPeriod::season:
      return "Week";
    case LeaderboardPeriod::alltime:
      return "All-time";
  }
  return {};
}

std::string_view rawValue(LeaderboardBoardMode mode) { return enumToName<LeaderboardBoardMode>(kModes, mode); }
std::span<const EnumName<LeaderboardBoardMode>> jsonEnumNames(LeaderboardBoardMode) { return kModes; }

LeaderboardBoard LeaderboardBoard::withRankDelta(std::optional<std::int64_t> delta) const {
  LeaderboardBoard copy = *this;
  for (Entry& entry : copy.entries) {
    if (entry.isMe) {
      entry.rankDelta = delta;
      break;  // a second row marked as the player's is the server's slip, left as sent
    }
  }
  if (copy.me) copy.me->rankDelta = delta;
  return copy;
}

void toJson(Json& out, const LeaderboardBoard::Entry& e) {
  JsonObjectBuilder(out)
      .field("rank", e.rank)
      .field("name", e.name)
      .field("accepted", e.accepted)
      .field("isMe", e.isMe)
      .optional("hero", e.hero)
      .optional("level", e.level)
      .optional("rankDelta", e.rankDelta);
}
bool fromJson(const Json& in, LeaderboardBoard::Entry& e, JsonDecoder& d) {
  return d.object(in) && d.required(in, "rank", e.rank) && d.required(in, "name", e.name) &&
         d.required(in, "accepted", e.accepted) && d.required(in, "isMe", e.isMe) && d.optional(in, "hero", e.hero) &&
         d.optional(in, "level", e.level) && d.optional(in, "rankDelta", e.rankDelta);
}

void toJson(Json& out, const LeaderboardBoard& b) {
  JsonObjectBuilder(out)
      .field("period", b.period)
      .field("mode", b.mode)
      .field("season", b.season)
      .optional("endsAt", b.endsAt)
      .field("entries", b.entries)
      .optional("me", b.me);
}
bool fromJson(const Json& in, LeaderboardBoard& b, JsonDecoder& d) {
  return d.object(in) && d.required(in, "period", b.period) && d.required(in, "mode", b.mode) &&
         d.required(in, "season", b.season) && d.optional(in, "endsAt", b.endsAt) &&
         d.required(in, "entries", b.entries) && d.optional(in, "me", b.me);
}

void toJson(Json& out, const LeaderboardWinners::Season::Entry& e) {
  JsonObjectBuilder(out).field("rank", e.rank).field("name", e.name).field("accepted", e.accepted);
}
bool fromJson(const Json& in, LeaderboardWinners::Season::Entry& e, JsonDecoder& d) {
  return d.object(in) && d.required(in, "rank", e.rank) && d.required(in, "name", e.name) &&
         d.required(in, "accepted", e.accepted);
}

void toJson(Json& out, const LeaderboardWinners::Season& s) {
  JsonObjectBuilder(out).field("season", s.season).field("entries", s.entries);
}
bool fromJson(const Json& in, LeaderboardWinners::Season& s, JsonDecoder& d) {
  return d.object(in) && d.required(in, "season", s.season) && d.required(in, "entries", s.entries);
}

void toJson(Json& out, const LeaderboardWinners& w) { JsonObjectBuilder(out).field("seasons", w.seasons); }
bool fromJson(const Json& in, LeaderboardWinners& w, JsonDecoder& d) {
  return d.object(in) && d.required(in, "seasons", w.seasons);
}

}  // namespace tarnwick
