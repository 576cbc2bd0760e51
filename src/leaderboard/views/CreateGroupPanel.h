// CreateGroupPanel: "New guild", a name field with its rules or hint under
// it, "Create guild" and the privacy note, behind the account gate.
//
//   auto* panel = new CreateGroupPanel(vm, onCreated, onCancel);
//
// The create request runs in the model's screen requests, so it finishes
// after the panel is gone: the guild is stored and `onCreated` is called
// either way (the caller makes it safe to call after its own end); only the
// panel's own state is left alone once it is closed. The rules are those of
// leaderboard/GroupPanelRules.h. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "support/Task.h"

class QLineEdit;

namespace tarnwick {
class GameViewModel;
struct LeaderboardGroup;
namespace mainwindow {
class SettingsNote;
}
namespace ui {
class GoldButton;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class ErrorLine;
class GroupPanelFrame;
class NeedsAccount;

class CreateGroupPanel final : public QWidget {
 public:
  using OnCreated = std::function<void(const LeaderboardGroup&)>;
  CreateGroupPanel(GameViewModel& vm, OnCreated onCreated, std::function<void()> onCancel,
                   QWidget* parent = nullptr);

  bool isWorking() const { return working_; }
  const std::optional<std::string>& error() const { return error_; }

  // For tests.
  GroupPanelFrame* frame() const { return frame_; }
  NeedsAccount* gate() const { return gate_; }
  QLineEdit* nameField() const { return field_; }
  ui::GoldButton* createButton() const { return button_; }
  ErrorLine* errorLine() const { return errorLine_; }
  mainwindow::SettingsNote* hintLine() const { return hint_; }

 private:
  void create();
  void apply();
  void finished(std::optional<std::string> error);
  // Runs in the model's screen requests: the panel may close meanwhile, and
  // the guild is stored and handed on all the same.
  static Async<void> request(GameViewModel& vm, std::string name, QPointer<CreateGroupPanel> panel,
                             OnCreated onCreated);

  GameViewModel& vm_;
  OnCreated onCreated_;
  std::optional<std::string> error_;
  bool working_ = false;

  GroupPanelFrame* frame_;
  NeedsAccount* gate_;
  QLineEdit* field_;
  ErrorLine* errorLine_;
  mainwindow::SettingsNote* hint_;
  ui::GoldButton* button_;
};

}  // namespace tarnwick::leaderboard
