#include "leaderboard/GroupRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace tarnwick {
namespace {

// A group as the server sends it, with every member and one the record does
// not know ("color").
constexpr std::string_view kGroup =
    R"({"id":"g1","name":"Night Owls","code":"K7M2QX9P","role":"owner","members":12,)"
    R"("ownerName":"mira","createdAt":"2025-02-03T10:00:00Z","color":"teal",)"
    R"("teams":[{"id":"t1","name":"Hoot","members":5},{"id":"t2","name":"Wing","members":7}],"myTeamID":"t2"})";

Json groupJson() { return *parseJson(kGroup); }

template <class T>
bool decodes(const Json& json) {
  return decodeJsonValue<T>(json).ok();
}

TEST(GroupRecords, GroupReadsEveryFieldAndWritesBackWithoutUnknownMembers) {
  auto group = decodeJsonValue<LeaderboardGroup>(groupJson());
  ASSERT_TRUE(group.ok()) << group.error().describe();
  EXPECT_EQ(group->id, "g1");
  EXPECT_EQ(group->role, LeaderboardGroup::Role::owner);
  EXPECT_EQ(group->members, 12);
  ASSERT_TRUE(group->teams);
  EXPECT_EQ(group->teams->at(1), (LeaderboardTeam{"t2", "Wing", 7}));
  EXPECT_EQ(group->myTeamID, "t2");

  EXPECT_EQ(*encodeJsonText(*group),
            R"({"id":"g1","name":"Night Owls","code":"K7M2QX9P","role":"owner","members":12,)"
            R"("ownerName":"mira","createdAt":"2025-02-03T10:00:00Z",)"
            R"("teams":[{"id":"t1","name":"Hoot","members":5},{"id":"t2","name":"Wing","members":7}],"myTeamID":"t2"})");
  EXPECT_EQ(decodeJsonText<LeaderboardGroup>(*encodeJsonText(*group)).value(), *group);
}

TEST(GroupRecords, AbsentTeamsDiffersFromNoTeamsAndAbsentOptionalsAreNotWritten) {
  Json withoutTeams = groupJson();
  withoutTeams.erase("teams");
  withoutTeams["myTeamID"] = nullptr;
  Json emptyTeams = groupJson();
  emptyTeams["teams"] = Json::array();
  emptyTeams.erase("myTeamID");

  auto absent = decodeJsonValue<LeaderboardGroup>(withoutTeams);
  auto empty = decodeJsonValue<LeaderboardGroup>(emptyTeams);
  ASSERT_TRUE(absent.ok() && empty.ok());
  EXPECT_FALSE(absent->teams);
  EXPECT_FALSE(absent->myTeamID) << "null reads as absent";
  ASSERT_TRUE(empty->teams);
  EXPECT_TRUE(empty->teams->empty());
  EXPECT_NE(*absent, *empty);

  const Json written = toJsonValue(*absent);
  EXPECT_FALSE(written.contains("teams"));
  EXPECT_FALSE(written.contains("myTeamID"));
  EXPECT_EQ(toJsonValue(*empty)["teams"], Json::array());
}

TEST(GroupRecords, ABadRoleFailsTheGroupAndEveryListAroundIt) {
  Json admin = groupJson();
  admin["role"] = "admin";
  EXPECT_FALSE(decodes<LeaderboardGroup>(admin));

  Json member = groupJson();
  member["role"] = "member";
  const Json good = Json{{"groups", Json::array({groupJson(), member, groupJson()})}};
  auto list = decodeJsonValue<LeaderboardGroupList>(good);
  ASSERT_TRUE(list.ok());
  EXPECT_EQ(list->groups.size(), 3u);
  EXPECT_EQ(list->groups[1].role, LeaderboardGroup::Role::member);

  auto bad = decodeJsonValue<LeaderboardGroupList>(Json{{"groups", Json::array({groupJson(), admin, groupJson()})}});
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().path, "groups[1].role");

  const Json memberJson = {{"id", "p1"}, {"name", "mira"}, {"role", "admin"}, {"joinedAt", "x"}, {"isMe", true}};
  EXPECT_FALSE(decodes<LeaderboardGroupMemberList>(Json{{"members", Json::array({memberJson})}}));
}

// One valid object of each record that has "members"; each must fail once
// "members" (at whatever depth) is 3.5, or once a required member is gone.
struct RecordCase {
  const char* what;
  Json json;
  bool (*decodesFn)(const Json&);
  std::vector<std::string> membersPath;  // where "members" is
  std::string required;                  // a required top-level member
};

std::vector<RecordCase> recordCases() {
  const Json member = {{"id", "p1"}, {"name", "mira"}, {"role", "member"}, {"joinedAt", "2025-01-01"}, {"isMe", false}};
  const Json entry = {{"rank", 1}, {"id", "t1"}, {"name", "Hoot"}, {"members", 5},
                      {"counted", 3}, {"score", 90}, {"isMine", true}};
  const Json standings = {{"period", "season"}, {"mode", "raid"}, {"season", "2025-W07"},
                          {"countedPerTeam", 3}, {"entries", Json::array({entry})}};
  return {
      {"group", groupJson(), decodes<LeaderboardGroup>, {"members"}, "createdAt"},
      {"team inside a group", groupJson(), decodes<LeaderboardGroup>, {"teams", "0", "members"}, "ownerName"},
      {"team", Json{{"id", "t1"}, {"name", "Hoot"}, {"members", 5}}, decodes<LeaderboardTeam>, {"members"}, "name"},
      {"preview", Json{{"name", "Owls"}, {"members", 4}, {"isMember", false}}, decodes<LeaderboardGroupPreview>,
       {"members"}, "isMember"},
      {"standings entry", standings, decodes<LeaderboardTeamStandings>, {"entries", "0", "members"}, "countedPerTeam"},
      {"member list", Json{{"members", Json::array({member})}}, decodes<LeaderboardGroupMemberList>, {}, "members"},
  };
}

Json* at(Json& json, const std::vector<std::string>& path) {
  Json* node = &json;
  for (const std::string& key : path) node = node->is_array() ? &(*node)[std::stoul(key)] : &(*node)[key];
  return node;
}

TEST(GroupRecords, FractionalMembersOrAMissingRequiredMemberFailEachRecord) {
  for (RecordCase c : recordCases()) {
    ASSERT_TRUE(c.decodesFn(c.json)) << c.what;
    if (!c.membersPath.empty()) {
      Json fractional = c.json;
      *at(fractional, c.membersPath) = 3.5;
      EXPECT_FALSE(c.decodesFn(fractional)) << c.what << ": members 3.5";
      Json integral = c.json;
      *at(integral, c.membersPath) = 4.0;
      EXPECT_TRUE(c.decodesFn(integral)) << c.what << ": members 4.0 is a whole number";
    }
    Json missing = c.json;
    missing.erase(c.required);
    EXPECT_FALSE(c.decodesFn(missing)) << c.what << ": without " << c.required;
    Json null = c.json;
    null[c.required] = nullptr;
    EXPECT_FALSE(c.decodesFn(null)) << c.what << ": " << c.required << " null";
  }
}

TEST(GroupRecords, StandingsAndRecapReadTheirOptionalsAndEnumerations) {
  const Json entry = {{"rank", 1}, {"id", "t1"}, {"name", "Hoot"}, {"members", 5},
                      {"counted", 3}, {"score", 90}, {"isMine", true}};
  Json standings = {{"period", "alltime"}, {"mode", "classic"}, {"season", "S3"},
                    {"countedPerTeam", 3}, {"entries", Json::array({entry})}};
  auto read = decodeJsonValue<LeaderboardTeamStandings>(standings);
  ASSERT_TRUE(read.ok()) << read.error().describe();
  EXPECT_EQ(read->period, LeaderboardPeriod::alltime);
  EXPECT_EQ(read->mode, LeaderboardBoardMode::classic);
  EXPECT_FALSE(read->endsAt);
  standings["endsAt"] = "2025-02-10T00:00:00Z";
  EXPECT_EQ(decodeJsonValue<LeaderboardTeamStandings>(standings)->endsAt, "2025-02-10T00:00:00Z");

  for (const auto& [key, text] : {std::pair{"period", "weekly"}, {"mode", "All"}}) {
    Json bad = standings;
    bad[key] = text;
    EXPECT_FALSE(decodes<LeaderboardTeamStandings>(bad)) << key << " " << text;
  }

  const Json place = {{"rank", 2}, {"name", "mira"}, {"score", 40}, {"isMe", true}};
  Json recap = {{"season", "2025-W07"}, {"players", Json::array({place})}, {"teams", Json::array()},
                {"teamCount", 0}};
  auto recapRead = decodeJsonValue<LeaderboardRecap>(recap);
  ASSERT_TRUE(recapRead.ok()) << recapRead.error().describe();
  EXPECT_FALSE(recapRead->myRank);
  EXPECT_FALSE(recapRead->myTeamRank);
  EXPECT_EQ(recapRead->players.at(0), (LeaderboardRecap::Place{2, "mira", 40, true}));
  recap["myRank"] = 2;
  recap["myTeamRank"] = nullptr;
  recapRead = decodeJsonValue<LeaderboardRecap>(recap);
  EXPECT_EQ(recapRead->myRank, 2);
  EXPECT_FALSE(recapRead->myTeamRank);
  recap["players"][0]["score"] = 1.5;
  EXPECT_FALSE(decodes<LeaderboardRecap>(recap));
}

TEST(GroupRecords, FailureBodyHasOnlyOptionalMembers) {
  auto failure = decodeJsonText<LeaderboardGroupFailure>(R"({"_tag":"Banned","reason":"full","limit":50})");
  ASSERT_TRUE(failure.ok());
  EXPECT_EQ(*failure, (LeaderboardGroupFailure{"Banned", "full", 50}));
  EXPECT_EQ(*decodeJsonText<LeaderboardGroupFailure>("{}"), LeaderboardGroupFailure{});
  EXPECT_FALSE(decodeJsonText<LeaderboardGroupFailure>(R"({"limit":"fifty"})").ok());
}

TEST(GroupsBoard, WritesItsStoredFormExactlyAndReadsItBack) {
  const auto global = LeaderboardGroupsBoard::global();
  const auto group = LeaderboardGroupsBoard::group("g1");
  EXPECT_EQ(*encodeJsonText(global), R"({"global":{}})");
  EXPECT_EQ(*encodeJsonText(group), R"({"group":{"_0":"g1"}})");
  EXPECT_EQ(decodeJsonText<LeaderboardGroupsBoard>(*encodeJsonText(global)).value(), global);
  EXPECT_EQ(decodeJsonText<LeaderboardGroupsBoard>(*encodeJsonText(group)).value(), group);
  EXPECT_EQ(group.groupID(), "g1");
  EXPECT_FALSE(global.groupID());
}

TEST(GroupsBoard, CountsOnlyItsTwoCaseNames) {
  struct Case {
    const char* json;
    std::optional<LeaderboardGroupsBoard> board;  // none: fails
  };
  const std::vector<Case> cases{
      {R"({"global":{"x":1},"other":2})", LeaderboardGroupsBoard::global()},
      {R"({"group":{"_0":"g","extra":true}})", LeaderboardGroupsBoard::group("g")},
      {R"({})", std::nullopt},
      {R"({"other":{}})", std::nullopt},
      {R"({"global":{},"group":{"_0":"g"}})", std::nullopt},
      {R"({"group":{}})", std::nullopt},
      {R"({"group":{"_0":7}})", std::nullopt},
      {R"({"group":"g"})", std::nullopt},
      {R"({"global":[]})", std::nullopt},
      {R"({"global":null})", std::nullopt},
      {R"([])", std::nullopt},
  };
  for (const Case& c : cases) {
    auto read = decodeJsonText<LeaderboardGroupsBoard>(c.json);
    if (c.board) {
      ASSERT_TRUE(read.ok()) << c.json << ": " << read.error().describe();
      EXPECT_EQ(*read, *c.board) << c.json;
    } else {
      EXPECT_FALSE(read.ok()) << c.json;
    }
  }
  EXPECT_EQ(decodeJsonText<LeaderboardGroupsBoard>("{}").error().message, kBoardKeyCountError);
  EXPECT_EQ(decodeJsonText<LeaderboardGroupsBoard>(R"({"global":{},"group":{"_0":"g"}})").error().message,
            kBoardKeyCountError);
}

TEST(GroupsBoard, ComparesAndHashesByCaseAndId) {
  std::unordered_set<LeaderboardGroupsBoard> boards{LeaderboardGroupsBoard::global(),
                                                    LeaderboardGroupsBoard::group("g1")};
  EXPECT_TRUE(boards.contains(LeaderboardGroupsBoard::group("g1")));
  EXPECT_FALSE(boards.contains(LeaderboardGroupsBoard::group("g2")));
  EXPECT_NE(LeaderboardGroupsBoard::global(), LeaderboardGroupsBoard::group(""));
  EXPECT_EQ(LeaderboardGroupsBoard::global(), LeaderboardGroupsBoard{});
}

}  // namespace
}  // namespace tarnwick
