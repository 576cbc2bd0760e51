#include "leaderboard/LeaderboardGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/InviteCodes.h"
#include "server/GameServerFixture.h"

namespace tarnwick {
namespace {

using Board = LeaderboardGroups::Board;
using Kind = LeaderboardGroupError::Kind;

LeaderboardGroup guild(const std::string& id, const std::string& name) {
  return LeaderboardGroup{.id = id, .name = name, .code = "K7M2QX9P", .role = LeaderboardGroup::Role::member,
                          .members = 3, .ownerName = "Ash", .createdAt = "2026-01-01T00:00:00Z",
                          .teams = std::nullopt, .myTeamID = std::nullopt};
}

nlohmann::json recapJson(const std::string& season, bool withPlayers = true) {
  nlohmann::json players = nlohmann::json::array();
  if (withPlayers) players.push_back({{"rank", 1}, {"name", "Rowan"}, {"score", 40}, {"isMe", true}});
  return {{"season", season}, {"players", players}, {"teams", nlohmann::json::array()}, {"teamCount", 0}};
}

// The transfer, whose answer to the first list request then waits for
// `gate` (when set) to open.
Async<HttpResult> holdingTheFirstList(HttpTransport& transport, HttpRequest request,
                                      std::optional<Future<bool>>& gate) {
  const bool isList = request.method == "GET" && request.url.ends_with("/v1/groups");
  HttpResult result = co_await transport.send(std::move(request));
  if (isList && gate) {
    Future<bool> opened = std::move(*gate);
    gate.reset();
    co_await opened;
  }
  co_return result;
}

class LeaderboardGroupsTest : public testing::GameServerFixture {
 protected:
  std::unique_ptr<LeaderboardGroups> make(PreferencesStore* defaults) {
    return std::make_unique<LeaderboardGroups>(shared, defaults);
  }
  LeaderboardGroups& model() {
    if (!model_) model_ = make(&prefs);
    return *model_;
  }

  void store(std::string_view name, const std::string& json) {
    prefs.setData(key(name), PrefValue::Data(json.begin(), json.end()));
  }
  std::optional<std::string> stored(std::string_view name) const {
    const auto data = prefs.dataValue(std::string(name) + shared->storageSuffix());
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
  }
  void clearPrefs() {
    for (const std::string& name : prefs.keys()) prefs.remove(name);
  }
  void signIn() { tokens->save(game.addPlayer("Rowan")); }
  void finish(Async<void> task) {
    run([](Async<void> inner) -> Async<bool> {
      co_await std::move(inner);
      co_return true;
    }(std::move(task)));
  }
  std::vector<std::string> events() const { return analytics->eventNames(); }
  // Group requests of one kind that reached the server ("/recap" ...).
  std::vector<std::string> pathsSent() const {
    std::vector<std::string> paths;
    for (const auto& request : game.groups.requests()) paths.push_back(request.method + " " + request.path);
    return paths;
  }

  std::shared_ptr<LeaderboardService> shared = makeService(&prefs, tokens);
  std::unique_ptr<LeaderboardGroups> model_;
};

TEST_F(LeaderboardGroupsTest, LoadingRepairsWhatItReadsAndWritesEveryKeyBack) {
  struct Case {
    const char* name;
    std::optional<std::string> groups, board, invite, seen;
    std::vector<std::string> groupIDs;
    Board selection;
    std::optional<std::string> pending;
    std::string boardWritten, inviteWritten;
  };
  const std::string twoGuilds = R"([{"id":"A","name":"Owls","code":"K7M2QX9P","role":"owner","members":2,)"
                                R"("ownerName":"Rowan","createdAt":"t"},{"id":"B","name":"Larks","code":"K7M2QX9Q",)"
                                R"("role":"member","members":5,"ownerName":"Ash","createdAt":"t"}])";
  const std::vector<Case> cases = {
      {"nothing stored", {}, {}, {}, {}, {}, Board::global(), {}, R"({"global":{}})", "null"},
      {"a stored guild board", twoGuilds, R"({"group":{"_0":"B"}})", R"("K7M2QX9P")", R"(["A:2026-W07"])",
       {"A", "B"}, Board::group("B"), "K7M2QX9P", R"({"group":{"_0":"B"}})", R"("K7M2QX9P")"},
      {"a board of a guild not cached", twoGuilds, R"({"group":{"_0":"Z"}})", {}, {}, {"A", "B"}, Board::global(),
       {}, R"({"global":{}})", "null"},
      {"a board without guilds", {}, R"({"group":{"_0":"A"}})", {}, {}, {}, Board::global(), {}, R"({"global":{}})",
       "null"},
      {"the invite as null", {}, {}, "null", {}, {}, Board::global(), {}, R"({"global":{}})", "null"},
      {"the invite as a number", {}, {}, "42", {}, {}, Board::global(), {}, R"({"global":{}})", "null"},
      {"unreadable values", "[{\"id\":3}]", R"({"global":{},"group":{"_0":"A"}})", "\"K7M2", "{}", {},
       Board::global(), {}, R"({"global":{}})", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearPrefs();
    if (c.groups) store(kLeaderboardGroupsKey, *c.groups);
    if (c.board) store(kLeaderboardBoardKey, *c.board);
    if (c.invite) store(kLeaderboardInviteKey, *c.invite);
    if (c.seen) store(kLeaderboardRecapSeenKey, *c.seen);

    auto groups = make(&prefs);
    std::vector<std::string> ids;
    for (const auto& g : groups->groups.peek()) ids.push_back(g.id);
    EXPECT_EQ(ids, c.groupIDs);
    EXPECT_EQ(groups->selection.peek(), c.selection);
    EXPECT_EQ(groups->pendingJoinCode.peek(), c.pending);
    EXPECT_EQ(stored(kLeaderboardBoardKey), c.boardWritten);
    EXPECT_EQ(stored(kLeaderboardInviteKey), c.inviteWritten);
    EXPECT_EQ(stored(kLeaderboardGroupsKey), c.groups && !c.groupIDs.empty() ? stored(kLeaderboardGroupsKey) : "[]");
    EXPECT_EQ(stored(kLeaderboardRecapSeenKey), c.seen == R"(["A:2026-W07"])" ? *c.seen : "[]");
    EXPECT_FALSE(groups->inviteDeferred.peek());
    EXPECT_FALSE(groups->notice.peek());
  }
}

TEST_F(LeaderboardGroupsTest, AnEqualAssignmentStillWritesButNotifiesNobody) {
  int changes = 0;
  Subscription watching = model().selection.observe([&] { ++changes; });
  prefs.remove(key(kLeaderboardBoardKey));
  model().selection.set(Board::global());
  EXPECT_EQ(stored(kLeaderboardBoardKey), R"({"global":{}})");
  EXPECT_EQ(changes, 0);
  model().selection.set(Board::group("A"));
  EXPECT_EQ(changes, 1);

  // upsert always tells its observers, also of an unchanged guild.
  int listChanges = 0;
  Subscription list = model().groups.observe([&] { ++listChanges; });
  model().upsert(guild("A", "Owls"));
  model().upsert(guild("A", "Owls"));
  EXPECT_EQ(listChanges, 2);
}

TEST_F(LeaderboardGroupsTest, WithoutAPreferencesStoreEverythingWorksInMemory) {
  auto memory = make(nullptr);
  memory->applyGroupList({guild("A", "Owls")});
  memory->pendingJoinCode.set("K7M2QX9P");
  EXPECT_EQ(memory->selection.peek(), Board::group("A"));
  memory->forgetGroup("A");
  EXPECT_EQ(memory->selection.peek(), Board::global());
  EXPECT_TRUE(memory->groups.peek().empty());
  EXPECT_TRUE(prefs.keys().empty());
}

TEST_F(LeaderboardGroupsTest, AFetchedListSelectsTheFirstGuildOrReportsTheLostOne) {
  struct Case {
    const char* name;
    std::vector<LeaderboardGroup> cached;
    Board selected;
    std::vector<LeaderboardGroup> fetched;
    Board selection;
    std::optional<std::string> notice;
  };
  const auto A = guild("A", "Owls");
  const auto B = guild("B", "Larks");
  const std::vector<Case> cases = {
      {"the first guild ever", {}, Board::global(), {A, B}, Board::group("A"), std::nullopt},
      {"the selected guild is gone", {A, B}, Board::group("A"), {B}, Board::global(), "You're no longer in Owls."},
      {"a list only", {A}, Board::global(), {B}, Board::global(), std::nullopt},
      {"the selected guild stays", {A, B}, Board::group("B"), {A, B}, Board::group("B"), std::nullopt},
      {"everything is gone", {A}, Board::group("A"), {}, Board::global(), "You're no longer in Owls."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_.reset();
    clearPrefs();
    model().groups.set(c.cached);
    model().selection.set(c.selected);
    model().applyGroupList(c.fetched);
    EXPECT_EQ(model().groups.peek(), c.fetched);
    EXPECT_EQ(model().selection.peek(), c.selection);
    EXPECT_EQ(model().notice.peek(), c.notice);
    auto reloaded = make(&prefs);
    EXPECT_EQ(reloaded->groups.peek(), c.fetched);
    EXPECT_EQ(reloaded->selection.peek(), c.selection);
  }
}

TEST_F(LeaderboardGroupsTest, RefreshTakesTheServersListAndItsRecapAndAFailureChangesNothing) {
  signIn();
  const LeaderboardGroup owls = *run(shared->createGroup("Owls"));
  game.groups.setRecap(owls.id, recapJson("2026-W07"));

  finish(model().refresh());
  EXPECT_EQ(model().groups.peek(), std::vector<LeaderboardGroup>{owls});
  EXPECT_EQ(model().selection.peek(), Board::group(owls.id));
  EXPECT_EQ(model().pendingRecap()->season, "2026-W07");

  model().notice.set("kept");
  const std::size_t sent = game.groups.requests().size();
  for (const int status : {500, 401, 200}) {
    SCOPED_TRACE(status);
    game.groups.answerAll(testing::TestReply{status, status == 200 ? R"({"groups":3})" : ""});
    finish(model().refresh());
    EXPECT_EQ(model().groups.peek(), std::vector<LeaderboardGroup>{owls});
    EXPECT_EQ(model().selection.peek(), Board::group(owls.id));
    EXPECT_EQ(model().notice.peek(), "kept");
  }
  game.groups.answerAll(testing::TestReply{.hangUp = true});
  finish(model().refresh());
  EXPECT_EQ(model().groups.peek().size(), 1u);
  // Only the failing list requests went out: no recap was asked for.
  EXPECT_EQ(game.groups.requests().size(), sent + 4);
  for (std::size_t i = sent; i < game.groups.requests().size(); ++i) {
    EXPECT_EQ(game.groups.requests()[i].path, "/v1/groups");
  }
}

TEST_F(LeaderboardGroupsTest, AListThatLeftBeforeAGuildWasMadeHereNeverDropsIt) {
  // The list the tab asks for as the player signs in answers before the
  // guild is made, and arrives after it.
  signIn();
  std::optional<Future<bool>> gate;
  auto [open, opened] = makePromise<bool>(clock);
  gate = opened;
  auto held = std::make_shared<LeaderboardService>(
      clock, LeaderboardService::Setup{.baseURL = WebURL::parse(server.url()),
                                       .tokens = tokens,
                                       .defaults = &prefs,
                                       .transport = [this, &gate](HttpRequest request) {
                                         return holdingTheFirstList(transport, std::move(request), gate);
                                       }});
  LeaderboardGroups groups(held, &prefs);
  bool refreshed = false;
  TaskScope scope(clock);
  scope.spawn([](Async<void> inner, bool& done) -> Async<void> {
    co_await std::move(inner);
    done = true;
  }(groups.refresh(), refreshed));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return !gate.has_value(); })) << "the first list was answered";

  const LeaderboardGroup owls = *run(held->createGroup("Owls"));
  groups.upsert(owls);
  open.fulfill(true);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return refreshed; }));
  EXPECT_EQ(groups.groups.peek(), std::vector<LeaderboardGroup>{owls});
  // The stale list was asked for once more, not applied.
  const std::vector<std::string> sent = pathsSent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "GET /v1/groups"), 2);
}

TEST_F(LeaderboardGroupsTest, RecapsAreKeptWithPlayersOnlyAndDismissedByKey) {
  signIn();
  model().groups.set({guild("A", "Owls"), guild("B", "Larks")});
  ASSERT_TRUE(model().selection.peek().isGlobal());

  // Without a selection the first cached guild's recap is asked for.
  game.groups.setRecap("A", recapJson("2026-W07", false));
  finish(model().refreshRecap());
  EXPECT_EQ(pathsSent(), std::vector<std::string>{"GET /v1/groups/A/recap"});
  EXPECT_TRUE(model().recaps.peek().empty());  // no players: not kept

  game.groups.setRecap("A", recapJson("2026-W07"));
  int recapChanges = 0;
  Subscription watching = model().recaps.observe([&] { ++recapChanges; });
  finish(model().refreshRecap());
  finish(model().refreshRecap());
  EXPECT_EQ(recapChanges, 2);  // a stored recap always tells, also the same one
  game.groups.answerAll(testing::TestReply{500, ""});
  finish(model().refreshRecap());
  EXPECT_EQ(model().recaps.peek().at("A").season, "2026-W07");  // kept through a failure
  game.groups.clearAnswer();

  model().selection.set(Board::group("B"));
  game.groups.setRecap("B", recapJson("2026-W07"));
  finish(model().refreshRecap());
  EXPECT_EQ(model().recaps.peek().size(), 2u);

  // B's recap seen, A selected: A's is offered and something is unseen.
  model().dismissRecap();
  EXPECT_EQ(model().recapsSeen.peek(), std::set<std::string>{"B:2026-W07"});
  model().selection.set(Board::group("A"));
  EXPECT_EQ(model().pendingRecap()->season, "2026-W07");
  EXPECT_TRUE(model().hasUnseenRecap());
  model().dismissRecap();
  EXPECT_FALSE(model().pendingRecap());
  EXPECT_FALSE(model().hasUnseenRecap());
  EXPECT_EQ(nlohmann::json::parse(*stored(kLeaderboardRecapSeenKey)),
            nlohmann::json::parse(R"(["A:2026-W07","B:2026-W07"])"));

  // Dismissing again inserts nothing but writes and captures again.
  prefs.remove(key(kLeaderboardRecapSeenKey));
  model().dismissRecap();
  EXPECT_TRUE(stored(kLeaderboardRecapSeenKey));
  EXPECT_EQ(events(), (std::vector<std::string>{"leaderboard_recap_dismissed", "leaderboard_recap_dismissed",
                                                "leaderboard_recap_dismissed"}));

  // On the global board there is nothing to dismiss.
  analytics->clear();
  model().selection.set(Board::global());
  prefs.remove(key(kLeaderboardRecapSeenKey));
  model().dismissRecap();
  EXPECT_FALSE(stored(kLeaderboardRecapSeenKey));
  EXPECT_TRUE(events().empty());
  // A new season's recap is offered again.
  model().selection.set(Board::group("A"));
  game.groups.setRecap("A", recapJson("2026-W08"));
  finish(model().refreshRecap());
  EXPECT_EQ(model().pendingRecap()->season, "2026-W08");
}

TEST_F(LeaderboardGroupsTest, JoiningByCodeSelectsTheGuildAndReplacesItInPlace) {
  signIn();
  const LeaderboardGroup owls = *run(shared->createGroup("Owls"));
  model().groups.set({guild("Z", "Zebras"), owls, guild("Y", "Yaks")});
  model().selection.set(Board::group(owls.id));
  prefs.remove(key(kLeaderboardBoardKey));
  int selectionChanges = 0;
  Subscription watching = model().selection.observe([&] { ++selectionChanges; });

  // The owner "joins" again with the code as shown: the server answers the guild.
  auto joined = run(model().join(owls.displayCode()));
  ASSERT_TRUE(joined);
  EXPECT_EQ(model().groups.peek().at(1), *joined);
  EXPECT_EQ(model().groups.peek().size(), 3u);
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(stored(kLeaderboardBoardKey), R"({"group":{"_0":")" + owls.id + R"("}})");
  EXPECT_EQ(events(), std::vector<std::string>{"leaderboard_group_joined"});

  // A failed join changes nothing and captures nothing.
  analytics->clear();
  EXPECT_EQ(run(model().join("nothing")).error(), LeaderboardGroupError::of(Kind::notFound));
  EXPECT_EQ(model().groups.peek().size(), 3u);
  EXPECT_TRUE(events().empty());
}

TEST_F(LeaderboardGroupsTest, JoiningAClanKeepsTheSelectionAndAFailureKeepsTheList) {
  signIn();
  LeaderboardGroup owls = *run(shared->createGroup("Owls"));
  owls = *run(shared->createTeam(owls.id, "Reds"));
  model().groups.set({owls});
  model().selection.set(Board::global());

  EXPECT_TRUE(run(model().joinTeam(owls.teams->front().id, owls)));
  EXPECT_EQ(model().groups.peek().at(0).myTeam()->name, "Reds");
  EXPECT_TRUE(model().selection.peek().isGlobal());
  EXPECT_EQ(events(), std::vector<std::string>{"leaderboard_team_joined"});

  const auto before = model().groups.peek();
  game.groups.answerAll(testing::TestReply{409, R"({"reason":"teams","limit":8})"});
  EXPECT_EQ(run(model().joinTeam("t-other", owls)).error(), LeaderboardGroupError::limited(Kind::tooManyTeams, 8));
  EXPECT_EQ(model().groups.peek(), before);
  EXPECT_EQ(events().size(), 1u);
}

TEST_F(LeaderboardGroupsTest, RemovingAMemberSucceedsEvenWhenTheRefreshAfterItFails) {
  signIn();
  const LeaderboardGroup owls = *run(shared->createGroup("Owls"));
  model().groups.set({owls, guild("Z", "Zebras")});
  LeaderboardGroupMember me{.id = "me", .name = "Rowan", .role = LeaderboardGroup::Role::owner, .joinedAt = "t",
                            .isMe = true};

  server.answerStatus("/v1/groups", 500);  // the list only
  EXPECT_TRUE(run(model().removeMember(me, owls)));
  EXPECT_EQ(model().groups.peek().size(), 2u);  // the failed refresh changed nothing
  // The list was asked for once, and the switch answered it before the routes.
  EXPECT_EQ(server.requests("/v1/groups").back().method, "GET");
  EXPECT_EQ(server.requestCount("/v1/groups"), 2);  // the guild's creation and the list

  server.clearSwitches("/v1/groups");
  game.groups.answerAll(testing::TestReply{403, R"({"_tag":"Forbidden"})"});
  EXPECT_EQ(run(model().removeMember(me, owls)).error(), LeaderboardGroupError::of(Kind::forbidden));
  EXPECT_EQ(pathsSent().back(), "DELETE /v1/groups/" + owls.id + "/members/me");  // no refresh after a failure
}

TEST_F(LeaderboardGroupsTest, ForgettingAndRemovingGuilds) {
  model().groups.set({guild("A", "Owls"), guild("B", "Larks"), guild("C", "Crows")});

  // Not cached but selected: the selection still goes back to global.
  model().selection.set(Board::group("Q"));
  model().forgetGroup("Q");
  EXPECT_TRUE(model().selection.peek().isGlobal());
  EXPECT_EQ(model().groups.peek().size(), 3u);

  model().selection.set(Board::group("B"));
  model().forgetGroup("B");
  EXPECT_TRUE(model().selection.peek().isGlobal());
  EXPECT_EQ(model().groups.peek(), (std::vector<LeaderboardGroup>{guild("A", "Owls"), guild("C", "Crows")}));
  EXPECT_FALSE(model().notice.peek());

  model().removeGroup("Q");
  EXPECT_FALSE(model().notice.peek());
  model().removeGroup("C");
  EXPECT_EQ(model().notice.peek(), "You're no longer in Crows.");
  EXPECT_EQ(model().groups.peek(), std::vector<LeaderboardGroup>{guild("A", "Owls")});
  EXPECT_EQ(make(&prefs)->groups.peek(), std::vector<LeaderboardGroup>{guild("A", "Owls")});
  EXPECT_TRUE(events().empty());
}

TEST_F(LeaderboardGroupsTest, AForgottenGuildsRecapStillCountsAsUnseenButIsNotOffered) {
  signIn();
  model().groups.set({guild("A", "Owls")});
  model().selection.set(Board::group("A"));
  game.groups.setRecap("A", recapJson("2026-W07"));
  finish(model().refreshRecap());
  model().forgetGroup("A");
  EXPECT_TRUE(model().hasUnseenRecap());
  EXPECT_FALSE(model().pendingRecap());
}

TEST_F(LeaderboardGroupsTest, ResetForgetsTheAccountsGuildsAndKeepsThePlayersOwnState) {
  signIn();
  model().groups.set({guild("A", "Owls")});
  model().selection.set(Board::group("A"));
  game.groups.setRecap("A", recapJson("2026-W07"));
  finish(model().refreshRecap());
  model().dismissRecap();
  model().pendingJoinCode.set("K7M2QX9P");
  model().inviteDeferred.set(true);
  model().notice.set("You're no longer in Larks.");

  model().reset();
  EXPECT_TRUE(model().groups.peek().empty());
  EXPECT_TRUE(model().recaps.peek().empty());
  EXPECT_TRUE(model().selection.peek().isGlobal());
  EXPECT_EQ(model().recapsSeen.peek(), std::set<std::string>{"A:2026-W07"});
  EXPECT_EQ(model().pendingJoinCode.peek(), "K7M2QX9P");
  EXPECT_TRUE(model().inviteDeferred.peek());
  EXPECT_EQ(model().notice.peek(), "You're no longer in Larks.");
  EXPECT_EQ(stored(kLeaderboardGroupsKey), "[]");
  EXPECT_EQ(stored(kLeaderboardBoardKey), R"({"global":{}})");
}

TEST_F(LeaderboardGroupsTest, AJoinLinkSetsThePendingCodeAndEventsAreCapturedOnlyWhenEnabled) {
  EXPECT_FALSE(model().handleJoinLink(*WebURL::parse("tarnwick://elsewhere/K7M2QX9P")));
  EXPECT_EQ(stored(kLeaderboardInviteKey), "null");
  EXPECT_FALSE(model().pendingJoinCode.peek());
  EXPECT_TRUE(events().empty());

  EXPECT_TRUE(model().handleJoinLink(*WebURL::parse("tarnwick://join/K7M2QX9P")));
  EXPECT_EQ(model().pendingJoinCode.peek(), "K7M2QX9P");
  EXPECT_EQ(stored(kLeaderboardInviteKey), R"("K7M2QX9P")");
  EXPECT_EQ(events(), std::vector<std::string>{"leaderboard_join_link_opened"});
  ASSERT_EQ(analytics->calls().back().properties, std::nullopt);

  standard->setBool(kAnalyticsEnabledKey, false);
  analytics->clear();
  EXPECT_TRUE(model().handleJoinLink(*WebURL::parse("https://" + productionInviteHost() + "/AB2C-DE3F")));
  EXPECT_EQ(model().pendingJoinCode.peek(), "AB2CDE3F");
  signIn();
  const LeaderboardGroup owls = *run(shared->createGroup("Owls"));
  ASSERT_TRUE(run(model().join(owls.code)));
  model().groups.set({owls});
  game.groups.setRecap(owls.id, recapJson("2026-W07"));
  finish(model().refreshRecap());
  model().dismissRecap();
  EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace tarnwick
