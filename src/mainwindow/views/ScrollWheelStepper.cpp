#include "mainwindow/views/ScrollWheelStepper.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWindow>

#include "support/Scheduler.h"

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
  if (event->type() != QEvent::Wheel) return false;
  // The application filter sees the event once for each widget it is sent
  // to; the window's own delivery is the one that counts.
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window || !isVisible() || !this->window()->windowHandle() || window != this->window()->windowHandle())
    return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  const QPoint local = mapFrom(this->window(), wheel->position().toPoint());
  if (!rect().contains(local)) return false;

  const bool precise = !wheel->pixelDelta().isNull();
  const QPointF delta = precise ? QPointF(wheel->pixelDelta()) : QPointF(wheel->angleDelta()) / 120.0;
  // A wheel notch is 120 eighths of a degree; the sign is as the desktop
  // reports it (a turn away from the user is positive).
  const ScrollInput input{.dx = delta.x(),
                    .dy = delta.y(),
                    .precise = precise,
                    .began = wheel->phase() == Qt::ScrollBegin,
                    .momentum = wheel->phase() == Qt::ScrollMomentum,
                    .time = clock_()};
  if (auto step = stepper_.handle(input); step && action_) action_(*step);
  return true;
}

}  // namespace tarnwick::mainwindow
