// The least a Qt tray program costs: an application with one tray icon and
// its menu, nothing else. scripts/measure-live starts it beside the game in
// the same run, so the game's start-up and memory can be read as ratios of
// this program's on the same machine and display.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QPixmap picture(22, 22);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setBrush(QColor(235, 120, 30));
    painter.drawEllipse(3, 3, 16, 16);
  }
  QMenu menu;
  menu.addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
  QSystemTrayIcon icon{QIcon(picture)};
  icon.setContextMenu(&menu);
  icon.show();
  return QApplication::exec();
}
