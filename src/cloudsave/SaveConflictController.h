// SaveConflictController: when the save-conflict window is made, brought
// forward, given fresh content and closed, from the game's pending conflict.
//
// It watches the model's `saveConflict` and keeps one window in step:
//   Idle       no conflict; `dismissed` and `shownID` empty; no window open.
//   Showing    `shownID` is the shown conflict's id; the window is open and in
//              front. Every change of the conflict brings it forward again;
//              only a new id rebuilds its content.
//   Dismissed  the player closed the window on a pending conflict: `dismissed`
//              holds its id and raise count, and the window stays closed until
//              the conflict is raised again (a greater count), replaced by
//              another id, or settled.
//
//   SaveConflictController conflicts(scheduler, [](SaveConflictController& c) { return makeWindow(c); });
//   conflicts.game = SaveConflictSource{&model.saveConflict, &model.saveSyncOnline, resolve};
//   conflicts.sync();   // from then on it keeps itself up to date
//
// The window itself is behind a small seam (made, rebuilt, brought forward,
// closed), so these rules run without a display. Each `sync` reads the
// conflict under trackReads; the first change after that read only posts the
// next `sync` to the scheduler, so `sync` never runs inside the model's write
// and each arming gives exactly one later run.
//
// Main thread only. The controller owns the scope the chooser's resolve
// requests run in, which lasts as long as the controller (the process, for
// the game's one instance), not as long as a chooser.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloudsave/SaveConflict.h"
#include "cloudsave/SaveTransport.h"
#include "support/Observable.h"
#include "support/Result.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

// What the window and its chooser use of the game model: the pending
// conflict, whether the sync service can reach the server, and the one
// operation that settles a conflict.
struct SaveConflictSource {
  const Observable<std::optional<SaveConflict>>* conflict = nullptr;
  const Observable<bool>* online = nullptr;
  std::function<Async<Status<SaveSyncError>>(SaveConflictChoice)> resolve;
};

// The one save-conflict window, as the controller drives it.
class SaveConflictWindowSeam {
 public:
  virtual ~SaveConflictWindowSeam() = default;
  // Replaces the content with a fresh chooser (no selection, not working, no
  // failure, no keyboard focus).
  virtual void rebuildContent() = 0;
  // Shows the window, above the others, and asks for it to be activated.
  virtual void bringForward() = 0;
  // Closes (hides) the window when it is open. Closing, by this call or by the
  // player, reports SaveConflictController::windowWillClose.
  virtual void close() = 0;
};

class SaveConflictController {
 public:
  // Makes the window, centred on the screen, not yet shown.
  using WindowFactory = std::function<std::unique_ptr<SaveConflictWindowSeam>(SaveConflictController&)>;

  struct Dismissal {
    std::string id;
    std::int64_t raised = 0;
    friend bool operator==(const Dismissal&, const Dismissal&) = default;
  };

  SaveConflictController(Scheduler& scheduler, WindowFactory makeWindow);
  ~SaveConflictController();
  SaveConflictController(const SaveConflictController&) = delete;
  SaveConflictController& operator=(const SaveConflictController&) = delete;

  // The window, made on the first conflict shown and kept, also while closed.
  std::unique_ptr<SaveConflictWindowSeam> window;
  // The game whose conflict is shown; set once at launch.
  std::optional<SaveConflictSource> game;
  // The conflict the player closed the window on, with its raise count then.
  std::optional<Dismissal> dismissed;
  // The id of the conflict the window's content was last built for.
  std::optional<std::string> shownID;

  // Brings the window into line with the game's conflict and re-arms itself
  // for the next change. Without `game` it does nothing and observes nothing.
  void sync();
  // The window is about to close, whether the player closed it or `sync` did.
  void windowWillClose();

  // Where the chooser's resolve requests run.
  TaskScope& tasks() { return tasks_; }

 private:
  void show(const SaveConflict& conflict);

  Scheduler& scheduler_;
  WindowFactory makeWindow_;
  std::unique_ptr<TrackedReads> watching_;
  TaskScope tasks_;
  // Posted follow-up runs check it, so none reaches a controller that is gone.
  std::shared_ptr<SaveConflictController*> self_;
};

}  // namespace tarnwick
