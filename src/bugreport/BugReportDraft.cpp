#include "bugreport/BugReportDraft.h"

#include <utility>

#include "bugreport/BugReportFormRules.h"
#include "bugreport/MediaIntake.h"
#include "support/Analytics.h"

namespace tarnwick {

namespace {

// Never destroyed in the game: at exit a send may still wait on the server
// client, which is gone by then.
BugReportDraft* sharedDraft = nullptr;

}  // namespace

BugReportDraft::BugReportDraft(Scheduler& scheduler) : tasks_(scheduler) {}

BugReportDraft& BugReportDraft::shared() {
  if (!sharedDraft) sharedDraft = new BugReportDraft(Scheduler::main());
  return *sharedDraft;
}

void BugReportDraft::resetSharedForTesting() {
  delete sharedDraft;
  sharedDraft = nullptr;
}

bool BugReportDraft::canAcceptDrop() const {
  return bugreport::canAcceptDrop(didSend.get(), isSending.get(), isLoadingMedia.get());
}

void BugReportDraft::send(Sender sender) {
  if (isSending.peek()) return;
  isSending.set(true);
  problem.set(std::nullopt);
  tasks_.spawn(runSend(std::move(sender), report.peek()));
}

Async<void> BugReportDraft::runSend(Sender sender, BugReport sending) {
  const BugReportOutcome outcome = co_await sender(std::move(sending));
  isSending.set(false);
  if (outcome.kind == BugReportOutcome::Kind::sent) {
    report.set(BugReport{});
    didSend.set(true);
    if (Analytics::isEnabled()) Analytics::capture("bug_report_sent");
    co_return;
  }
  problem.set(bugreport::problemText(outcome));
}

void BugReportDraft::attach(Async<Loaded> loader) {
  if (isSending.peek() || isLoadingMedia.peek()) return;
  isLoadingMedia.set(true);
  tasks_.spawn(runAttach(std::move(loader)));
}

Async<void> BugReportDraft::runAttach(Async<Loaded> loader) {
  Loaded loaded = co_await std::move(loader);
  isLoadingMedia.set(false);
  if (!loaded) {
    problem.set(std::string(BugReportMedia::text(loaded.error())));
    co_return;
  }
  // Into whatever report the draft holds now: a send that went meanwhile
  // left without it, and the file belongs to the next report.
  report.modify([&](BugReport& r) { r.attachment = std::move(loaded).value(); });
  problem.set(std::nullopt);
}

Async<BugReportDraft::Loaded> BugReportDraft::droppedImage(BitmapRef image) {
  std::optional<std::vector<std::uint8_t>> jpeg = BugReportMedia::jpegData(image);
  if (!jpeg) co_return fail(BugReportMedia::Failure::unreadable);
  BugReportMedia media;
  media.preview = StandardImageCodec::shared().decode(*jpeg);
  media.data = std::move(*jpeg);
  media.isVideo = false;
  media.name = std::string(bugreport::kDroppedImageName);
  co_return Loaded(std::move(media));
}

}  // namespace tarnwick
