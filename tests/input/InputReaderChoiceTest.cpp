#include "input/InputReaderChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

TEST(InputReaderChoice, OnlyARealX11ServerWithXInput22KeepsTheX11Reader) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    bool x11CaptureWorks;  // the probe's answer: XInput 2.2 and not Xwayland
    InputReader expected;
    bool probed;  // the X server was asked, on the session's display
  };
  const Case cases[] = {
      {"X11 with XInput 2.2", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, true, InputReader::x11, true},
      {"X11 started by hand", {{"DISPLAY", ":0"}}, true, InputReader::x11, true},
      {"X11 without XInput 2.2", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, false, InputReader::evdev, true},
      {"Wayland, Xwayland on DISPLAY",
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       true,
       InputReader::evdev,
       false},
      {"a Wayland compositor inside X", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, true,
       InputReader::evdev, false},
      {"a Wayland session type alone", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, true,
       InputReader::evdev, false},
      {"Xwayland, which the probe recognises", {{"DISPLAY", ":0"}}, false, InputReader::evdev, true},
      {"a text console", {{"XDG_SESSION_TYPE", "tty"}}, true, InputReader::evdev, false},
      {"no display at all", {}, true, InputReader::evdev, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SessionVariables session = sessionFromEnvironment([&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    });
    std::vector<std::string> probed;
    const InputReader reader = chooseInputReader(session, [&](const std::string& display) {
      probed.push_back(display);
      return c.x11CaptureWorks;
    });
    EXPECT_EQ(reader, c.expected);
    EXPECT_EQ(probed.size(), c.probed ? 1u : 0u);
    if (c.probed && !probed.empty()) {
      EXPECT_EQ(probed[0], c.environment.at("DISPLAY"));
    }
  }
}

}  // namespace
}  // namespace tarnwick
