#include "services/UpdateChecker.h"

#include "server/HttpTransport.h"

namespace tarnwick {

UpdateWindowContent checkingWindowContent() {
  UpdateWindowContent content;
  content.title = "Checking for updates…";
  content.checking = true;
  return content;
}

UpdateWindowContent updateWindowContent(const UpdateCheckOutcome& outcome, std::string_view currentVersion) {
  UpdateWindowContent content;
  switch (outcome.kind) {
    case UpdateCheckOutcome::Kind::upToDate:
      content.title = "Tarnwick is up to date";
      content.message = "Version " + std::string(currentVersion) + " is the newest version available.";
      break;
    case UpdateCheckOutcome::Kind::updateAvailable:
      content.title = "Tarnwick " + outcome.item->version + " is available";
      content.message = "You have version " + std::string(currentVersion) +
                        ". The new version is downloaded from its page; Tarnwick installs nothing itself.";
      content.notes = outcome.item->notes;
      content.downloadPage = outcome.item->downloadPage;
      content.buttonTitle = "Open Download Page";
      break;
    case UpdateCheckOutcome::Kind::failed:
      content.title = "The update check failed";
      content.message = outcome.failure;
      break;
  }
  return content;
}

UpdateChecker::UpdateChecker(Scheduler& scheduler, HttpTransport& transport, PreferencesStore& preferences,
                             Setup setup, UpdaterDelegate& delegate, UpdateWindowPresenter* window)
    : automaticallyChecksForUpdates(preferences.boolOr(kAutomaticChecksKey, true)),
      scheduler_(scheduler),
      transport_(transport),
      preferences_(preferences),
      setup_(std::move(setup)),
      delegate_(delegate),
      window_(window),
      automaticTimer_(scheduler, [this] { tasks_.spawn(check(false)); }),
      tasks_(scheduler) {}

void UpdateChecker::setAutomaticallyChecksForUpdates(bool on) {
  preferences_.setBool(kAutomaticChecksKey, on);
  automaticallyChecksForUpdates.set(on);
  scheduleAutomaticCheck();
}

Status<UpdaterError> UpdateChecker::start() {
  if (started_) return fail(UpdaterError{"The updater is already running."});
  if (automaticallyDownloadsUpdates || sendsSystemProfile)
    return fail(UpdaterError{"This updater neither downloads updates nor sends a system profile."});
  // A key the crypto library cannot take would refuse every feed; say so now.
  const std::uint8_t nothing[1] = {0};
  const std::uint8_t zeroSignature[64] = {};
  if (!verifyEd25519(setup_.publicKey, nothing, zeroSignature))
    return fail(UpdaterError{"Signatures cannot be checked on this system."});
  started_ = true;
  canCheckForUpdates.set(true);
  scheduleAutomaticCheck();
  return {};
}

void UpdateChecker::scheduleAutomaticCheck() {
  if (started_ && automaticallyChecksForUpdates.peek()) {
    if (!automaticTimer_.isArmed()) automaticTimer_.schedule(kCheckInterval);
  } else {
    automaticTimer_.park();
  }
}

void UpdateChecker::checkForUpdates() {
  if (!started_ || !canCheckForUpdates.peek()) return;
  canCheckForUpdates.set(false);
  if (window_) window_->show(checkingWindowContent());
  tasks_.spawn(check(true));
}

Async<void> UpdateChecker::check(bool userInitiated) {
  canCheckForUpdates.set(false);
  HttpRequest request;
  request.url = setup_.feedURL;
  request.inactivityTimeout = 30;
  request.maxBodyBytes = kMaxFeedBytes;
  const HttpResult result = co_await transport_.send(std::move(request));
  const UpdateCheckOutcome outcome = outcomeOf(result, userInitiated);
  canCheckForUpdates.set(true);
  scheduleAutomaticCheck();
  delegate_.checkEnded(outcome);
  if (window_ && (userInitiated || outcome.kind == UpdateCheckOutcome::Kind::updateAvailable))
    window_->show(updateWindowContent(outcome, setup_.currentVersion));
}

UpdateCheckOutcome UpdateChecker::outcomeOf(const HttpResult& result, bool userInitiated) {
  UpdateCheckOutcome outcome;
  outcome.userInitiated = userInitiated;
  outcome.kind = UpdateCheckOutcome::Kind::failed;
  if (!result) {
    outcome.failure = "The update feed could not be reached (" + result.error().message + ").";
    return outcome;
  }
  if (result->status != 200) {
    outcome.failure = "The update feed answered HTTP " + std::to_string(result->status) + ".";
    return outcome;
  }
  const std::string_view document(reinterpret_cast<const char*>(result->body.data()), result->body.size());
  const auto items = readSignedFeed(document, setup_.publicKey);
  if (!items) {
    outcome.failure = "The update feed was refused: " + items.error().message() + ".";
    return outcome;
  }
  // The channels are asked at every check, so a change applies at once.
  if (auto item = pickUpdate(*items, setup_.currentBuild, delegate_.allowedChannels(*this))) {
    outcome.kind = UpdateCheckOutcome::Kind::updateAvailable;
    outcome.item = std::move(item);
  } else {
    outcome.kind = UpdateCheckOutcome::Kind::upToDate;
  }
  return outcome;
}

}  // namespace tarnwick
