// AppUpdateManager: the game's side of software updates, the one object that
// starts the updater (services/UpdateChecker.h) and holds what the settings
// panel shows and changes: automatic checks, the update channel and one line
// of status.
//
// A build without the update feed and its public key is a development build:
// the updater never starts and the status says so. The launch sets
// `saveBeforeRelaunch` and then calls `start`, once.
//
//   AppUpdateManager& updates = AppUpdateManager::shared();
//   updates.saveBeforeRelaunch = [&] { game.saveNow(); };
//   updates.start();
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "server/HttpTransport.h"
#include "services/UpdateChecker.h"
#include "support/BuildInfo.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"

namespace tarnwick {

enum class UpdateChannel { stable, beta };
inline constexpr UpdateChannel kAllUpdateChannels[] = {UpdateChannel::stable, UpdateChannel::beta};
std::string_view rawValue(UpdateChannel channel);
std::optional<UpdateChannel> updateChannelFromRaw(std::string_view raw);

inline constexpr std::string_view kUpdateChannelKey = "Mirefold.updateChannel";
// The game's own default for automatic checks, read once by `start` while the
// updater has no choice of its own stored. The game never writes it.
inline constexpr std::string_view kAutomaticUpdateChecksKey = "Mirefold.automaticUpdateChecks";

inline constexpr std::string_view kDevelopmentUpdateStatus = "Updates are unavailable in development builds.";
inline constexpr std::string_view kStartedUpdateStatus =
    "Tarnwick checks for new versions here; a new version opens its download page.";
inline constexpr std::string_view kUpdaterStartFailedPrefix = "The updater could not start: ";
inline constexpr std::string_view kUpdateCheckFailedPrefix = "The last update check failed. ";

class AppUpdateManager final : public UpdaterDelegate {
 public:
  // Where the manager reads and writes; the game's own by default.
  struct Environment {
    PreferencesStore* preferences = nullptr;  // none: the standard preferences
    Scheduler* scheduler = nullptr;           // none: the main scheduler
    // A bundle value as JSON (null when absent); none: the build's table.
    std::function<nlohmann::json(BuildInfoKey)> bundleValue;
    HttpTransport* transport = nullptr;  // none: one of the manager's own, made by start
  };

  AppUpdateManager();
  explicit AppUpdateManager(Environment environment);
  ~AppUpdateManager() override;

  static AppUpdateManager& shared();

  Observable<bool> canCheckForUpdates{false};
  Observable<bool> installerEnabled{false};
  Observable<std::string> status{std::string(kDevelopmentUpdateStatus)};
  Observable<bool> automaticChecks{true};
  Observable<UpdateChannel> updateChannel;

  // Run before a check and before a relaunch; the launch sets it.
  std::function<void()> saveBeforeRelaunch;
  // The window the checker shows its results in; the application sets it
  // before `start`.
  UpdateWindowPresenter* window = nullptr;

  void start();
  void checkForUpdates();

  std::set<std::string> allowedChannels(UpdateChecker& updater) override;
  void willRelaunch(UpdateChecker& updater) override;
  void checkEnded(const UpdateCheckOutcome& outcome) override;

  // The build's release channel (see bundleReleaseChannel in BuildInfo), and
  // the rule behind it: only a String is a channel.
  static std::optional<std::string> bundleReleaseChannel();
  static std::optional<std::string> releaseChannelFrom(const nlohmann::json& value);
  static bool isHTTPSURL(const std::optional<std::string>& text);

  // The updater, once start got that far.
  UpdateChecker* controller() const { return controller_.get(); }

 private:
  nlohmann::json bundleValue(BuildInfoKey key) const;
  UpdateChannel initialChannel() const;

  Environment environment_;
  PreferencesStore& preferences_;
  Scheduler& scheduler_;
  std::unique_ptr<HttpTransport> ownTransport_;
  std::unique_ptr<UpdateChecker> controller_;
  std::vector<Subscription> observations_;
};

}  // namespace tarnwick
