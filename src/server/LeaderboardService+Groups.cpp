// The game server client's "v1/groups" routes: guilds (groups) and their
// clans (teams), their boards and recaps.
#include "leaderboard/GroupErrors.h"
#include "leaderboard/GroupRecords.h"
#include "leaderboard/InviteCodes.h"
#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"

namespace tarnwick {

namespace {

constexpr double kGroupTimeout = 15;

using Error = LeaderboardGroupError;
using Query = std::vector<std::pair<std::string, std::string>>;

// Arguments of a call awaited in a coroutine are kept as strings: a string
// literal there trips the compiler.
const std::string kGet = "GET";
const std::string kPost = "POST";
const std::string kPatch = "PATCH";
const std::string kDelete = "DELETE";
const std::string kNoPath;

LeaderboardService::GroupBody nameBody(std::string_view name) { return {{"name", cleanName(name)}}; }
LeaderboardService::GroupBody codeBody(const std::string& code) { return {{"code", code}}; }
Query codeQuery(const std::string& code) { return {{"code", code}}; }
Query modeQuery(LeaderboardBoardMode mode) { return {{"mode", std::string(rawValue(mode))}}; }

Query boardQuery(LeaderboardPeriod period, LeaderboardBoardMode mode) {
  return {{"period", std::string(rawValue(period))}, {"mode", std::string(rawValue(mode))}};
}

// The name rules' refusal, or none when the name may be sent.
std::optional<Error> refusedName(std::string_view name) {
  if (std::optional<std::string> refusal = validateName(name)) return Error::invalidName(std::move(*refusal));
  return std::nullopt;
}

// A removal is done when the server did it or had nothing left to remove.
Status<Error> removalStatus(const Result<HttpResponse, Error>& reply) {
  if (!reply) return fail(reply.error());
  if (replies::isSuccess(reply->status) || reply->status == 404) return {};
  return fail(Error::fromResponse(*reply));
}

template <class T>
std::optional<T> optionalRead(const Result<HttpResponse, Error>& reply) {
  if (!reply || !replies::isSuccess(reply->status)) return std::nullopt;
  return replies::decodeReply<T>(*reply);
}

LeaderboardGroupBoardOutcome boardOutcome(const Result<HttpResponse, Error>& reply) {
  if (!reply) return LeaderboardGroupBoardOutcome::unavailable();
  if (reply->status == 404) return LeaderboardGroupBoardOutcome::gone();
  if (!replies::isSuccess(reply->status)) return LeaderboardGroupBoardOutcome::unavailable();
  std::optional<LeaderboardBoard> board = replies::decodeReply<LeaderboardBoard>(*reply);
  if (!board) return LeaderboardGroupBoardOutcome::unavailable();
  return LeaderboardGroupBoardOutcome::of(std::move(*board));
}

template <class T>
Result<T, Error> decoded(const Result<HttpResponse, Error>& reply) {
  if (!reply) return fail(reply.error());
  return LeaderboardService::decodeGroupReply<T>(*reply);
}

}  // namespace

std::string LeaderboardService::groupSegment(std::string_view id) {
  // A segment of dots alone would climb the path once the client or a proxy
  // resolves it; "%2E" is only ever a character.
  if (id == "." || id == "..") return id == "." ? "%2E" : "%2E%2E";
  return pathSegment(id);
}

Async<Result<HttpResponse, LeaderboardGroupError>> LeaderboardService::groupRequest(std::string path,
                                                                                   std::string method, Query query,
                                                                                   std::optional<GroupBody> body) {
  const std::optional<std::string> token = co_await installToken();
  if (!token) co_return fail(Error::of(Error::Kind::notRegistered));
  LeaderboardRequest route{.method = std::move(method), .path = "v1/groups" + path, .query = std::move(query),
                           .bearer = token};
  if (body) route.body = Json(*body);
  auto request = makeRequest(route);
  if (!request) {
    // A body that cannot be written goes out as none.
    route.body.reset();
    request = makeRequest(route);
  }
  auto reply = co_await send(std::move(request).value(), kGroupTimeout);
  if (!reply) co_return fail(Error::of(Error::Kind::unreachable));
  co_return std::move(reply).value();
}

Async<Result<std::vector<LeaderboardGroup>, LeaderboardGroupError>> LeaderboardService::fetchGroups() {
  auto reply = co_await groupRequest(kNoPath, kGet);
  auto list = co_await readReply(std::move(reply), decoded<LeaderboardGroupList>);
  if (!list) co_return fail(list.error());
  co_return std::move(list).value().groups;
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardService::createGroup(std::string name) {
  if (auto refusal = refusedName(name)) co_return fail(std::move(*refusal));
  auto reply = co_await groupRequest(kNoPath, kPost, Query(), nameBody(name));
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroup>);
}

Async<Result<LeaderboardGroupPreview, LeaderboardGroupError>> LeaderboardService::previewGroup(std::string typed) {
  const std::optional<std::string> code = codeFromText(typed);
  if (!code) co_return fail(Error::of(Error::Kind::notFound));
  auto reply = co_await groupRequest(std::string("/preview"), kGet, codeQuery(*code));
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroupPreview>);
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardService::joinGroup(std::string typed) {
  const std::optional<std::string> code = codeFromText(typed);
  if (!code) co_return fail(Error::of(Error::Kind::notFound));
  auto reply = co_await groupRequest(std::string("/join"), kPost, Query(), codeBody(*code));
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroup>);
}

Async<LeaderboardGroupBoardOutcome> LeaderboardService::groupBoard(std::string groupID, LeaderboardPeriod period,
                                                                   LeaderboardBoardMode mode) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/leaderboard", kGet, boardQuery(period, mode));
  co_return co_await readReply(std::move(reply), boardOutcome);
}

Async<std::optional<LeaderboardWinners>> LeaderboardService::groupWinners(std::string groupID,
                                                                         LeaderboardBoardMode mode) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/leaderboard/winners", kGet, modeQuery(mode));
  co_return co_await readReply(std::move(reply), optionalRead<LeaderboardWinners>);
}

Async<Result<std::vector<LeaderboardGroupMember>, LeaderboardGroupError>> LeaderboardService::groupMembers(
    std::string groupID) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/members", kGet);
  auto list = co_await readReply(std::move(reply), decoded<LeaderboardGroupMemberList>);
  if (!list) co_return fail(list.error());
  co_return std::move(list).value().members;
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardService::newGroupCode(std::string groupID) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/code", kPost);
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroup>);
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardService::renameGroup(std::string groupID,
                                                                                      std::string name) {
  if (auto refusal = refusedName(name)) co_return fail(std::move(*refusal));
  auto reply = co_await groupRequest("/" + groupSegment(groupID), kPatch, Query(), nameBody(name));
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroup>);
}

Async<Status<LeaderboardGroupError>> LeaderboardService::removeMember(std::string groupID, std::string memberID) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/members/" + groupSegment(memberID), kDelete);
  co_return co_await readReply(std::move(reply), removalStatus);
}

Async<Status<LeaderboardGroupError>> LeaderboardService::deleteGroup(std::string groupID) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID), kDelete);
  co_return co_await readReply(std::move(reply), removalStatus);
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardService::createTeam(std::string groupID,
                                                                                     std::string name) {
  if (auto refusal = refusedName(name)) co_return fail(std::move(*refusal));
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/teams", kPost, Query(), nameBody(name));
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroup>);
}

Async<Result<LeaderboardGroup, LeaderboardGroupError>> LeaderboardService::joinTeam(std::string groupID,
                                                                                   std::string teamID) {
  auto reply =
      co_await groupRequest("/" + groupSegment(groupID) + "/teams/" + groupSegment(teamID) + "/join", kPost);
  co_return co_await readReply(std::move(reply), decoded<LeaderboardGroup>);
}

Async<std::optional<LeaderboardTeamStandings>> LeaderboardService::teamStandings(std::string groupID,
                                                                                LeaderboardPeriod period,
                                                                                LeaderboardBoardMode mode) {
  auto reply =
      co_await groupRequest("/" + groupSegment(groupID) + "/teams/leaderboard", kGet, boardQuery(period, mode));
  co_return co_await readReply(std::move(reply), optionalRead<LeaderboardTeamStandings>);
}

Async<LeaderboardGroupBoardOutcome> LeaderboardService::teamBoard(std::string groupID, std::string teamID,
                                                                  LeaderboardPeriod period,
                                                                  LeaderboardBoardMode mode) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/teams/" + groupSegment(teamID) + "/leaderboard",
                                     kGet, boardQuery(period, mode));
  co_return co_await readReply(std::move(reply), boardOutcome);
}

Async<std::optional<LeaderboardRecap>> LeaderboardService::groupRecap(std::string groupID) {
  auto reply = co_await groupRequest("/" + groupSegment(groupID) + "/recap", kGet);
  co_return co_await readReply(std::move(reply), optionalRead<LeaderboardRecap>);
}

}  // namespace tarnwick
