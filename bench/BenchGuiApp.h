// The benchmarks that draw with QPainter need a Qt GUI application, and the
// ones that build widgets a widget application; this one serves both and
// runs on the offscreen platform unless QT_QPA_PLATFORM names another.
#pragma once

#include <QApplication>

namespace tarnwick::bench {

inline QGuiApplication& guiApp() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarnwick_bench";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt makes some of its own singletons (the input devices
  // a shown window registers) after the first benchmark made the
  // application, so they would be torn down before it at exit and its
  // destructor would crash on them.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace tarnwick::bench
