// The window's own strokes for the battle tab: the Qt event being handled
// read as the attack call it makes, and the Space shortcut that strikes while
// its window has the focus.
//
//   SpaceShortcut space(panel, [panel](const QEvent& e) { panel->strike(&e); });
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "battle/WindowStrike.h"
#include "input/InputEvent.h"

class QEvent;

namespace tarnwick::battle {

// The input event of a key press or a mouse press (none for any other
// event): translated as the game's local event filter translates the window's
// own events, posted by a process when Qt names the X server's XTEST device.
std::optional<InputEvent> windowStrokeOf(const QEvent* event);

// Registers one attack from `event` (none: a strike with no event, such as a
// button pressed by the accessibility service).
void registerWindowStrike(const AttackSink& sink, const QEvent* event, double uptime);

// Space with no modifier keys, taken while `host` is enabled, visible and in
// the active window; each press (auto-repeats too, which the model's input
// gate refuses) is handed to `onStrike` and goes no further.
//
// The model's own-window monitor, also an application filter, sees the
// window's keys; it never attacks with a plain Space there, but counts it.
// So the press is taken at the widget it was sent to, after every
// application filter has seen it, whichever was installed first: one Space
// strikes once and is counted once.
class SpaceShortcut final : public QObject {
  Q_OBJECT
 public:
  SpaceShortcut(QWidget* host, std::function<void(const QEvent&)> onStrike);
  ~SpaceShortcut() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Catcher;
  QPointer<QWidget> host_;
  std::function<void(const QEvent&)> onStrike_;
  Catcher* catcher_;
};

}  // namespace tarnwick::battle
