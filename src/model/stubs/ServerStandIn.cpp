#include "model/stubs/ServerStandIn.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "model/Saturating.h"
#include "support/DataHome.h"

namespace tarnwick::standin {

namespace {
constexpr EnumName<LeaderboardStanding::State> kStates[] = {
    {LeaderboardStanding::State::good, "good"},
    {LeaderboardStanding::State::warned, "warned"},
    {LeaderboardStanding::State::suspended, "suspended"},
};

}  // namespace

std::span<const EnumName<LeaderboardStanding::State>> jsonEnumNames(LeaderboardStanding::State) { return kStates; }
void toJson(Json& out, const LeaderboardStanding& s) {
  JsonObjectBuilder(out).field("state", s.state).field("strikes", s.strikes).optional("suspendedUntil", s.suspendedUntil);
}
bool fromJson(const Json& in, LeaderboardStanding& s, JsonDecoder& d) {
  return d.object(in) && d.required(in, "state", s.state) && d.required(in, "strikes", s.strikes) &&
         d.optional(in, "suspendedUntil", s.suspendedUntil);
}

LeaderboardBatcher::LeaderboardBatcher(std::string deviceID, std::optional<std::filesystem::path> queueFile)
    : deviceID_(std::move(deviceID)), queueFile_(std::move(queueFile)) {}

void LeaderboardBatcher::recordAttack(Date date, LeaderboardMode mode) {
  openMode = mode;
  lastAttack = date;
}

void LeaderboardStatsAccumulator::record(Date date, std::optional<std::string_view> keyLabel) {
  if (keyLabel) {
    auto it = keyCounts.find(*keyLabel);
    if (it == keyCounts.end()) it = keyCounts.emplace(std::string(*keyLabel), 0).first;
    it->second = saturatingAdd(it->second, 1);
    keyed = saturatingAdd(keyed, 1);
  }
  last = date;
}

std::filesystem::path LeaderboardBatcher::queueFileURL(std::string_view storageSuffix) {
  const std::filesystem::path base = userDataHome().value_or(std::filesystem::path());
  return base / "Tarnwick" / ("leaderboard-queue" + std::string(storageSuffix) + ".json");
}

}  // namespace tarnwick::standin
