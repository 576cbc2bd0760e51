// The records of the game server's feature flags: the five flags the game
// knows, one flag's value and the context sent with every flag request.
//
//   FlagValue(true).isOn();                      // true
//   FlagValue(1).isOn();                         // false: only the Boolean true is on
//   FlagContext context = FlagContext::forBundle(BundleInfo::main());
//   toJsonValue(context);                        // absent fields left out
//
// Plain values, safe on any thread; FeatureFlags (server/FeatureFlags.h)
// holds the last answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "support/BuildInfo.h"
#include "support/Json.h"

namespace tarnwick {

// The optional features the server switches per player, in their fixed order.
enum class FeatureFlag { workspaces, workspaceTeams, cloudSaves, shareRuns, worldEvent };

inline constexpr std::array<FeatureFlag, 5> kAllFeatureFlags = {FeatureFlag::workspaces, FeatureFlag::workspaceTeams,
                                                                 FeatureFlag::cloudSaves, FeatureFlag::shareRuns,
                                                                 FeatureFlag::worldEvent};

// The flag's name on the wire and in the cache ("workspace-teams").
std::string_view rawValue(FeatureFlag flag);
std::optional<FeatureFlag> featureFlagFromRaw(std::string_view name);

// One flag's value: a Boolean, a number or a text, coded as the bare JSON
// value. Equal only to a value of the same kind with equal contents.
class FlagValue {
 public:
  enum class Kind { boolean, number, string };

  FlagValue() : value_(false) {}
  FlagValue(bool value) : value_(value) {}
  FlagValue(double value) : value_(value) {}
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
  FlagValue(I value) : value_(static_cast<double>(value)) {}
  FlagValue(std::string value) : value_(std::move(value)) {}
  // Without this a string literal would become a Boolean.
  FlagValue(const char* value) : value_(std::string(value)) {}

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  // On exactly when the value is the Boolean true; every reader uses this.
  bool isOn() const { return kind() == Kind::boolean && std::get<bool>(value_); }

  std::optional<bool> boolValue() const;
  std::optional<double> numberValue() const;
  std::optional<std::string> stringValue() const;

  friend bool operator==(const FlagValue&, const FlagValue&) = default;

 private:
  std::variant<bool, double, std::string> value_;
};
// Decoding tries a Boolean, then a number, then a text; anything else
// (null, an object, an array) fails.
void toJson(Json& out, const FlagValue& value);
bool fromJson(const Json& in, FlagValue& value, JsonDecoder& d);

// What the server is told about the player and the installation. Every field
// is optional and an absent one is left out of the JSON.
struct FlagContext {
  std::optional<std::string> installId;
  std::optional<std::string> appVersion;
  std::optional<std::int64_t> appBuild;
  std::optional<std::string> channel;
  std::optional<std::string> osVersion;
  std::optional<std::string> locale;
  std::optional<std::string> mode;
  std::optional<std::int64_t> level;
  std::optional<std::string> hero;
  std::optional<std::int64_t> classicLevel;
  std::optional<bool> classicComplete;
  std::optional<std::int64_t> raidLevel;
  std::optional<std::int64_t> raidRealms;
  std::optional<std::int64_t> raidRuns;
  std::optional<std::int64_t> raidBestLevel;
  std::optional<std::int64_t> raidDungeonsCleared;
  std::optional<std::int64_t> daysSinceInstall;
  std::optional<std::int64_t> totalAttacks;
  std::optional<std::int64_t> achievements;
  std::optional<bool> keyboardAccess;
  std::optional<bool> onboarded;

  // The installation's part: the bundle's short version and build number,
  // the release channel ("beta" only for exactly "beta", else "stable"),
  // the distribution's major.minor version and the locale as a BCP 47 tag.
  // Everything else is left for the model.
  static FlagContext forBundle(const BundleInfo& bundle);

  friend bool operator==(const FlagContext&, const FlagContext&) = default;
};
void toJson(Json& out, const FlagContext& context);
bool fromJson(const Json& in, FlagContext& context, JsonDecoder& d);

// A decimal integer: digits with an optional leading sign and nothing else,
// within 64 bits; none otherwise ("1.2", "", "+", "12a").
std::optional<std::int64_t> decimalInteger(std::string_view text);

}  // namespace tarnwick
