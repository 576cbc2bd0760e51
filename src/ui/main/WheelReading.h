// What one wheel event says to an area of a window, as plain values: the
// one reading of Qt's wheel events that the areas browsing with the wheel or
// a touchpad share (the raid screens' stepper, the skin browser's swipes).
//
//   bool MyArea::eventFilter(QObject* watched, QEvent* event) {
//     auto wheel = ui::readWheelOver(*this, watched, *event);
//     if (!wheel) return false;        // not a wheel event over this area
//     ...
//   }
//
// An application event filter sees a wheel event once for each object it is
// sent to; only the window's own delivery is read, so each event counts once.
#pragma once

#include <optional>

class QEvent;
class QObject;
class QWidget;

namespace tarnwick::ui {

struct WheelReading {
  enum class Phase { none, began, changed, ended, momentum };

  // Pixels when precise, else wheel notches (120 eighths of a degree each).
  // Signs as the desktop delivers them (a wheel turned away from the user
  // is positive).
  double dx = 0, dy = 0;
  bool precise = false;   // the device gave pixel deltas (a touchpad)
  bool inverted = false;  // the desktop reversed the deltas (natural scrolling)
  Phase phase = Phase::none;

  // The deltas with an inverted device's sign undone: as the fingers moved.
  double deviceDx() const { return inverted ? -dx : dx; }
  double deviceDy() const { return inverted ? -dy : dy; }
};

// The reading of `event` when it is a wheel event delivered to the window
// that shows `area`, while `area` is visible, at a point inside its
// rectangle; none for anything else.
std::optional<WheelReading> readWheelOver(const QWidget& area, const QObject* watched, const QEvent& event);

}  // namespace tarnwick::ui
