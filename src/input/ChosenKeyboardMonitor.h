// ChosenKeyboardMonitor: a keyboard monitor whose reader is made at its
// first use rather than with the model.
//
// Telling whether the X server's own capture works opens a connection of
// its own and asks it; nothing needs the answer before the monitor is first
// started or its access checked, so the launch shows its tray icon first.
// The callbacks the model sets on this monitor reach the made one's events,
// whenever they are set.
//
//   auto monitor = std::make_shared<ChosenKeyboardMonitor>([] { return makeReader(); });
//   monitor->onKey = ...;
//   monitor->start();   // makes the reader, once, and starts it
#pragma once

#include <functional>
#include <memory>

#include "input/KeyboardMonitoring.h"

namespace tarnwick {

class ChosenKeyboardMonitor final : public KeyboardMonitoring {
 public:
  using Maker = std::function<std::shared_ptr<KeyboardMonitoring>()>;

  explicit ChosenKeyboardMonitor(Maker make) : make_(std::move(make)) {}

  // Makes the reader now if it is not made yet; null when the maker gave
  // none (then the monitor never runs).
  KeyboardMonitoring* chosen();
  bool isChosen() const { return !make_; }

  bool isMonitoringGestures() const override { return made_ && made_->isMonitoringGestures(); }
  bool start() override;
  void stop() override;

 private:
  Maker make_;
  std::shared_ptr<KeyboardMonitoring> made_;
};

}  // namespace tarnwick
