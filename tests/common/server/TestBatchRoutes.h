// The attack-batch route of the test game server: POST /v1/batches.
//
// A registered player's bearer gets 200 {"results", "seasonTotal",
// "serverTime", "standing"}: one result per batch of the body, "ok" unless
// the test chose another verdict for that batch id (any text, or none to
// leave the batch without a result). The season total adds the attacks of
// the batches answered "ok", "clipped_rate" or "clipped_daily". An unknown
// or missing bearer gets 401, a body without a "batches" array 400, and a
// switched-on hang-up a dropped connection. Other statuses come from the
// server's switches (answerStatus).
//
//   game.batches.setVerdict(id, "rejected_future");
//   game.batches.setServerTime("2026-12-19T13:00:05.000Z");
//
// Safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestGameServer;

class TestBatchRoutes {
 public:
  void install(TestHttpsServer& server, const TestGameServer& game);

  // The verdict for one batch id: a wire string (known or not), or none for no result.
  void setVerdict(const std::string& batchId, std::optional<std::string> status);
  // The verdict of every batch without its own; "ok" at first.
  void setDefaultVerdict(std::optional<std::string> status);
  // The reply's "serverTime" text; none leaves it out. By default the
  // machine's clock plus the skew, with milliseconds.
  void setServerTime(std::optional<std::string> text);
  void skewClock(double seconds);
  // The reply's "standing" object as JSON text; none leaves it out.
  void setStanding(std::optional<std::string> json);
  // Drops the connection in place of every answer while on.
  void hangUp(bool on);

  std::int64_t seasonTotal() const;
  // The attacks of a player's accepted batches ("ok" and the clipped ones).
  std::int64_t attacksOf(const std::string& playerID) const;

 private:
  TestReply upload(const TestRequest& request);

  const TestGameServer* game_ = nullptr;
  mutable std::mutex mutex_;
  std::map<std::string, std::optional<std::string>> verdicts_;
  std::optional<std::string> defaultVerdict_ = "ok";
  bool serverTimeChosen_ = false;
  std::optional<std::string> serverTime_;
  double skew_ = 0;
  std::optional<std::string> standing_;
  bool hangUp_ = false;
  std::int64_t seasonTotal_ = 0;
  std::map<std::string, std::int64_t> attacks_;  // by player id
};

}  // namespace tarnwick::testing
