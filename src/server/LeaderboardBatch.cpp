#include "server/LeaderboardBatch.h"

#include <algorithm>
#include <cmath>

#include "support/NumberFormat.h"
#include "support/Saturating.h"

namespace tarnwick {

namespace {

constexpr EnumName<LeaderboardMode> kModes[] = {
    {LeaderboardMode::classic, "classic"},
    {LeaderboardMode::raid, "raid"},
};

constexpr EnumName<LeaderboardStanding::State> kStates[] = {
    {LeaderboardStanding::State::good, "good"},
    {LeaderboardStanding::State::warned, "warned"},
    {LeaderboardStanding::State::suspended, "suspended"},
};

constexpr EnumName<LeaderboardBatchStatus> kStatuses[] = {
    {LeaderboardBatchStatus::ok, "ok"},
    {LeaderboardBatchStatus::clippedRate, "clipped_rate"},
    {LeaderboardBatchStatus::clippedDaily, "clipped_daily"},
    {LeaderboardBatchStatus::duplicate, "duplicate"},
    {LeaderboardBatchStatus::rejectedWindow, "rejected_window"},
    {LeaderboardBatchStatus::rejectedFuture, "rejected_future"},
};

// Gaps longer than this are pauses, not rhythm.
constexpr double kLongestGap = 10;

double roundedTo3Decimals(double value) { return roundHalfAwayFromZero(value * 1000) / 1000; }

}  // namespace

std::span<const EnumName<LeaderboardMode>> jsonEnumNames(LeaderboardMode) { return kModes; }
std::span<const EnumName<LeaderboardStanding::State>> jsonEnumNames(LeaderboardStanding::State) { return kStates; }

void toJson(Json& out, const LeaderboardBatchStats& s) {
  JsonObjectBuilder(out).field("intervalCV", s.intervalCV).field("topKeyShare", s.topKeyShare).field(
      "distinctKeys", s.distinctKeys);
}
bool fromJson(const Json& in, LeaderboardBatchStats& s, JsonDecoder& d) {
  return d.object(in) && d.required(in, "intervalCV", s.intervalCV) && d.required(in, "topKeyShare", s.topKeyShare) &&
         d.required(in, "distinctKeys", s.distinctKeys);
}

void toJson(Json& out, const LeaderboardBatch& b) {
  JsonObjectBuilder(out)
      .field("batchId", b.batchId)
      .field("deviceId", b.deviceId)
      .field("windowStart", b.windowStart)
      .field("windowEnd", b.windowEnd)
      .field("attacks", b.attacks)
      .field("offset", b.offset)
      .optional("stats", b.stats)
      .optional("mode", b.mode)
      .optional("flagged", b.flagged);
}
bool fromJson(const Json& in, LeaderboardBatch& b, JsonDecoder& d) {
  return d.object(in) && d.required(in, "batchId", b.batchId) && d.required(in, "deviceId", b.deviceId) &&
         d.required(in, "windowStart", b.windowStart) && d.required(in, "windowEnd", b.windowEnd) &&
         d.required(in, "attacks", b.attacks) && d.required(in, "offset", b.offset) &&
         d.optional(in, "stats", b.stats) && d.optional(in, "mode", b.mode) && d.optional(in, "flagged", b.flagged);
}

void toJson(Json& out, const LeaderboardStanding& s) {
  JsonObjectBuilder(out).field("state", s.state).field("strikes", s.strikes).optional("suspendedUntil", s.suspendedUntil);
}
bool fromJson(const Json& in, LeaderboardStanding& s, JsonDecoder& d) {
  return d.object(in) && d.required(in, "state", s.state) && d.required(in, "strikes", s.strikes) &&
         d.optional(in, "suspendedUntil", s.suspendedUntil);
}

std::optional<LeaderboardBatchStatus> batchStatusFromWire(std::string_view text) {
  return enumFromName<LeaderboardBatchStatus>(kStatuses, text);
}

bool countsAsAccepted(LeaderboardBatchStatus status) {
  return status == LeaderboardBatchStatus::ok || status == LeaderboardBatchStatus::clippedRate ||
         status == LeaderboardBatchStatus::clippedDaily;
}

void LeaderboardStatsAccumulator::record(Date date, std::optional<std::string_view> keyLabel) {
  if (last) {
    const double gap = date.secondsSince(*last);
    if (gap >= 0 && gap <= kLongestGap) {
      ++gaps;
      const double delta = gap - mean;
      mean += delta / static_cast<double>(gaps);
      m2 += (gap - mean) * delta;
    }
  }
  last = date;
  if (keyLabel) {
    auto it = keyCounts.find(*keyLabel);
    if (it == keyCounts.end()) it = keyCounts.emplace(std::string(*keyLabel), 0).first;
    it->second = saturatingAdd(it->second, 1);
    keyed = saturatingAdd(keyed, 1);
  }
}

std::optional<LeaderboardBatchStats> LeaderboardStatsAccumulator::batchStats() const {
  std::int64_t maxCount = 0;
  for (const auto& [key, count] : keyCounts) maxCount = std::max(maxCount, count);
  const double share = keyed > 0 ? static_cast<double>(maxCount) / static_cast<double>(keyed) : 0;
  LeaderboardBatchStats stats;
  if (gaps < 3) {
    if (keyed < 1) return std::nullopt;
    stats.intervalCV = 0;
  } else {
    // The population deviation (divided by n), relative to the mean gap.
    stats.intervalCV = mean > 0 ? std::sqrt(m2 / static_cast<double>(gaps)) / mean : 0;
  }
  stats.topKeyShare = share;
  stats.intervalCV = roundedTo3Decimals(stats.intervalCV);
  stats.topKeyShare = roundedTo3Decimals(stats.topKeyShare);
  stats.distinctKeys = static_cast<std::int64_t>(keyCounts.size());
  return stats;
}

}  // namespace tarnwick
