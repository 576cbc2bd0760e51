// PolledActivations: tells when another application becomes the active one,
// by reading the front window every second on the main loop and reporting
// each change of its application.
//
// The front window comes from the desktop's own record (EwmhFrontWindow on
// X11), which already follows _NET_ACTIVE_WINDOW; a poll of it is all the
// game needs, since it only counts focus switches between applications.
// Without a display the reading is always empty and nothing is reported.
//
//   PolledActivations activations([&] { return ewmh.readFrontWindow(); });
//   auto token = activations.addActivationObserver([](auto& appID) { ... });
#pragma once

#include <QTimer>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "model/MonitoringState.h"
#include "model/senses/FrontWindow.h"

namespace tarnwick::platform {

class PolledActivations final : public ApplicationActivations {
 public:
  explicit PolledActivations(FrontWindowSource frontWindow, int intervalMs = 1000);
  ~PolledActivations() override;
  PolledActivations(const PolledActivations&) = delete;
  PolledActivations& operator=(const PolledActivations&) = delete;

  // The first poll only learns the front application; every later change
  // of it is reported to every observer.
  std::optional<std::uint64_t> addActivationObserver(Handler handler) override;
  void removeObserver(std::uint64_t token) override;

  // One reading, as the timer takes it.
  void poll();

 private:
  FrontWindowSource frontWindow_;
  QTimer timer_;
  std::map<std::uint64_t, Handler> observers_;
  std::uint64_t nextToken_ = 1;
  bool known_ = false;
  std::optional<std::string> lastApp_;
};

}  // namespace tarnwick::platform
