// LeaderboardService: the one client of the game server.
//
// The model creates it once and every online service shares it. It fixes at
// creation the server's base URL, the storage suffix that keeps each
// server's local state apart, the install-token store and the transport;
// then it builds every request under "v1/", sends it with its operation's
// time-out and reports server failures (500 and above) to analytics. What
// every other status means is each operation's own decision.
//
//   LeaderboardService service(scheduler, {.defaults = &preferences});
//   auto request = service.makeRequest({.method = "POST", .path = "v1/players", .body = body});
//   auto reply = co_await service.send(*request, 15);   // the body and status, or unreachable
//
// Threads: main thread only. Token reads and writes run on the service's
// own worker thread and are awaited; transfers run on the transport's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bugreport/BugReport.h"
#include "bugreport/BugReportOutcome.h"
#include "server/FlagRecords.h"
#include "server/HttpRecords.h"
#include "server/LeaderboardAccount.h"
#include "server/LeaderboardBatch.h"
#include "server/LeaderboardBoard.h"
#include "server/ServerAddress.h"
#include "server/TokenStores.h"
#include "server/WebURL.h"
#include "support/Json.h"
#include "support/PreferencesStore.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"
#include "support/WorkerPool.h"

namespace tarnwick {

class HttpTransport;
struct RunSharePayload;
struct RunShareOutcome;
struct LeaderboardGroup;
struct LeaderboardGroupError;
struct LeaderboardGroupMember;
struct LeaderboardGroupPreview;
struct LeaderboardRecap;
struct LeaderboardTeamStandings;
struct LeaderboardGroupBoardOutcome;

inline constexpr std::string_view kLeaderboardURLVariable = "MIREFOLD_LEADERBOARD_URL";
inline constexpr std::string_view kLeaderboardAccountKey = "Mirefold.leaderboard.account";
inline constexpr std::string_view kLeaderboardInstallIDKey = "Mirefold.leaderboard.installID";
inline constexpr std::string_view kLeaderboardPendingNameKey = "Mirefold.leaderboard.pendingName";
inline constexpr std::string_view kLeaderboardDeclinedKey = "Mirefold.leaderboard.declined";
inline constexpr std::string_view kLeaderboardSeenRanksKey = "Mirefold.leaderboard.seenRanks";  // no suffix
inline constexpr std::string_view kLeaderboardServerContext = "leaderboard_server";

// The result of checking the account against the server.
struct LeaderboardRefreshOutcome {
  enum class Kind { account, notRegistered, noToken, banned, failed };
  Kind kind;
  std::optional<LeaderboardAccount> account;  // with `account` only
  friend bool operator==(const LeaderboardRefreshOutcome&, const LeaderboardRefreshOutcome&) = default;
};

// What an operation asks to send, before the service builds the request.
struct LeaderboardRequest {
  std::string method = "GET";
  // Under "v1/"; a variable segment goes through LeaderboardService::pathSegment.
  std::string path;
  std::vector<std::pair<std::string, std::string>> query{};  // encoded by the service
  std::optional<std::string> bearer{};                     // the token, when the call is authenticated
  std::optional<Json> body{};                              // sent as JSON
};

class LeaderboardService {
 public:
  // One HTTP exchange: the whole request, its time-out already set.
  using Transport = std::function<Async<HttpResult>(HttpRequest)>;

  struct Setup {
    // None: chosen from the environment, the override and the build.
    std::optional<WebURL> baseURL{};
    // None: the keyring item with a file copy, for the storage suffix.
    std::shared_ptr<LeaderboardTokenStore> tokens{};
    // None: nothing is persisted (no account cache, pending name, install id).
    PreferencesStore* defaults = nullptr;
    // None: the game's HttpTransport.
    Transport transport{};
  };

  LeaderboardService(Scheduler& scheduler, Setup setup);
  ~LeaderboardService();
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;

  // The base URL when none is given: a parsable `environment` value (on any
  // channel; an http value to another machine counts as unparsable), then on
  // the "beta" channel a valid stored override, then production.
  static WebURL chooseBaseURL(const std::optional<std::string>& environment,
                              const std::optional<std::string>& releaseChannel, PreferencesStore* defaults);

  const WebURL& baseURL() const { return baseURL_; }
  const std::string& storageSuffix() const { return storageSuffix_; }
  const std::shared_ptr<LeaderboardTokenStore>& tokens() const { return tokens_; }
  PreferencesStore* defaults() const { return defaults_; }

  // ---------------------------------------------------------- requests
  // `text` percent-encoded as one path segment ("a/b" stays one segment).
  static std::string pathSegment(std::string_view text);
  // The request for `route`: the URL under the base, the method, the JSON
  // content type with a body, the bearer token, a 60 s time-out that `send`
  // replaces. Fails only when the body cannot be written.
  Result<HttpRequest, EncodeError> makeRequest(const LeaderboardRequest& route) const;
  // Sends with `timeout` seconds. Every status is an answer; the only
  // failure is `unreachable`. A status of 500 or more is captured as
  // "HTTP <status> <path>" with the context "leaderboard_server". A request
  // without a reply limit of its own gets kReplyLimit: a longer reply is
  // cut off where it passes the limit and fails as `unreachable`.
  Async<Result<HttpResponse, LeaderboardError>> send(HttpRequest request, double timeout);

  // ------------------------------------------------------------ replies
  // The most one reply of the game server may hold: a board or a guild's
  // list, members or recap with room to spare, and every smaller answer.
  // The cloud copy has a limit of its own (cloudsave/SaveTransport.h).
  static constexpr std::uint64_t kReplyLimit = 4 * 1024 * 1024;
  // Bodies up to this size are read where they arrive; a larger one is
  // read on the service's reply worker.
  static constexpr std::size_t kInlineReadBytes = 64 * 1024;

  // `read(reply)`: a pure function of the reply, safe on any thread (a
  // decoder, never the service's state). It runs on the reply worker when
  // the body is larger than kInlineReadBytes, so no reply the limits let in
  // holds the main thread (where every stroke is counted), and at once for
  // a small one. The result comes back on the main thread. `Reply` is an
  // HttpResponse or a Result holding one.
  template <class Reply, class Read>
  Async<std::invoke_result_t<const Read&, const Reply&>> readReply(Reply reply, Read read);

  // ------------------------------------------------------------ token
  // The store's load and save, off the main thread, awaited.
  Async<std::optional<std::string>> installToken();
  Async<bool> saveToken(std::string token);

  // ---------------------------------------------------------- account
  // The cached account; none without preferences, when absent or undecodable.
  std::optional<LeaderboardAccount> account() const;
  std::optional<std::string> pendingName() const;
  // This install's id for this server: stored, else kept in memory, else a
  // new upper-case UUID (stored when there are preferences).
  std::string installID();

  // POST "v1/players" with the cleaned name and the install id.
  Async<Result<LeaderboardAccount, LeaderboardError>> registerPlayer(std::string username);
  // GET "v1/players/me" with the trimmed recovery code as the bearer.
  Async<Result<LeaderboardAccount, LeaderboardError>> restore(std::string recoveryCode);
  // POST "v1/players/me/rotate"; the new token (the new recovery code).
  Async<Result<std::string, LeaderboardError>> rotateToken();
  // GET "v1/players/me" with the stored token; caches the account it gets.
  Async<LeaderboardRefreshOutcome> refreshAccount();
  // Removes both copies of the token, the cached account and the seen ranks.
  // The install id, the pending name and the refusal stay.
  void forgetAccount();

  // ------------------------------------------------------------ share
  // POST "v1/shares" with the payload (social/RunSharePayload.h) and the
  // bearer token, 60 s: `shared` with the page's URL, `notRegistered` with
  // nothing sent when there is no token. Never fails otherwise.
  Async<RunShareOutcome> share(RunSharePayload payload);

  // -------------------------------------------------------- usernames
  // Trimmed, with every inner run of white space one space.
  static std::string cleanUsername(std::string_view text);
  // None when the cleaned name is acceptable, else the one message to show.
  static std::optional<std::string> validateUsername(std::string_view text);

  // ------------------------------------------ flags, boards and reports
  // LeaderboardService+Flags.cpp, +Boards.cpp and +Reports.cpp.
  Scheduler& scheduler() const { return scheduler_; }

  // POST "v1/flags" with `flags` (name to the value offered) and `context`,
  // its install id replaced by this install's; the bearer only with a
  // token. The answered values that decode, or none on any failure.
  Async<std::optional<std::map<std::string, FlagValue>>> fetchFlags(std::map<std::string, FlagValue> flags,
                                                                    FlagContext context);

  // POST "v1/reports": a report that passes its own check, under this
  // install's token, with the bundle's version and the system's. Never
  // fails otherwise: every way out is an outcome.
  Async<BugReportOutcome> sendReport(BugReport report, BundleInfo bundle = BundleInfo::main());

  // GET "v1/leaderboard" for a period and mode, the bearer only with a
  // token; the board as sent, or none on any failure.
  Async<std::optional<LeaderboardBoard>> board(LeaderboardPeriod period, LeaderboardBoardMode mode);
  // GET "v1/leaderboard/winners" for a mode, never with a token.
  Async<std::optional<LeaderboardWinners>> winners(LeaderboardBoardMode mode);
  // The board with the player's movement since it was last shown under
  // `key` ("scope:period:mode"), and the player's rank recorded for next
  // time; unchanged, with nothing recorded, when the player is not on it.
  LeaderboardBoard applySeenRank(const LeaderboardBoard& board, std::string_view key);
  // The rank last seen under `key` minus `rank`, or none.
  std::optional<std::int64_t> seenRankDelta(std::string_view key, std::int64_t rank) const;
  void storeSeenRank(std::string_view key, std::int64_t rank);

  // --------------------------------------------------- attack batches
  // POST "v1/batches" with the stored token: `batches` in queue order (never
  // their offsets) and the hero fields. `notRegistered` without a token,
  // with nothing sent; the verdict per batch id, the season total, the
  // server's clock and the standing with a 2xx reply.
  Async<LeaderboardSendOutcome> uploadBatches(std::vector<LeaderboardBatch> batches, LeaderboardHeroFields heroes);

  // ----------------------------------------------------------- groups
  // LeaderboardService+Groups.cpp; the records, the error and the reply
  // reading are in leaderboard/GroupRecords.h and leaderboard/GroupErrors.h.
  // Every route sends the bearer token with a 15 s time-out; without a
  // token nothing is sent. Ids made by the server go out as one path
  // segment each ("me" is the player in the member routes).
  using GroupBody = std::map<std::string, std::string>;
  // "v1/groups" + `path` (empty or starting with "/"): the reply for any
  // status, or `notRegistered` (no token) or `unreachable`.
  Async<Result<HttpResponse, LeaderboardGroupError>> groupRequest(
      std::string path, std::string method, std::vector<std::pair<std::string, std::string>> query = {},
      std::optional<GroupBody> body = std::nullopt);
  // A 2xx body as a `T`, else `server`; another status by `fromResponse`.
  // Defined in leaderboard/GroupErrors.h.
  template <class T>
  static Result<T, LeaderboardGroupError> decodeGroupReply(const HttpResponse& response);
  // An id as exactly one path segment: "a/b", "?", "#", "%" and the dot
  // segments "." and ".." are encoded; ordinary ids are unchanged.
  static std::string groupSegment(std::string_view id);

  // GET "v1/groups": the player's groups in the server's order.
  Async<Result<std::vector<LeaderboardGroup>, LeaderboardGroupError>> fetchGroups();
  // POST "v1/groups" {"name"}: the name rules first (nothing sent when they refuse).
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> createGroup(std::string name);
  // GET "v1/groups/preview?code=": `notFound` with nothing sent when the text holds no code.
  Async<Result<LeaderboardGroupPreview, LeaderboardGroupError>> previewGroup(std::string typed);
  // POST "v1/groups/join" {"code"}: the code found as for the preview.
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> joinGroup(std::string typed);
  // GET "v1/groups/<id>/leaderboard?period=&mode=": board, gone (404) or unavailable.
  Async<LeaderboardGroupBoardOutcome> groupBoard(std::string groupID, LeaderboardPeriod period,
                                                 LeaderboardBoardMode mode);
  // GET "v1/groups/<id>/leaderboard/winners?mode=", or none on any failure.
  Async<std::optional<LeaderboardWinners>> groupWinners(std::string groupID, LeaderboardBoardMode mode);
  // GET "v1/groups/<id>/members": in the server's order.
  Async<Result<std::vector<LeaderboardGroupMember>, LeaderboardGroupError>> groupMembers(std::string groupID);
  // POST "v1/groups/<id>/code": the group with the code the server chose.
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> newGroupCode(std::string groupID);
  // PATCH "v1/groups/<id>" {"name"}: the name rules first, as for create.
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> renameGroup(std::string groupID, std::string name);
  // DELETE "v1/groups/<id>/members/<member id>": also done when the server says 404.
  Async<Status<LeaderboardGroupError>> removeMember(std::string groupID, std::string memberID);
  // DELETE "v1/groups/<id>": also done when the server says 404.
  Async<Status<LeaderboardGroupError>> deleteGroup(std::string groupID);
  // POST "v1/groups/<id>/teams" {"name"}: the name rules first.
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> createTeam(std::string groupID, std::string name);
  // POST "v1/groups/<id>/teams/<team id>/join".
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> joinTeam(std::string groupID, std::string teamID);
  // GET "v1/groups/<id>/teams/leaderboard?period=&mode=", or none on any failure.
  Async<std::optional<LeaderboardTeamStandings>> teamStandings(std::string groupID, LeaderboardPeriod period,
                                                               LeaderboardBoardMode mode);
  // GET "v1/groups/<id>/teams/<team id>/leaderboard?period=&mode=": as groupBoard.
  Async<LeaderboardGroupBoardOutcome> teamBoard(std::string groupID, std::string teamID, LeaderboardPeriod period,
                                                LeaderboardBoardMode mode);
  // GET "v1/groups/<id>/recap", or none on any failure (404 included).
  Async<std::optional<LeaderboardRecap>> groupRecap(std::string groupID);

 private:
  std::string key(std::string_view name) const { return std::string(name) + storageSuffix_; }
  void cacheAccount(const LeaderboardAccount& account);
  // Caches the account and clears the pending name and the refusal.
  void settleRegistration(const LeaderboardAccount& account);

  Scheduler& scheduler_;
  WebURL baseURL_;
  std::string storageSuffix_;
  std::shared_ptr<LeaderboardTokenStore> tokens_;
  PreferencesStore* defaults_;
  std::shared_ptr<HttpTransport> ownTransport_;  // the default transport's client
  Transport transport_;
  std::optional<std::string> memoryInstallID_;
  WorkerPool tokenWorker_{1};  // a strand: token reads, writes and removals in order
  WorkerPool replyWorker_{1};  // large replies are decoded here, one at a time
};

namespace detail {

inline std::size_t replyBodyBytes(const HttpResponse& reply) { return reply.body.size(); }
template <class E>
std::size_t replyBodyBytes(const Result<HttpResponse, E>& reply) {
  return reply ? reply->body.size() : 0;
}

}  // namespace detail

template <class Reply, class Read>
Async<std::invoke_result_t<const Read&, const Reply&>> LeaderboardService::readReply(Reply reply, Read read) {
  using Value = std::invoke_result_t<const Read&, const Reply&>;
  if (detail::replyBodyBytes(reply) <= kInlineReadBytes) co_return read(reply);
  auto [promise, future] = makePromise<Value>(scheduler_);
  // The reply travels in a shared box: the job must be copyable, the body
  // is never copied, and it is freed on the worker with the parsed tree.
  auto box = std::make_shared<Reply>(std::move(reply));
  replyWorker_.run([promise = promise, read = std::move(read), box = std::move(box)]() mutable {
    promise.fulfill(read(*box));
    box.reset();
  });
  co_return co_await future;
}

}  // namespace tarnwick
