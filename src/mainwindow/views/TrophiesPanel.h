// TrophiesPanel: the achievements tab. The header with the count, the
// collection bar, the in-progress / unlocked switch with count badges, the
// category chips, the subheading with the hidden count, one row per trophy
// (or the empty state) and the "About trophies" disclosure. It reads the
// model and the main window's two pieces of trophy view state; its controls
// change only that state.
#pragma once

#include <QWidget>
#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class BossFightState;

class TrophiesPanel final : public QWidget {
 public:
  TrophiesPanel(GameViewModel& vm, BossFightState& state, QWidget* parent = nullptr);
  ~TrophiesPanel() override;

 private:
  void rebuild();

  GameViewModel& vm_;
  BossFightState& state_;
  QScrollArea* scroll_ = nullptr;
  bool aboutOpen_ = false;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
