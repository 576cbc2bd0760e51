// UpdateChecker: the game's own updater, in the place an update framework
// would take. It reads the signed feed (services/UpdateFeed.h) from the
// build's https URL, believes nothing in it before the signature checks out,
// and offers the newest item newer than this build. It never downloads or
// installs anything: a newer version is shown in a small window with its
// notes and a button that opens its download page.
//
// It keeps the player's automatic-check choice itself, under its own
// preference key; while that choice is on it checks once an hour. A check the
// player asked for always shows its result; an automatic one shows the
// window only when it found a newer version.
//
// Main thread only; the feed is fetched on the transport's threads.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "server/HttpRecords.h"
#include "services/UpdateFeed.h"
#include "support/MainTimer.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Result.h"
#include "support/Task.h"

namespace tarnwick {

class HttpTransport;

class UpdateChecker;

// The end of one check.
struct UpdateCheckOutcome {
  enum class Kind { upToDate, updateAvailable, failed };
  Kind kind = Kind::upToDate;
  std::optional<UpdateItem> item;  // updateAvailable
  std::string failure;             // failed: one sentence for the player
  bool userInitiated = false;
};

// What the update window shows: a rule of the game, kept apart from the widget.
struct UpdateWindowContent {
  std::string title;
  std::string message;
  std::string notes;                        // plain text; empty: no notes
  std::optional<std::string> downloadPage;  // the button's page; none: no button
  std::string buttonTitle;
  bool checking = false;
  friend bool operator==(const UpdateWindowContent&, const UpdateWindowContent&) = default;
};
UpdateWindowContent checkingWindowContent();
UpdateWindowContent updateWindowContent(const UpdateCheckOutcome& outcome, std::string_view currentVersion);

// The small window that shows a check (ui/settings/views/UpdateWindow in the
// game, a recorder in tests).
class UpdateWindowPresenter {
 public:
  virtual ~UpdateWindowPresenter() = default;
  virtual void show(const UpdateWindowContent& content) = 0;
  // Brings the game's windows to the front, ahead of other applications.
  virtual void bringForward() = 0;
};

// What the checker asks of the game.
class UpdaterDelegate {
 public:
  virtual ~UpdaterDelegate() = default;
  // The channels whose items a check may offer, besides the default ones.
  virtual std::set<std::string> allowedChannels(UpdateChecker& updater) = 0;
  // Before a relaunch. This checker never relaunches; an installing one would.
  virtual void willRelaunch(UpdateChecker& updater) = 0;
  virtual void checkEnded(const UpdateCheckOutcome& outcome) { (void)outcome; }
};

struct UpdaterError {
  std::string description;
};

class UpdateChecker {
 public:
  // The checker's own preference: the player's automatic-check choice.
  static constexpr std::string_view kAutomaticChecksKey = "Tarnwick.updater.automaticChecks";
  static constexpr double kCheckInterval = 3600;
  static constexpr std::uint64_t kMaxFeedBytes = 1'000'000;

  struct Setup {
    std::string feedURL;
    UpdatePublicKey publicKey;
    std::int64_t currentBuild = 0;
    std::string currentVersion;
  };

  UpdateChecker(Scheduler& scheduler, HttpTransport& transport, PreferencesStore& preferences, Setup setup,
                UpdaterDelegate& delegate, UpdateWindowPresenter* window);

  // Whether a check may start now: after start, and while none runs.
  Observable<bool> canCheckForUpdates{false};
  // The automatic-check choice, as stored under kAutomaticChecksKey (true
  // while nothing is stored).
  Observable<bool> automaticallyChecksForUpdates;
  void setAutomaticallyChecksForUpdates(bool on);
  // This checker downloads nothing, so it refuses to start with either on.
  bool automaticallyDownloadsUpdates = false;
  bool sendsSystemProfile = false;

  Status<UpdaterError> start();
  bool isStarted() const { return started_; }
  // The player's check: shows the window at once and then the result.
  void checkForUpdates();

 private:
  void scheduleAutomaticCheck();
  Async<void> check(bool userInitiated);
  UpdateCheckOutcome outcomeOf(const HttpResult& result, bool userInitiated);

  Scheduler& scheduler_;
  HttpTransport& transport_;
  PreferencesStore& preferences_;
  Setup setup_;
  UpdaterDelegate& delegate_;
  UpdateWindowPresenter* window_;
  bool started_ = false;
  MainTimer automaticTimer_;
  TaskScope tasks_;
};

}  // namespace tarnwick
