// The cloud-save route of the test game server: GET and PUT /v1/saves.
//
// One copy per player token, kept as sent: "revision", "updatedAt",
// "deviceId", "deviceName", "summary" and "payload". GET answers the copy, or
// 404 while there is none. A PUT whose "baseRevision" equals the stored
// revision (any base while there is no copy), or with "force": true, stores
// revision + 1 stamped with `setStoredAt`'s text and answers {"revision",
// "updatedAt"}; a stale base answers 409 with the current copy. An unknown or
// missing bearer gets 401, a PUT body without its fields 400.
//
//   game.saves.answer(TestSaveRoutes::Answer::storeThenHangUp);
//   std::optional<nlohmann::json> copy = game.saves.copyFor(token);
//
// Safe from any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "common/server/TestHttpsServer.h"

namespace tarnwick::testing {

class TestSaveRoutes {
 public:
  // How both methods answer until the next call.
  enum class Answer {
    normal,
    tooLarge,                  // 413
    conflictWithoutBody,       // 409 with an empty body
    payloadAsText,             // a copy's "payload" as a JSON string
    withoutUpdatedAt,          // no "updatedAt" in a copy or a PUT answer
    summaryNull,               // a copy's "summary": null
    summaryWithoutClassic,     // a copy's summary without "classic"
    updatedAtWithoutFraction,  // "updatedAt" without fractional seconds
    unauthorized,              // 401
    unavailable,               // 503
    hangUp,                    // the connection dropped, nothing stored
    storeThenHangUp,           // a PUT is stored, then its answer is dropped; a GET answers
  };

  // `knows` tells whether a bearer token belongs to a player.
  void install(TestHttpsServer& server, std::function<bool(const std::string&)> knows);
  void answer(Answer answer);
  // The "updatedAt" of the next copies stored; "2026-12-19T12:00:00.250Z" at first.
  void setStoredAt(std::string text);
  // The copy held for `token` as the server keeps it, or none.
  std::optional<nlohmann::json> copyFor(const std::string& token) const;
  // Puts `copy` (an object with at least "revision") in place for `token`.
  void store(const std::string& token, nlohmann::json copy);

 private:
  TestReply get(const TestRequest& request);
  TestReply put(const TestRequest& request);
  std::optional<TestReply> switched() const;
  std::optional<std::string> player(const TestRequest& request) const;
  nlohmann::json shaped(nlohmann::json copy) const;

  std::function<bool(const std::string&)> knows_;
  mutable std::mutex mutex_;
  std::map<std::string, nlohmann::json> copies_;  // by token
  Answer answer_ = Answer::normal;
  std::string storedAt_ = "2026-12-19T12:00:00.250Z";
};

}  // namespace tarnwick::testing
