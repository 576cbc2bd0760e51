// BugReportWindow: the one window that holds the report form, and the
// settings entry that opens it.
//
// `BugReportWindow::shared()` owns the window: `show` builds it the first
// time, raises it on every later call and starts on the form (never on an
// old thanks); closing the window drops it, while the draft stays, so the
// next opening shows the same report.
//
//   BugReportWindow::shared().show(vm);     // the section's button
//
// The window stays above the game's other windows, is dark whatever the
// desktop's theme, keeps its window manager's title bar ("Report a bug") and
// offers only a close control.
//
// Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace mainwindow {
class CollapsibleSettingsSection;
}
}  // namespace tarnwick

namespace tarnwick::bugreport {

class BugReportForm;

class BugReportWindow {
 public:
  static constexpr int kContentWidth = 440;
  static constexpr int kContentHeight = 600;

  static BugReportWindow& shared();

  // Opens the window, or brings the open one to the front.
  void show(GameViewModel& vm);
  // The window while it is open; null before the first opening and after
  // every close.
  QWidget* window() const { return window_; }
  BugReportForm* form() const;
  // Closes the window if it is open (the form's Cancel and Close).
  void close();

 private:
  QPointer<QWidget> window_;
};

// The settings' "Report a bug" section: the button with a leaderboard
// account, a note without one, following the account as it comes and goes.
class BugReportSection final : public QWidget {
 public:
  explicit BugReportSection(GameViewModel& vm, QWidget* parent = nullptr);
  ~BugReportSection() override;
  mainwindow::CollapsibleSettingsSection* section() const { return section_; }

 private:
  void apply();

  GameViewModel& vm_;
  mainwindow::CollapsibleSettingsSection* section_ = nullptr;
  QWidget* note_ = nullptr;
  QWidget* button_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::bugreport
