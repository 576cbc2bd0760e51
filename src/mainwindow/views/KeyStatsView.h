// KeyStatsView: the keys tab. The last key, the session's three counters,
// the lifetime book card, the ranking of keys and mouse buttons (or the
// empty state), the footer caption and "Reset session". While shown it is
// drawn again once a second, so "LAST 60 SEC" falls without new input; a
// hidden tab runs no timer.
//
// The book card and the shelf of books are small stand-ins until their own
// screens land: the lifetime writing count and the open/close button.
#pragma once

#include <QWidget>
#include <memory>

#include "support/Scheduler.h"

class QScrollArea;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class KeyStatsView final : public QWidget {
 public:
  explicit KeyStatsView(GameViewModel& vm, QWidget* parent = nullptr);
  ~KeyStatsView() override;

  bool isTicking() const { return ticking_; }

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void rebuild();
  void tick();

  GameViewModel& vm_;
  bool showingShelf_ = false;
  bool ticking_ = false;
  DelayedCall nextTick_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
