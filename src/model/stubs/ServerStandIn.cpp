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

std::string bytesToText(const PrefValue::Data& data) { return std::string(data.begin(), data.end()); }
}  // namespace

std::span<const EnumName<LeaderboardStanding::State>> jsonEnumNames(LeaderboardStanding::State) { return kStates; }
void toJson(Json& out, const LeaderboardStanding& s) {
  JsonObjectBuilder(out).field("state", s.state).field("strikes", s.strikes).optional("suspendedUntil", s.suspendedUntil);
}
bool fromJson(const Json& in, LeaderboardStanding& s, JsonDecoder& d) {
  return d.object(in) && d.required(in, "state", s.state) && d.required(in, "strikes", s.strikes) &&
         d.optional(in, "suspendedUntil", s.suspendedUntil);
}

FeatureFlags::FeatureFlags(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults)
    : service_(std::move(service)), defaults_(defaults) {
  if (!defaults_) return;
  auto data = defaults_->dataValue("Mirefold.featureFlags" + service_->storageSuffix());
  if (!data) return;
  auto decoded = decodeJsonText<std::map<std::string, Json>>(bytesToText(*data));
  if (!decoded) return;
  std::map<std::string, FlagValue> accepted;
  for (auto& [name, v] : *decoded)
    if (v.is_boolean() || v.is_number() || v.is_string()) accepted.emplace(name, v);
  values.set(std::move(accepted));
}

FlagValue FeatureFlags::value(std::string_view flag) const {
  const auto& map = values.get();
  auto it = map.find(std::string(flag));
  return it == map.end() ? FlagValue(false) : it->second;
}

bool FeatureFlags::isOn(std::string_view flag) const {
  const FlagValue v = value(flag);
  return v.is_boolean() && v.get<bool>();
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
