// What the shell's Qt tests share: one QApplication for the process, a way
// to run its loop until something happens, and a D-Bus daemon of the test's
// own so that parallel tests never hear each other's instances.
#pragma once

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QIcon>
#include <QInputDevice>
#include <QOpenGLContext>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>
#include "common/EventLoop.h"
#include "common/PrivateBus.h"

namespace tarnwick::testing_app {

// The game built beside the test program, for the tests that start it.
inline std::filesystem::path gameExecutable() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path() / "tarnwick";
}

inline QApplication& qtApp() {
  // The tests' own windows never go to the desktop the tests run on; the
  // games the end-to-end tests start get their display of their own.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarnwick_tests_app";
  static char* argv[] = {name, nullptr};
  // Qt's list of input devices is made before the application, so that it
  // is still there when the application ends at exit and drops its devices.
  static const bool devicesListed = (QInputDevice::devices(), true);
  (void)devicesListed;
  // So are Qt's brush-pattern images (a plain style draws a scroll bar's
  // track with one): made on first use, they are cleared by the
  // application's clean-up, which must find them still there.
  static const bool patternsMade = [] {
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter(&image).fillRect(image.rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    return true;
  }();
  (void)patternsMade;
  // So are Qt's cache of themed icons, which its own file dialog fills and
  // the application's clean-up clears, and the per-thread store of the
  // current GL context, which the window of the screen widget that dialog
  // makes reads as the application deletes it.
  static const bool iconsCached = (QIcon::fromTheme(QStringLiteral("/")), true);
  (void)iconsCached;
  static const bool contextsStored = (QOpenGLContext::currentContext(), true);
  (void)contextsStored;
  static QApplication app(argc, argv);
  return app;
}

using tarnwick::testing::spinFor;
using tarnwick::testing::spinUntil;
using PrivateBus = tarnwick::testing::PrivateBus;

}  // namespace tarnwick::testing_app
