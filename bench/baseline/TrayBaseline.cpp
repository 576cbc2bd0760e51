// The least a Qt tray program costs: an application with one tray icon and
// its menu, nothing else. scripts/measure-live starts it beside the game in
// the same run, so the game's start-up and memory can be read as ratios of
// this program's on the same machine and display.
#include <QApplication>

#include "MinimalTray.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  baseline::MinimalTray tray(app);
  return QApplication::exec();
}
