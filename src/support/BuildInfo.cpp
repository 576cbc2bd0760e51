#include "support/BuildInfo.h"

namespace tarnwick {

std::optional<std::string> buildInfoValue(BuildInfoKey key) {
  for (const BuildInfoEntry& entry : buildInfoTable()) {
    if (entry.key == key) return entry.value.empty() ? std::nullopt : std::optional<std::string>(entry.value);
  }
  return std::nullopt;
}

std::optional<std::string> bundleReleaseChannel() { return buildInfoValue(BuildInfoKey::releaseChannel); }

}  // namespace tarnwick

namespace tarnwick {

const BundleInfo& BundleInfo::main() {
  static const BundleInfo bundle = [] {
    Values values;
    for (const BuildInfoEntry& entry : buildInfoTable()) {
      if (!entry.value.empty()) values.emplace(std::string(entry.name), std::string(entry.value));
    }
    return BundleInfo(std::move(values));
  }();
  return bundle;
}

const nlohmann::ordered_json* BundleInfo::value(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::optional<std::string> BundleInfo::string(std::string_view key) const {
  const nlohmann::ordered_json* found = value(key);
  if (!found || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace tarnwick
