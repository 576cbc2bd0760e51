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
  static QApplication app(argc, argv);
  return app;
}

}  // namespace tarnwick::bench
