#include "leaderboard/GroupRecords.h"

namespace tarnwick {

namespace {

constexpr EnumName<LeaderboardGroup::Role> kRoleNames[] = {
    {LeaderboardGroup::Role::owner, "owner"},
    {LeaderboardGroup::Role::member, "member"},
};

}  // namespace

std::span<const EnumName<LeaderboardGroup::Role>> jsonEnumNames(LeaderboardGroup::Role) { return kRoleNames; }

void toJson(Json& out, const LeaderboardTeam& team) {
  JsonObjectBuilder(out).field("id", team.id).field("name", team.name).field("members", team.members);
}

bool fromJson(const Json& in, LeaderboardTeam& team, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", team.id) && d.required(in, "name", team.name) &&
         d.required(in, "members", team.members);
}

void toJson(Json& out, const LeaderboardGroup& group) {
  JsonObjectBuilder(out)
      .field("id", group.id)
      .field("name", group.name)
      .field("code", group.code)
      .field("role", group.role)
      .field("members", group.members)
      .field("ownerName", group.ownerName)
      .field("createdAt", group.createdAt)
      .optional("teams", group.teams)
      .optional("myTeamID", group.myTeamID);
}

bool fromJson(const Json& in, LeaderboardGroup& group, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", group.id) && d.required(in, "name", group.name) &&
         d.required(in, "code", group.code) && d.required(in, "role", group.role) &&
         d.required(in, "members", group.members) && d.required(in, "ownerName", group.ownerName) &&
         d.required(in, "createdAt", group.createdAt) && d.optional(in, "teams", group.teams) &&
         d.optional(in, "myTeamID", group.myTeamID);
}

bool fromJson(const Json& in, LeaderboardGroupMember& member, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", member.id) && d.required(in, "name", member.name) &&
         d.required(in, "role", member.role) && d.required(in, "joinedAt", member.joinedAt) &&
         d.required(in, "isMe", member.isMe);
}

bool fromJson(const Json& in, LeaderboardGroupPreview& preview, JsonDecoder& d) {
  return d.object(in) && d.required(in, "name", preview.name) && d.required(in, "members", preview.members) &&
         d.required(in, "isMember", preview.isMember);
}

bool fromJson(const Json& in, LeaderboardTeamStandings::Entry& entry, JsonDecoder& d) {
  return d.object(in) && d.required(in, "rank", entry.rank) && d.required(in, "id", entry.id) &&
         d.required(in, "name", entry.name) && d.required(in, "members", entry.members) &&
         d.required(in, "counted", entry.counted) && d.required(in, "score", entry.score) &&
         d.required(in, "isMine", entry.isMine);
}

bool fromJson(const Json& in, LeaderboardTeamStandings& standings, JsonDecoder& d) {
  return d.object(in) && d.required(in, "period", standings.period) && d.required(in, "mode", standings.mode) &&
         d.required(in, "season", standings.season) && d.optional(in, "endsAt", standings.endsAt) &&
         d.required(in, "countedPerTeam", standings.countedPerTeam) && d.required(in, "entries", standings.entries);
}

bool fromJson(const Json& in, LeaderboardRecap::Place& place, JsonDecoder& d) {
  return d.object(in) && d.required(in, "rank", place.rank) && d.required(in, "name", place.name) &&
         d.required(in, "score", place.score) && d.required(in, "isMe", place.isMe);
}

bool fromJson(const Json& in, LeaderboardRecap& recap, JsonDecoder& d) {
  return d.object(in) && d.required(in, "season", recap.season) && d.required(in, "players", recap.players) &&
         d.required(in, "teams", recap.teams) && d.required(in, "teamCount", recap.teamCount) &&
         d.optional(in, "myRank", recap.myRank) && d.optional(in, "myTeamRank", recap.myTeamRank);
}

bool fromJson(const Json& in, LeaderboardGroupList& list, JsonDecoder& d) {
  return d.object(in) && d.required(in, "groups", list.groups);
}

bool fromJson(const Json& in, LeaderboardGroupMemberList& list, JsonDecoder& d) {
  return d.object(in) && d.required(in, "members", list.members);
}

bool fromJson(const Json& in, LeaderboardGroupFailure& failure, JsonDecoder& d) {
  return d.object(in) && d.optional(in, "_tag", failure.tag) && d.optional(in, "reason", failure.reason) &&
         d.optional(in, "limit", failure.limit);
}

namespace {

// The contents of each board case: "global" holds an object whose members
// are ignored, "group" an object with the id under "_0".
struct GlobalBoardContents {};
void toJson(Json& out, const GlobalBoardContents&) { out = Json::object(); }
bool fromJson(const Json& in, GlobalBoardContents&, JsonDecoder& d) { return d.object(in); }

struct GroupBoardContents {
  std::string id;
};
void toJson(Json& out, const GroupBoardContents& contents) { JsonObjectBuilder(out).field("_0", contents.id); }
bool fromJson(const Json& in, GroupBoardContents& contents, JsonDecoder& d) {
  return d.object(in) && d.required(in, "_0", contents.id);
}

}  // namespace

void toJson(Json& out, const LeaderboardGroupsBoard& board) {
  if (const auto id = board.groupID()) {
    JsonObjectBuilder(out).field("group", GroupBoardContents{*id});
  } else {
    JsonObjectBuilder(out).field("global", GlobalBoardContents{});
  }
}

bool fromJson(const Json& in, LeaderboardGroupsBoard& board, JsonDecoder& d) {
  if (!d.object(in)) return false;
  // Only the two case names count; a member of any other name is ignored.
  const bool hasGlobal = in.contains("global");
  const bool hasGroup = in.contains("group");
  if (hasGlobal == hasGroup) return d.fail(std::string(kBoardKeyCountError));
  if (hasGlobal) {
    GlobalBoardContents contents;
    if (!d.member(in["global"], "global", contents)) return false;
    board = LeaderboardGroupsBoard::global();
    return true;
  }
  GroupBoardContents contents;
  if (!d.member(in["group"], "group", contents)) return false;
  board = LeaderboardGroupsBoard::group(std::move(contents.id));
  return true;
}

}  // namespace tarnwick
