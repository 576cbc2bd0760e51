#include "support/WindowVisibility.h"

#include <set>

namespace tarnwick {

namespace {
std::set<std::string>& visibleWindows() {
  static std::set<std::string> windows;
  return windows;
}
}  // namespace

bool noteWindowVisibility(const std::string& windowId, bool visible) {
  auto& windows = visibleWindows();
  if (visible) {
    windows.insert(windowId);
  } else {
    windows.erase(windowId);
  }
  return !windows.empty();
}

void resetWindowVisibilityForTesting() { visibleWindows().clear(); }

}  // namespace tarnwick
