// Tarnwick's entry point: a tray accessory with one window.
//
// The termination signals are blocked before anything else, so that no
// thread Qt or D-Bus starts ever takes them the default way; the game reads
// them on its main loop and ends through its termination sequence instead.
// A process started for an invitation link hands the link to the running
// game, if there is one, and ends.
#include <QApplication>
#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "app/BrackmoorApp.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/ArtworkStore.h"
#include "platform/dbus/NetworkManagerPath.h"
#include "platform/dbus/SingleInstance.h"
#include "platform/posix/TerminationSignals.h"
#include "platform/qt/QtScheduler.h"

namespace {

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return (x && *x) || (wayland && *wayland) || (platform && *platform);
}

// The links among the arguments: "tarnwick:" invitation links are opened
// URLs; an https page counts as a continued web-browsing activity.
tarnwick::app::BrackmoorApp::StartLinks linksFrom(const QStringList& arguments) {
  tarnwick::app::BrackmoorApp::StartLinks links;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument.startsWith(QLatin1String("tarnwick:"), Qt::CaseInsensitive)) {
      links.urls.push_back(argument.toStdString());
    } else if (argument.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
      links.activities.push_back({tarnwick::shell::UserActivity::Kind::webBrowsing, argument.toStdString()});
    }
  }
  return links;
}

}  // namespace

int main(int argc, char** argv) {
  tarnwick::platform::blockTerminationSignals();

  if (!hasDisplay()) {
    std::fputs("Tarnwick needs a graphical desktop (no DISPLAY or WAYLAND_DISPLAY is set).\n"
               "Run it from a desktop session, or headless with: xvfb-run -a tarnwick\n",
               stderr);
    return 1;
  }
  // The tray's first picture needs the artwork manifest; it is read while
  // Qt connects to the display.
  tarnwick::ArtworkStore::readManifestAhead();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));

  auto links = linksFrom(QApplication::arguments());
  if (!links.urls.empty() || !links.activities.empty()) {
    QStringList all;
    for (const auto& url : links.urls) all << QString::fromStdString(url);
    for (const auto& activity : links.activities) all << QString::fromStdString(*activity.webPageURL);
    using HandOver = tarnwick::platform::SingleInstanceChannel::HandOver;
    if (tarnwick::platform::SingleInstanceChannel::handOverLinks(QDBusConnection::sessionBus(), all) ==
        HandOver::taken) {
      return 0;
    }
  }

  tarnwick::platform::QtScheduler scheduler;
  tarnwick::Scheduler::setMain(&scheduler);
  // The artwork store is made on its first use; its prefetches ask
  // NetworkManager whether the network is metered.
  tarnwick::ArtworkStore::configureShared({&scheduler, tarnwick::platform::networkManagerPathMonitors()});
  int status = 0;
  {
    tarnwick::app::BrackmoorApp game(std::move(links));
    status = game.run();
  }
  // While the scheduler still runs: the store's downloads and decodes report
  // back through it.
  tarnwick::ArtworkStore::releaseShared();
  tarnwick::HeroSpriteSheet::Sheets::releaseShared();
  tarnwick::Scheduler::setMain(nullptr);
  return status;
}
