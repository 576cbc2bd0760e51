// AppLifecycle: what the game does when it has launched, when it ends, when
// the player quits, when a newer copy starts and when an invitation link
// arrives. It holds the decisions and their order; everything beyond the game
// model and analytics is reached through LifecycleHost, which the application
// implements over the desktop and a test implements with a fake.
//
// Every orderly end goes through one termination sequence: the Quit command,
// SIGTERM or SIGINT, and a newer instance's notice all save first and then
// terminate, which runs `willTerminate`.
//
//   AppLifecycle lifecycle(game, std::to_string(getpid()), host, settings);
//   lifecycle.didFinishLaunching();   // once, on the loop's first turn
//   ...event loop...
//   lifecycle.willTerminate();        // once, when the loop has ended
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameViewModel.h"
#include "support/Task.h"

namespace tarnwick::shell {

// The subsystems start-up and termination reach beyond the model.
class LifecycleHost {
 public:
  virtual ~LifecycleHost() = default;

  // Becomes a tray accessory: no taskbar entry, and closing a window never
  // ends the process.
  virtual void becomeAccessory() = 0;
  // Turns SIGTERM and SIGINT into `terminationSignal` on the main thread.
  virtual void watchTerminationSignals() = 0;
  // Listens for other instances' launch notices (into `newInstanceNotice`)
  // and handed-over links (into `openURLs`), then announces this launch with
  // `ownPID`.
  virtual void startInstanceHandshake(const std::string& ownPID) = 0;
  // Tells the newer instance `newerPID`, which waits to read the store, that
  // this one's save is written.
  virtual void answerNewerInstance(const std::string& newerPID) = 0;
  // The feature-flag task, cloud-save monitoring and the leaderboard sync.
  virtual void startOnlineServices() = 0;
  // Hands the model to the save-conflict window and lets it follow the
  // model's conflict.
  virtual void watchSaveConflicts() = 0;
  // Artwork prefetch: the heroes now, everything else after `delaySeconds`.
  virtual void startHeroPrefetch(int maxConcurrentDownloads) = 0;
  virtual void startPrefetch(double delaySeconds, int maxConcurrentDownloads) = 0;
  // Loads the named artwork into the caches.
  virtual Async<void> loadArtwork(std::vector<std::string> names) = 0;
  // Loads a pet's sprite sheet with no skin and drops it (it only fills caches).
  virtual void loadPetSheet(RaidPet pet) = 0;
  // Opens the status item's window once on a first run (it remembers that it did).
  virtual void autoOpenWindowOnce() = 0;
  // Opens the status item's window unless it is open.
  virtual void openWindow() = 0;
  // The software updater, with the hook it calls before relaunching.
  virtual void startUpdater(std::function<void()> saveBeforeRelaunch) = 0;
  // The leaderboard batcher at termination: close the open window, save the
  // queue, and wait for the queue's file write to finish.
  virtual void closeBatchWindow() = 0;
  virtual void saveBatchQueue() = 0;
  virtual void drainBatchQueue() = 0;
  // Ends the event loop; `willTerminate` runs after it.
  virtual void terminate() = 0;
};

// Build settings of the analytics client.
struct AnalyticsSettings {
  std::string projectKey;
  std::string host;
  std::optional<std::string> releaseChannel;
};

// A continued user activity: a web page opened in the game's place.
struct UserActivity {
  enum class Kind { webBrowsing, other };
  Kind kind = Kind::other;
  std::optional<std::string> webPageURL;
};

class AppLifecycle {
 public:
  AppLifecycle(GameViewModel& game, std::string ownPID, LifecycleHost& host, AnalyticsSettings analytics);

  // Each step as it runs ("saveNow", "batcher.closeWindow", ...); none by default.
  std::function<void(std::string_view step)> trace;

  // The launch sequence; runs once.
  void didFinishLaunching();
  // The termination sequence; runs once, whichever path ended the process.
  void willTerminate();
  // "Quit Tarnwick": save, stop monitoring, flush analytics, terminate.
  void quit();
  // SIGTERM or SIGINT: the normal termination.
  void terminationSignal(int signalNumber);
  // Another instance announced itself; `senderPID` is none when the notice
  // carried no text. An older instance saves, tells the newer one that its
  // save is written, and quits.
  void newInstanceNotice(const std::optional<std::string>& senderPID);
  // Invitation links, in order; each is honoured only while the "workspaces"
  // flag is the Boolean true. A link's join code becomes the groups' pending
  // code (LeaderboardGroups::handleJoinLink) and opens the window.
  void openURLs(const std::vector<std::string>& urls);
  // A continued web-browsing activity; true when its link gave a join code.
  bool continueUserActivity(const UserActivity& activity);

  const std::string& ownPID() const { return ownPID_; }
  bool hasTerminated() const { return terminated_; }

 private:
  void step(std::string_view name);
  bool workspacesOn() const;
  // Whether the link, as text, gave the groups a join code.
  bool takeJoinLink(const std::string& url);
  void identifyAccount();
  void warmUpPetSheets();
  Async<void> loadPetSheets(std::vector<RaidPet> pets);

  GameViewModel& game_;
  std::string ownPID_;
  LifecycleHost& host_;
  AnalyticsSettings analytics_;
  bool launched_ = false;
  bool terminated_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  TaskScope tasks_;
};

}  // namespace tarnwick::shell
