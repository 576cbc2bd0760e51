// The manage panel's state and actions over a fake game server in virtual
// time: the runner's busy flag, error line and closing confirmation; a
// guild gone on the server; the member list's loads; new code, rename,
// removal, leave and delete, and what they still do to the guild model
// once the panel is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardViewFixture.h"
#include "leaderboard/ManageGroupSession.h"

namespace tarnwick::testing_leaderboard {
namespace {

using Confirm = manageGroup::Confirm;
using Role = LeaderboardGroup::Role;

constexpr const char* kOffline = "You're offline. Try again when you're connected.";
constexpr const char* kForbidden = "Only the owner can do that.";

Json groupJson(const LeaderboardGroup& group) {
  Json out;
  toJson(out, group);
  return out;
}

Json memberJson(const std::string& id, const std::string& name, const std::string& role = "member",
                bool isMe = false) {
  return {{"id", id}, {"name", name}, {"role", role}, {"joinedAt", "2026-01-02T00:00:00Z"}, {"isMe", isMe}};
}

Json membersJson(std::vector<Json> members) { return {{"members", members}}; }

LeaderboardGroup ownedGuild(std::int64_t members = 3) {
  LeaderboardGroup group = guild("g1", "Owls", std::nullopt, std::nullopt, members);
  group.role = Role::owner;
  return group;
}

class ManageGroupSessionTest : public LeaderboardViewTest {
 protected:
  ~ManageGroupSessionTest() override { session.reset(); }

  ManageGroupSession& open(const LeaderboardGroup& group) {
    signIn();
    select(group);
    server.answer("GET v1/groups/g1/members",
                  {.body = membersJson({memberJson("p-1", "Mira", "owner", true), memberJson("p-2", "Ash"),
                                        memberJson("p-3", "Rowan")})});
    session = ManageGroupSession::make({groups, requests, [this] { ++closes; }, [this] { ++changes; }}, group);
    return *session;
  }
  void loaded() {
    session->appear();
    waitFor([&] { return session->state().members.has_value(); });
  }
  // Runs the open confirmation to its end.
  void confirmAndWait() {
    session->confirm();
    EXPECT_TRUE(session->state().working);
    waitFor([&] { return !session->state().working; });
    drain();
  }

  TaskScope requests{clock};
  std::shared_ptr<ManageGroupSession> session;
  int closes = 0;
  int changes = 0;
};

TEST_F(ManageGroupSessionTest, TheRunnerIsBusyWhileTheActionRunsAndAFailureShowsInTheErrorLine) {
  ManageGroupSession& s = open(ownedGuild());
  loaded();
  server.answer("POST v1/groups/g1/code", {.status = 403, .body = {{"_tag", "Forbidden"}}, .delay = 2});
  s.ask(Confirm::newCode());
  s.confirm();
  EXPECT_TRUE(s.state().working);
  // While it runs nothing else starts, and its confirmation stays open.
  s.cancel();
  s.confirm();
  s.toggleRename();
  s.setNewName("Night Owls");
  s.saveName();
  EXPECT_EQ(s.state().confirm, Confirm::newCode());
  waitFor([&] { return server.count("POST v1/groups/g1/code") == 1; });
  clock.advance(2);
  waitFor([&] { return !s.state().working; });
  drain();
  EXPECT_EQ(server.count("POST v1/groups/g1/code"), 1u);
  EXPECT_EQ(server.count("PATCH v1/groups/g1"), 0u);
  EXPECT_EQ(s.state().error, kForbidden);
  EXPECT_EQ(s.state().confirm, std::nullopt);
  EXPECT_EQ(groups.groups.peek().at(0).code, "K7M2QX9P");
  EXPECT_EQ(closes, 0);

  // The next action clears the error as it starts.
  server.answer("POST v1/groups/g1/code", {.delay = 1, .unreachable = true});
  s.ask(Confirm::newCode());
  s.confirm();
  EXPECT_EQ(s.state().error, std::nullopt);
  waitFor([&] { return server.count("POST v1/groups/g1/code") == 2; });
  clock.advance(1);
  waitFor([&] { return !s.state().working; });
  EXPECT_EQ(s.state().error, kOffline);
}

TEST_F(ManageGroupSessionTest, ANewCodeIsStoredAndTheSessionStaysOpen) {
  ManageGroupSession& s = open(ownedGuild());
  loaded();
  LeaderboardGroup renewed = ownedGuild();
  renewed.code = "ABCD2345";
  server.answer("POST v1/groups/g1/code", {.body = groupJson(renewed)});
  s.ask(Confirm::newCode());
  confirmAndWait();
  EXPECT_EQ(groups.groups.peek().at(0).code, "ABCD2345");
  EXPECT_EQ(s.state().confirm, std::nullopt);
  EXPECT_EQ(s.state().error, std::nullopt);
  EXPECT_EQ(closes, 0);
}

TEST_F(ManageGroupSessionTest, AGuildGoneOnTheServerClosesWithItsNoticeAndNoErrorLine) {
  struct Case {
    const char* what;
    std::function<void(ManageGroupSessionTest&, ManageGroupSession&)> act;
  };
  const std::vector<Case> cases = {
      {"a new code",
       [](ManageGroupSessionTest& t, ManageGroupSession& s) {
         t.server.answer("POST v1/groups/g1/code", {.status = 404});
         s.ask(Confirm::newCode());
         s.confirm();
       }},
      {"a rename",
       [](ManageGroupSessionTest& t, ManageGroupSession& s) {
         t.server.answer("PATCH v1/groups/g1", {.status = 404});
         s.toggleRename();
         s.setNewName("Night Owls");
         s.saveName();
       }},
      {"a member load", [](ManageGroupSessionTest& t, ManageGroupSession& s) {
         t.server.answer("GET v1/groups/g1/members", {.status = 404});
         s.loadMembers();
       }},
  };
  for (const Case& c : cases) {
    startCaseSignedIn();
    closes = 0;
    ManageGroupSession& s = open(ownedGuild());
    loaded();
    c.act(*this, s);
    waitFor([&] { return closes > 0; });
    drain();
    EXPECT_EQ(closes, 1) << c.what;
    EXPECT_EQ(groups.notice.peek(), "You're no longer in Owls.") << c.what;
    EXPECT_TRUE(groups.groups.peek().empty()) << c.what;
    EXPECT_TRUE(groups.selection.peek().isGlobal()) << c.what;
    EXPECT_EQ(s.state().error, std::nullopt) << c.what;
    EXPECT_FALSE(s.state().working) << c.what;
    groups.notice.set(std::nullopt);
  }
}

TEST_F(ManageGroupSessionTest, TheMemberListLoadsOnFirstShowAndOnEveryNewCountAndKeepsItsLastListOnFailure) {
  ManageGroupSession& s = open(ownedGuild());
  s.appear();
  s.appear();
  EXPECT_EQ(s.state().members, std::nullopt);
  waitFor([&] { return s.state().members.has_value(); });
  drain();
  EXPECT_EQ(server.count("GET v1/groups/g1/members"), 1u);
  ASSERT_EQ(s.state().members->size(), 3u);
  EXPECT_TRUE(s.state().members->at(0).isMe);

  // A failed load keeps the list and shows its text; it never touches the busy flag.
  server.answer("GET v1/groups/g1/members", {.status = 429});
  LeaderboardGroup fewer = ownedGuild(2);
  s.setGroup(fewer);
  EXPECT_FALSE(s.state().working);
  waitFor([&] { return s.state().error.has_value(); });
  EXPECT_EQ(s.state().error, "Too many tries. Wait a minute and try again.");
  EXPECT_EQ(s.state().members->size(), 3u);

  // A successful load replaces the list whole and leaves the error in place.
  server.answer("GET v1/groups/g1/members",
                {.body = membersJson({memberJson("p-1", "Mira", "owner", true), memberJson("p-2", "Ash")})});
  s.setGroup(ownedGuild(3));
  waitFor([&] { return s.state().members->size() == 2; });
  EXPECT_EQ(s.state().error, "Too many tries. Wait a minute and try again.");
  // The same count, another field: no load.
  LeaderboardGroup renamed = ownedGuild(3);
  renamed.name = "Night Owls";
  s.setGroup(renamed);
  drain();
  EXPECT_EQ(server.count("GET v1/groups/g1/members"), 3u);
  EXPECT_EQ(s.group().name, "Night Owls");
}

TEST_F(ManageGroupSessionTest, ARenameTheRulesRefuseIsNeverSentAndAFailedOneKeepsTheRowAndTheName) {
  ManageGroupSession& s = open(ownedGuild());
  loaded();
  s.toggleRename();
  EXPECT_TRUE(s.state().renaming);
  EXPECT_EQ(s.state().newName, "Owls");
  s.setNewName("ab");
  s.saveName();
  s.setNewName("");
  s.saveName();
  drain();
  EXPECT_EQ(server.count("PATCH v1/groups/g1"), 0u);
  EXPECT_FALSE(s.state().working);

  server.answer("PATCH v1/groups/g1", {.status = 422, .body = {{"reason", "That name is taken."}}});
  s.setNewName("Night Owls");
  s.saveName();
  waitFor([&] { return !s.state().working; });
  EXPECT_EQ(s.state().error, "That name is taken.");
  EXPECT_TRUE(s.state().renaming);
  EXPECT_EQ(s.state().newName, "Night Owls");

  LeaderboardGroup renamed = ownedGuild();
  renamed.name = "Night Owls";
  server.answer("PATCH v1/groups/g1", {.body = groupJson(renamed)});
  s.saveName();
  waitFor([&] { return !s.state().working; });
  EXPECT_FALSE(s.state().renaming);
  EXPECT_EQ(s.state().error, std::nullopt);
  EXPECT_EQ(groups.groups.peek().at(0).name, "Night Owls");

  // "Rename…" twice hides the row; a later press takes the current name.
  s.setGroup(renamed);
  s.toggleRename();
  s.setNewName("Typed");
  s.toggleRename();
  EXPECT_FALSE(s.state().renaming);
  s.toggleRename();
  EXPECT_EQ(s.state().newName, "Night Owls");
}

TEST_F(ManageGroupSessionTest, ARemovalSendsTheMembersIdRefreshesTheGuildsAndReloadsTheList) {
  ManageGroupSession& s = open(ownedGuild());
  loaded();
  const LeaderboardGroupMember ash = s.state().members->at(1);
  s.ask(Confirm::remove(ash));
  drain();
  EXPECT_EQ(server.count("DELETE v1/groups/g1/members/p-2"), 0u);
  // Another confirmation takes its place; Cancel closes it without a word to the server.
  s.ask(Confirm::newCode());
  EXPECT_EQ(s.state().confirm, Confirm::newCode());
  s.cancel();
  EXPECT_EQ(s.state().confirm, std::nullopt);

  server.answer("GET v1/groups", {.body = {{"groups", Json::array({groupJson(ownedGuild(2))})}}});
  server.answer("GET v1/groups/g1/members",
                {.body = membersJson({memberJson("p-1", "Mira", "owner", true), memberJson("p-3", "Rowan")})});
  s.ask(Confirm::remove(ash));
  confirmAndWait();
  EXPECT_EQ(server.count("DELETE v1/groups/g1/members/p-2"), 1u);
  EXPECT_EQ(s.state().confirm, std::nullopt);
  EXPECT_EQ(s.state().members->size(), 2u);
  EXPECT_EQ(groups.groups.peek().at(0).members, 2);
  EXPECT_GE(server.count("GET v1/groups/g1/members"), 2u);

  // A member already gone counts as done; a refusal shows and still reloads.
  server.answer("DELETE v1/groups/g1/members/p-3", {.status = 404});
  s.ask(Confirm::remove(s.state().members->at(1)));
  confirmAndWait();
  EXPECT_EQ(s.state().error, std::nullopt);
  EXPECT_EQ(closes, 0);
  const std::size_t loads = server.count("GET v1/groups/g1/members");
  server.answer("DELETE v1/groups/g1/members/p-3", {.status = 403, .body = {{"_tag", "Forbidden"}}});
  s.ask(Confirm::remove(s.state().members->at(1)));
  confirmAndWait();
  EXPECT_EQ(s.state().error, kForbidden);
  EXPECT_EQ(server.count("GET v1/groups/g1/members"), loads + 1);
}

TEST_F(ManageGroupSessionTest, LeaveAndDeleteForgetTheGuildWithoutANoticeAndClose) {
  struct Case {
    const char* what;
    Confirm confirm;
    std::string route;
    int status;
  };
  const std::vector<Case> cases = {
      {"leave", Confirm::leave(), "DELETE v1/groups/g1/members/me", 204},
      {"leave, already gone", Confirm::leave(), "DELETE v1/groups/g1/members/me", 404},
      {"delete", Confirm::erase(), "DELETE v1/groups/g1", 204},
      {"delete, already gone", Confirm::erase(), "DELETE v1/groups/g1", 404},
  };
  for (const Case& c : cases) {
    startCaseSignedIn();
    closes = 0;
    ManageGroupSession& s = open(ownedGuild());
    loaded();
    server.answer(c.route, {.status = c.status});
    const std::size_t before = server.count(c.route);
    s.ask(c.confirm);
    confirmAndWait();
    EXPECT_EQ(server.count(c.route), before + 1) << c.what;
    EXPECT_EQ(closes, 1) << c.what;
    EXPECT_TRUE(groups.groups.peek().empty()) << c.what;
    EXPECT_TRUE(groups.selection.peek().isGlobal()) << c.what;
    EXPECT_EQ(groups.notice.peek(), std::nullopt) << c.what;
    EXPECT_EQ(s.state().error, std::nullopt) << c.what;
  }

  // A refusal keeps the guild and the session, and says why.
  startCaseSignedIn();
  closes = 0;
  ManageGroupSession& s = open(ownedGuild());
  server.answer("DELETE v1/groups/g1", {.status = 403, .body = {{"_tag", "Forbidden"}}});
  s.ask(Confirm::erase());
  confirmAndWait();
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(s.state().error, kForbidden);
  EXPECT_EQ(s.state().confirm, std::nullopt);
  EXPECT_EQ(groups.groups.peek().size(), 1u);
}

TEST_F(ManageGroupSessionTest, ALeaveThatEndsAfterThePanelIsGoneStillForgetsTheGuild) {
  ManageGroupSession& s = open(ownedGuild());
  loaded();
  server.answer("DELETE v1/groups/g1/members/me", {.status = 204, .delay = 2});
  s.ask(Confirm::leave());
  s.confirm();
  waitFor([&] { return server.count("DELETE v1/groups/g1/members/me") == 1; });
  s.detach();
  session.reset();
  clock.advance(2);
  waitFor([&] { return groups.groups.peek().empty(); });
  EXPECT_TRUE(groups.selection.peek().isGlobal());
  EXPECT_EQ(closes, 0);

  // So does a removal's refresh.
  startCaseSignedIn();
  ManageGroupSession& again = open(ownedGuild());
  loaded();
  server.answer("DELETE v1/groups/g1/members/p-2", {.status = 204, .delay = 2});
  server.answer("GET v1/groups", {.body = {{"groups", Json::array({groupJson(ownedGuild(2))})}}});
  again.ask(Confirm::remove(again.state().members->at(1)));
  again.confirm();
  waitFor([&] { return server.count("DELETE v1/groups/g1/members/p-2") == 1; });
  const int changesBefore = changes;
  session.reset();
  clock.advance(2);
  waitFor([&] { return groups.groups.peek().at(0).members == 2; });
  EXPECT_EQ(changes, changesBefore);
}

}  // namespace
}  // namespace tarnwick::testing_leaderboard
