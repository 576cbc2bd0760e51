#include "platform/qt/PointerInsideWindows.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace tarnwick::platform {

PointerInsideWindows::PointerInsideWindows() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

PointerInsideWindows::~PointerInsideWindows() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool PointerInsideWindows::isInside() const {
  return std::any_of(inside_.begin(), inside_.end(), [](const QPointer<QObject>& window) { return !window.isNull(); });
}

bool PointerInsideWindows::eventFilter(QObject* watched, QEvent* event) {
  // Widgets see enter and leave too, for every widget under the pointer;
  // the windows' own events are the windowing system's word.
  if (!watched->isWindowType()) return false;
  const auto forget = [&] {
    std::erase_if(inside_, [&](const QPointer<QObject>& window) { return window.isNull() || window == watched; });
  };
  switch (event->type()) {
    case QEvent::Enter:
      forget();
      inside_.emplace_back(watched);
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      forget();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarnwick::platform
