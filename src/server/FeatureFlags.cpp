#include "server/FeatureFlags.h"

namespace tarnwick {

namespace {

std::optional<std::map<std::string, FlagValue>> readCache(const PreferencesStore& defaults, const std::string& key) {
  const std::optional<PrefValue::Data> data = defaults.dataValue(key);
  if (!data) return std::nullopt;
  auto decoded = decodeJsonText<std::map<std::string, FlagValue>>(std::string_view(
      reinterpret_cast<const char*>(data->data()), data->size()));
  if (!decoded) return std::nullopt;
  return std::move(decoded).value();
}

}  // namespace

FeatureFlags::FeatureFlags(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults)
    : service_(std::move(service)), defaults_(defaults) {
  values.setAfterWrite([this] { writeCache(); });
  std::optional<std::map<std::string, FlagValue>> cached;
  if (defaults_) cached = readCache(*defaults_, cacheKey());
  values.set(cached.value_or(std::map<std::string, FlagValue>{}));
}

std::string FeatureFlags::cacheKey() const { return std::string(kFeatureFlagsKey) + service_->storageSuffix(); }

void FeatureFlags::writeCache() {
  if (!defaults_) return;
  auto encoded = encodeJsonText(values.peek());
  if (!encoded) {
    defaults_->remove(cacheKey());
    return;
  }
  const std::string& text = *encoded;
  defaults_->setData(cacheKey(), PrefValue::Data(text.begin(), text.end()));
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
