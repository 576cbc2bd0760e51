// The cloud copy's transport: fetch the server copy and upload a new one
// through "v1/saves" of the game server.
//
// `SaveSyncTransport` is what the sync service holds; `LeaderboardSaveTransport`
// is its one implementation, over the shared game-server client (same base
// URL, install token and send). Every answer is an outcome value: neither
// operation fails otherwise, keeps state or retries.
//
//   LeaderboardSaveTransport transport(service);
//   SaveFetchOutcome fetched = co_await transport.fetch();
//   if (const ServerSave* copy = fetched.copy()) { ... }
//   SaveUploadOutcome sent = co_await transport.upload(upload);
//
// Threads: main thread only; a large reply is read on the service's reply
// worker (LeaderboardService::readReply).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cloudsave/SaveSnapshot.h"
#include "server/HttpRecords.h"
#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Task.h"

namespace tarnwick {

// The server's copy.
struct ServerSave {
  std::int64_t revision = 0;
  Date updatedAt{};
  std::string deviceId;
  std::optional<std::string> deviceName{};
  std::optional<SaveSnapshotSummary> summary{};
  std::vector<std::uint8_t> payload{};  // the snapshot JSON, as the server re-wrote it
  friend bool operator==(const ServerSave&, const ServerSave&) = default;
};

// One upload.
struct SaveUpload {
  std::int64_t baseRevision = 0;  // the revision this upload replaces
  std::string deviceId;
  std::optional<std::string> deviceName{};
  SaveSnapshotSummary summary;
  std::vector<std::uint8_t> payload{};  // the snapshot's canonical text
  bool force = false;                   // replace whatever revision the server holds

  // The PUT body: the payload embedded as a JSON value, "deviceName" null
  // when absent, "force" only when set. None when the summary's date cannot
  // be written or the payload is not JSON.
  std::optional<Json> jsonBody() const;

  friend bool operator==(const SaveUpload&, const SaveUpload&) = default;
};

struct SaveFetchOutcome {
  enum class Kind {
    copy,         // the server holds a copy
    none,         // 404: it holds none
    unreachable,  // the request did not complete
    rejected,     // no usable answer, or no install token
  };
  Kind kind = Kind::rejected;
  std::optional<ServerSave> save{};  // with `copy` only

  static SaveFetchOutcome of(Kind kind) { return {kind, std::nullopt}; }
  static SaveFetchOutcome withCopy(ServerSave save) { return {Kind::copy, std::move(save)}; }
  friend bool operator==(const SaveFetchOutcome&, const SaveFetchOutcome&) = default;
};

struct SaveUploadOutcome {
  enum class Kind {
    saved,        // stored as `revision` at `updatedAt`
    conflict,     // 409 with the server's current copy in `save`
    tooLarge,     // 413
    unreachable,  // the request did not complete
    rejected,     // anything else
  };
  Kind kind = Kind::rejected;
  std::int64_t revision = 0;         // with `saved` only
  Date updatedAt{};                  // with `saved` only
  std::optional<ServerSave> save{};  // with `conflict` only

  static SaveUploadOutcome of(Kind kind) { return {kind, 0, Date{}, std::nullopt}; }
  static SaveUploadOutcome saved(std::int64_t revision, Date at) { return {Kind::saved, revision, at, std::nullopt}; }
  static SaveUploadOutcome conflictWith(ServerSave save) { return {Kind::conflict, 0, Date{}, std::move(save)}; }
  friend bool operator==(const SaveUploadOutcome&, const SaveUploadOutcome&) = default;
};

// What the sync service's resolve throws back as a value.
enum class SaveSyncError { offline, server };

class SaveSyncTransport {
 public:
  virtual ~SaveSyncTransport() = default;
  virtual Async<SaveFetchOutcome> fetch() = 0;
  virtual Async<SaveUploadOutcome> upload(SaveUpload upload) = 0;
};

class LeaderboardSaveTransport final : public SaveSyncTransport {
 public:
  explicit LeaderboardSaveTransport(std::shared_ptr<LeaderboardService> service) : service(std::move(service)) {}

  // The most a reply of "v1/saves" may hold: a server copy with its
  // snapshot (the saved game, run, legacy and bestiary in Base64), with a
  // wide margin. A longer reply is cut off there and counts as
  // `unreachable`; nothing of it is read.
  static constexpr std::uint64_t kMaxReplyBytes = 16 * 1024 * 1024;

  // GET "v1/saves", 30 s.
  Async<SaveFetchOutcome> fetch() override;
  // PUT "v1/saves", 60 s.
  Async<SaveUploadOutcome> upload(SaveUpload upload) override;

  // The request under the base with the bearer token (and the JSON body),
  // built with 60 s and the reply limit; none without a token.
  Async<std::optional<HttpRequest>> makeRequest(std::string method, std::optional<Json> body);
  // A server copy: an object with an integer "revision", a string
  // "deviceId" and an object or array "payload". A summary that does not
  // decode is left out; a missing or unreadable "updatedAt" is `now`.
  static std::optional<ServerSave> parseServerSave(std::span<const std::uint8_t> bytes, Date now);

  std::shared_ptr<LeaderboardService> service;
};

}  // namespace tarnwick
