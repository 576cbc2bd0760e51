// TrayIconPainter: puts pictures on an XEmbed tray icon's window itself.
//
// The tray gives its icons a window of the panel's own depth whose
// background is the panel's, so an icon with clear parts is shown by
// clearing the window to that background and laying the picture over it
// with the Render extension. That is what Qt's tray icon widget does too,
// but its backing store sends the picture as a shared-memory image and
// waits for the server to be done with the last one before each repaint:
// one round trip for every frame of a swing, several a stroke. Here the
// picture goes over the socket (a 22-pixel icon is under 2 KB) into a
// pixmap of its own, and nothing waits for the server.
//
// It lives on the main thread, on a connection the caller keeps open (Qt's
// own, so that its requests stay in order with Qt's), and tells of the
// window's exposures, after which the picture must be put again: the
// caller stops the widget's own repaints while this paints.
//
//   auto painter = TrayIconPainter::create(display, window);
//   if (painter) { painter->onExposed = [&] { repaint(); }; painter->paint(pixels, 22, 22, 88); }
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct _XDisplay;

namespace tarnwick::platform {

class TrayIconPainter final : public QAbstractNativeEventFilter {
 public:
  // For `window` on `display`. Null where this cannot paint the icon as
  // the tray shows it: the server has no Render extension, or the window
  // is not of its parent's depth (a tray with a visual of its own, where
  // the background is not the panel's). Asks the server a few questions,
  // once.
  static std::unique_ptr<TrayIconPainter> create(_XDisplay* display, unsigned long window);
  ~TrayIconPainter() override;
  TrayIconPainter(const TrayIconPainter&) = delete;
  TrayIconPainter& operator=(const TrayIconPainter&) = delete;

  // Clears the window to the tray's background and lays `pixels` over it
  // from its top left corner: premultiplied 32-bit ARGB words in the
  // machine's byte order, `width` × `height`, `stride` bytes a row. Sends
  // the requests and waits for no reply.
  void paint(const std::uint32_t* pixels, int width, int height, int stride);
  // As paint, for a picture the caller shows again and again under `key`
  // (a swing plays the same few frames on every strike): its pixels go to
  // a pixmap of the server's the first time, or when its size changed, and
  // from then on putting it is two small requests and no image. A key
  // stands for the same pixels until forgetKept; at most kKeptLimit are
  // kept, past it all go and are sent again when next shown.
  void paintKept(std::uint64_t key, const std::uint32_t* pixels, int width, int height, int stride);
  void forgetKept();
  std::size_t keptCount() const { return kept_.size(); }
  static constexpr std::size_t kKeptLimit = 32;

  // The window went with its widget: what was made on it went with it.
  void forgetWindow();

  unsigned long window() const { return window_; }
  // How many pictures were put on the window, and how many of them were
  // sent as images.
  int paints() const { return paints_; }
  int imagesSent() const { return imagesSent_; }

  // The window was exposed (the tray moved or uncovered it): its picture
  // is gone and must be put again. Called from the event loop.
  std::function<void()> onExposed;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  TrayIconPainter(_XDisplay* display, unsigned long window, unsigned long windowPicture, const void* canvasFormat);
  void makeCanvas(int width, int height);
  void freeCanvas();
  // Sends the pixels into `pixmap` through `gc`.
  void putPixels(unsigned long pixmap, void* gc, const std::uint32_t* pixels, int width, int height, int stride);
  // Clears the window to the tray's background and lays `picture` over it.
  void present(unsigned long picture, int width, int height);

  struct Kept {
    std::uint64_t key = 0;
    unsigned long pixmap = 0;
    unsigned long picture = 0;
    int width = 0;
    int height = 0;
  };

  _XDisplay* display_;
  unsigned long window_;
  unsigned long windowPicture_;
  // Render's format for 32-bit ARGB, which Xlib keeps for the connection.
  const void* canvasFormat_;
  // The pixmap the picture is put into before it is laid over the window.
  unsigned long canvas_ = 0;
  unsigned long canvasPicture_ = 0;
  void* canvasGc_ = nullptr;
  int canvasWidth_ = 0;
  int canvasHeight_ = 0;
  int paints_ = 0;
  int imagesSent_ = 0;
  std::vector<Kept> kept_;
  // For the kept pixmaps, all of depth 32 like the canvas.
  void* keptGc_ = nullptr;
};

}  // namespace tarnwick::platform
