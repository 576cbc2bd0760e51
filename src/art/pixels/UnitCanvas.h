// UnitCanvas: a small compositing canvas for the tray pictures, with the
// drawing the plain pixel canvas does not need: images at any scale, partly
// transparent pixels, clipping, a transparency layer, source-in fills and the
// "color" blend mode.
//
// Positions are in units of `unit` pixels with the origin at the bottom left
// and y growing upwards. Pixels are premultiplied floating RGBA while drawing
// and become an 8-bit premultiplied `Bitmap` at the end. Images are sampled
// by nearest neighbour at the centre of each pixel, so pixel art stays sharp.
//
//   UnitCanvas canvas(120, 48, 3);              // 40 × 16 units
//   canvas.drawImage(*sprite, {10, 1, 6, 9});
//   canvas.fillRect({0, 0, 40, 16}, red, UnitCanvas::Blend::color);
//   BitmapRef picture = canvas.toBitmap();
#pragma once

#include <optional>
#include <vector>

#include "art/store/Bitmap.h"

namespace tarnwick {

struct UnitRect {
  double x = 0, y = 0, width = 0, height = 0;
  UnitRect offsetBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
  friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

// A colour with straight components in 0...1.
struct UnitColour {
  double r = 0, g = 0, b = 0, a = 1;
};

class UnitCanvas {
 public:
  enum class Blend { normal, sourceIn, color };

  // Sides below 1 are taken as 1; a unit below 1 pixel as 1.
  UnitCanvas(int width, int height, double unit);

  int width() const { return width_; }
  int height() const { return height_; }

  // Later drawing only touches pixels whose centre lies in `rect`, and
  // (with a mask) in proportion to the mask image's alpha where it is
  // stretched over `rect`.
  void setClip(UnitRect rect, const Bitmap* mask = nullptr);
  void resetClip();

  // Draws the image stretched over `rect`, source over.
  void drawImage(const Bitmap& image, UnitRect rect);
  // Draws the image at its pixel size with its top left at pixel (dx, dy)
  // (rows from the top), source over, ignoring the clip.
  void drawImagePixels(const Bitmap& image, int dx, int dy);
  void fillRect(UnitRect rect, UnitColour colour, Blend blend = Blend::normal);

  // Drawing between the two goes to a clear layer that is then laid over
  // what was there before, as one image.
  void beginLayer();
  void endLayer();

  BitmapRef toBitmap() const;

 private:
  struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;
  };
  // The unit point at the centre of pixel (px, py).
  double centreX(int px) const { return (px + 0.5) / unit_; }
  double centreY(int py) const { return (height_ - (py + 0.5)) / unit_; }
  // How much of a draw reaches pixel (px, py): 0 outside the clip.
  double coverage(int px, int py) const;
  // The pixel of `image` stretched over `rect` at unit point (ux, uy), if inside.
  static std::optional<Rgba8> sample(const Bitmap& image, UnitRect rect, double ux, double uy);
  void over(Pixel& dst, Pixel src, double cover);
  std::vector<Pixel>& top() { return layers_.back(); }

  int width_;
  int height_;
  double unit_;
  std::optional<UnitRect> clip_;
  const Bitmap* clipMask_ = nullptr;
  std::vector<std::vector<Pixel>> layers_;
};

// The tray pictures' rim: every pixel next to a drawn one (sharing an edge)
// becomes `rim` (premultiplied by its alpha and the neighbours' coverage), and
// the image is laid over it unchanged.
BitmapRef outlined(const Bitmap& image, UnitColour rim);

// Pixel art made smaller without losing its thin bright parts: each pixel of
// the `width` × `height` result takes the average colour of the pixels of
// `image` it covers (by area), and is solid where at least `solidShare` of
// it is drawn, clear elsewhere. Sampling one pixel in five instead would
// drop a flame one pixel wide as often as not.
BitmapRef shrunkPixelArt(const Bitmap& image, int width, int height, double solidShare);

}  // namespace tarnwick
