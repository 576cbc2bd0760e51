// UpdateWindow: the small window that shows an update check — "checking", the
// result, and for a newer version its notes and a button that opens its
// download page in the player's browser. What it says is decided in the core
// (updateWindowContent); the window only lays it out. Notes are plain text.
//
// Main thread only. One window serves every check; showing new content
// replaces the old.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "services/UpdateChecker.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarnwick::ui {

class UpdateWindow final : public QWidget, public UpdateWindowPresenter {
 public:
  explicit UpdateWindow(QWidget* parent = nullptr);

  void show(const UpdateWindowContent& content) override;
  void bringForward() override;

  // Opens a page; the desktop's browser by default (tests replace it).
  std::function<void(const std::string& url)> openPage;

 private:
  void setContent(const UpdateWindowContent& content);

  QLabel* title_;
  QLabel* message_;
  QPlainTextEdit* notes_;
  QPushButton* download_;
  QPushButton* close_;
  std::optional<std::string> page_;
};

}  // namespace tarnwick::ui
