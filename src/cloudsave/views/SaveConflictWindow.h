// SaveConflictWindow: the small window that puts a save conflict in front of
// the player at once, above the other windows, with the chooser
// (SaveConflictView) as its content.
//
// The launch hands it the game model and calls `sync` once; from then on the
// controller (cloudsave/SaveConflictController.h) keeps it in step with the
// model's `saveConflict`: made on the first conflict and kept, hidden when
// closed, brought forward on every change, rebuilt for a new conflict, and
// closed once the conflict is settled.
//
//   SaveConflictWindow& conflicts = SaveConflictWindow::shared();
//   conflicts.game = &model;
//   conflicts.sync();
//
// Bringing it forward raises and activates it; on X11 Qt's activation is the
// EWMH active-window request, so a window manager that refuses focus
// stealing leaves it on top but unfocused. Its object name is the window id
// the model's local event filter passes untouched, so the chooser gets its
// clicks and keys.
//
// Main thread only; the shared instance lives for the whole process.
#pragma once

#include <QWidget>

#include <memory>
#include <string_view>

#include "cloudsave/SaveConflictController.h"
#include "cloudsave/views/SaveConflictView.h"

namespace tarnwick {

class GameViewModel;

class SaveConflictWindow {
 public:
  // "tarnwick.save-conflict".
  static const std::string_view identifier;

  static SaveConflictWindow& shared();

  SaveConflictWindow();
  ~SaveConflictWindow();
  SaveConflictWindow(const SaveConflictWindow&) = delete;
  SaveConflictWindow& operator=(const SaveConflictWindow&) = delete;

  // The game model whose conflict is shown; set once at launch.
  GameViewModel* game = nullptr;
  // Brings the window into line with the model's conflict, and keeps doing
  // so. Before `game` is set it does nothing.
  void sync();

  // For tests: the controller once `sync` has run with a game, the window
  // once made, and the chooser in it.
  SaveConflictController* controller() const { return controller_.get(); }
  QWidget* window() const;
  SaveConflictView* view() const;

 private:
  std::unique_ptr<SaveConflictController> controller_;
};

}  // namespace tarnwick
