// What the model watches while the game runs: the idle clock, the away
// observers, the front-application observer, the local event monitor and the
// input monitor. Started once after launch; stopped on every quit path, after
// the game was saved, so that nothing keeps running while the process ends.
#pragma once

namespace tarnwick {

class GameViewModel;

class MonitoringState {
 public:
  // Starts the idle clock, the away and front-application observers, the
  // local event monitor and the input monitor.
  void startMonitoring();
  // Removes every observer and monitor and cancels the monitoring tasks.
  void stopMonitoring();

 protected:
  void installMonitoringHooks();

 private:
  GameViewModel& self();
};

}  // namespace tarnwick
