// The key floor without any toolkit: what this machine's X server and kernel
// charge a program for hearing a key typed into another application and
// showing the tray's swing, when the program does nothing else. One Xlib
// connection, one poll loop and no event library: it docks a 22-pixel icon
// window in the tray by the system tray protocol, hears every key press and
// release through XInput2's raw events, and on a press plays the swing with
// the key floor's timing and requests (frame i of n at i ÷ n × d, its own
// picture back at 0.95 × d, a press while a swing shows dropped; a frame is
// the icon window cleared and a kept picture laid over it). Every picture
// is made and sent to the server once, at the start.
//
// scripts/measure-live runs it beside the key floor, typed into the same
// way: whatever a program built on a toolkit adds to a key lies above it.
//
//   bare-key-floor [--frames 4] [--primary 0.30] [--secondary 0.36]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "RawKeys.h"
#include "Swing.h"

namespace {

constexpr int kSize = 22;

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class BareKeyFloor {
 public:
  explicit BareKeyFloor(const baseline::SwingOptions& options) : swing_(options) {}

  bool open() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    if (!dock()) return false;
    makePictures();
    return keys_.open(display_);
  }

  int run() {
    pollfd socket{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
      keys_.drain([this] { strike(); }, [this](XEvent& event) {
        if (event.type == Expose && event.xexpose.count == 0) show(shown_);
      });
      const double due = swing_.due();
      const int timeout = due < 0 ? -1 : std::max(0, static_cast<int>(std::ceil((due - now()) * 1000)));
      const int ready = poll(&socket, 1, timeout);
      if (ready < 0 && errno != EINTR) return 1;
      if (socket.revents & (POLLERR | POLLHUP)) return 0;
      if (due >= 0 && now() >= due) showPicture(swing_.step(now()));
    }
  }

 private:
  // Asks the tray to take the icon window; the tray's manager selection
  // names it. Without a tray there is nothing to measure.
  bool dock() {
    const int screen = DefaultScreen(display_);
    char name[32];
    std::snprintf(name, sizeof name, "_NET_SYSTEM_TRAY_S%d", screen);
    const Window tray = XGetSelectionOwner(display_, XInternAtom(display_, name, False));
    if (tray == 0) return false;
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = ParentRelative;
    attributes.event_mask = ExposureMask | StructureNotifyMask;
    window_ = XCreateWindow(display_, RootWindow(display_, screen), 0, 0, kSize, kSize, 0, CopyFromParent,
                            InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    const Atom info = XInternAtom(display_, "_XEMBED_INFO", False);
    const long embed[2] = {0, 1};  // version 0, mapped
    XChangeProperty(display_, window_, info, info, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(embed), 2);
    // The window manager's and measure-live's way of telling whose it is.
    const long pid = static_cast<long>(getpid());
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = tray;
    request.xclient.message_type = XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = CurrentTime;
    request.xclient.data.l[1] = 0;  // request dock
    request.xclient.data.l[2] = static_cast<long>(window_);
    XSendEvent(display_, tray, False, NoEventMask, &request);
    XSync(display_, False);
    return true;
  }

  // The still picture, then the frames of each attack: discs of their own
  // colour, antialiased at their edge, premultiplied.
  void makePictures() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    windowPicture_ = XRenderCreatePicture(display_, window_, XRenderFindVisualFormat(display_, attributes.visual),
                                          0, nullptr);
    const XRenderPictFormat* argb = XRenderFindStandardFormat(display_, PictStandardARGB32);
    std::vector<std::uint32_t> pixels(kSize * kSize);
    for (int i = 0; i < static_cast<int>(swing_.pictureCount()); ++i) {
      const double cx = 10.5 + i % 4 * 0.5;
      const double cy = 10.5;
      const std::uint32_t r = 60 + 37 * i % 190;
      const std::uint32_t g = 200 - 23 * i % 150;
      const std::uint32_t b = 90 + 51 * i % 160;
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
          const double alpha = std::clamp(8.5 - distance, 0.0, 1.0);
          const auto a = static_cast<std::uint32_t>(alpha * 255 + 0.5);
          pixels[y * kSize + x] = a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
        }
      }
      const Pixmap pixmap = XCreatePixmap(display_, window_, kSize, kSize, 32);
      GC gc = XCreateGC(display_, pixmap, 0, nullptr);
      XImage* image = XCreateImage(display_, nullptr, 32, ZPixmap, 0, reinterpret_cast<char*>(pixels.data()), kSize,
                                   kSize, 32, 0);
      if (image) {
        XPutImage(display_, pixmap, gc, image, 0, 0, 0, 0, kSize, kSize);
        image->data = nullptr;  // the pixels are ours
        XDestroyImage(image);
      }
      XFreeGC(display_, gc);
      pictures_.push_back(XRenderCreatePicture(display_, pixmap, argb, 0, nullptr));
    }
    XFlush(display_);
  }

  void show(std::size_t i) {
    XClearArea(display_, window_, 0, 0, 0, 0, False);
    XRenderComposite(display_, PictOpOver, pictures_[i], 0, windowPicture_, 0, 0, 0, 0, 0, 0, kSize, kSize);
    XFlush(display_);
  }

  void strike() { showPicture(swing_.strike(now())); }

  void showPicture(int picture) {
    if (picture == baseline::Swing::kNone) return;
    shown_ = static_cast<std::size_t>(picture);
    show(shown_);
  }

  baseline::Swing swing_;
  Display* display_ = nullptr;
  baseline::RawKeys keys_;
  Window window_ = 0;
  Picture windowPicture_ = 0;
  std::vector<Picture> pictures_;
  std::size_t shown_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  BareKeyFloor floor(baseline::SwingOptions::fromArguments(argc, argv));
  if (!floor.open()) {
    std::fputs("bare-key-floor: no X display with XInput 2.2 and a system tray\n", stderr);
    return 1;
  }
  return floor.run();
}
