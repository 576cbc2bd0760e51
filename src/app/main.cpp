// Tarnwick's entry point: a tray accessory with one window.
//
// Until the full application shell lands this is a bare shell: it installs
// the main scheduler on the Qt loop, shows the status item (or a small window
// of its own where the desktop has no tray) and quits cleanly.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtScheduler.h"

namespace {

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return (x && *x) || (wayland && *wayland) || (platform && *platform);
}

// A small campfire drawn in code: the camp scene of the status item.
QIcon campfireIcon() {
  QPixmap pixmap(22, 22);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 70, 40));
  p.drawRect(4, 17, 14, 3);
  p.setBrush(QColor(235, 120, 30));
  p.drawPolygon(QPolygon({QPoint(6, 17), QPoint(11, 3), QPoint(16, 17)}));
  p.setBrush(QColor(255, 210, 80));
  p.drawPolygon(QPolygon({QPoint(9, 17), QPoint(11, 9), QPoint(13, 17)}));
  return QIcon(pixmap);
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fputs("Tarnwick needs a graphical desktop (no DISPLAY or WAYLAND_DISPLAY is set).\n"
               "Run it from a desktop session, or headless with: xvfb-run -a tarnwick\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarnwick");
  QApplication::setQuitOnLastWindowClosed(false);

  tarnwick::platform::QtScheduler scheduler;
  tarnwick::Scheduler::setMain(&scheduler);

  QWidget window;
  window.setWindowTitle("Tarnwick");
  window.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel("Tarnwick");
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);

  QMenu menu;
  QAction* openAction = menu.addAction("Open Tarnwick");
  QObject::connect(openAction, &QAction::triggered, [&] {
    window.show();
    window.raise();
  });
  QAction* quitAction = menu.addAction("Quit Tarnwick");
  quitAction->setShortcut(QKeySequence::Quit);
  QObject::connect(quitAction, &QAction::triggered, &app, &QApplication::quit);

  QSystemTrayIcon tray(campfireIcon());
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    tray.setToolTip("Tarnwick");
    tray.setContextMenu(&menu);
    QObject::connect(&tray, &QSystemTrayIcon::activated, [&](QSystemTrayIcon::ActivationReason reason) {
      if (reason == QSystemTrayIcon::Trigger) window.setVisible(!window.isVisible());
    });
    tray.show();
  } else {
    std::fputs("tarnwick: this desktop has no system tray; showing a small window instead.\n", stderr);
    window.addAction(quitAction);
    window.show();
  }

  const int status = app.exec();
  tarnwick::Scheduler::setMain(nullptr);
  return status;
}
