// The records of leaderboard groups as the game server's "v1/groups" routes
// send them, and the board selection the groups model stores. Players see
// groups as guilds and teams as clans; the wire and the records say groups
// and teams.
//
//   auto group = decodeJsonText<LeaderboardGroup>(body);   // whole or not at all
//   group->subtitle(true);          // "12 members · 3 clans · owner mira"
//   LeaderboardGroupsBoard::group("g1") == LeaderboardGroupsBoard::group("g1")
//
// Every record decodes whole or not at all: a missing required member, a
// member of the wrong type ("members": 3.5), an unknown role, period or mode
// fails the record and every list or record around it. Members a record does
// not know are ignored, so they are gone when a record is written back.
// Dates stay the server's text. Plain values, safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/LeaderboardBoard.h"
#include "support/Json.h"
#include "support/Text.h"

namespace tarnwick {

// One team (clan) of a group. Decoded and encoded, every field written.
struct LeaderboardTeam {
  std::string id;
  std::string name;
  std::int64_t members = 0;

  friend bool operator==(const LeaderboardTeam&, const LeaderboardTeam&) = default;
};
void toJson(Json& out, const LeaderboardTeam& team);
bool fromJson(const Json& in, LeaderboardTeam& team, JsonDecoder& d);

// A group (guild) the player belongs to. Decoded and encoded: the groups
// model stores the list.
struct LeaderboardGroup {
  // The player's own role, coded as its name; any other text fails.
  enum class Role { owner, member };

  std::string id;
  std::string name;
  std::string code;  // the current invite code, eight characters
  Role role = Role::member;
  std::int64_t members = 0;
  std::string ownerName;
  std::string createdAt;  // the server's text
  // Absent and empty are different values: absent is never written.
  std::optional<std::vector<LeaderboardTeam>> teams;
  std::optional<std::string> myTeamID;  // absent when the player is in no team

  // What the screens show (GroupTexts.cpp). Counts are grouped for
  // `localeId`; the player's own locale unless a caller pins one.
  // The code as "K7M2-QX9P"; a code of another length unchanged.
  std::string displayCode() const;
  // "12 members · 3 clans · owner mira"; the clan part only when `showClans`
  // and the group has at least one team.
  std::string subtitle(bool showClans, const std::string& localeId = currentLocaleId()) const;
  // The player's team; none without `myTeamID`, without teams or without a match.
  std::optional<LeaderboardTeam> myTeam() const;
  // The first team with this id; absent teams count as none.
  std::optional<LeaderboardTeam> team(std::string_view teamID) const;

  friend bool operator==(const LeaderboardGroup&, const LeaderboardGroup&) = default;
};
std::span<const EnumName<LeaderboardGroup::Role>> jsonEnumNames(LeaderboardGroup::Role);
void toJson(Json& out, const LeaderboardGroup& group);
bool fromJson(const Json& in, LeaderboardGroup& group, JsonDecoder& d);

// One member of a group, as the member list gives it. Decoded only.
struct LeaderboardGroupMember {
  std::string id;  // the player's id, which the remove-member route takes
  std::string name;
  LeaderboardGroup::Role role = LeaderboardGroup::Role::member;
  std::string joinedAt;  // the server's text
  bool isMe = false;

  friend bool operator==(const LeaderboardGroupMember&, const LeaderboardGroupMember&) = default;
};
bool fromJson(const Json& in, LeaderboardGroupMember& member, JsonDecoder& d);

// What an invite code tells before joining. Decoded only.
struct LeaderboardGroupPreview {
  std::string name;
  std::int64_t members = 0;
  bool isMember = false;

  friend bool operator==(const LeaderboardGroupPreview&, const LeaderboardGroupPreview&) = default;
};
bool fromJson(const Json& in, LeaderboardGroupPreview& preview, JsonDecoder& d);

// The ranking of a group's teams for one period and mode. Decoded only.
struct LeaderboardTeamStandings {
  struct Entry {
    std::int64_t rank = 0;
    std::string id;
    std::string name;
    std::int64_t members = 0;
    std::int64_t counted = 0;  // members who count toward the score
    std::int64_t score = 0;
    bool isMine = false;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  LeaderboardPeriod period = LeaderboardPeriod::daily;
  LeaderboardBoardMode mode = LeaderboardBoardMode::all;
  std::string season;
  std::optional<std::string> endsAt;  // the server's text
  std::int64_t countedPerTeam = 0;
  std::vector<Entry> entries;

  // The player's own team: the first entry marked `isMine`.
  std::optional<Entry> mine() const;
  // The line under the player's team: "Tied with Owls", "Leading by 1,200",
  // "40 behind Owls"; none without a team of the player's or a rival.
  std::optional<std::string> gapText(const std::string& localeId = currentLocaleId()) const;

  friend bool operator==(const LeaderboardTeamStandings&, const LeaderboardTeamStandings&) = default;
};
bool fromJson(const Json& in, LeaderboardTeamStandings::Entry& entry, JsonDecoder& d);
bool fromJson(const Json& in, LeaderboardTeamStandings& standings, JsonDecoder& d);

// The weekly summary of a group. Decoded only, never stored.
struct LeaderboardRecap {
  struct Place {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    bool isMe = false;

    friend bool operator==(const Place&, const Place&) = default;
  };

  std::string season;
  std::vector<Place> players;
  std::vector<Place> teams;
  std::int64_t teamCount = 0;
  std::optional<std::int64_t> myRank;
  std::optional<std::int64_t> myTeamRank;

  // "Week 07" for the season "2025-W07"; a season with nothing but "W"s, or
  // an empty one, unchanged.
  std::string weekLabel() const;

  friend bool operator==(const LeaderboardRecap&, const LeaderboardRecap&) = default;
};
bool fromJson(const Json& in, LeaderboardRecap::Place& place, JsonDecoder& d);
bool fromJson(const Json& in, LeaderboardRecap& recap, JsonDecoder& d);

// The replies of the group routes that wrap a list, and the body of a failed
// reply. Decoded only; the service's group routes read them.
struct LeaderboardGroupList {
  std::vector<LeaderboardGroup> groups;
  friend bool operator==(const LeaderboardGroupList&, const LeaderboardGroupList&) = default;
};
bool fromJson(const Json& in, LeaderboardGroupList& list, JsonDecoder& d);

struct LeaderboardGroupMemberList {
  std::vector<LeaderboardGroupMember> members;
  friend bool operator==(const LeaderboardGroupMemberList&, const LeaderboardGroupMemberList&) = default;
};
bool fromJson(const Json& in, LeaderboardGroupMemberList& list, JsonDecoder& d);

struct LeaderboardGroupFailure {
  std::optional<std::string> tag;     // "_tag": the kind of failure, such as "Banned"
  std::optional<std::string> reason;  // a finer reason ("full", "teams") or a text for the player
  std::optional<std::int64_t> limit;  // the limit that was reached

  friend bool operator==(const LeaderboardGroupFailure&, const LeaderboardGroupFailure&) = default;
};
bool fromJson(const Json& in, LeaderboardGroupFailure& failure, JsonDecoder& d);

// Which board the leaderboard screen shows: everyone's, or one group's. It
// is stored in the preferences and read by other installs of the account,
// so its form is fixed: {"global":{}} and {"group":{"_0":"<id>"}}.
class LeaderboardGroupsBoard {
 public:
  enum class Case { global, group };

  LeaderboardGroupsBoard() = default;  // the global board
  static LeaderboardGroupsBoard global() { return {}; }
  static LeaderboardGroupsBoard group(std::string groupID) {
    LeaderboardGroupsBoard board;
    board.case_ = Case::group;
    board.groupID_ = std::move(groupID);
    return board;
  }

  Case kind() const { return case_; }
  bool isGlobal() const { return case_ == Case::global; }
  // The group's id; none for the global board.
  std::optional<std::string> groupID() const {
    return case_ == Case::group ? std::optional<std::string>(groupID_) : std::nullopt;
  }

  friend bool operator==(const LeaderboardGroupsBoard&, const LeaderboardGroupsBoard&) = default;

 private:
  Case case_ = Case::global;
  std::string groupID_;  // empty for the global board
};
// The text of a board object that names neither case, or both.
inline constexpr std::string_view kBoardKeyCountError = "Invalid number of keys found, expected one.";
void toJson(Json& out, const LeaderboardGroupsBoard& board);
bool fromJson(const Json& in, LeaderboardGroupsBoard& board, JsonDecoder& d);

}  // namespace tarnwick

template <>
struct std::hash<tarnwick::LeaderboardGroupsBoard> {
  std::size_t operator()(const tarnwick::LeaderboardGroupsBoard& board) const noexcept {
    const std::size_t kind = static_cast<std::size_t>(board.kind());
    const auto id = board.groupID();
    return id ? (std::hash<std::string>{}(*id) * 31u) ^ kind : kind;
  }
};
