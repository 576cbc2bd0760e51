// BugReportDraft: the one report the player is writing, with what became of
// its last send and whether an upload or an attachment load runs.
//
// There is one draft in the process (`shared()`), so a half-written report,
// its attachment and its problem line outlive the report window: the window
// and its form come and go around it. Its sends and loads run in the draft's
// own task scope, so closing the window stops neither, and their outcome
// lands here for the next time the window opens.
//
//   BugReportDraft& draft = BugReportDraft::shared();
//   draft.report.modify([](BugReport& r) { r.title = "Frozen boss"; });
//   draft.send([service](BugReport r) { return service->sendReport(std::move(r)); });
//   draft.attach(BugReportMedia::load(file, intake));
//
// The draft knows nothing of the game server client (which includes this
// folder): the send operation is handed in.
//
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bugreport/BugReport.h"
#include "bugreport/BugReportOutcome.h"
#include "support/Observable.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

class BugReportDraft {
 public:
  using Sender = std::function<Async<BugReportOutcome>(BugReport)>;
  using Loaded = Result<BugReportMedia, BugReportMedia::Failure>;

  explicit BugReportDraft(Scheduler& scheduler);
  BugReportDraft(const BugReportDraft&) = delete;
  BugReportDraft& operator=(const BugReportDraft&) = delete;

  // The process's draft, made on first use on the main scheduler.
  static BugReportDraft& shared();
  // Drops the process's draft (its tasks end); the next shared() makes a new
  // one on the main scheduler of that moment.
  static void resetSharedForTesting();

  Observable<BugReport> report;
  // The last refusal or failure, shown under the notice.
  Observable<std::optional<std::string>> problem;
  // The last send succeeded: the form shows its thanks.
  Observable<bool> didSend{false};
  Observable<bool> isSending{false};
  Observable<bool> isLoadingMedia{false};

  // Sends the report as it is now through `sender`; nothing while a send
  // runs. The line under the fields goes first; a success resets the report
  // and captures "bug_report_sent" (when analytics is on), anything else
  // sets `problem` and keeps the report.
  void send(Sender sender);
  // Attaches what `loader` gives, replacing any earlier attachment and
  // clearing `problem`; a failure sets `problem` and keeps the attachment.
  // Ignored, without a word, while a send or another load runs.
  void attach(Async<Loaded> loader);
  // Nothing is running and no thanks is shown: a file may be dropped.
  bool canAcceptDrop() const;

  // The loader of an image dropped without a file: its JPEG as "Dropped
  // image", with a preview decoded from that JPEG; unreadable when no JPEG
  // can be made.
  static Async<Loaded> droppedImage(BitmapRef image);

 private:
  Async<void> runSend(Sender sender, BugReport sending);
  Async<void> runAttach(Async<Loaded> loader);

  TaskScope tasks_;
};

}  // namespace tarnwick
