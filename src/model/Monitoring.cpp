#include "model/GameViewModel.h"

namespace tarnwick {

GameViewModel& MonitoringState::self() { return static_cast<GameViewModel&>(*this); }

void MonitoringState::installMonitoringHooks() {}

void MonitoringState::startMonitoring() {
  // The place where input, idle and away monitoring starts: the idle clock,
  // the away observers, the front-application observer, the local event
  // monitor and the keyboard input monitor join here as they are built.
}

void MonitoringState::stopMonitoring() {
  // The place where everything startMonitoring installed is removed and
  // cancelled again.
}

}  // namespace tarnwick
