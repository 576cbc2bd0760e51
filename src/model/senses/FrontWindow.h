// The front window: which application is in front, and which of its windows.
//
// The key handling compares successive readings to tell whether the player
// moved to another window. A desktop adaptor gathers the raw facts (the
// frontmost application and the on-screen window list, front to back) and the
// pure decision below picks the window:
//
//   std::optional<FrontWindow> w = chooseFrontWindow(frontApp, windowsFrontToBack);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// What the model stores and compares.
struct FrontWindow {
  // The frontmost application: its application id, else its name, else
  // "pid " and its process id.
  std::string app;
  // The number of its front window; absent when none qualifies.
  std::optional<std::int64_t> number;

  bool operator==(const FrontWindow&) const = default;
};

// The frontmost application as the desktop reports it.
struct FrontApplication {
  std::int64_t pid = 0;
  std::optional<std::string> appId;  // an empty id counts as none
  std::optional<std::string> name;   // an empty name counts as none
};

struct WindowBounds {
  double width = 0;
  double height = 0;
};

// One entry of the on-screen window list. Fields the desktop did not give
// (or gave in an unreadable form) are absent.
struct WindowListEntry {
  std::optional<std::int64_t> ownerPid;
  // 0 is the layer of ordinary application windows; panels, docks, desktop
  // and always-on-top windows sit on other layers.
  std::optional<std::int64_t> layer;
  std::optional<double> alpha;  // 0 is fully transparent
  std::optional<WindowBounds> bounds;
  std::optional<std::int64_t> number;
};

inline constexpr double kFrontWindowMinWidth = 120;
inline constexpr double kFrontWindowMinHeight = 80;

// The app string of a front application.
std::string frontAppLabel(const FrontApplication& app);

// Whether an entry is the application's front window: owned by its process,
// on layer 0, not transparent (an absent alpha passes), at least 120 x 80
// (missing bounds fail).
bool isFrontAppWindow(const WindowListEntry& entry, const FrontApplication& app);

// Nothing without a front application; otherwise its label and the number of
// the first qualifying entry of the list (front to back), if any.
std::optional<FrontWindow> chooseFrontWindow(const std::optional<FrontApplication>& app,
                                             const std::vector<WindowListEntry>& frontToBack);

// Reads the front window now. Called from the key handling on the main thread.
class FrontWindowReader {
 public:
  virtual ~FrontWindowReader() = default;
  virtual std::optional<FrontWindow> readFrontWindow() = 0;
};

// The model's replaceable front-window source.
using FrontWindowSource = std::function<std::optional<FrontWindow>()>;

}  // namespace tarnwick
