#include "platform/x11/CompositingManager.h"

#include <X11/Xlib.h>

#include <string>

namespace tarnwick::platform {

std::optional<bool> hasCompositingManager(const char* display) {
  Display* connection = XOpenDisplay(display);
  if (!connection) return std::nullopt;
  const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(connection));
  const Atom selection = XInternAtom(connection, name.c_str(), False);
  const bool owned = selection != None && XGetSelectionOwner(connection, selection) != None;
  XCloseDisplay(connection);
  return owned;
}

}  // namespace tarnwick::platform
