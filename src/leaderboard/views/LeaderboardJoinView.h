// The full-window join screen: the logo, "Join the Tarnwick leaderboard",
// the registration panel and "Quit Tarnwick", white on card black, 480 by
// 656 like the window's other screens. The main window shows it while the
// model's `needsLeaderboardAccount` holds and drops it when that clears; the
// screen keeps no state of its own.
//
//   auto* join = new LeaderboardJoinView(vm, parent);
//   join->setTerminate([] { QCoreApplication::quit(); });   // the default
#pragma once

#include <QWidget>

#include <functional>

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::leaderboard {

class LeaderboardUsernamePanel;

class LeaderboardJoinView final : public QWidget {
 public:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 656;

  explicit LeaderboardJoinView(GameViewModel& vm, QWidget* parent = nullptr);

  // What ends the application after "Quit Tarnwick" saved and stopped.
  void setTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }
  // The window's corner rounding, so the card black stays inside it.
  void setCornerRadius(double radius);
  void quit();

  LeaderboardUsernamePanel* panel() const { return panel_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  GameViewModel& vm_;
  std::function<void()> terminate_;
  LeaderboardUsernamePanel* panel_;
  double radius_ = 0;
};

}  // namespace tarnwick::leaderboard
