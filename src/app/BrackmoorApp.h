// BrackmoorApp: the application value. It creates the one delegate, builds
// the scene once (the status item, its window, whose screens are made when it
// first opens, the item's picture and the "Quit Tarnwick" command) and runs
// the event loop.
//
//   BrackmoorApp app(links);
//   return app.run();   // launch, the loop, then the termination sequence
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "app/TarnwickAppDelegate.h"
#include "ui/shell/AppLifecycle.h"
#include "ui/shell/StatusItem.h"
#include "ui/shell/TrayScene.h"
#include "ui/shell/WindowOnScreen.h"

namespace tarnwick::app {

class BrackmoorApp {
 public:
  // The links this process was started for: custom-scheme invitation links
  // and web pages, each handled once launching has finished.
  struct StartLinks {
    std::vector<std::string> urls;
    std::vector<shell::UserActivity> activities;
  };

  explicit BrackmoorApp(StartLinks links = {});
  ~BrackmoorApp();

  // Runs the launch sequence on the loop's first turn, then the loop, then
  // the termination sequence; returns the loop's exit status.
  int run();

  TarnwickAppDelegate& delegate() { return *delegate_; }

 private:
  void buildScene();
  // The window's screens: made by the window on its first showing (a click
  // on the item, a first run's or a link's opening), since only the window
  // needs them and a player may never open it.
  QWidget* makeWindowContent();
  // The launch work that can wait for the icon: the delegate's launch
  // sequence (the artwork pack's seeding, prefetches, the pet sheets, the
  // updater) and the start links.
  void finishLaunching();

  std::unique_ptr<TarnwickAppDelegate> delegate_;
  std::unique_ptr<shell::StatusItem> scene_;
  std::unique_ptr<shell::TrayPresence> tray_;  // follows the game on the item; goes before it
  std::unique_ptr<shell::WindowOnScreen> onScreen_;  // the status window's showing, for the model
  std::unique_ptr<QObject> memoryWhileHidden_;  // shrinks the art caches while the window is closed
  StartLinks links_;
};

}  // namespace tarnwick::app
