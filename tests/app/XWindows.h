// A look at an X display from the outside, as a person would see it: which
// windows a process has, where they are, whether they are on screen, and
// whether a tray is there to hold an icon. Kept apart from the other test
// code because Xlib's macros clash with ordinary names.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::testing_app {

struct XWindowInfo {
  unsigned long id = 0;
  bool topLevel = false;          // a child of the root window
  bool viewable = false;          // mapped, and every ancestor too
  bool overrideRedirect = false;  // placed by the program itself (popups)
  bool above = false;             // asks to stay above other windows
  int x = 0, y = 0;               // on the root window
  int width = 0, height = 0;
};

class XDisplay {
 public:
  explicit XDisplay(const std::string& name);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool isOpen() const { return display_ != nullptr; }
  // Whether some program holds the system tray selection of screen 0.
  bool hasTray() const;
  // The windows whose _NET_WM_PID is `pid`, in stacking order.
  std::vector<XWindowInfo> windowsOf(long pid) const;

  // A plain window of this connection's own, shown at the given place: an
  // application other than the game to type into. Zero when none was made.
  unsigned long openWindow(int x, int y, int width, int height);
  bool isViewable(unsigned long window) const;
  // Gives `window` the keyboard focus.
  void focus(unsigned long window);
  unsigned long focusedWindow() const;

 private:
  void* display_ = nullptr;
};

}  // namespace tarnwick::testing_app
