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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MinimalTray.h"
#include "Swing.h"

// Xlib's macros (None, Bool, Status ...) clash with Qt's names: last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrender.h>

#include "RawKeys.h"

namespace {

// The tray icon's window and the pictures shown on it, all on Qt's own
// connection so the requests stay in order with Qt's.
class IconWindow {
 public:
  bool open(Display* display, QWidget* widget, std::size_t pictureCount) {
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
    for (int i = 0; i < static_cast<int>(pictureCount); ++i) {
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
  KeyFloor(const baseline::SwingOptions& options, QSystemTrayIcon& icon) : swing_(options), icon_(icon) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
  }

  bool listen() {
    display_ = XOpenDisplay(nullptr);
    if (!display_ || !keys_.open(display_)) return false;
    notifier_ = new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read, &icon_);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { keys_.drain([this] { strike(); }); });
    return true;
  }

 private:
  double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

  IconWindow* window() {
    if (window_ || tried_) return window_ ? &iconWindow_ : nullptr;
    tried_ = true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (std::strcmp(widget->metaObject()->className(), "QSystemTrayIconSys") != 0) continue;
      window_ = x11 && iconWindow_.open(x11->display(), widget, swing_.pictureCount());
    }
    return window_ ? &iconWindow_ : nullptr;
  }

  void strike() {
    IconWindow* shown = window();
    if (!shown) return;
    const int picture = swing_.strike(now());
    if (picture == baseline::Swing::kNone) return;
    shown->show(static_cast<std::size_t>(picture));
    arm();
  }

  void arm() { timer_.start(std::max(0, static_cast<int>((swing_.due() - now()) * 1000 + 0.999))); }

  void step() {
    const int picture = swing_.step(now());
    if (picture != baseline::Swing::kNone) iconWindow_.show(static_cast<std::size_t>(picture));
    if (swing_.due() >= 0) arm();
  }

  baseline::Swing swing_;
  QSystemTrayIcon& icon_;
  Display* display_ = nullptr;
  baseline::RawKeys keys_;
  QSocketNotifier* notifier_ = nullptr;
  IconWindow iconWindow_;
  bool window_ = false;
  bool tried_ = false;
  QElapsedTimer clock_;
  QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
  const baseline::SwingOptions options = baseline::SwingOptions::fromArguments(argc, argv);
  QApplication app(argc, argv);
  baseline::MinimalTray tray(app);
  KeyFloor floor(options, tray.icon());
  if (!floor.listen()) {
    std::fputs("key-floor: no X display with XInput 2.2\n", stderr);
    return 1;
  }
  return QApplication::exec();
}
