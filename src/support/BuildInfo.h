// BuildInfo: facts fixed when the game was built, as one typed table.
//
// The build writes the table from its settings (cmake/BuildInfo.cpp.in):
// the release channel, the two built-in game servers, the version, the
// analytics client's key, host and identity salt, and the update feed with
// its public key. A setting left empty is absent from the table. Keys and
// salts are given to a release build; the repository holds none.
//
//   buildInfoValue(BuildInfoKey::releaseChannel)  // "beta", or none
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

enum class BuildInfoKey {
  releaseChannel,         // "MirefoldReleaseChannel": "beta" on the beta channel
  productionServerURL,    // the production game server's https base URL
  betaServerURL,          // the beta game server's https base URL
  version,                // "TarnwickVersion": the version players see ("1.4.0")
  buildNumber,            // "TarnwickBuild": the build number, a whole number that only grows
  analyticsProjectKey,    // the analytics project's key; none: no analytics at all
  analyticsHost,          // the analytics ingestion host's https base URL
  analyticsIdentitySalt,  // put in front of an account id before hashing it
  updateFeedURL,          // the signed update feed's https URL
  updatePublicKey,        // the feed's Ed25519 public key, base64 of 32 bytes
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
