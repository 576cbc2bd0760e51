// The player's account on the game server: registration, restore with the
// recovery code, rotation of that code, the check against the server, and
// the preferences that keep the account, the install id and the pending name.
#include <initializer_list>
#include <string>

#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"
#include "support/JsonPreferences.h"
#include "support/Random.h"
#include "support/Text.h"

namespace tarnwick {

void toJson(Json& out, const LeaderboardAccount& a) { JsonObjectBuilder(out).field("id", a.id).field("name", a.name); }
bool fromJson(const Json& in, LeaderboardAccount& a, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", a.id) && d.required(in, "name", a.name);
}

namespace {

using Kind = LeaderboardError::Kind;
constexpr double kAccountTimeout = 15;

// The replies of the player routes.
struct Joined {
  std::string id;
  std::string name;
  std::string token;
};
bool fromJson(const Json& in, Joined& j, JsonDecoder& d) {
  return d.object(in) && d.required(in, "id", j.id) && d.required(in, "name", j.name) &&
         d.required(in, "token", j.token);
}
void toJson(Json& out, const Joined& j) {
  JsonObjectBuilder(out).field("id", j.id).field("name", j.name).field("token", j.token);
}

struct Rotated {
  std::string token;
};
bool fromJson(const Json& in, Rotated& r, JsonDecoder& d) { return d.object(in) && d.required(in, "token", r.token); }
void toJson(Json& out, const Rotated& r) { JsonObjectBuilder(out).field("token", r.token); }

using replies::decodeReply;
using replies::isSuccess;

// One row of an operation's status table: the error for that status.
struct StatusError {
  int status;
  LeaderboardError error;
};

// The error an operation's table gives `status`; a status it does not name
// is `server`.
LeaderboardError errorFor(int status, std::initializer_list<StatusError> table) {
  for (const StatusError& row : table) {
    if (row.status == status) return row.error;
  }
  return LeaderboardError::of(Kind::server);
}

}  // namespace

std::optional<LeaderboardAccount> LeaderboardService::account() const {
  if (!defaults_) return std::nullopt;
  return readJsonData<LeaderboardAccount>(*defaults_, key(kLeaderboardAccountKey));
}

std::optional<std::string> LeaderboardService::pendingName() const {
  if (!defaults_) return std::nullopt;
  return defaults_->stringValue(key(kLeaderboardPendingNameKey));
}

std::string LeaderboardService::installID() {
  if (defaults_) {
    if (auto stored = defaults_->stringValue(key(kLeaderboardInstallIDKey))) return *stored;
  }
  if (memoryInstallID_) return *memoryInstallID_;
  memoryInstallID_ = randomUUID();
  if (defaults_) defaults_->setString(key(kLeaderboardInstallIDKey), *memoryInstallID_);
  return *memoryInstallID_;
}

void LeaderboardService::cacheAccount(const LeaderboardAccount& account) {
  if (defaults_) storeJsonData(*defaults_, key(kLeaderboardAccountKey), account);
}

void LeaderboardService::settleRegistration(const LeaderboardAccount& account) {
  if (!defaults_) return;
  cacheAccount(account);
  defaults_->remove(key(kLeaderboardPendingNameKey));
  defaults_->setBool(key(kLeaderboardDeclinedKey), false);
}

Async<Result<LeaderboardAccount, LeaderboardError>> LeaderboardService::registerPlayer(std::string username) {
  if (auto message = validateUsername(username)) co_return fail(LeaderboardError::of(Kind::invalidUsername, *message));
  Json body = Json::object();
  body["name"] = cleanUsername(username);
  body["installId"] = installID();
  auto request = makeRequest({.method = "POST", .path = "v1/players", .body = std::move(body)});
  // The name passed the rules (ASCII only), so only a stored install id that
  // is not text could stop the writer; nothing is sent then.
  if (!request) co_return fail(LeaderboardError::of(Kind::server));

  auto reply = co_await send(std::move(request).value(), kAccountTimeout);
  if (!reply) co_return fail(reply.error());
  const int status = reply->status;
  if (isSuccess(status)) {
    const std::optional<Joined> joined = co_await readReply(std::move(*reply), decodeReply<Joined>);
    if (!joined) co_return fail(LeaderboardError::of(Kind::server));
    // The server has made the player; without a stored token the install
    // could not act as it, so nothing is cached either.
    if (!co_await saveToken(joined->token)) co_return fail(LeaderboardError::of(Kind::server));
    const LeaderboardAccount account{joined->id, joined->name};
    settleRegistration(account);
    co_return account;
  }
  if (status == 422) {
    // The server's own words when it gives a reason.
    std::string reason = co_await readReply(std::move(*reply), [](const HttpResponse& response) {
      return replies::rejectionReason(response, "That username is not allowed.");
    });
    co_return fail(LeaderboardError::of(Kind::rejected, std::move(reason)));
  }
  co_return fail(errorFor(status,
                          {{403, LeaderboardError::of(Kind::banned)},
                           {409, LeaderboardError::of(Kind::rejected, "That name is already taken. Pick another.")},
                           {429, LeaderboardError::of(Kind::rateLimited)}}));
}

Async<Result<LeaderboardAccount, LeaderboardError>> LeaderboardService::restore(std::string recoveryCode) {
  const std::string code(trimmedWhitespace(recoveryCode));
  if (code.empty()) co_return fail(LeaderboardError::of(Kind::rejected, "Paste your recovery code first."));
  auto request = makeRequest({.path = "v1/players/me", .bearer = code});
  auto reply = co_await send(std::move(request).value(), kAccountTimeout);
  if (!reply) co_return fail(reply.error());
  const int status = reply->status;
  if (isSuccess(status)) {
    const std::optional<LeaderboardAccount> me =
        co_await readReply(std::move(*reply), decodeReply<LeaderboardAccount>);
    if (!me) co_return fail(LeaderboardError::of(Kind::server));
    if (!co_await saveToken(code)) co_return fail(LeaderboardError::of(Kind::server));
    settleRegistration(*me);
    co_return *me;
  }
  co_return fail(errorFor(status,
                          {{401, LeaderboardError::of(Kind::rejected, "That recovery code is not valid.")},
                           {403, LeaderboardError::of(Kind::banned)}}));
}

Async<Result<std::string, LeaderboardError>> LeaderboardService::rotateToken() {
  const std::optional<std::string> token = co_await installToken();
  if (!token) co_return fail(LeaderboardError::of(Kind::unauthorized));
  auto request = makeRequest({.method = "POST", .path = "v1/players/me/rotate", .bearer = *token});
  auto reply = co_await send(std::move(request).value(), kAccountTimeout);
  if (!reply) co_return fail(reply.error());
  const int status = reply->status;
  if (isSuccess(status)) {
    const std::optional<Rotated> rotated = co_await readReply(std::move(*reply), decodeReply<Rotated>);
    if (!rotated) co_return fail(LeaderboardError::of(Kind::server));
    if (!co_await saveToken(rotated->token)) co_return fail(LeaderboardError::of(Kind::server));
    co_return rotated->token;
  }
  co_return fail(errorFor(status, {{401, LeaderboardError::of(Kind::unauthorized)},
                                            {403, LeaderboardError::of(Kind::banned)}}));
}

Async<LeaderboardRefreshOutcome> LeaderboardService::refreshAccount() {
  using Outcome = LeaderboardRefreshOutcome::Kind;
  const std::optional<std::string> token = co_await installToken();
  if (!token) co_return LeaderboardRefreshOutcome{Outcome::noToken, std::nullopt};
  auto request = makeRequest({.path = "v1/players/me", .bearer = *token});
  auto reply = co_await send(std::move(request).value(), kAccountTimeout);
  if (!reply) co_return LeaderboardRefreshOutcome{Outcome::failed, std::nullopt};
  const int status = reply->status;
  if (isSuccess(status)) {
    const std::optional<LeaderboardAccount> me =
        co_await readReply(std::move(*reply), decodeReply<LeaderboardAccount>);
    if (!me) co_return LeaderboardRefreshOutcome{Outcome::failed, std::nullopt};
    cacheAccount(*me);
    co_return LeaderboardRefreshOutcome{Outcome::account, *me};
  }
  switch (status) {
    case 401:
      co_return LeaderboardRefreshOutcome{Outcome::notRegistered, std::nullopt};
    case 403:
      co_return LeaderboardRefreshOutcome{Outcome::banned, std::nullopt};
    default:
      co_return LeaderboardRefreshOutcome{Outcome::failed, std::nullopt};
  }
}

void LeaderboardService::forgetAccount() {
  // On the token strand, behind any save still running, so a later read
  // finds the token gone; the keyring is never waited for on this thread.
  tokenWorker_.run([tokens = tokens_] { tokens->remove(); });
  if (!defaults_) return;
  defaults_->remove(key(kLeaderboardAccountKey));
  defaults_->remove(kLeaderboardSeenRanksKey);
}

}  // namespace tarnwick
