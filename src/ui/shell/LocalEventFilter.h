// LocalEventFilter: the game's monitor of its own input events, as an event
// filter on the application. Key presses and releases while one of the
// game's windows has the keyboard, and mouse presses in its windows, are
// translated to input events (the same key codes, characters and modifier
// bits as the global monitor's) and handed to the installed handlers before
// the widget sees them; a handler's "swallow" keeps the event from it.
//
//   LocalEventFilter local;                    // after the QApplication
//   auto token = local.addLocalMonitor(kLocalEventMask, handler);
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <optional>

#include "input/InputEvent.h"
#include "input/X11Translation.h"
#include "model/MonitoringState.h"

class QKeyEvent;
class QMouseEvent;

namespace tarnwick::shell {

class LocalEventFilter final : public QObject, public LocalEventMonitoring {
  Q_OBJECT
 public:
  LocalEventFilter();
  ~LocalEventFilter() override;

  std::optional<std::uint64_t> addLocalMonitor(std::uint64_t mask, Handler handler) override;
  void removeMonitor(std::uint64_t token) override;

  // The translations, for the filter and for tests. False when the event
  // makes no input event (a key release of a plain key, a repeated modifier).
  bool translateKey(const QKeyEvent& key, InputEvent& out);
  static bool translateMouse(const QMouseEvent& mouse, InputEvent& out);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Monitor {
    std::uint64_t mask = 0;
    Handler handler;
  };
  LocalEventFate deliver(const InputEvent& event, QObject* watched);
  bool isLaterOffer(const QEvent* event, QWidget* widget, std::uint64_t detail) const;
  void updateInstalled();

  std::map<std::uint64_t, Monitor> monitors_;
  std::uint64_t nextToken_ = 1;
  bool installed_ = false;
  x11::KeyboardState keyboard_;
  InputEvent event_;
  // A key or mouse event is offered to each widget it propagates to; it is
  // handled once, and its fate repeated for the later offers, which go to
  // the widgets above the one it was last offered to.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastWidget_;
  int lastType_ = 0;
  std::uint64_t lastTimestamp_ = 0;
  std::uint64_t lastDetail_ = 0;
  bool lastSwallowed_ = false;
};

}  // namespace tarnwick::shell
