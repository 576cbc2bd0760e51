// ScrollWheelStepper: a see-through area that turns scrolling over it into
// steps of +1 or −1 (the raid screens' choice rows browse with it). It
// watches the application's wheel events through an event filter: an event
// over its visible rectangle in its own window is taken, whether or not it
// steps; any other passes on as usual. Clicks pass through to what lies
// beneath.
#pragma once

#include <QWidget>
#include <functional>

#include "mainwindow/ScrollStepper.h"

namespace tarnwick::mainwindow {

class ScrollWheelStepper final : public QWidget {
 public:
  using Action = std::function<void(int)>;
  // `clock` gives monotonic seconds (the main scheduler's uptime when none).
  explicit ScrollWheelStepper(Action action, QWidget* parent = nullptr, std::function<double()> clock = {});
  ~ScrollWheelStepper() override;
  void setAction(Action action) { action_ = std::move(action); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Action action_;
  std::function<double()> clock_;
  ScrollStepper stepper_;
};

}  // namespace tarnwick::mainwindow
