// FreeModeVictoryView: the screen after the classic ladder's 99 bosses. The
// header with the logo, the title and the gear; the scrolling cards (the
// final boss with the victorious hero, the stats, the test notice or the
// share section and the hero's rush card, the ten chapter bosses, the final
// weapon, the totals); and the pinned bottom bar with its note, the primary
// button and "View trophies". On appearing it clears the toast and marks the
// unread defeats read.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class FreeModeVictoryView final : public QWidget {
 public:
  FreeModeVictoryView(GameViewModel& vm, std::function<void()> showTrophies, QWidget* parent = nullptr);
  ~FreeModeVictoryView() override;

 protected:
  void showEvent(QShowEvent*) override;

 private:
  void rebuild();

  GameViewModel& vm_;
  std::function<void()> showTrophies_;
  bool appeared_ = false;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
