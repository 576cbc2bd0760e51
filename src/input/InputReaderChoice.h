// Which global input reader a session uses.
//
// The X11 reader hears the whole desktop only on a real X server with
// XInput 2.2; Xwayland shows X clients the input of X windows alone, and a
// Wayland session or a text console has no X server to ask. Everywhere but
// the first, the evdev reader reads the kernel's devices instead.
//
//   const auto reader = chooseInputReader(sessionFromEnvironment(getenv),
//                                         [](auto& display) { return probe(display); });
#pragma once

#include <functional>
#include <string>

namespace tarnwick {

enum class InputReader { x11, evdev };

// The session variables that decide (empty when unset).
struct SessionVariables {
  std::string sessionType;     // XDG_SESSION_TYPE: "x11", "wayland", "tty" ...
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string display;         // DISPLAY
};

SessionVariables sessionFromEnvironment(const std::function<const char*(const char*)>& environment);

// The X11 reader when the session is X11 and `x11CaptureWorks` finds a server
// on the display that is not Xwayland and has XInput 2.2; the evdev reader
// otherwise. The probe is asked only for an X11 session.
InputReader chooseInputReader(const SessionVariables& session,
                              const std::function<bool(const std::string& display)>& x11CaptureWorks);

}  // namespace tarnwick
