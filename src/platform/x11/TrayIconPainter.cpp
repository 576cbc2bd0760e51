#include "platform/x11/TrayIconPainter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <xcb/xproto.h>

#include <QByteArray>

#include <algorithm>

namespace tarnwick::platform {

std::unique_ptr<TrayIconPainter> TrayIconPainter::create(_XDisplay* display, unsigned long window) {
  if (!display || window == 0) return nullptr;
  int eventBase = 0;
  int errorBase = 0;
  if (!XRenderQueryExtension(display, &eventBase, &errorBase)) return nullptr;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return nullptr;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return nullptr;
  if (children) XFree(children);
  XWindowAttributes parentAttributes{};
  if (parent == 0 || !XGetWindowAttributes(display, parent, &parentAttributes)) return nullptr;
  if (attributes.depth != parentAttributes.depth) return nullptr;
  const XRenderPictFormat* windowFormat = XRenderFindVisualFormat(display, attributes.visual);
  const XRenderPictFormat* canvasFormat = XRenderFindStandardFormat(display, PictStandardARGB32);
  if (!windowFormat || !canvasFormat) return nullptr;
  const Picture windowPicture = XRenderCreatePicture(display, window, windowFormat, 0, nullptr);
  return std::unique_ptr<TrayIconPainter>(new TrayIconPainter(display, window, windowPicture, canvasFormat));
}

TrayIconPainter::TrayIconPainter(_XDisplay* display, unsigned long window, unsigned long windowPicture,
                                 const void* canvasFormat)
    : display_(display), window_(window), windowPicture_(windowPicture), canvasFormat_(canvasFormat) {}

TrayIconPainter::~TrayIconPainter() {
  forgetKept();
  if (keptGc_) XFreeGC(display_, static_cast<GC>(keptGc_));
  freeCanvas();
  if (windowPicture_) XRenderFreePicture(display_, windowPicture_);
  XFlush(display_);
}

void TrayIconPainter::forgetWindow() {
  // The server freed the window's picture with the window.
  windowPicture_ = 0;
  window_ = 0;
}

void TrayIconPainter::freeCanvas() {
  if (canvasPicture_) XRenderFreePicture(display_, canvasPicture_);
  if (canvasGc_) XFreeGC(display_, static_cast<GC>(canvasGc_));
  if (canvas_) XFreePixmap(display_, canvas_);
  canvasPicture_ = 0;
  canvasGc_ = nullptr;
  canvas_ = 0;
  canvasWidth_ = 0;
  canvasHeight_ = 0;
}

void TrayIconPainter::makeCanvas(int width, int height) {
  freeCanvas();
  canvas_ = XCreatePixmap(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height), 32);
  canvasGc_ = XCreateGC(display_, canvas_, 0, nullptr);
  canvasPicture_ =
      XRenderCreatePicture(display_, canvas_, static_cast<const XRenderPictFormat*>(canvasFormat_), 0, nullptr);
  canvasWidth_ = width;
  canvasHeight_ = height;
}

void TrayIconPainter::putPixels(unsigned long pixmap, void* gc, const std::uint32_t* pixels, int width, int height,
                                int stride) {
  XImage image{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels));
  // 32-bit words in the machine's own order; Xlib swaps them for a server
  // of the other order.
  const std::uint32_t probe = 1;
  image.byte_order = *reinterpret_cast<const unsigned char*>(&probe) == 1 ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = 32;
  image.bytes_per_line = stride;
  image.bits_per_pixel = 32;
  image.red_mask = 0x00ff0000;
  image.green_mask = 0x0000ff00;
  image.blue_mask = 0x000000ff;
  if (!XInitImage(&image)) return;
  XPutImage(display_, pixmap, static_cast<GC>(gc), &image, 0, 0, 0, 0, static_cast<unsigned>(width),
            static_cast<unsigned>(height));
  ++imagesSent_;
}

void TrayIconPainter::present(unsigned long picture, int width, int height) {
  XClearArea(display_, window_, 0, 0, 0, 0, False);
  XRenderComposite(display_, PictOpOver, picture, 0, windowPicture_, 0, 0, 0, 0, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
  XFlush(display_);
  ++paints_;
}

void TrayIconPainter::paint(const std::uint32_t* pixels, int width, int height, int stride) {
  if (!window_ || !windowPicture_ || !pixels || width <= 0 || height <= 0) return;
  if (width != canvasWidth_ || height != canvasHeight_) makeCanvas(width, height);
  if (!canvasPicture_) return;
  putPixels(canvas_, canvasGc_, pixels, width, height, stride);
  present(canvasPicture_, width, height);
}

void TrayIconPainter::paintKept(std::uint64_t key, const std::uint32_t* pixels, int width, int height, int stride) {
  if (!window_ || !windowPicture_ || width <= 0 || height <= 0) return;
  auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.key == key; });
  if (kept != kept_.end() && (kept->width != width || kept->height != height)) {
    XRenderFreePicture(display_, kept->picture);
    XFreePixmap(display_, kept->pixmap);
    kept_.erase(kept);
    kept = kept_.end();
  }
  if (kept == kept_.end()) {
    if (!pixels) return;
    if (kept_.size() >= kKeptLimit) forgetKept();
    Kept made{key, XCreatePixmap(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height), 32),
              0, width, height};
    if (!keptGc_) keptGc_ = XCreateGC(display_, made.pixmap, 0, nullptr);
    putPixels(made.pixmap, keptGc_, pixels, width, height, stride);
    made.picture = XRenderCreatePicture(display_, made.pixmap, static_cast<const XRenderPictFormat*>(canvasFormat_),
                                        0, nullptr);
    kept_.push_back(made);
    kept = kept_.end() - 1;
  }
  present(kept->picture, width, height);
}

void TrayIconPainter::forgetKept() {
  for (const Kept& kept : kept_) {
    XRenderFreePicture(display_, kept.picture);
    XFreePixmap(display_, kept.pixmap);
  }
  kept_.clear();
}

bool TrayIconPainter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!window_ || eventType != "xcb_generic_event_t" || !message) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_EXPOSE) return false;
  const auto* expose = static_cast<const xcb_expose_event_t*>(message);
  // The last of a series of exposures: the whole picture goes again once.
  if (expose->window == window_ && expose->count == 0 && onExposed) onExposed();
  return false;
}

}  // namespace tarnwick::platform
