// The settings panel's game-server section, on beta builds: Production,
// Beta or a custom address, what is in use, and the button that stores the
// choice and relaunches the game on it. Choosing only changes the section's
// own state, which it takes again from the server the next start would use
// each time it comes on screen.
//
//   auto* section = new LeaderboardServerSection(vm, parent);
//
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/ServerChoice.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::mainwindow {
class CollapsibleSettingsSection;
}

namespace tarnwick::leaderboard {

class LeaderboardServerSection final : public QWidget {
 public:
  explicit LeaderboardServerSection(GameViewModel& vm, QWidget* parent = nullptr);

  const serverChoice::ServerPick& pick() const { return pick_; }
  std::optional<WebURL> selectedURL() const { return serverChoice::selectedURL(pick_); }
  mainwindow::CollapsibleSettingsSection* section() const { return section_; }

  void choose(serverChoice::Choice choice);
  // Takes the state from the model's configured server again.
  void reset();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void apply();

  GameViewModel& vm_;
  serverChoice::ServerPick pick_;
  mainwindow::CollapsibleSettingsSection* section_ = nullptr;
  std::vector<QPushButton*> segments_;
  QLineEdit* custom_ = nullptr;
  QLabel* warning_ = nullptr;
  QLabel* inUse_ = nullptr;
  QLabel* environment_ = nullptr;
  QPushButton* relaunch_ = nullptr;
};

}  // namespace tarnwick::leaderboard
