// BuildInfo: facts fixed when the game was built, as one typed table.
//
// The build writes the table from its settings (cmake/BuildInfo.cpp.in):
// the release channel and the two built-in game servers. A setting left
// empty is absent from the table. Later keys (the version, the update feed)
// join the same table.
//
//   buildInfoValue(BuildInfoKey::releaseChannel)  // "beta", or none
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

enum class BuildInfoKey {
  releaseChannel,       // "MirefoldReleaseChannel": "beta" on the beta channel
  productionServerURL,  // the production game server's https base URL
  betaServerURL,        // the beta game server's https base URL
};

struct BuildInfoEntry {
  BuildInfoKey key;
  std::string_view name;   // the key's stored name
  std::string_view value;  // empty: not set
};

// The whole table, one entry per key, in the order of BuildInfoKey.
std::span<const BuildInfoEntry> buildInfoTable();

// The text under `key`, or none when the build left it empty.
std::optional<std::string> buildInfoValue(BuildInfoKey key);

// The build's release channel ("MirefoldReleaseChannel"), or none. Only the
// exact text "beta" makes the beta channel.
std::optional<std::string> bundleReleaseChannel();

}  // namespace tarnwick
