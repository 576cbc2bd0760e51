// TeamPickerPanel: "Pick your clan" (or "Switch clan"), one row per clan of
// the guild to choose from, "New clan…" for the owner, and the join button
// that joins or switches to the chosen clan.
//
//   auto* picker = new TeamPickerPanel(vm, group, onDone, onNewTeam);
//
// A row only chooses; the button sends. The join runs in the model's screen
// requests, so it finishes after the panel is gone: the guild is stored and
// `onDone` is called either way (the caller makes it safe to call after its
// own end); only the panel's own state is left alone once it is closed. The
// close button runs `onDone` too. The rules are those of
// leaderboard/TeamPanelRules.h. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/GroupRecords.h"
#include "support/Task.h"

class QPushButton;

namespace tarnwick {
class GameViewModel;
namespace ui {
class GoldButton;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class ErrorLine;
class GroupPanelFrame;

// One clan to choose: the check or an empty ring, the name, "CURRENT" on
// the player's own, and the member count.
class TeamPickerRow final : public QAbstractButton {
 public:
  TeamPickerRow(const LeaderboardTeam& team, bool current, QWidget* parent = nullptr);
  void setChosen(bool chosen);
  const std::string& teamID() const { return teamID_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string teamID_;
  QWidget* mark_;
};

class TeamPickerPanel final : public QWidget {
 public:
  TeamPickerPanel(GameViewModel& vm, LeaderboardGroup group, std::function<void()> onDone,
                  std::function<void()> onNewTeam, QWidget* parent = nullptr);

  const std::optional<std::string>& choice() const { return choice_; }
  const std::optional<std::string>& error() const { return error_; }
  bool isWorking() const { return working_; }

  // For tests.
  GroupPanelFrame* frame() const { return frame_; }
  const std::vector<TeamPickerRow*>& rows() const { return rows_; }
  QPushButton* newTeamButton() const { return newTeam_; }
  ErrorLine* errorLine() const { return errorLine_; }
  ui::GoldButton* joinButton() const { return button_; }

 private:
  void choose(const std::string& teamID);
  void join();
  void apply();
  void finished(std::optional<std::string> error);
  static Async<void> request(GameViewModel& vm, std::string teamID, LeaderboardGroup group,
                             QPointer<TeamPickerPanel> panel, std::function<void()> onDone);

  GameViewModel& vm_;
  LeaderboardGroup group_;
  std::function<void()> onDone_;
  std::optional<std::string> choice_;
  std::optional<std::string> error_;
  bool working_ = false;

  GroupPanelFrame* frame_;
  std::vector<TeamPickerRow*> rows_;
  QPushButton* newTeam_ = nullptr;
  ErrorLine* errorLine_;
  ui::GoldButton* button_;
};

}  // namespace tarnwick::leaderboard
