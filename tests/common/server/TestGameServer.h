// TestGameServer: the game server's v1 API on the tests' one server.
//
// It installs its routes on a TestHttpsServer and keeps the players it has
// made in memory. The switches of TestHttpsServer (any status, a body of the
// test's choosing, a delay, a redirect) act on these routes too.
//
//   TestHttpsServer server;
//   TestGameServer game(server);
//   std::string token = game.addPlayer("Rowan");    // a registered player
//   server.answerBody("/v1/players", 422, R"({"reason":"No."})");
//
// Every request is first held to the game server's rules (common/WireRules.h):
// one that breaks a rule gets 400 {"rule", "reason"} and never reaches its
// route or the switches.
//
// Routes so far:
// - POST /v1/players {"name", "installId"}: 200 {"id", "name", "token"};
//   409 for a name already taken (any case), 400 for a body without both;
// - GET /v1/players/me with "Authorization: Bearer <token>": 200 {"id",
//   "name"}, 401 for an unknown or missing token;
// - POST /v1/players/me/rotate with the bearer: 200 {"token"} with a new
//   token, after which the old one is unknown; 401 as above;
// - POST /v1/batches: TestBatchRoutes.h;
// - POST /v1/shares: `shares` (TestShareRoute.h);
// - the flag, board and report routes: see their own headers
//   (TestFlagRoutes.h, TestBoardRoutes.h, TestReportRoutes.h).
// - GET and PUT /v1/saves: `saves` (TestSaveRoutes.h).
// - every route under /v1/groups: `groups` (TestGroupRoutes.h).
// - every route under /v1/events: `events` (TestEventRoutes.h).
// Later services add their routes here. Safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/server/TestBatchRoutes.h"
#include "common/server/TestBoardRoutes.h"
#include "common/server/TestEventRoutes.h"
#include "common/server/TestFlagRoutes.h"
#include "common/server/TestGroupRoutes.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestReportRoutes.h"
#include "common/server/TestSaveRoutes.h"
#include "common/server/TestShareRoute.h"

namespace tarnwick::testing {

class TestGameServer {
 public:
  explicit TestGameServer(TestHttpsServer& server);
  TestGameServer(const TestGameServer&) = delete;
  TestGameServer& operator=(const TestGameServer&) = delete;

  struct Player {
    std::string id;
    std::string name;
    std::string token;
    std::string installId;
  };

  // Registers a player directly; its token.
  std::string addPlayer(const std::string& name);
  // The player holding `token`, if any.
  std::optional<Player> playerWithToken(const std::string& token) const;
  int playerCount() const;
  // Every registered player, by id.
  std::vector<Player> players() const;
  // "<method> <path>: <rule>: <reason>" of every request refused by the
  // rules so far; a fixture checks it is empty when a test ends.
  std::vector<std::string> refusals() const;
  void clearRefusals();

  TestBatchRoutes batches;  // POST /v1/batches
  // Flags, boards and winners, reports.
  TestFlagRoutes flags;
  TestBoardRoutes boards;
  TestReportRoutes reports;
  TestShareRoute shares;  // POST /v1/shares
  TestSaveRoutes saves;   // GET and PUT /v1/saves
  TestGroupRoutes groups;  // everything under /v1/groups
  TestEventRoutes events;  // everything under /v1/events

 private:
  TestReply registerPlayer(const TestRequest& request);
  TestReply me(const TestRequest& request) const;
  TestReply rotate(const TestRequest& request);
  Player& addLocked(const std::string& name, const std::string& installId);
  std::optional<std::string> bearer(const TestRequest& request) const;

  mutable std::mutex mutex_;
  std::map<std::string, Player> players_;  // by id
  std::vector<std::string> refusals_;
  int made_ = 0;
};

}  // namespace tarnwick::testing
