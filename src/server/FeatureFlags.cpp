#include "server/FeatureFlags.h"

#include "support/JsonPreferences.h"

namespace tarnwick {

FeatureFlags::FeatureFlags(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults)
    : service_(std::move(service)), defaults_(defaults) {
  values.setAfterWrite([this] { writeCache(); });
  std::optional<std::map<std::string, FlagValue>> cached;
  if (defaults_) cached = readJsonData<std::map<std::string, FlagValue>>(*defaults_, cacheKey());
  values.set(cached.value_or(std::map<std::string, FlagValue>{}));
}

std::string FeatureFlags::cacheKey() const { return std::string(kFeatureFlagsKey) + service_->storageSuffix(); }

void FeatureFlags::writeCache() {
  if (defaults_) storeJsonData(*defaults_, cacheKey(), values.peek());
}

FlagValue FeatureFlags::value(FeatureFlag flag) const {
  const auto& map = values.get();
  auto found = map.find(std::string(rawValue(flag)));
  return found == map.end() ? FlagValue(false) : found->second;
}

Async<void> FeatureFlags::refresh(FlagContext context) {
  std::map<std::string, FlagValue> requested;
  for (FeatureFlag flag : kAllFeatureFlags) requested.emplace(std::string(rawValue(flag)), FlagValue(false));
  std::optional<std::map<std::string, FlagValue>> answered =
      co_await service_->fetchFlags(requested, std::move(context));
  if (!answered) co_return;
  std::map<std::string, FlagValue> kept;
  for (auto& [name, value] : *answered) {
    if (requested.contains(name)) kept.emplace(name, std::move(value));
  }
  values.set(std::move(kept));
  lastRefresh.set(service_->scheduler().now());
}

}  // namespace tarnwick
