// The settings panel's leaderboard section: the player's name with the
// recovery code to show and replace, "Rejoin leaderboard" for a player who
// left, the pending name, or the registration panel for a player without an
// account; the model's error under all of them. The header's detail follows
// the account while the panel is open.
//
//   auto* section = new LeaderboardSettingsSection(vm, parent);
//
// Show and Replace go on in the model's screen requests; their answer
// reaches the section only while it still exists. Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "leaderboard/LeaderboardSettingsRules.h"

class QLabel;
class QPushButton;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {
class CollapsibleSettingsSection;
}

namespace tarnwick::leaderboard {

class LeaderboardUsernamePanel;

class LeaderboardSettingsSection final : public QWidget {
 public:
  explicit LeaderboardSettingsSection(GameViewModel& vm, QWidget* parent = nullptr);
  ~LeaderboardSettingsSection() override;

  mainwindow::CollapsibleSettingsSection* section() const { return section_; }
  leaderboardSettings::State state() const { return state_; }
  const leaderboardSettings::RecoveryCode& recoveryCode() const { return code_; }
  LeaderboardUsernamePanel* joinPanel() const { return joinPanel_; }

  // The section's actions, as its buttons run them.
  void showCode();
  void hideCode();
  void askToReplace();
  void cancelReplace();
  void replaceCode();

 private:
  QWidget* makeAccountBlock();
  QWidget* makeDeclinedBlock();
  void setCode(leaderboardSettings::RecoveryCode code);
  void apply();
  void layOutCode();

  GameViewModel& vm_;
  leaderboardSettings::State state_ = leaderboardSettings::State::join;
  leaderboardSettings::RecoveryCode code_;

  mainwindow::CollapsibleSettingsSection* section_ = nullptr;
  QWidget* accountBlock_ = nullptr;
  QLabel* name_ = nullptr;
  QWidget* hiddenCode_ = nullptr;
  QWidget* shownCode_ = nullptr;
  QLabel* codeText_ = nullptr;
  QWidget* codeButtons_ = nullptr;
  QWidget* confirmation_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QWidget* declinedBlock_ = nullptr;
  QWidget* pendingRow_ = nullptr;
  QLabel* pendingText_ = nullptr;
  LeaderboardUsernamePanel* joinPanel_ = nullptr;
  QLabel* error_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::leaderboard
