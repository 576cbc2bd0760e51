// FrontWindowActivations: tells when the front window changes, to another
// application or to another window of the same one (Alt+Tab, Alt+`).
//
// The window manager announces each change of the active window on the root
// window (EwmhFrontWindow's change notice, passed in as `frontMayHaveChanged`);
// each notice reads the front window again and reports it when it differs
// from the last reading. Nothing runs between notices, so an idle game never
// wakes for this. Only where no window manager answers (no EWMH records, so
// no notices) does a slow poll read the front window; it stops as soon as a
// manager answers. Without a display the reading is always empty and nothing
// is reported.
//
//   FrontWindowActivations activations(scheduler, [&] { return ewmh.readFrontWindow(); },
//                                      [&] { return ewmh.windowManagerAnswers(); });
//   ewmh.setChangeNotice([&] { activations.frontMayHaveChanged(); });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/MonitoringState.h"
#include "model/senses/FrontWindow.h"
#include "support/MainTimer.h"
#include "support/Scheduler.h"

namespace tarnwick::platform {

class FrontWindowActivations final : public ApplicationActivations {
 public:
  static constexpr double kSlowPollSeconds = 10;

  FrontWindowActivations(Scheduler& scheduler, FrontWindowSource frontWindow,
                         std::function<bool()> noticesArrive, double pollSeconds = kSlowPollSeconds);
  FrontWindowActivations(const FrontWindowActivations&) = delete;
  FrontWindowActivations& operator=(const FrontWindowActivations&) = delete;

  // The first reading only learns the front window; every later change of it
  // is reported to every observer, with the application now in front.
  std::optional<std::uint64_t> addActivationObserver(Handler handler) override;
  void removeObserver(std::uint64_t token) override;

  // The window manager's change notice.
  void frontMayHaveChanged();
  // Whether the slow poll is armed.
  bool isPolling() const { return poll_.isArmed(); }

 private:
  void read();
  void pollUnlessNoticed();

  FrontWindowSource frontWindow_;
  std::function<bool()> noticesArrive_;
  double pollSeconds_;
  MainTimer poll_;
  std::map<std::uint64_t, Handler> observers_;
  std::uint64_t nextToken_ = 1;
  bool known_ = false;
  std::optional<FrontWindow> last_;
};

}  // namespace tarnwick::platform
