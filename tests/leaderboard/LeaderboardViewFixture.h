// The Ranks tab's state over a fake game server in virtual time: its own
// guild model, flags, account and first-run switches, so a test sets exactly
// what the tab reads. Token reads come back from the service's worker, so
// waits run the clock in real time (common/RunAsync.h).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "leaderboard/LeaderboardViewState.h"
#include "model/OnlineFixture.h"

namespace tarnwick::testing_leaderboard {

using testing_model::FakeGameServer;
using Entry = LeaderboardBoard::Entry;

inline Json entryJson(std::int64_t rank, const std::string& name, std::int64_t accepted, bool isMe = false) {
  return {{"rank", rank}, {"name", name}, {"accepted", accepted}, {"isMe", isMe}, {"hero", "knight"}, {"level", 4}};
}

// A board answer: the entries given, `me` when given.
inline Json boardJson(std::vector<Json> entries, std::optional<Json> me = std::nullopt,
                      const std::string& period = "season", const std::string& mode = "all") {
  Json board = {{"period", period}, {"mode", mode}, {"season", "2026-W52"}, {"entries", entries}};
  if (me) board["me"] = *me;
  return board;
}

inline Json winnersJson(const std::string& season, const std::string& name) {
  return {{"seasons", Json::array({{{"season", season}, {"entries", Json::array({{{"rank", 1}, {"name", name},
                                                                                  {"accepted", 900}}})}}})}};
}

inline LeaderboardGroup guild(const std::string& id, const std::string& name,
                              std::optional<std::vector<LeaderboardTeam>> teams = std::nullopt,
                              std::optional<std::string> myTeamID = std::nullopt, std::int64_t members = 3) {
  return LeaderboardGroup{.id = id, .name = name, .code = "K7M2QX9P", .role = LeaderboardGroup::Role::member,
                          .members = members, .ownerName = "Ash", .createdAt = "2026-01-01T00:00:00Z",
                          .teams = std::move(teams), .myTeamID = std::move(myTeamID)};
}

class LeaderboardViewTest : public ::testing::Test {
 public:  // the case tables arrange through lambdas
  LeaderboardViewTest() { PreferencesStore::setStandard(standard); }
  ~LeaderboardViewTest() override {
    state_.reset();
    PreferencesStore::setStandard(nullptr);
  }

  LeaderboardViewState& state(PreferencesStore* store) {
    if (!state_)
      state_ = std::make_unique<LeaderboardViewState>(LeaderboardViewState::Setup{
          .scheduler = clock, .groups = groups, .service = *service, .flags = flags, .store = store,
          .account = account, .isFirstRun = firstRun, .firstKillPending = firstKill});
    return *state_;
  }
  LeaderboardViewState& state() { return state(&prefs); }

  void signIn() {
    server.addPlayer("p-1", "Rowan", "token-p-1");
    tokens->save("token-p-1");
    account.set(LeaderboardAccount{"p-1", "Rowan"});
  }
  // A row of a table of cases: a new tab state over no stored choice, no
  // guilds, no flags and no requests yet, for a signed-in player.
  void startCaseSignedIn() {
    state_.reset();
    server.requests.clear();
    prefs.remove(kLeaderboardPeriodKey);
    prefs.remove(kLeaderboardModeKey);
    groups.groups.set({});
    groups.selection.set(LeaderboardGroups::Board::global());
    flags.values.set({});
    signIn();
  }
  void flagsOn(bool workspaces, bool teams = false) {
    flags.values.set({{"workspaces", FlagValue(workspaces)}, {"workspace-teams", FlagValue(teams)}});
  }
  // The cached guilds, also what the server lists, so the tab's own refresh
  // of the list keeps them.
  void serveGroups(const std::vector<LeaderboardGroup>& list) {
    groups.groups.set(list);
    Json listed = Json::array();
    for (const LeaderboardGroup& group : list) {
      Json one;
      toJson(one, group);
      listed.push_back(one);
    }
    server.answer("GET v1/groups", {.body = {{"groups", listed}}});
  }
  void select(const LeaderboardGroup& group) {
    serveGroups({group});
    groups.selection.set(LeaderboardGroups::Board::group(group.id));
  }

  // Runs until `done` holds (posted work included), failing the test if it never does.
  template <class Done>
  void waitFor(Done done) {
    EXPECT_TRUE(testing::runUntil(clock, done, 10));
  }
  // Lets whatever is under way come to rest, a moment of real time.
  void drain() {
    for (int i = 0; i < 40; ++i) {
      clock.runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The requests sent so far, as "METHOD path?query".
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const HttpRequest& request : server.requests) out.push_back(request.method + " " +
                                                                      request.url.substr(FakeGameServer::kBase.size()));
    return out;
  }
  std::size_t sentCount(const std::string& prefix) const {
    std::size_t n = 0;
    for (const std::string& line : sent()) n += line.rfind(prefix, 0) == 0;
    return n;
  }

  ManualScheduler clock;
  std::shared_ptr<MemoryPreferencesStore> standard = std::make_shared<MemoryPreferencesStore>();
  FakeGameServer server{clock};
  MemoryPreferencesStore prefs;
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::shared_ptr<LeaderboardService> service = testing_model::serviceOf(clock, server, &prefs, tokens);
  LeaderboardGroups groups{service, &prefs};
  FeatureFlags flags{service, &prefs};
  Observable<std::optional<LeaderboardAccount>> account;
  Observable<bool> firstRun{false};
  Observable<bool> firstKill{false};
  std::unique_ptr<LeaderboardViewState> state_;
};

}  // namespace tarnwick::testing_leaderboard
