// How the floor programs hear keys: XInput2's raw key presses and releases
// on the root window of an X connection, read as the game's input monitor
// reads them (the socket once, then only Xlib's queue); a key held down
// repeats its press, and only the first one is a stroke.
//
// In a Qt program, include it after Qt's headers: Xlib's macros (None,
// Bool, Status ...) clash with Qt's names.
//
//   baseline::RawKeys keys;
//   if (!keys.open(display)) ...;
//   on the connection's socket readable: keys.drain([&] { strike(); }, [&](XEvent&) {});
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <bitset>

namespace baseline {

class RawKeys {
 public:
  // False without XInput 2.2 on `display`.
  bool open(Display* display) {
    display_ = display;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode_, &event, &error)) return false;
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success) return false;
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawKeyPress);
    XISetMask(mask, XI_RawKeyRelease);
    XIEventMask masks{XIAllMasterDevices, sizeof mask, mask};
    XISelectEvents(display, DefaultRootWindow(display), &masks, 1);
    XSync(display, False);
    return true;
  }

  // Reads what has come: `strike()` for each stroke, `other(event)` for
  // every event that is not a raw key's.
  template <class Strike, class Other>
  void drain(Strike strike, Other other) {
    XEvent event;
    int queued = XPending(display_);
    while (queued > 0) {
      XNextEvent(display_, &event);
      if (event.type == GenericEvent && event.xcookie.extension == opcode_ &&
          XGetEventData(display_, &event.xcookie)) {
        const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
        const int code = raw->detail & 0xff;
        const bool press = raw->evtype == XI_RawKeyPress;
        XFreeEventData(display_, &event.xcookie);
        if (press && !held_.test(code)) strike();
        held_.set(code, press);
      } else {
        other(event);
      }
      queued = XEventsQueued(display_, QueuedAlready);
    }
  }

  template <class Strike>
  void drain(Strike strike) {
    drain(strike, [](XEvent&) {});
  }

 private:
  Display* display_ = nullptr;
  int opcode_ = 0;
  std::bitset<256> held_;
};

}  // namespace baseline
