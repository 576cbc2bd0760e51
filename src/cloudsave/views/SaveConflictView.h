// SaveConflictView: the chooser inside the save-conflict window. Two cards,
// this computer's copy and the server's, side by side; the player picks one
// with a click (then the arrow keys and Return) and presses keep, and the
// other copy is deleted for good.
//
// What it says and allows is SaveConflictChooser's (cloudsave/
// SaveConflictChooser.h); the widget draws that, follows the model's conflict
// and online flag, and forwards clicks and keys. Nothing here takes the
// keyboard by itself: no part takes focus when the window comes forward,
// and the cards take keys only once the player has clicked in the chooser.
//
//   auto* view = new SaveConflictView(source, controller.tasks(), window);
//
// Main thread only. Names and texts from the server copy are plain text.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <memory>
#include <string>

#include "cloudsave/SaveConflictChooser.h"
#include "support/Observable.h"

class QLabel;
class QTimer;

namespace tarnwick::render {
class CreatureStillView;
}

namespace tarnwick {

// One copy's card: a button in the pixel border.
class SaveCopyCard final : public QAbstractButton {
 public:
  SaveCopyCard(SaveConflictChoice choice, QWidget* parent = nullptr);
  void set(const SaveCopy& copy, bool selected, Date now, const std::string& localeId);

  bool isSelected() const { return selected_; }
  QColor outlineColor() const;
  double outlineWidth() const { return selected_ ? 2 : 1; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  SaveConflictChoice choice_;
  bool selected_ = false;
  QLabel* badge_;
  QLabel* device_;
  QLabel* updated_;
  render::CreatureStillView* picture_;
  QLabel* boss_;
  QLabel* level_;
  QLabel* gold_;
  QLabel* hero_;
  QLabel* raidHero_;
  QLabel* raidFoe_;
  QLabel* raidHeirlooms_;
  QLabel* noRun_;
  QLabel* unopenable_;
};

// The keep button: amber while it can act or a request runs, a spinner
// before its title while one runs, dimmed while pressed.
class SaveConflictKeepButton final : public QAbstractButton {
 public:
  explicit SaveConflictKeepButton(QWidget* parent = nullptr);
  void set(const std::string& title, bool enabled, bool activeLook, bool working);
  bool showsSpinner() const { return working_; }
  bool hasActiveLook() const { return activeLook_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool activeLook_ = false;
  bool working_ = false;
  int spin_ = 0;
  QTimer* spinner_;
};

class SaveConflictView final : public QWidget {
 public:
  // `localeId` sets the digit grouping and the relative times; empty is
  // the player's locale.
  SaveConflictView(SaveConflictSource source, TaskScope& tasks, QWidget* parent = nullptr,
                   std::string localeId = {});
  ~SaveConflictView() override;

  SaveConflictChooser& chooser() { return *chooser_; }
  // The game brought the window forward: the keys wait for a click again.
  void dropFocus();

  SaveCopyCard* card(SaveConflictChoice choice) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void refresh();

  SaveConflictSource source_;
  std::string localeId_;
  std::unique_ptr<SaveConflictChooser> chooser_;
  Subscription conflictChanges_;
  Subscription onlineChanges_;
  QWidget* cards_;
  SaveCopyCard* thisCard_;
  SaveCopyCard* otherCard_;
  QWidget* footer_;
  SaveConflictKeepButton* keep_;
  QWidget* failureRow_;
  QLabel* failure_;
  QAbstractButton* retry_;
  QLabel* note_;
};

}  // namespace tarnwick
