// Whether an X server has a compositing manager: the EWMH rule is that a
// compositing manager owns the selection "_NET_WM_CM_S<screen>" of the screen
// it composites. Without one, the transparent parts of a window are not shown
// as transparent, so the game draws its window square there.
//
//   if (platform::hasCompositingManager(nullptr) == false) window.drawSquare();
#pragma once

#include <optional>

namespace tarnwick::platform {

// Asks the X server `display` (the environment's DISPLAY when null) on a
// connection of its own, for its default screen; none when no X server can
// be reached (a Wayland session without Xwayland, a text console).
std::optional<bool> hasCompositingManager(const char* display);

}  // namespace tarnwick::platform
