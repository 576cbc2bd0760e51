#include "model/stubs/ServerStandIn.h"

#include <string>


namespace tarnwick::standin {

namespace {
std::string bytesToText(const PrefValue::Data& data) { return std::string(data.begin(), data.end()); }
}  // namespace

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

}  // namespace tarnwick::standin
