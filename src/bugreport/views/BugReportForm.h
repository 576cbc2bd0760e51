// BugReportForm: the report window's content. The player picks a category,
// writes a title and what happened, attaches one picture or video (chosen
// in a file dialog or dropped anywhere on the form) and sends; the outcome
// shows as one line under the fields, and a sent report as a thanks.
//
// The form shows the process's draft (BugReportDraft::shared()) and writes
// into it as the player types, so closing the window loses nothing. Each
// player decision is one draft operation; the draft's own tasks run the
// send and the load, so they finish even when the window is gone.
//
//   auto* form = new BugReportForm(vm, [window] { window->close(); }, BugReportDraft::shared());
#pragma once

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "bugreport/BugReportDraft.h"
#include "bugreport/BugReportFormRules.h"
#include "bugreport/MediaIntake.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::bugreport {

class BugReportForm final : public QWidget {
 public:
  static constexpr int kWidth = 440;

  BugReportForm(GameViewModel& vm, std::function<void()> close, BugReportDraft& draft, QWidget* parent = nullptr);
  ~BugReportForm() override;

  // The send button's action.
  void send();
  // Opens the file dialog (without waiting for it); the dialog while open.
  QFileDialog* chooseFile();
  // What the dialog does with the file the player chose.
  void fileChosen(const std::filesystem::path& file);
  // What the form does with a drop; false when it refuses it.
  bool handleDrop(const QMimeData& data);
  // What the first item of a drag offers.
  static std::vector<DroppedItem> describe(const QMimeData& data);

  // What chosen and dropped files are read with; null: the game's own
  // (the desktop's MIME types, one worker for the whole process).
  static void setIntakeForTesting(const BugReportIntake* intake);

  bool canAcceptDrop() const { return draft_.canAcceptDrop(); }
  bool isDropTargeted() const { return isDropTargeted_; }
  QWidget* dropOverlay() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Chip;
  class Overlay;
  class Thumbnail;
  class ChooseButton;
  class Spinner;

  QWidget* header();
  QWidget* fields();
  QWidget* thanks();
  QWidget* attachmentBlock();
  void apply();
  void setDropTargeted(bool targeted);

  GameViewModel& vm_;
  std::function<void()> close_;
  BugReportDraft& draft_;
  bool isDropTargeted_ = false;

  QWidget* fields_ = nullptr;
  QWidget* thanks_ = nullptr;
  QWidget* editable_ = nullptr;
  std::vector<Chip*> chips_;
  QLabel* titleCounter_ = nullptr;
  QLabel* messageCounter_ = nullptr;
  QLineEdit* title_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
  QLabel* messagePlaceholder_ = nullptr;
  QWidget* loadingRow_ = nullptr;
  QWidget* attachedRow_ = nullptr;
  ChooseButton* choose_ = nullptr;
  Thumbnail* thumbnail_ = nullptr;
  QLabel* attachmentName_ = nullptr;
  QLabel* attachmentDetail_ = nullptr;
  QWidget* problemRow_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* send_ = nullptr;
  Spinner* spinner_ = nullptr;
  Overlay* overlay_ = nullptr;
  QPointer<QFileDialog> dialog_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::bugreport
