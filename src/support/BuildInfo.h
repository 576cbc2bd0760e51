// BuildInfo: facts fixed when the game was built, as one typed table.
//
// The build writes the table from its settings (cmake/BuildInfo.cpp.in):
// the release channel, the two built-in game servers and their invitation
// hosts, the version, the
// analytics client's key, host and identity salt, and the update feed with
// its public key. A setting left empty is absent from the table. Keys and
// salts are given to a release build; the repository holds none.
//
//   buildInfoValue(BuildInfoKey::releaseChannel)  // "beta", or none
//   BundleInfo::main().string(kBundleShortVersionKey)  // "1.4.0", or none
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarnwick {

enum class BuildInfoKey {
  releaseChannel,         // "MirefoldReleaseChannel": "beta" on the beta channel
  productionServerURL,    // the production game server's https base URL
  betaServerURL,          // the beta game server's https base URL
  version,                // "CFBundleShortVersionString": the version players see ("1.4.0")
  buildNumber,            // "CFBundleVersion": the build number, a whole number that only grows
  analyticsProjectKey,    // the analytics project's key; none: no analytics at all
  analyticsHost,          // the analytics ingestion host's https base URL
  analyticsIdentitySalt,  // put in front of an account id before hashing it
  updateFeedURL,          // the signed update feed's https URL
  updatePublicKey,        // the feed's Ed25519 public key, base64 of 32 bytes
  productionInviteHost,   // the host of the guild invitation links players share
  betaInviteHost,         // the beta server's invitation host, also answered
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

inline constexpr std::string_view kBundleReleaseChannelKey = "MirefoldReleaseChannel";
inline constexpr std::string_view kBundleShortVersionKey = "CFBundleShortVersionString";
inline constexpr std::string_view kBundleVersionKey = "CFBundleVersion";

// A build's information dictionary: values under their stored names, each
// with its own type, so a reader that wants a text finds none where a number
// stands. The running build's is the table above; tests make their own.
class BundleInfo {
 public:
  using Values = std::map<std::string, nlohmann::ordered_json, std::less<>>;

  BundleInfo() = default;
  explicit BundleInfo(Values values) : values_(std::move(values)) {}

  // The build table: every entry the build set, as text.
  static const BundleInfo& main();

  // The value under `key`, or none.
  const nlohmann::ordered_json* value(std::string_view key) const;
  // The text under `key`; none when it is absent or not a text.
  std::optional<std::string> string(std::string_view key) const;

 private:
  Values values_;
};

}  // namespace tarnwick
