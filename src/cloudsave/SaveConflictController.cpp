#include "cloudsave/SaveConflictController.h"

#include <utility>

namespace tarnwick {

SaveConflictController::SaveConflictController(Scheduler& scheduler, WindowFactory makeWindow)
    : scheduler_(scheduler),
      makeWindow_(std::move(makeWindow)),
      tasks_(scheduler),
      self_(std::make_shared<SaveConflictController*>(this)) {}

SaveConflictController::~SaveConflictController() {
  watching_.reset();
  self_.reset();
}

void SaveConflictController::sync() {
  if (!game || !game->conflict) return;

  std::optional<SaveConflict> current;
  const Observable<std::optional<SaveConflict>>& conflict = *game->conflict;
  std::weak_ptr<SaveConflictController*> self = self_;
  Scheduler& scheduler = scheduler_;
  watching_ = trackReads([&] { current = conflict.get(); },
                         [self, &scheduler] {
                           // Inside the model's write: only ask for a later run.
                           scheduler.post([self] {
                             if (auto controller = self.lock()) (*controller)->sync();
                           });
                         });

  if (!current) {
    dismissed.reset();
    shownID.reset();
    if (window) window->close();
    return;
  }
  if (dismissed && dismissed->id == current->id && dismissed->raised >= current->raised) return;
  dismissed.reset();
  show(*current);
}

void SaveConflictController::show(const SaveConflict& conflict) {
  if (!window) window = makeWindow_(*this);
  if (!window) return;
  if (shownID != conflict.id) {
    window->rebuildContent();
    shownID = conflict.id;
  }
  window->bringForward();
}

void SaveConflictController::windowWillClose() {
  if (game && game->conflict) {
    if (const std::optional<SaveConflict>& pending = game->conflict->peek())
      dismissed = Dismissal{pending->id, pending->raised};
  }
  shownID.reset();
}

}  // namespace tarnwick
