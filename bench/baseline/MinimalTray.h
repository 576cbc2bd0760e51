// The tray icon each of the baseline programs shows, and nothing else: one
// 22-pixel picture and a menu with Quit, as the least a Qt tray program has.
//
//   QApplication app(argc, argv);
//   baseline::MinimalTray tray(app);
#pragma once

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace baseline {

class MinimalTray {
 public:
  explicit MinimalTray(QApplication& app) : icon_(QIcon(picture())) {
    QApplication::setQuitOnLastWindowClosed(false);
    menu_.addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    icon_.setContextMenu(&menu_);
    icon_.show();
  }

  QSystemTrayIcon& icon() { return icon_; }

 private:
  static QPixmap picture() {
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(QColor(235, 120, 30));
    painter.drawEllipse(3, 3, 16, 16);
    return picture;
  }

  QMenu menu_;  // outlives the icon that points at it
  QSystemTrayIcon icon_;
};

}  // namespace baseline
