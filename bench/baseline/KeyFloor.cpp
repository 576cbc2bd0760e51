// The least a tray program costs for each key typed into another
// application, when it does the platform's part of what the game does with
// a key and nothing else: it hears every key press and release through
// XInput2's raw events on an X connection of its own, read as the game's
// input monitor reads them, and on a press plays a swing on its tray icon
// with the game's timing (frame i of n at i ÷ n × d, its own picture back
// at 0.95 × d, a press while a swing shows dropped). Every picture is made
// and sent to the server once, at the start; showing one is the game's two
// small requests (clear the icon's window, lay the picture over it).
//
// scripts/measure-live runs it beside the game, typed into the same way, so
// the game's CPU per key can be read against what the platform itself takes.
//
//   key-floor [--frames 4] [--primary 0.30] [--secondary 0.36]
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "MinimalTray.h"

// Xlib's macros (None, Bool, Status ...) clash with Qt's names: last.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xrender.h>

namespace {

struct Options {
  int frames = 4;           // frames of each attack
  double primary = 0.30;    // seconds the primary attack lasts
  double secondary = 0.36;  // and the secondary
};

// The tray icon's window and the pictures shown on it, all on Qt's own
// connection so the requests stay in order with Qt's.
class IconWindow {
 public:
  bool open(Display* display, QWidget* widget, int frameCount) {
    display_ = display;
    window_ = widget->internalWinId();
    XWindowAttributes attributes{};
    if (!window_ || !XGetWindowAttributes(display, window_, &attributes)) return false;
    const XRenderPictFormat* windowFormat = XRenderFindVisualFormat(display, attributes.visual);
    const XRenderPictFormat* argb = XRenderFindStandardFormat(display, PictStandardARGB32);
    if (!windowFormat || !argb) return false;
    windowPicture_ = XRenderCreatePicture(display, window_, windowFormat, 0, nullptr);
    width_ = widget->width();
    height_ = widget->height();
    widget->setUpdatesEnabled(false);
    // The still picture, then the frames of each attack.
    for (int i = 0; i < 1 + 2 * frameCount; ++i) {
      QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv((i * 37) % 360, 200, 230));
        painter.drawEllipse(QRectF(3 + i % 4, 3, width_ - 8, height_ - 6));
      }
      pictures_.push_back(send(image, argb));
    }
    XFlush(display);
    return true;
  }

  // Clears the window to the tray's background and lays picture `i` over it.
  void show(std::size_t i) {
    XClearArea(display_, window_, 0, 0, 0, 0, False);
    XRenderComposite(display_, PictOpOver, pictures_[i], 0, windowPicture_, 0, 0, 0, 0, 0, 0,
                     static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    XFlush(display_);
  }

 private:
  Picture send(const QImage& image, const XRenderPictFormat* format) {
    const Pixmap pixmap = XCreatePixmap(display_, window_, static_cast<unsigned>(width_),
                                        static_cast<unsigned>(height_), 32);
    GC gc = XCreateGC(display_, pixmap, 0, nullptr);
    XImage x{};
    x.width = width_;
    x.height = height_;
    x.format = ZPixmap;
    x.data = const_cast<char*>(reinterpret_cast<const char*>(image.constBits()));
    const std::uint32_t probe = 1;
    x.byte_order = *reinterpret_cast<const unsigned char*>(&probe) == 1 ? LSBFirst : MSBFirst;
    x.bitmap_unit = 32;
    x.bitmap_bit_order = x.byte_order;
    x.bitmap_pad = 32;
    x.depth = 32;
    x.bytes_per_line = static_cast<int>(image.bytesPerLine());
    x.bits_per_pixel = 32;
    x.red_mask = 0x00ff0000;
    x.green_mask = 0x0000ff00;
    x.blue_mask = 0x000000ff;
    XInitImage(&x);
    XPutImage(display_, pixmap, gc, &x, 0, 0, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    XFreeGC(display_, gc);
    return XRenderCreatePicture(display_, pixmap, format, 0, nullptr);
  }

  Display* display_ = nullptr;
  Window window_ = 0;
  Picture windowPicture_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<Picture> pictures_;
};

class KeyFloor {
 public:
  KeyFloor(const Options& options, QSystemTrayIcon& icon) : options_(options), icon_(icon) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
  }

  bool listen() {
    keys_ = XOpenDisplay(nullptr);
    if (!keys_) return false;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(keys_, "XInputExtension", &xiOpcode_, &event, &error)) return false;
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(keys_, &major, &minor) != Success) return false;
    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawKeyPress);
    XISetMask(mask, XI_RawKeyRelease);
    XIEventMask masks{XIAllMasterDevices, sizeof mask, mask};
    XISelectEvents(keys_, DefaultRootWindow(keys_), &masks, 1);
    XSync(keys_, False);
    notifier_ = new QSocketNotifier(ConnectionNumber(keys_), QSocketNotifier::Read, &icon_);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { drain(); });
    return true;
  }

 private:
  // As the game's monitor: the socket is read once, then only Xlib's queue.
  void drain() {
    XEvent event;
    int queued = XPending(keys_);
    while (queued > 0) {
      XNextEvent(keys_, &event);
      if (event.type == GenericEvent && event.xcookie.extension == xiOpcode_ && XGetEventData(keys_, &event.xcookie)) {
        const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
        const int code = raw->detail & 0xff;
        const bool press = raw->evtype == XI_RawKeyPress;
        XFreeEventData(keys_, &event.xcookie);
        // A key held down repeats its press; only the first one is a stroke.
        if (press && !held_.test(code)) strike();
        held_.set(code, press);
      }
      queued = XEventsQueued(keys_, QueuedAlready);
    }
  }

  double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

  IconWindow* window() {
    if (window_ || tried_) return window_ ? &iconWindow_ : nullptr;
    tried_ = true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (std::strcmp(widget->metaObject()->className(), "QSystemTrayIconSys") != 0) continue;
      window_ = x11 && iconWindow_.open(x11->display(), widget, options_.frames);
    }
    return window_ ? &iconWindow_ : nullptr;
  }

  void strike() {
    const double t = now();
    if (t < visibleUntil_) return;
    IconWindow* shown = window();
    if (!shown) return;
    // The other of the two attacks on a coin's toss, or after two in a row.
    if (roll_(random_) < 0.5 || streak_ >= 2) {
      secondary_ = !secondary_;
      streak_ = 1;
    } else {
      ++streak_;
    }
    const double d = secondary_ ? options_.secondary : options_.primary;
    start_ = t;
    duration_ = d;
    visibleUntil_ = t + d;
    next_ = 1;
    shown->show(firstFrame());
    arm();
  }

  std::size_t firstFrame() const { return 1 + (secondary_ ? options_.frames : 0); }

  void arm() {
    const double end = start_ + 0.95 * duration_;
    const double due = next_ < options_.frames ? std::min(start_ + next_ * duration_ / options_.frames, end) : end;
    timer_.start(std::max(0, static_cast<int>((due - now()) * 1000 + 0.999)));
  }

  void step() {
    const double t = now();
    const double end = start_ + 0.95 * duration_;
    if (t >= end) {
      iconWindow_.show(0);
      return;
    }
    int due = next_;
    while (due < options_.frames && start_ + due * duration_ / options_.frames <= t) ++due;
    if (due > next_) iconWindow_.show(firstFrame() + static_cast<std::size_t>(due - 1));
    next_ = due;
    arm();
  }

  Options options_;
  QSystemTrayIcon& icon_;
  Display* keys_ = nullptr;
  int xiOpcode_ = 0;
  QSocketNotifier* notifier_ = nullptr;
  std::bitset<256> held_;
  IconWindow iconWindow_;
  bool window_ = false;
  bool tried_ = false;
  QElapsedTimer clock_;
  QTimer timer_;
  std::mt19937_64 random_{std::random_device{}()};
  std::uniform_real_distribution<double> roll_{0, 1};
  bool secondary_ = true;
  int streak_ = 0;
  double start_ = 0;
  double duration_ = 0;
  double visibleUntil_ = 0;
  int next_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--primary") == 0) options.primary = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--secondary") == 0) options.secondary = std::atof(argv[i + 1]);
  }
  QApplication app(argc, argv);
  baseline::MinimalTray tray(app);
  KeyFloor floor(options, tray.icon());
  if (!floor.listen()) {
    std::fputs("key-floor: no X display with XInput 2.2\n", stderr);
    return 1;
  }
  return QApplication::exec();
}
