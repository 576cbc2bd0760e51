// TarnwickAppDelegate: builds the one game model and drives start-up and
// termination. It lives for the whole process, on the main thread only.
//
// The decisions and their order are AppLifecycle's; the delegate supplies
// what they reach on this desktop: the status item, the termination signals,
// the single-instance channel on the session bus, and the services the
// launch starts. It also gives the model its senses on this desktop: the
// global input monitor, its own windows' input, application switches, the
// away notices, the front window, the call detector and the combat sounds.
// Each sense whose service is missing here (no X display, no system bus, no
// sound server) is simply absent; the game runs without it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/InputReaderChoice.h"
#include "model/GameViewModel.h"
#include "platform/dbus/DbusInhibitors.h"
#include "platform/dbus/DesktopMotion.h"
#include "platform/dbus/LogindSessionActivity.h"
#include "platform/dbus/SingleInstance.h"
#include "platform/desktop/DesktopCallSource.h"
#include "platform/desktop/EwmhFrontWindow.h"
#include "platform/desktop/FrontWindowActivations.h"
#include "platform/desktop/PulseClient.h"
#include "platform/evdev/InputDevice.h"
#include "platform/evdev/XkbKeymap.h"
#include "platform/posix/TerminationSignals.h"
#include "server/HttpTransport.h"
#include "support/StorageNotice.h"
#include "ui/shell/AppLifecycle.h"
#include "ui/settings/views/UpdateWindow.h"
#include "ui/shell/StatusItem.h"

namespace tarnwick::platform {
class PointerInsideWindows;
}  // namespace tarnwick::platform

namespace tarnwick::app {

class TarnwickAppDelegate final : public shell::LifecycleHost {
 public:
  // Builds the game model over the standard preferences on the main
  // scheduler; the model saves once while it is built. An older copy of the
  // game still running is asked to save and quit first, and the store is
  // read only once it has (or has gone, or a few seconds have passed).
  TarnwickAppDelegate();
  ~TarnwickAppDelegate() override;

  GameViewModel& game() { return *game_; }
  const std::string& ownPID() const { return ownPID_; }

  // The scene's status item, which the window openings click.
  void attachStatusItem(shell::StatusItem* item);

  // When launching has finished (the event loop's first turn).
  void applicationDidFinishLaunching();
  // After the event loop has ended, whichever way it was ended.
  void applicationWillTerminate();
  // Invitation links opened with the game.
  void applicationOpenURLs(const std::vector<std::string>& urls);
  bool applicationContinueUserActivity(const shell::UserActivity& activity);
  // "Quit Tarnwick".
  void quit();

  // LifecycleHost
  void becomeAccessory() override;
  void watchTerminationSignals() override;
  void startInstanceHandshake(const std::string& ownPID) override;
  void answerNewerInstance(const std::string& newerPID) override;
  void startOnlineServices() override;
  void watchSaveConflicts() override;
  void startHeroPrefetch(int maxConcurrentDownloads) override;
  void startPrefetch(double delaySeconds, int maxConcurrentDownloads) override;
  Async<void> loadArtwork(std::vector<std::string> names) override;
  void loadPetSheet(RaidPet pet) override;
  void autoOpenWindowOnce() override;
  void openWindow() override;
  void startUpdater(std::function<void()> saveBeforeRelaunch) override;
  void closeBatchWindow() override;
  void saveBatchQueue() override;
  void drainBatchQueue() override;
  void terminate() override;

 private:
  // Before anything reads the store: lets an older copy save and go.
  void waitForOlderCopy();
  GameViewModel::Arguments modelArguments();
  bool ownsWindow(std::uint64_t windowId) const;
  bool showsAnyWindow() const;
  // Whose reader hears the keys typed elsewhere, asked once.
  InputReader inputReader();
  // The front-window watcher, made at its first use.
  platform::EwmhFrontWindow& frontWindow();

  // In declaration order, as the delegate is built. The adaptors come
  // before the model, which holds them (or references to them) until it goes.
  std::shared_ptr<platform::PulseClient> pulse_;
  // The analytics client's transport, in a build that has a project key.
  std::unique_ptr<HttpTransport> analyticsTransport_;
  // The evdev reader's devices, layout, pointer and login session (where
  // X11 does not hear).
  platform::LibevdevOpener deviceOpener_;
  std::unique_ptr<platform::LogindSessionActivity> session_;
  std::unique_ptr<platform::XkbKeymap> keymap_;
  std::unique_ptr<platform::PointerInsideWindows> pointerInside_;
  std::unique_ptr<platform::DbusInhibitors> inhibitors_;
  std::unique_ptr<platform::DesktopCallSource> callSource_;
  std::optional<InputReader> inputReader_;
  std::weak_ptr<platform::FrontWindowActivations> activations_;
  std::unique_ptr<platform::EwmhFrontWindow> frontWindow_;
  std::unique_ptr<platform::DesktopMotion> motion_;
  std::unique_ptr<GameViewModel> game_;
  std::string ownPID_;
  std::unique_ptr<platform::TerminationSignalWatch> terminationSource_;

  std::unique_ptr<platform::SingleInstanceChannel> instances_;
  shell::StatusItem* statusItem_ = nullptr;
  // What the player is told about the store, shown in the item's tooltip.
  Subscription storageNoticeShown_;
  std::unique_ptr<shell::AppLifecycle> lifecycle_;
  std::unique_ptr<ui::UpdateWindow> updateWindow_;
};

}  // namespace tarnwick::app
