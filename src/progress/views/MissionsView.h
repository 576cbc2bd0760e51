// MissionsView: the Missions tab, the board of daily and weekly missions.
// A Daily and a Weekly tab with their ready badges, the summary of rewards
// claimed and gold waiting, one card per mission with its progress and its
// claim button, when the period refreshes, and how missions work.
//
//   auto* missions = new MissionsView(vm);
//
// What it shows is worked out by progress/MissionsScreen.h from the model's
// board, followed through one ModelFeed; the frame is made once and the
// cards are updated in place. Its only state is the chosen tab, Daily at
// first. While shown it asks the model to refresh the board at once and
// every 30 s of the model's scheduler, so a period that ends on screen is
// replaced; a hidden view runs no timer. It changes the game only through
// `refreshMissions` and `claimMission`. Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "progress/MissionsScreen.h"
#include "support/Scheduler.h"

class QLabel;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace ui {
class FullRowDisclosure;
}
}  // namespace tarnwick

namespace tarnwick::progress {

class MissionsView final : public QWidget {
 public:
  static constexpr double kRefreshSeconds = 30;

  explicit MissionsView(GameViewModel& vm, QWidget* parent = nullptr);
  ~MissionsView() override;

  bool isWeekly() const { return weekly_; }
  // What a tab button does: shows the weekly or the daily period.
  void showWeekly(bool weekly);
  // The 30-second refresh is armed (only while shown).
  bool isRefreshing() const { return refreshing_; }
  // What is on screen now; none before the first reading.
  const std::optional<MissionsScreen>& shownScreen() const { return screen_; }

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  class PeriodTab;
  class MissionCard;

  void apply();
  void refreshTick();

  GameViewModel& vm_;
  bool weekly_ = false;
  bool refreshing_ = false;
  DelayedCall nextRefresh_;
  std::optional<MissionsScreen> screen_;

  std::vector<PeriodTab*> tabs_;
  QLabel* summaryTitle_ = nullptr;
  QLabel* summaryClaimed_ = nullptr;
  QLabel* summaryGold_ = nullptr;
  QVBoxLayout* cardList_ = nullptr;
  std::vector<MissionCard*> cards_;
  QLabel* refreshTime_ = nullptr;
  ui::FullRowDisclosure* howItWorks_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::progress
