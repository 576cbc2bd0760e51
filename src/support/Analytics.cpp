#include "support/Analytics.h"

#include <cassert>

#include "support/BuildInfo.h"
#include "support/Hashing.h"
#include "support/PreferencesStore.h"

namespace tarnwick {

// ------------------------------------------------------- recording client

void RecordingAnalyticsClient::setup(const AnalyticsConfiguration& configuration) {
  optedOut_ = configuration.optOut;
  calls_.push_back(Call{Call::Kind::setup, {}, std::nullopt, std::nullopt, configuration});
}

void RecordingAnalyticsClient::capture(std::string_view event,
                                       const std::optional<nlohmann::ordered_json>& properties) {
  calls_.push_back(Call{Call::Kind::capture, std::string(event), properties, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::captureError(const AnalyticsError& error,
                                            const nlohmann::ordered_json& properties) {
  calls_.push_back(Call{Call::Kind::captureError, error.message, properties, error, std::nullopt});
}

void RecordingAnalyticsClient::identify(std::string_view distinctId) {
  distinctId_ = std::string(distinctId);
  calls_.push_back(Call{Call::Kind::identify, distinctId_, std::nullopt, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::reset() {
  distinctId_ = "anonymous-" + std::to_string(++anonymousCount_);
  calls_.push_back(Call{Call::Kind::reset, {}, std::nullopt, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::registerSuperProperties(const nlohmann::ordered_json& properties) {
  if (properties.is_object()) {
    for (const auto& [key, value] : properties.items()) superProperties_[key] = value;
  }
  calls_.push_back(Call{Call::Kind::registerSuperProperties, {}, properties, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::optIn() {
  optedOut_ = false;
  calls_.push_back(Call{Call::Kind::optIn, {}, std::nullopt, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::optOut() {
  optedOut_ = true;
  calls_.push_back(Call{Call::Kind::optOut, {}, std::nullopt, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::flush() {
  calls_.push_back(Call{Call::Kind::flush, {}, std::nullopt, std::nullopt, std::nullopt});
}

void RecordingAnalyticsClient::close() {
  calls_.push_back(Call{Call::Kind::close, {}, std::nullopt, std::nullopt, std::nullopt});
}

std::vector<std::string> RecordingAnalyticsClient::eventNames() const {
  std::vector<std::string> names;
  for (const Call& call : calls_) {
    if (call.kind == Call::Kind::capture) names.push_back(call.name);
  }
  return names;
}

// ------------------------------------------------------------------ facade

namespace Analytics {

namespace {

std::shared_ptr<AnalyticsClient>& installedClient() {
  static std::shared_ptr<AnalyticsClient> client = std::make_shared<NoopAnalyticsClient>();
  return client;
}

}  // namespace

void setClient(std::shared_ptr<AnalyticsClient> client) {
  installedClient() = client ? std::move(client) : std::make_shared<NoopAnalyticsClient>();
}

AnalyticsClient& client() { return *installedClient(); }

void configure(std::string_view projectKey, std::string_view host,
               std::optional<std::string> releaseChannel) {
  AnalyticsConfiguration configuration;
  configuration.projectKey = std::string(projectKey);
  configuration.host = std::string(host);
  configuration.optOut = !isEnabled();
  client().setup(configuration);

  const std::string channel = releaseChannel && !releaseChannel->empty() ? *releaseChannel : "dev";
  client().registerSuperProperties(nlohmann::ordered_json{{"release_channel", channel}});
}

void configure() {
  configure(buildInfoValue(BuildInfoKey::analyticsProjectKey).value_or(""),
            buildInfoValue(BuildInfoKey::analyticsHost).value_or(""), bundleReleaseChannel());
}

bool isEnabled() { return PreferencesStore::standard().boolOr(kAnalyticsEnabledKey, true); }

void setEnabled(bool enabled) {
  PreferencesStore::standard().setBool(kAnalyticsEnabledKey, enabled);
  if (enabled) {
    client().optIn();
  } else {
    client().optOut();
  }
}

void capture(std::string_view event, nlohmann::ordered_json properties) {
  assert(properties.is_object() || properties.is_null());
  if (!isEnabled()) return;
  if (properties.empty()) {
    client().capture(event, std::nullopt);
  } else {
    client().capture(event, std::move(properties));
  }
}

void captureError(std::string_view context, std::string_view message) {
  captureError(context, AnalyticsFailure{std::string(message)}.asError());
}

void captureError(std::string_view context, const AnalyticsError& error) {
  if (!isEnabled()) return;
  client().captureError(error, nlohmann::ordered_json{{"context", context}});
}

std::string hashedIdentity(std::string_view accountID) {
  return hashedIdentity(accountID, buildInfoValue(BuildInfoKey::analyticsIdentitySalt).value_or(""));
}

std::string hashedIdentity(std::string_view accountID, std::string_view salt) {
  std::string text;
  text.reserve(salt.size() + accountID.size());
  text.append(salt).append(accountID);
  // Without a digest there is no identity to give; an empty one is never sent.
  auto digest = sha256Hex(text);
  return digest ? *digest : std::string();
}

void identify(std::optional<std::string_view> accountID) {
  if (!isEnabled()) return;
  if (!accountID) {
    client().reset();
    return;
  }
  const std::string identity = hashedIdentity(*accountID);
  if (identity.empty() || client().distinctId() == identity) return;
  client().identify(identity);
}

std::string distinctId() { return client().distinctId(); }

void reset() {
  if (!isEnabled()) return;
  client().reset();
}

void registerSuperProperties(const nlohmann::ordered_json& properties) {
  client().registerSuperProperties(properties);
}

void setGameMode(std::string_view gameMode) {
  registerSuperProperties(nlohmann::ordered_json{{"game_mode", gameMode}});
}

void flush() {
  if (!isEnabled()) return;
  client().flush();
}

void close() {
  if (!isEnabled()) return;
  client().close();
}

}  // namespace Analytics

}  // namespace tarnwick
