// The two platform signals that trigger cloud-save checks: the computer
// waking from sleep, and the network path's usability.
//
// Each source delivers on the main thread to every handler it was given, for
// as long as it lives; there is no way to take a handler back (the service
// that registers one lives for the whole process and guards its handlers
// with its own lifetime).
//
//   wake->onWake([] { /* forced check */ });
//   path->start([](bool satisfied) { ... });
//
// The desktop's adaptors are platform/dbus/LogindWakeSource.h (logind's
// PrepareForSleep(false)) and platform/dbus/NetworkManagerPath.h
// (NetworkManager's Connectivity); tests use fakes.
#pragma once

#include <functional>

namespace tarnwick {

class WakeSource {
 public:
  virtual ~WakeSource() = default;
  // `handler` runs after every wake from sleep.
  virtual void onWake(std::function<void()> handler) = 0;
};

class NetworkPathSource {
 public:
  virtual ~NetworkPathSource() = default;
  // `onReport` gets the current path (satisfied or not) and every change.
  virtual void start(std::function<void(bool satisfied)> onReport) = 0;
};

}  // namespace tarnwick
