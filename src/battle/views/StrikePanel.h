// StrikePanel: the classic fight's bottom control. One large button that
// says how to fight and what the last kill paid; a click on it, or Space
// while its window has the focus, strikes once. Disabled once the rush is
// complete.
//
//   auto* panel = new StrikePanel(sink, [&] { return scheduler.uptime(); });
//   panel->setState({vm.isComplete.get(), vm.bossSlain.get(), vm.bossLevel.get(), vm.strikeDamage()});
//   panel->bind(vm);   // or follow the model
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "battle/WindowStrike.h"

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::battle {

class SpaceShortcut;

struct StrikePanelState {
  bool isComplete = false;
  bool bossSlain = false;
  int bossLevel = 1;
  double strikeDamage = 1;
  friend bool operator==(const StrikePanelState&, const StrikePanelState&) = default;
};

class StrikePanel final : public QWidget {
  Q_OBJECT
 public:
  StrikePanel(AttackSink sink, std::function<double()> uptime, QWidget* parent = nullptr);
  ~StrikePanel() override;

  void setState(const StrikePanelState& state);
  // Follows the model's fight and strikes through its registerAttack.
  void bind(GameViewModel& vm);

  const std::string& firstLine() const { return firstLine_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void strike(const QEvent* event);

  AttackSink sink_;
  std::function<double()> uptime_;
  StrikePanelState state_;
  std::string firstLine_;
  bool pressed_ = false;
  SpaceShortcut* space_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

// A model's registerAttack as a window strike's sink.
AttackSink modelAttackSink(GameViewModel& vm);

}  // namespace tarnwick::battle
