#include "ui/main/WheelReading.h"

#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace tarnwick::ui {

namespace {

WheelReading::Phase phaseOf(Qt::ScrollPhase phase) {
  switch (phase) {
    case Qt::NoScrollPhase: return WheelReading::Phase::none;
    case Qt::ScrollBegin: return WheelReading::Phase::began;
    case Qt::ScrollUpdate: return WheelReading::Phase::changed;
    case Qt::ScrollEnd: return WheelReading::Phase::ended;
    case Qt::ScrollMomentum: return WheelReading::Phase::momentum;
  }
  return WheelReading::Phase::none;
}

}  // namespace

std::optional<WheelReading> readWheelOver(const QWidget& area, const QObject* watched, const QEvent& event) {
  if (event.type() != QEvent::Wheel) return std::nullopt;
  const auto* window = qobject_cast<const QWindow*>(watched);
  const QWindow* own = area.window()->windowHandle();
  if (!window || !own || window != own || !area.isVisible()) return std::nullopt;
  const auto& wheel = static_cast<const QWheelEvent&>(event);
  const QPoint local = area.mapFrom(area.window(), wheel.position().toPoint());
  if (!area.rect().contains(local)) return std::nullopt;

  const bool precise = !wheel.pixelDelta().isNull();
  const QPointF delta = precise ? QPointF(wheel.pixelDelta()) : QPointF(wheel.angleDelta()) / 120.0;
  return WheelReading{.dx = delta.x(),
                      .dy = delta.y(),
                      .precise = precise,
                      .inverted = wheel.inverted(),
                      .phase = phaseOf(wheel.phase())};
}

}  // namespace tarnwick::ui
