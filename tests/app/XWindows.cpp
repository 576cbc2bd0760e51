#include "app/XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <functional>

namespace tarnwick::testing_app {

namespace {

Display* dpy(void* display) { return static_cast<Display*>(display); }

// A window can go away while it is looked at; that is no failure here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

long windowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && count == 1 && format == 32) {
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

bool asksToStayAbove(Display* display, Window window) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  const Atom staysOnTop = XInternAtom(display, "_NET_WM_STATE_STAYS_ON_TOP", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32) {
    const auto* atoms = reinterpret_cast<unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i)
      if (atoms[i] == above || atoms[i] == staysOnTop) found = true;
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

XDisplay::XDisplay(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
  XSetErrorHandler(ignoreErrors);
}

XDisplay::~XDisplay() {
  if (display_) XCloseDisplay(dpy(display_));
}

bool XDisplay::hasTray() const {
  if (!display_) return false;
  const Atom selection = XInternAtom(dpy(display_), "_NET_SYSTEM_TRAY_S0", False);
  return XGetSelectionOwner(dpy(display_), selection) != 0;
}

std::vector<XWindowInfo> XDisplay::windowsOf(long pid) const {
  std::vector<XWindowInfo> found;
  if (!display_) return found;
  Display* display = dpy(display_);
  const Window root = DefaultRootWindow(display);
  std::function<void(Window)> visit = [&](Window parent) {
    Window rootReturn = 0, parentReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &rootReturn, &parentReturn, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
      const Window window = children[i];
      if (windowPid(display, window) == pid) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes)) {
          XWindowInfo info;
          info.id = window;
          info.topLevel = parent == root;
          info.viewable = attributes.map_state == IsViewable;
          info.overrideRedirect = attributes.override_redirect;
          info.above = asksToStayAbove(display, window);
          Window child = 0;
          XTranslateCoordinates(display, window, root, 0, 0, &info.x, &info.y, &child);
          info.width = attributes.width;
          info.height = attributes.height;
          found.push_back(info);
        }
      }
      visit(window);
    }
    if (children) XFree(children);
  };
  XSync(display, False);
  visit(root);
  return found;
}

unsigned long XDisplay::openWindow(int x, int y, int width, int height) {
  if (!display_) return 0;
  Display* display = dpy(display_);
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, BlackPixel(display, screen), WhitePixel(display, screen));
  XSelectInput(display, window, KeyPressMask | KeyReleaseMask);
  XMapRaised(display, window);
  XSync(display, False);
  return window;
}

bool XDisplay::isViewable(unsigned long window) const {
  if (!display_) return false;
  XWindowAttributes attributes;
  XSync(dpy(display_), False);
  return XGetWindowAttributes(dpy(display_), window, &attributes) && attributes.map_state == IsViewable;
}

void XDisplay::focus(unsigned long window) {
  if (!display_) return;
  XSetInputFocus(dpy(display_), window, RevertToPointerRoot, CurrentTime);
  XSync(dpy(display_), False);
}

unsigned long XDisplay::focusedWindow() const {
  if (!display_) return 0;
  Window window = 0;
  int revert = 0;
  XGetInputFocus(dpy(display_), &window, &revert);
  return window;
}

}  // namespace tarnwick::testing_app
