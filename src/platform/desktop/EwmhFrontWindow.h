// EwmhFrontWindow: the front application and window, from the window manager.
//
// On X11 the window manager publishes what is in front (EWMH):
//   - the frontmost application is the owner of _NET_ACTIVE_WINDOW: its
//     WM_CLASS class is the application id, the executable of its
//     _NET_WM_PID its name;
//   - the window list, front to back, is _NET_CLIENT_LIST_STACKING reversed
//     (or _NET_CLIENT_LIST where a manager keeps no stacking list). Desktop
//     windows are left out, and so are windows that are unmapped, hidden or on
//     another workspace; ordinary and dialog windows sit on layer 0, docks,
//     panels and keep-above windows on others; _NET_WM_WINDOW_OPACITY gives
//     the alpha and the window's size its bounds.
// chooseFrontWindow then picks the window.
//
// The reader has its own display connection. Its answer is kept until the X
// server reports a change that matters (the active window, the lists, the
// workspace, or a listed window's type, state, workspace, opacity, size or
// mapping); the connection is watched on the main loop for those events, and
// a read first makes one round trip and drains what has queued up, so it never
// returns a stale answer. Without a display every read returns nothing.
//
// The same events are the window manager's change notice: when the root
// window's active window, window lists or workspace change, the notice set
// with `setChangeNotice` runs once on the main loop (never inside a read).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/senses/FrontWindow.h"
#include "support/Scheduler.h"

namespace tarnwick::platform {

class EwmhFrontWindow final : public FrontWindowReader {
 public:
  // `displayName` null: $DISPLAY.
  explicit EwmhFrontWindow(Scheduler& scheduler, const char* displayName = nullptr);
  ~EwmhFrontWindow() override;
  EwmhFrontWindow(const EwmhFrontWindow&) = delete;
  EwmhFrontWindow& operator=(const EwmhFrontWindow&) = delete;

  std::optional<FrontWindow> readFrontWindow() override;

  bool hasDisplay() const;

  // Runs `notice` on the main loop after the window manager announced a
  // change of the active window (or of the lists or workspace it is chosen
  // from); bursts of announcements run it once.
  void setChangeNotice(Closure notice);
  // Whether a window manager publishes its EWMH records (a sound
  // _NET_SUPPORTING_WM_CHECK), so that change notices arrive.
  bool windowManagerAnswers();

  // The facts the answer is chosen from; the window list stops at the first
  // entry that qualifies.
  struct Facts {
    std::optional<FrontApplication> app;
    std::vector<WindowListEntry> frontToBack;
  };
  Facts readFacts();

 private:
  struct X;
  void drainEvents();
  Scheduler& scheduler_;
  std::unique_ptr<X> x_;
  std::unique_ptr<FdWatch> watch_;
  bool cacheValid_ = false;
  std::optional<FrontWindow> cached_;
  Closure notice_;
  bool noticePosted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tarnwick::platform
