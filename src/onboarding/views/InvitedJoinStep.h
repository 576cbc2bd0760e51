// InvitedJoinStep: inside the first-kill card, the guild invitation the
// player opened before or during the first run. It names the guild (from
// the server's preview once an account exists), asks a player without an
// account for a username, joins (registering first when needed), then says
// "You're in <guild>." and offers the guild's clans. "Continue" ends the
// invitation, "Later" puts it off; either returns the card to the weapon
// offer.
//
//   auto* step = new InvitedJoinStep(vm, "K7M2QX9P", card);
//
// The step's state (the name typed, the guild joined, the error, whether a
// request runs, the preview) lives here and starts empty each time the card
// makes the step. `working` guards against a second join or clan pick while
// one runs; every way a request ends sets it back. A join or pick goes on in
// the model's screen requests and reaches the step only while it exists.
// Names from the server are shown as plain text. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/GroupRecords.h"
#include "support/Task.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::onboarding {

class FactRow;
class SymbolLabel;

class InvitedJoinStep final : public QWidget {
 public:
  InvitedJoinStep(GameViewModel& vm, std::string code, QWidget* parent = nullptr);
  ~InvitedJoinStep() override;

  const std::string& code() const { return code_; }
  bool working() const { return working_; }
  const std::optional<std::string>& error() const { return error_; }
  const std::optional<LeaderboardGroup>& joined() const { return joined_; }
  const std::optional<LeaderboardGroupPreview>& preview() const { return preview_; }

  // The join, from the button or the field's Return: does nothing while a
  // request runs or, without an account, while the name is empty or refused.
  void joinGuild();
  // A clan chip: does nothing while a request runs or for the player's clan.
  void pickClan(const std::string& teamID);

 private:
  // How a request ended, from the screen request while the step exists.
  void finishJoin(std::optional<LeaderboardGroup> group, std::optional<std::string> error);
  void finishPick(std::optional<std::string> error);
  void followAccount(const std::optional<std::string>& accountID);
  static Async<void> runJoin(QPointer<InvitedJoinStep> step, GameViewModel& vm, std::string code,
                             std::string username);
  static Async<void> runPick(QPointer<InvitedJoinStep> step, GameViewModel& vm, std::string teamID,
                             LeaderboardGroup group);
  static Async<void> loadPreview(QPointer<InvitedJoinStep> step, GameViewModel& vm, std::string code);
  void apply();
  void rebuildClans(const LeaderboardGroup& group);

  GameViewModel& vm_;
  std::string code_;
  std::optional<LeaderboardGroup> joined_;
  std::optional<std::string> error_;
  bool working_ = false;
  std::optional<LeaderboardGroupPreview> preview_;

  // The preview's task, keyed by the account id.
  TaskScope previewTasks_;
  std::optional<TaskHandle> previewTask_;
  std::optional<std::optional<std::string>> previewKey_;

  QWidget* invitation_;
  QLabel* title_;
  FactRow* fact_;
  QWidget* nameBox_;
  QLineEdit* username_;
  QLabel* nameError_;
  QLabel* accountError_;
  QPushButton* join_;

  QWidget* joinedBox_;
  SymbolLabel* joinedLabel_;
  QWidget* clans_;
  QLabel* clanHeading_;
  QWidget* chips_;
  std::vector<std::string> shownChips_;  // what the chips were made for
  QLabel* joinedError_;
  QPushButton* continue_;

  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::onboarding
