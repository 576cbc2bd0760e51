#include "platform/qt/PointerInsideWindows.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGuiApplication>
#include <QWindow>

#include <memory>

namespace tarnwick::platform {
namespace {

// Windows need a QGuiApplication; a run of the whole test program may have
// made a plain QCoreApplication for an earlier test (CTest runs each alone).
bool haveGuiApplication() {
  if (QCoreApplication::instance()) return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  static int argc = 1;
  static char name[] = "tarnwick_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a GUI application torn down among the static
  // destructors outlives its platform plugin.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return app != nullptr;
}

void enter(QWindow& window) {
  QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(&window, &event);
}
void send(QObject& target, QEvent::Type type) {
  QEvent event(type);
  QCoreApplication::sendEvent(&target, &event);
}

TEST(PointerInsideWindows, FollowsTheWindowsEnterAndLeaveEvents) {
  if (!haveGuiApplication()) GTEST_SKIP() << "needs a QGuiApplication of its own";
  PointerInsideWindows pointer;
  QWindow status;
  auto panel = std::make_unique<QWindow>();
  EXPECT_FALSE(pointer.isInside());
  enter(status);
  EXPECT_TRUE(pointer.isInside());
  // From one window into another: the new one's enter may come first.
  enter(*panel);
  send(status, QEvent::Leave);
  EXPECT_TRUE(pointer.isInside());
  send(*panel, QEvent::Leave);
  EXPECT_FALSE(pointer.isInside());
  // A window that hides or goes away under the pointer leaves no trace.
  enter(status);
  send(status, QEvent::Hide);
  EXPECT_FALSE(pointer.isInside());
  enter(*panel);
  panel.reset();
  EXPECT_FALSE(pointer.isInside());
  // Other objects' events say nothing of the windows.
  QObject widgetLike;
  send(widgetLike, QEvent::Enter);
  EXPECT_FALSE(pointer.isInside());
}

}  // namespace
}  // namespace tarnwick::platform
