// PointerInsideWindows: whether the pointer is inside one of the game's
// windows, from the windows' own enter and leave events.
//
// The evdev reader hears every click and scroll on the desktop but cannot
// tell where the pointer is; the game's windows can, since the windowing
// system tells each window when the pointer enters and leaves it. Clicks and
// scrolls over them reach the game through its own event handling instead.
//
//   PointerInsideWindows pointer;          // watches every window of the app
//   if (!pointer.isInside()) ...
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace tarnwick::platform {

class PointerInsideWindows final : public QObject {
 public:
  // Watches the windows of the running application (a QGuiApplication).
  PointerInsideWindows();
  ~PointerInsideWindows() override;

  bool isInside() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The windows the pointer has entered and not yet left; a window that
  // closes or hides leaves the list too.
  std::vector<QPointer<QObject>> inside_;
};

}  // namespace tarnwick::platform
