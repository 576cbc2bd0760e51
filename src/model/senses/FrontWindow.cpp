#include "model/senses/FrontWindow.h"

namespace tarnwick {

std::string frontAppLabel(const FrontApplication& app) {
  if (app.appId && !app.appId->empty()) return *app.appId;
  if (app.name && !app.name->empty()) return *app.name;
  return "pid " + std::to_string(app.pid);
}

bool isFrontAppWindow(const WindowListEntry& entry, const FrontApplication& app) {
  if (!entry.ownerPid || *entry.ownerPid != app.pid) return false;
  if (!entry.layer || *entry.layer != 0) return false;
  if (entry.alpha && !(*entry.alpha > 0)) return false;
  const WindowBounds bounds = entry.bounds.value_or(WindowBounds{});
  return bounds.width >= kFrontWindowMinWidth && bounds.height >= kFrontWindowMinHeight;
}

std::optional<FrontWindow> chooseFrontWindow(const std::optional<FrontApplication>& app,
                                             const std::vector<WindowListEntry>& frontToBack) {
  if (!app) return std::nullopt;
  FrontWindow window{frontAppLabel(*app), std::nullopt};
  for (const WindowListEntry& entry : frontToBack) {
    if (isFrontAppWindow(entry, *app)) {
      window.number = entry.number;
      break;
    }
  }
  return window;
}

}  // namespace tarnwick
