// The boards and past winners of the game server client, and the player's
// rank movement since a board was last shown.
#include "server/LeaderboardService.h"
#include "server/ServiceReplies.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

constexpr double kBoardTimeout = 15;

// The seen ranks, or none when the preference is missing or any of its
// values is not an integer.
std::optional<std::map<std::string, std::int64_t, std::less<>>> readSeenRanks(const PreferencesStore& defaults) {
  const std::optional<PrefValue::Dictionary> stored = defaults.dictionaryValue(kLeaderboardSeenRanksKey);
  if (!stored) return std::nullopt;
  std::map<std::string, std::int64_t, std::less<>> ranks;
  for (const auto& [key, value] : *stored) {
    const std::optional<std::int64_t> rank = value.intValue();
    if (!rank) return std::nullopt;
    ranks.emplace(key, *rank);
  }
  return ranks;
}

}  // namespace

Async<std::optional<LeaderboardBoard>> LeaderboardService::board(LeaderboardPeriod period, LeaderboardBoardMode mode) {
  const std::optional<std::string> token = co_await installToken();
  auto request = makeRequest({.path = "v1/leaderboard",
                              .query = {{"period", std::string(rawValue(period))}, {"mode", std::string(rawValue(mode))}},
                              .bearer = token});
  auto reply = co_await send(std::move(request).value(), kBoardTimeout);
  if (!reply || !replies::isSuccess(reply->status)) co_return std::nullopt;
  co_return co_await readReply(std::move(*reply), replies::decodeReply<LeaderboardBoard>);
}

Async<std::optional<LeaderboardWinners>> LeaderboardService::winners(LeaderboardBoardMode mode) {
  // Past winners are public: the request never carries the token.
  auto request = makeRequest({.path = "v1/leaderboard/winners", .query = {{"mode", std::string(rawValue(mode))}}});
  auto reply = co_await send(std::move(request).value(), kBoardTimeout);
  if (!reply || !replies::isSuccess(reply->status)) co_return std::nullopt;
  co_return co_await readReply(std::move(*reply), replies::decodeReply<LeaderboardWinners>);
}

LeaderboardBoard LeaderboardService::applySeenRank(const LeaderboardBoard& board, std::string_view key) {
  std::optional<std::int64_t> rank;
  if (board.me) {
    rank = board.me->rank;
  } else {
    for (const LeaderboardBoard::Entry& entry : board.entries) {
      if (entry.isMe) {
        rank = entry.rank;
        break;
      }
    }
  }
  if (!rank) return board;
  LeaderboardBoard moved = board.withRankDelta(seenRankDelta(key, *rank));
  storeSeenRank(key, *rank);
  return moved;
}

std::optional<std::int64_t> LeaderboardService::seenRankDelta(std::string_view key, std::int64_t rank) const {
  if (!defaults_) return std::nullopt;
  const auto ranks = readSeenRanks(*defaults_);
  if (!ranks) return std::nullopt;
  auto found = ranks->find(key);
  if (found == ranks->end()) return std::nullopt;
  // Positive when the player moved up; a rank at the end of the range stops there.
  return saturatingSubtract(found->second, rank);
}

void LeaderboardService::storeSeenRank(std::string_view key, std::int64_t rank) {
  if (!defaults_) return;
  PrefValue::Dictionary stored;
  if (const auto ranks = readSeenRanks(*defaults_)) {
    for (const auto& [name, seen] : *ranks) stored.emplace(name, seen);
  }
  stored.insert_or_assign(std::string(key), rank);
  defaults_->set(kLeaderboardSeenRanksKey, PrefValue(std::move(stored)));
}

}  // namespace tarnwick
