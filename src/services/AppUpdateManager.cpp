#include "services/AppUpdateManager.h"

#include <charconv>

#include "support/Analytics.h"

namespace tarnwick {

std::string_view rawValue(UpdateChannel channel) {
  return channel == UpdateChannel::beta ? "beta" : "stable";
}

std::optional<UpdateChannel> updateChannelFromRaw(std::string_view raw) {
  for (UpdateChannel channel : kAllUpdateChannels) {
    if (rawValue(channel) == raw) return channel;
  }
  return std::nullopt;
}

namespace {

std::optional<std::string> textOf(const nlohmann::json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

nlohmann::json buildTableValue(BuildInfoKey key) {
  const auto text = buildInfoValue(key);
  return text ? nlohmann::json(*text) : nlohmann::json();
}

// This build's number: a whole number, as text in the table or a number.
std::int64_t buildNumberFrom(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  std::int64_t number = 0;
  if (const auto text = textOf(value)) {
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || end != text->data() + text->size()) return 0;
  }
  return number;
}

}  // namespace

AppUpdateManager::AppUpdateManager() : AppUpdateManager(Environment{}) {}

AppUpdateManager::AppUpdateManager(Environment environment)
    : environment_(std::move(environment)),
      preferences_(environment_.preferences ? *environment_.preferences : PreferencesStore::standard()),
      scheduler_(environment_.scheduler ? *environment_.scheduler : Scheduler::main()) {
  updateChannel.set(initialChannel());
  updateChannel.setDidSet([this](const UpdateChannel& old) {
    if (updateChannel.peek() != old) preferences_.setString(kUpdateChannelKey, rawValue(updateChannel.peek()));
  });
  automaticChecks.setDidSet([this](const bool& old) {
    // Pushed back only on a change, so the updater's own observation that
    // wrote it here does not loop.
    if (automaticChecks.peek() != old && controller_)
      controller_->setAutomaticallyChecksForUpdates(automaticChecks.peek());
  });
}

AppUpdateManager::~AppUpdateManager() {
  observations_.clear();
  controller_.reset();
}

AppUpdateManager& AppUpdateManager::shared() {
  // Made on first use and kept to the very end: never torn down after the
  // main loop (and its timers) are gone.
  static AppUpdateManager* manager = new AppUpdateManager();
  return *manager;
}

nlohmann::json AppUpdateManager::bundleValue(BuildInfoKey key) const {
  return environment_.bundleValue ? environment_.bundleValue(key) : buildTableValue(key);
}

UpdateChannel AppUpdateManager::initialChannel() const {
  // Any other stored text reads as the default, and stays stored.
  if (const auto stored = preferences_.stringValue(kUpdateChannelKey)) {
    if (const auto channel = updateChannelFromRaw(*stored)) return *channel;
  }
  return releaseChannelFrom(bundleValue(BuildInfoKey::releaseChannel)) == "beta" ? UpdateChannel::beta
                                                                                   : UpdateChannel::stable;
}

std::optional<std::string> AppUpdateManager::bundleReleaseChannel() {
  return releaseChannelFrom(buildTableValue(BuildInfoKey::releaseChannel));
}

std::optional<std::string> AppUpdateManager::releaseChannelFrom(const nlohmann::json& value) { return textOf(value); }

bool AppUpdateManager::isHTTPSURL(const std::optional<std::string>& text) { return tarnwick::isHTTPSURL(text); }

void AppUpdateManager::start() {
  if (controller_) return;
  const auto keyText = textOf(bundleValue(BuildInfoKey::updatePublicKey));
  const auto key = keyText ? UpdatePublicKey::fromBase64(*keyText) : std::nullopt;
  if (!key) return;
  const auto feed = textOf(bundleValue(BuildInfoKey::updateFeedURL));
  if (!isHTTPSURL(feed)) return;

  HttpTransport* transport = environment_.transport;
  if (!transport) {
    ownTransport_ = std::make_unique<HttpTransport>(scheduler_);
    transport = ownTransport_.get();
  }
  UpdateChecker::Setup setup{*feed, *key, buildNumberFrom(bundleValue(BuildInfoKey::buildNumber)),
                             textOf(bundleValue(BuildInfoKey::version)).value_or("")};
  controller_ = std::make_unique<UpdateChecker>(scheduler_, *transport, preferences_, std::move(setup), *this, window);
  UpdateChecker& updater = *controller_;

  // The player's later choices live under the updater's own key.
  if (!preferences_.contains(UpdateChecker::kAutomaticChecksKey))
    updater.setAutomaticallyChecksForUpdates(preferences_.boolOr(kAutomaticUpdateChecksKey, true));
  updater.automaticallyDownloadsUpdates = false;
  updater.sendsSystemProfile = false;

  // Current values first, then every change. The subscriptions end with the
  // manager, so a late change never reaches a manager that is gone.
  canCheckForUpdates.set(updater.canCheckForUpdates.peek());
  observations_.push_back(updater.canCheckForUpdates.observe(
      [this] { canCheckForUpdates.set(controller_->canCheckForUpdates.peek()); }));
  auto followAutomatic = [this] {
    const bool value = controller_->automaticallyChecksForUpdates.peek();
    if (value != automaticChecks.peek()) automaticChecks.set(value);
  };
  followAutomatic();
  observations_.push_back(updater.automaticallyChecksForUpdates.observe(followAutomatic));

  const Status<UpdaterError> started = updater.start();
  if (started) {
    installerEnabled.set(true);
    status.set(std::string(kStartedUpdateStatus));
    return;
  }
  status.set(std::string(kUpdaterStartFailedPrefix) + started.error().description);
  if (Analytics::isEnabled())
    Analytics::captureError("updater_start", AnalyticsError{"UpdaterError", started.error().description});
}

void AppUpdateManager::checkForUpdates() {
  if (!installerEnabled.peek() || !canCheckForUpdates.peek()) return;
  if (saveBeforeRelaunch) saveBeforeRelaunch();
  if (window) window->bringForward();
  controller_->checkForUpdates();
}

std::set<std::string> AppUpdateManager::allowedChannels(UpdateChecker&) {
  if (updateChannel.peek() == UpdateChannel::beta) return {"beta"};
  return {};
}

void AppUpdateManager::willRelaunch(UpdateChecker&) {
  if (saveBeforeRelaunch) saveBeforeRelaunch();
}

void AppUpdateManager::checkEnded(const UpdateCheckOutcome& outcome) {
  if (!installerEnabled.peek()) return;
  if (outcome.kind == UpdateCheckOutcome::Kind::failed) {
    status.set(std::string(kUpdateCheckFailedPrefix) + outcome.failure);
  } else {
    status.set(std::string(kStartedUpdateStatus));
  }
}

}  // namespace tarnwick
