#include "server/FlagRecords.h"

#include <charconv>
#include <cmath>

#include "server/SystemVersion.h"

namespace tarnwick {

namespace {
constexpr std::array<std::string_view, 5> kFlagNames = {"workspaces", "workspace-teams", "cloud-saves", "share-runs",
                                                        "world-event"};
}  // namespace

std::string_view rawValue(FeatureFlag flag) { return kFlagNames[static_cast<std::size_t>(flag)]; }

std::optional<FeatureFlag> featureFlagFromRaw(std::string_view name) {
  for (FeatureFlag flag : kAllFeatureFlags) {
    if (rawValue(flag) == name) return flag;
  }
  return std::nullopt;
}

std::optional<bool> FlagValue::boolValue() const {
  if (const bool* v = std::get_if<bool>(&value_)) return *v;
  return std::nullopt;
}

std::optional<double> FlagValue::numberValue() const {
  if (const double* v = std::get_if<double>(&value_)) return *v;
  return std::nullopt;
}

std::optional<std::string> FlagValue::stringValue() const {
  if (const std::string* v = std::get_if<std::string>(&value_)) return *v;
  return std::nullopt;
}

void toJson(Json& out, const FlagValue& value) {
  switch (value.kind()) {
    case FlagValue::Kind::boolean:
      out = *value.boolValue();
      return;
    case FlagValue::Kind::number: {
      // A whole number is written as one ("1", not "1.0"), as the server sends it.
      const double number = *value.numberValue();
      constexpr double kExact = 9007199254740992.0;  // 2^53
      if (std::trunc(number) == number && std::fabs(number) <= kExact) {
        out = static_cast<std::int64_t>(number);
      } else {
        out = number;
      }
      return;
    }
    case FlagValue::Kind::string:
      out = *value.stringValue();
      return;
  }
}

bool fromJson(const Json& in, FlagValue& value, JsonDecoder& d) {
  if (in.is_boolean()) {
    value = FlagValue(in.get<bool>());
  } else if (in.is_number()) {
    value = FlagValue(in.get<double>());
  } else if (in.is_string()) {
    value = FlagValue(in.get<std::string>());
  } else {
    return d.fail("expected a Bool, a number or a string");
  }
  return true;
}

void toJson(Json& out, const FlagContext& c) {
  JsonObjectBuilder(out)
      .optional("installId", c.installId)
      .optional("appVersion", c.appVersion)
      .optional("appBuild", c.appBuild)
      .optional("channel", c.channel)
      .optional("osVersion", c.osVersion)
      .optional("locale", c.locale)
      .optional("mode", c.mode)
      .optional("level", c.level)
      .optional("hero", c.hero)
      .optional("classicLevel", c.classicLevel)
      .optional("classicComplete", c.classicComplete)
      .optional("raidLevel", c.raidLevel)
      .optional("raidRealms", c.raidRealms)
      .optional("raidRuns", c.raidRuns)
      .optional("raidBestLevel", c.raidBestLevel)
      .optional("raidDungeonsCleared", c.raidDungeonsCleared)
      .optional("daysSinceInstall", c.daysSinceInstall)
      .optional("totalAttacks", c.totalAttacks)
      .optional("achievements", c.achievements)
      .optional("keyboardAccess", c.keyboardAccess)
      .optional("onboarded", c.onboarded);
}

bool fromJson(const Json& in, FlagContext& c, JsonDecoder& d) {
  return d.object(in) && d.optional(in, "installId", c.installId) && d.optional(in, "appVersion", c.appVersion) &&
         d.optional(in, "appBuild", c.appBuild) && d.optional(in, "channel", c.channel) &&
         d.optional(in, "osVersion", c.osVersion) && d.optional(in, "locale", c.locale) &&
         d.optional(in, "mode", c.mode) && d.optional(in, "level", c.level) && d.optional(in, "hero", c.hero) &&
         d.optional(in, "classicLevel", c.classicLevel) && d.optional(in, "classicComplete", c.classicComplete) &&
         d.optional(in, "raidLevel", c.raidLevel) && d.optional(in, "raidRealms", c.raidRealms) &&
         d.optional(in, "raidRuns", c.raidRuns) && d.optional(in, "raidBestLevel", c.raidBestLevel) &&
         d.optional(in, "raidDungeonsCleared", c.raidDungeonsCleared) &&
         d.optional(in, "daysSinceInstall", c.daysSinceInstall) && d.optional(in, "totalAttacks", c.totalAttacks) &&
         d.optional(in, "achievements", c.achievements) && d.optional(in, "keyboardAccess", c.keyboardAccess) &&
         d.optional(in, "onboarded", c.onboarded);
}

std::optional<std::int64_t> decimalInteger(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // from_chars takes a minus sign but not a plus.
  if (text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

FlagContext FlagContext::forBundle(const BundleInfo& bundle) {
  FlagContext context;
  context.appVersion = bundle.string(kBundleShortVersionKey);
  if (const std::optional<std::string> build = bundle.string(kBundleVersionKey)) context.appBuild = decimalInteger(*build);
  const nlohmann::ordered_json* channel = bundle.value(kBundleReleaseChannelKey);
  context.channel = channel && channel->is_string() && channel->get<std::string>() == "beta" ? "beta" : "stable";
  context.osVersion = osReleaseMajorMinor(systemOSRelease());
  context.locale = currentLocaleTag();
  return context;
}

}  // namespace tarnwick
