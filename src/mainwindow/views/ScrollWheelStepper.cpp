#include "mainwindow/views/ScrollWheelStepper.h"

#include <QApplication>

#include "support/Scheduler.h"
#include "ui/main/WheelReading.h"

namespace tarnwick::mainwindow {

ScrollWheelStepper::ScrollWheelStepper(Action action, QWidget* parent, std::function<double()> clock)
    : QWidget(parent), action_(std::move(action)), clock_(std::move(clock)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  if (!clock_) clock_ = [] { return Scheduler::main().uptime(); };
  qApp->installEventFilter(this);
}

ScrollWheelStepper::~ScrollWheelStepper() {
  if (qApp) qApp->removeEventFilter(this);
}

bool ScrollWheelStepper::eventFilter(QObject* watched, QEvent* event) {
  const std::optional<ui::WheelReading> wheel = ui::readWheelOver(*this, watched, *event);
  if (!wheel) return false;
  const ScrollInput input{.dx = wheel->dx,
                          .dy = wheel->dy,
                          .precise = wheel->precise,
                          .began = wheel->phase == ui::WheelReading::Phase::began,
                          .momentum = wheel->phase == ui::WheelReading::Phase::momentum,
                          .time = clock_()};
  if (auto step = stepper_.handle(input); step && action_) action_(*step);
  return true;
}

}  // namespace tarnwick::mainwindow
