// The records of the attack batches: one closed window of accepted strokes,
// the rhythm figures that travel with it, the server's verdict on it and
// the outcome of one upload.
//
// A batch never carries key labels: only how many different keys were used
// and the share of the most-used one.
//
//   LeaderboardStatsAccumulator stats;
//   stats.record(at, "A");                        // one unflagged stroke
//   std::optional<LeaderboardBatchStats> s = stats.batchStats();
//
// Values; no threads of their own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Date.h"
#include "support/Json.h"

namespace tarnwick {

// Which game a window's strokes were made in.
enum class LeaderboardMode { classic, raid };
std::span<const EnumName<LeaderboardMode>> jsonEnumNames(LeaderboardMode);

// The rhythm figures of one window, rounded to 3 decimals.
struct LeaderboardBatchStats {
  double intervalCV = 0;    // coefficient of variation of the gaps between strokes
  double topKeyShare = 0;   // share of the most-used key among the labelled strokes
  std::int64_t distinctKeys = 0;
  friend bool operator==(const LeaderboardBatchStats&, const LeaderboardBatchStats&) = default;
};
void toJson(Json& out, const LeaderboardBatchStats& stats);
bool fromJson(const Json& in, LeaderboardBatchStats& stats, JsonDecoder& d);

// The rhythm of the open window's unflagged strokes. Gaps of 0 to 10 s feed
// a running mean and sum of squared deviations (Welford); longer pauses and
// a clock that went back move `last` without counting.
struct LeaderboardStatsAccumulator {
  std::int64_t gaps = 0;
  double mean = 0;
  double m2 = 0;
  std::map<std::string, std::int64_t, std::less<>> keyCounts;
  std::int64_t keyed = 0;
  std::optional<Date> last;

  // One stroke at `date`; `keyLabel` is none for a click or a gesture.
  void record(Date date, std::optional<std::string_view> keyLabel);
  // None with fewer than 3 gaps and no labelled stroke.
  std::optional<LeaderboardBatchStats> batchStats() const;
};

// One closed window, in server time.
struct LeaderboardBatch {
  std::string batchId;  // a lower-case UUID
  std::string deviceId;
  Date windowStart;
  Date windowEnd;
  std::int64_t attacks = 0;
  double offset = 0;  // the clock offset in force when the window closed
  std::optional<LeaderboardBatchStats> stats;
  std::optional<LeaderboardMode> mode;
  std::optional<std::int64_t> flagged;
  friend bool operator==(const LeaderboardBatch&, const LeaderboardBatch&) = default;
};
// The queue file's form: dates as seconds since 2001, `offset` included.
void toJson(Json& out, const LeaderboardBatch& batch);
bool fromJson(const Json& in, LeaderboardBatch& batch, JsonDecoder& d);

// The server's verdict on one batch.
enum class LeaderboardBatchStatus { ok, clippedRate, clippedDaily, duplicate, rejectedWindow, rejectedFuture };
std::optional<LeaderboardBatchStatus> batchStatusFromWire(std::string_view text);
// Accepted batches count towards the flagged-input report.
bool countsAsAccepted(LeaderboardBatchStatus status);

// The player's standing on the leaderboard.
struct LeaderboardStanding {
  enum class State { good, warned, suspended };
  State state = State::good;
  std::int64_t strikes = 0;
  std::optional<std::string> suspendedUntil;  // as the server wrote it
  friend bool operator==(const LeaderboardStanding&, const LeaderboardStanding&) = default;
};
std::span<const EnumName<LeaderboardStanding::State>> jsonEnumNames(LeaderboardStanding::State);
void toJson(Json& out, const LeaderboardStanding& standing);
bool fromJson(const Json& in, LeaderboardStanding& standing, JsonDecoder& d);

// The result of one upload request.
struct LeaderboardSendOutcome {
  enum class Kind {
    delivered,       // a 2xx reply that decoded
    retryLater,      // no body, no exchange, an undecodable reply, another status
    notRegistered,   // no install token (nothing sent), or 401
    banned,          // 403
    rejectedFormat,  // 400
  };
  Kind kind = Kind::retryLater;
  // With `delivered` only.
  std::map<std::string, LeaderboardBatchStatus> results;
  std::optional<std::int64_t> seasonTotal;
  std::optional<Date> serverTime;
  std::optional<LeaderboardStanding> standing;
  friend bool operator==(const LeaderboardSendOutcome&, const LeaderboardSendOutcome&) = default;
};

// What the upload says about the heroes being played. `raidLevel` is sent
// only together with `raidHero`.
struct LeaderboardHeroFields {
  std::optional<std::string> classicHero;
  std::optional<std::string> raidHero;
  std::optional<std::int64_t> raidLevel;
};

}  // namespace tarnwick
