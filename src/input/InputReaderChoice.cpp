#include "input/InputReaderChoice.h"

namespace tarnwick {

SessionVariables sessionFromEnvironment(const std::function<const char*(const char*)>& environment) {
  auto read = [&](const char* name) {
    const char* value = environment ? environment(name) : nullptr;
    return std::string(value ? value : "");
  };
  return {read("XDG_SESSION_TYPE"), read("WAYLAND_DISPLAY"), read("DISPLAY")};
}

InputReader chooseInputReader(const SessionVariables& session,
                              const std::function<bool(const std::string& display)>& x11CaptureWorks) {
  // A Wayland compositor's DISPLAY is its Xwayland; the probe would say so
  // too, but need not be asked.
  if (session.sessionType == "wayland" || !session.waylandDisplay.empty()) return InputReader::evdev;
  if (session.display.empty()) return InputReader::evdev;
  return x11CaptureWorks && x11CaptureWorks(session.display) ? InputReader::x11 : InputReader::evdev;
}

}  // namespace tarnwick
