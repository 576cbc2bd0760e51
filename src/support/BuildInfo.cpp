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
