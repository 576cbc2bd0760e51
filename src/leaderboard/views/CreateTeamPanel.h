// CreateTeamPanel: "New clan in <guild>", a name field with its rules or a
// note on the guild's clans under it, and "Create clan".
//
//   auto* panel = new CreateTeamPanel(vm, group, onCreated, onCancel);
//
// The create request runs in the model's screen requests, so it finishes
// after the panel is gone: the guild is stored and `onCreated` is called
// either way (the caller makes it safe to call after its own end); only the
// panel's own state is left alone once it is closed. A name the rules
// refuse is never sent. The rules are those of leaderboard/TeamPanelRules.h.
// Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "leaderboard/GroupRecords.h"
#include "support/Task.h"

class QLineEdit;

namespace tarnwick {
class GameViewModel;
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

class CreateTeamPanel final : public QWidget {
 public:
  CreateTeamPanel(GameViewModel& vm, LeaderboardGroup group, std::function<void()> onCreated,
                  std::function<void()> onCancel, QWidget* parent = nullptr);

  bool isWorking() const { return working_; }
  const std::optional<std::string>& error() const { return error_; }

  // For tests.
  GroupPanelFrame* frame() const { return frame_; }
  QLineEdit* nameField() const { return field_; }
  ui::GoldButton* createButton() const { return button_; }
  ErrorLine* errorLine() const { return errorLine_; }
  mainwindow::SettingsNote* noteLine() const { return note_; }

 private:
  void create();
  void apply();
  void finished(std::optional<std::string> error);
  static Async<void> request(GameViewModel& vm, std::string groupID, std::string name,
                             QPointer<CreateTeamPanel> panel, std::function<void()> onCreated);

  GameViewModel& vm_;
  LeaderboardGroup group_;
  std::function<void()> onCreated_;
  std::optional<std::string> error_;
  bool working_ = false;

  GroupPanelFrame* frame_;
  QLineEdit* field_;
  ErrorLine* errorLine_;
  mainwindow::SettingsNote* note_;
  ui::GoldButton* button_;
};

}  // namespace tarnwick::leaderboard
