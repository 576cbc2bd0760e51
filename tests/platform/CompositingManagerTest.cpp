// The compositing manager check against a private Xvfb (skipped where none
// can be started): no owner of "_NET_WM_CM_S0" is no compositing manager;
// a client that takes the selection, as a compositing manager does, is one,
// until it lets go. No X server to reach is no answer.
#include <gtest/gtest.h>

#include "common/PrivateXServer.h"
#include "platform/x11/CompositingManager.h"

#include <X11/Xlib.h>

namespace tarnwick::platform {
namespace {

TEST(CompositingManagerTest, AnOwnerOfTheScreensSelectionIsACompositingManager) {
  testing::Xvfb server;
  std::string whyNot;
  if (!server.start(whyNot)) GTEST_SKIP() << whyNot;
  const char* display = server.display().c_str();
  EXPECT_EQ(hasCompositingManager(display), std::optional<bool>(false));

  Display* manager = XOpenDisplay(display);
  ASSERT_NE(manager, nullptr);
  const Window owner = XCreateSimpleWindow(manager, DefaultRootWindow(manager), 0, 0, 1, 1, 0, 0, 0);
  const Atom selection = XInternAtom(manager, "_NET_WM_CM_S0", False);
  XSetSelectionOwner(manager, selection, owner, CurrentTime);
  XSync(manager, False);
  EXPECT_EQ(hasCompositingManager(display), std::optional<bool>(true));

  // A manager that stops lets go of its selection with its window.
  XDestroyWindow(manager, owner);
  XSync(manager, False);
  EXPECT_EQ(hasCompositingManager(display), std::optional<bool>(false));
  XCloseDisplay(manager);

  // No server to reach. Not the stopped server's own number: tests running
  // beside this one start X servers too, and one may take that number.
  EXPECT_EQ(hasCompositingManager(":65000"), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::platform
