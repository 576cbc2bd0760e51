#include <gtest/gtest.h>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/InviteCodes.h"
#include "server/ClientFixture.h"

namespace tarnwick {
namespace {

using Kind = LeaderboardGroupError::Kind;
using Outcome = LeaderboardGroupBoardOutcome;

LeaderboardGroupError err(Kind kind) { return LeaderboardGroupError::of(kind); }

class GroupRoutesTest : public testing::ClientFixture {
 protected:
  // A registered player whose token the service holds.
  void signIn(const std::string& name = "Rowan") { tokens->save(game.addPlayer(name)); }

  LeaderboardGroup created(const std::string& name = "Night Owls") {
    auto group = run(service->createGroup(name));
    EXPECT_TRUE(group) << (group ? "" : group.error().message());
    return group ? *group : LeaderboardGroup{};
  }

  // Every group route answers this reply.
  void answer(int status, std::string body = "") { game.groups.answerAll(testing::TestReply{status, std::move(body)}); }
};

TEST_F(GroupRoutesTest, WithoutATokenEveryRouteAnswersAtOnceAndNothingIsSent) {
  const auto P = LeaderboardPeriod::daily;
  const auto M = LeaderboardBoardMode::all;
  const auto notRegistered = err(Kind::notRegistered);
  EXPECT_EQ(run(service->fetchGroups()).error(), notRegistered);
  EXPECT_EQ(run(service->createGroup("Night Owls")).error(), notRegistered);
  EXPECT_EQ(run(service->previewGroup("K7M2QX9P")).error(), notRegistered);
  EXPECT_EQ(run(service->joinGroup("K7M2QX9P")).error(), notRegistered);
  EXPECT_EQ(run(service->groupMembers("g1")).error(), notRegistered);
  EXPECT_EQ(run(service->newGroupCode("g1")).error(), notRegistered);
  EXPECT_EQ(run(service->renameGroup("g1", "Owls")).error(), notRegistered);
  EXPECT_EQ(run(service->removeMember("g1", "me")).error(), notRegistered);
  EXPECT_EQ(run(service->deleteGroup("g1")).error(), notRegistered);
  EXPECT_EQ(run(service->createTeam("g1", "Reds")).error(), notRegistered);
  EXPECT_EQ(run(service->joinTeam("g1", "t1")).error(), notRegistered);
  EXPECT_EQ(run(service->groupBoard("g1", P, M)), Outcome::unavailable());
  EXPECT_EQ(run(service->teamBoard("g1", "t1", P, M)), Outcome::unavailable());
  EXPECT_FALSE(run(service->groupWinners("g1", M)));
  EXPECT_FALSE(run(service->teamStandings("g1", P, M)));
  EXPECT_FALSE(run(service->groupRecap("g1")));
  EXPECT_TRUE(game.groups.requests().empty());
}

TEST_F(GroupRoutesTest, NamesAreCheckedFirstAndSentCleaned) {
  // The name rules answer before the token is even looked for.
  const std::string refusal = *validateName("x");
  EXPECT_EQ(run(service->renameGroup("g1", "x")).error(), LeaderboardGroupError::invalidName(refusal));
  EXPECT_EQ(run(service->createGroup("x")).error(), LeaderboardGroupError::invalidName(refusal));
  EXPECT_EQ(run(service->createTeam("g1", "x")).error(), LeaderboardGroupError::invalidName(refusal));

  signIn();
  EXPECT_EQ(run(service->renameGroup("g1", "x")).error(), LeaderboardGroupError::invalidName(refusal));
  EXPECT_TRUE(game.groups.requests().empty());

  const LeaderboardGroup group = created("  Night   Owls \n");
  EXPECT_EQ(group.name, "Night Owls");
  EXPECT_EQ(group.role, LeaderboardGroup::Role::owner);
  const auto requests = game.groups.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/v1/groups");
  EXPECT_EQ(requests[0].body, R"({"name":"Night Owls"})");
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  EXPECT_EQ(requests[0].header("authorization"), "Bearer " + *tokens->load());
  EXPECT_EQ(timeouts, std::vector<double>{15});
}

TEST_F(GroupRoutesTest, CodesAreFoundInTheTypedTextOrNothingIsSent) {
  signIn();
  EXPECT_EQ(run(service->previewGroup("no code here")).error(), err(Kind::notFound));
  EXPECT_EQ(run(service->joinGroup("")).error(), err(Kind::notFound));
  EXPECT_TRUE(game.groups.requests().empty());

  EXPECT_EQ(run(service->previewGroup("k7m2-qx9p")).error(), err(Kind::notFound));  // no guild has it
  EXPECT_EQ(run(service->joinGroup("code k7m2-qx9p")).error(), err(Kind::notFound));
  const auto requests = game.groups.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/v1/groups/preview");
  EXPECT_EQ(requests[0].query, "code=K7M2QX9P");
  EXPECT_EQ(requests[1].path, "/v1/groups/join");
  EXPECT_EQ(requests[1].body, R"({"code":"K7M2QX9P"})");
}

TEST_F(GroupRoutesTest, RemovalsCountWhatIsAlreadyGoneAsRemoved) {
  signIn();
  EXPECT_TRUE(run(service->removeMember("g-unknown", "me")));  // the store answers 404
  answer(404);
  EXPECT_TRUE(run(service->deleteGroup("g1")));
  answer(403, R"({"_tag":"Forbidden"})");
  EXPECT_EQ(run(service->removeMember("g1", "player-9")).error(), err(Kind::forbidden));
  answer(403, R"({"_tag":"Banned"})");
  EXPECT_EQ(run(service->deleteGroup("g1")).error(), err(Kind::banned));
  answer(500);
  EXPECT_EQ(run(service->deleteGroup("g1")).error(), err(Kind::server));
}

TEST_F(GroupRoutesTest, BoardsAreGoneOnlyOn404AndReadsGiveNothingOnAnyFailure) {
  signIn();
  const LeaderboardGroup group = created();
  const nlohmann::json board = {{"period", "season"}, {"mode", "raid"}, {"season", "2026-W51"},
                                {"entries", {{{"rank", 1}, {"name", "Rowan"}, {"accepted", 90}, {"isMe", true}}}}};
  game.groups.setBoard(group.id, "season", "raid", board);

  const Outcome got = run(service->groupBoard(group.id, LeaderboardPeriod::season, LeaderboardBoardMode::raid));
  ASSERT_EQ(got.kind, Outcome::Kind::board);
  EXPECT_EQ(got.board->entries.at(0).name, "Rowan");
  const auto requests = game.groups.requests();
  EXPECT_EQ(requests.back().path, "/v1/groups/" + group.id + "/leaderboard");
  EXPECT_EQ(requests.back().query, "period=season&mode=raid");

  EXPECT_EQ(run(service->groupBoard("g-gone", LeaderboardPeriod::daily, LeaderboardBoardMode::all)), Outcome::gone());
  EXPECT_EQ(run(service->teamBoard(group.id, "t-gone", LeaderboardPeriod::daily, LeaderboardBoardMode::all)),
            Outcome::gone());
  EXPECT_FALSE(run(service->groupRecap(group.id)));  // 404: no recap yet

  struct Case {
    int status;
    const char* body;
  };
  for (const Case& c : {Case{500, ""}, Case{503, ""}, Case{401, ""}, Case{200, R"({"entries":"none"})"}}) {
    SCOPED_TRACE(c.status);
    answer(c.status, c.body);
    EXPECT_EQ(run(service->groupBoard(group.id, LeaderboardPeriod::daily, LeaderboardBoardMode::all)),
              Outcome::unavailable());
    EXPECT_EQ(run(service->teamBoard(group.id, "t1", LeaderboardPeriod::daily, LeaderboardBoardMode::all)),
              Outcome::unavailable());
    EXPECT_FALSE(run(service->groupWinners(group.id, LeaderboardBoardMode::all)));
    EXPECT_FALSE(run(service->teamStandings(group.id, LeaderboardPeriod::daily, LeaderboardBoardMode::all)));
    EXPECT_FALSE(run(service->groupRecap(group.id)));
  }
}

TEST_F(GroupRoutesTest, RefusalsFailuresAndBadBodiesOfTheThrowingRoutes) {
  signIn();
  // A joined guild whose role the game does not know is the server's fault.
  answer(200, R"({"id":"g1","name":"Owls","code":"K7M2QX9P","role":"admiral","members":2,"ownerName":"Wren",)"
              R"("createdAt":"2026-01-01T00:00:00Z"})");
  EXPECT_EQ(run(service->joinGroup("K7M2QX9P")).error(), err(Kind::server));
  answer(409, R"({"reason":"full","limit":50})");
  EXPECT_EQ(run(service->joinGroup("K7M2QX9P")).error(), LeaderboardGroupError::limited(Kind::full, 50));
  answer(422, R"({"reason":"Pick a kinder name."})");
  EXPECT_EQ(run(service->createGroup("Night Owls")).error(), LeaderboardGroupError::invalidName("Pick a kinder name."));

  analytics->clear();
  answer(503);
  EXPECT_EQ(run(service->fetchGroups()).error(), err(Kind::server));
  EXPECT_EQ(captured(), std::vector<std::string>{"HTTP 503 /v1/groups"});
  EXPECT_EQ(analytics->calls().back().properties, (nlohmann::ordered_json{{"context", "leaderboard_server"}}));
  answer(418);
  EXPECT_EQ(run(service->fetchGroups()).error(), err(Kind::server));
  EXPECT_EQ(captured().size(), 1u);  // below 500 nothing is captured

  game.groups.answerAll(testing::TestReply{.hangUp = true});
  EXPECT_EQ(run(service->fetchGroups()).error(), err(Kind::unreachable));
  EXPECT_EQ(run(service->removeMember("g1", "me")).error(), err(Kind::unreachable));
}

TEST_F(GroupRoutesTest, AnIdIsSentAsExactlyOnePathSegment) {
  signIn();
  struct Case {
    const char* id;
    const char* sent;
  };
  for (const Case& c : {Case{"group-7", "group-7"}, Case{"a/b", "a%2Fb"}, Case{"..", "%2E%2E"}, Case{".", "%2E"},
                        Case{"x?y#z", "x%3Fy%23z"}, Case{"50%", "50%25"}, Case{"a..b", "a..b"}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(run(service->groupMembers(c.id)).error(), err(Kind::notFound));
    EXPECT_EQ(game.groups.requests().back().rawPath, "/v1/groups/" + std::string(c.sent) + "/members");
  }
  EXPECT_TRUE(run(service->removeMember("a/b", "me")));
  EXPECT_EQ(game.groups.requests().back().rawPath, "/v1/groups/a%2Fb/members/me");
  EXPECT_FALSE(run(service->groupRecap("../players/me")));
  EXPECT_EQ(game.groups.requests().back().rawPath, "/v1/groups/..%2Fplayers%2Fme/recap");
  EXPECT_EQ(run(service->joinTeam("g/1", "t/../2")).error(), err(Kind::notFound));
  EXPECT_EQ(game.groups.requests().back().rawPath, "/v1/groups/g%2F1/teams/t%2F..%2F2/join");
}

TEST_F(GroupRoutesTest, AGuildLivesFromCreationToDeletion) {
  signIn("Rowan");
  LeaderboardGroup guild = created("Night Owls");
  const std::string firstCode = guild.code;
  ASSERT_TRUE(validCode(firstCode));

  // A second player joins by the code as it is shown.
  const std::string ownerToken = *tokens->load();
  const std::string secondToken = game.addPlayer("Wren");
  tokens->save(secondToken);
  const auto preview = run(service->previewGroup(shownCode(firstCode)));
  ASSERT_TRUE(preview);
  EXPECT_EQ(*preview, (LeaderboardGroupPreview{"Night Owls", 1, false}));
  const auto joined = run(service->joinGroup(firstCode));
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->role, LeaderboardGroup::Role::member);
  EXPECT_EQ(joined->members, 2);
  EXPECT_EQ(joined->ownerName, "Rowan");
  EXPECT_EQ(run(service->renameGroup(guild.id, "Day Owls")).error(), err(Kind::forbidden));

  tokens->save(ownerToken);
  guild = *run(service->renameGroup(guild.id, "Day Owls"));
  EXPECT_EQ(guild.name, "Day Owls");
  guild = *run(service->newGroupCode(guild.id));
  EXPECT_NE(guild.code, firstCode);
  EXPECT_EQ(run(service->previewGroup(firstCode)).error(), err(Kind::notFound));
  EXPECT_EQ(run(service->previewGroup(guild.code))->name, "Day Owls");

  guild = *run(service->createTeam(guild.id, "Reds"));
  ASSERT_EQ(guild.teams->size(), 1u);
  guild = *run(service->joinTeam(guild.id, guild.teams->front().id));
  EXPECT_EQ(guild.myTeam()->name, "Reds");

  auto members = run(service->groupMembers(guild.id));
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 2u);
  EXPECT_TRUE((*members)[0].isMe);
  EXPECT_EQ((*members)[1].name, "Wren");
  EXPECT_TRUE(run(service->removeMember(guild.id, (*members)[1].id)));
  EXPECT_EQ(run(service->groupMembers(guild.id))->size(), 1u);

  EXPECT_EQ(run(service->fetchGroups())->size(), 1u);
  EXPECT_TRUE(run(service->deleteGroup(guild.id)));
  EXPECT_TRUE(run(service->fetchGroups())->empty());
  EXPECT_EQ(game.groups.guildCount(), 0);
}

}  // namespace
}  // namespace tarnwick
