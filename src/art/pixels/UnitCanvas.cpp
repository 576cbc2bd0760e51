#include "art/pixels/UnitCanvas.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

double lum(double r, double g, double b) { return 0.3 * r + 0.59 * g + 0.11 * b; }

// The W3C compositing ClipColor and SetLum, on straight colours.
void setLum(double& r, double& g, double& b, double l) {
  const double d = l - lum(r, g, b);
  r += d;
  g += d;
  b += d;
  const double lo = std::min({r, g, b});
  const double hi = std::max({r, g, b});
  const double L = lum(r, g, b);
  if (lo < 0) {
    r = L + (r - L) * L / (L - lo);
    g = L + (g - L) * L / (L - lo);
    b = L + (b - L) * L / (L - lo);
  }
  if (hi > 1) {
    r = L + (r - L) * (1 - L) / (hi - L);
    g = L + (g - L) * (1 - L) / (hi - L);
    b = L + (b - L) * (1 - L) / (hi - L);
  }
}

std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

UnitCanvas::UnitCanvas(int width, int height, double unit)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), unit_(std::max(unit, 1.0)) {
  layers_.emplace_back(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void UnitCanvas::setClip(UnitRect rect, const Bitmap* mask) {
  clip_ = rect;
  clipMask_ = mask;
}

void UnitCanvas::resetClip() {
  clip_.reset();
  clipMask_ = nullptr;
}

double UnitCanvas::coverage(int px, int py) const {
  if (!clip_) return 1;
  const double ux = centreX(px), uy = centreY(py);
  const UnitRect& c = *clip_;
  if (ux < c.x || ux >= c.x + c.width || uy < c.y || uy >= c.y + c.height) return 0;
  if (!clipMask_) return 1;
  const auto p = sample(*clipMask_, c, ux, uy);
  return p ? p->a / 255.0 : 0;
}

std::optional<Rgba8> UnitCanvas::sample(const Bitmap& image, UnitRect rect, double ux, double uy) {
  if (!(rect.width > 0) || !(rect.height > 0)) return std::nullopt;
  const double fx = (ux - rect.x) / rect.width;
  const double fy = (rect.y + rect.height - uy) / rect.height;  // from the image's top
  if (!(fx >= 0 && fx < 1 && fy >= 0 && fy < 1)) return std::nullopt;
  const int sx = std::min(static_cast<int>(fx * image.width()), image.width() - 1);
  const int sy = std::min(static_cast<int>(fy * image.height()), image.height() - 1);
  return image.pixel(sx, sy);
}

void UnitCanvas::over(Pixel& dst, Pixel src, double cover) {
  src.r *= cover;
  src.g *= cover;
  src.b *= cover;
  src.a *= cover;
  const double keep = 1 - src.a;
  dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
}

void UnitCanvas::drawImage(const Bitmap& image, UnitRect rect) {
  auto& px = top();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double cover = coverage(x, y);
      if (cover <= 0) continue;
      const auto s = sample(image, rect, centreX(x), centreY(y));
      if (!s || s->a == 0) continue;
      over(px[static_cast<std::size_t>(y * width_ + x)], {s->r / 255.0, s->g / 255.0, s->b / 255.0, s->a / 255.0},
           cover);
    }
}

void UnitCanvas::drawImagePixels(const Bitmap& image, int dx, int dy) {
  auto& px = top();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const Rgba8 s = image.pixel(x, y);
      if (s.a == 0) continue;
      over(px[static_cast<std::size_t>(ty * width_ + tx)], {s.r / 255.0, s.g / 255.0, s.b / 255.0, s.a / 255.0}, 1);
    }
}

void UnitCanvas::fillRect(UnitRect rect, UnitColour colour, Blend blend) {
  auto& px = top();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double ux = centreX(x), uy = centreY(y);
      if (ux < rect.x || ux >= rect.x + rect.width || uy < rect.y || uy >= rect.y + rect.height) continue;
      const double cover = coverage(x, y);
      if (cover <= 0) continue;
      Pixel& d = px[static_cast<std::size_t>(y * width_ + x)];
      const double as = colour.a * cover;
      switch (blend) {
        case Blend::normal:
          over(d, {colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a}, cover);
          break;
        case Blend::sourceIn: {
          // Only where something is drawn already, at its alpha.
          const double ab = d.a;
          const Pixel in{colour.r * colour.a * ab, colour.g * colour.a * ab, colour.b * colour.a * ab, colour.a * ab};
          d = {in.r * cover + d.r * (1 - cover), in.g * cover + d.g * (1 - cover), in.b * cover + d.b * (1 - cover),
               in.a * cover + d.a * (1 - cover)};
          break;
        }
        case Blend::color: {
          // Hue and saturation of the fill, luminosity of what is below.
          const double ab = d.a;
          double br = 0, bg = 0, bb = 0;
          if (ab > 0) {
            br = d.r / ab;
            bg = d.g / ab;
            bb = d.b / ab;
          }
          double r = colour.r, g = colour.g, b = colour.b;
          setLum(r, g, b, lum(br, bg, bb));
          const double cr = (1 - ab) * colour.r + ab * r;
          const double cg = (1 - ab) * colour.g + ab * g;
          const double cb = (1 - ab) * colour.b + ab * b;
          const double keep = 1 - as;
          d = {as * cr + d.r * keep, as * cg + d.g * keep, as * cb + d.b * keep, as + d.a * keep};
          break;
        }
      }
    }
}

void UnitCanvas::beginLayer() {
  layers_.emplace_back(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void UnitCanvas::endLayer() {
  if (layers_.size() < 2) return;
  std::vector<Pixel> layer = std::move(layers_.back());
  layers_.pop_back();
  auto& below = top();
  for (std::size_t i = 0; i < layer.size(); ++i) over(below[i], layer[i], 1);
}

BitmapRef UnitCanvas::toBitmap() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * Bitmap::kBytesPerPixel);
  for (const Pixel& p : layers_.front()) {
    const std::uint8_t a = byte(p.a);
    bytes.push_back(std::min(byte(p.r), a));
    bytes.push_back(std::min(byte(p.g), a));
    bytes.push_back(std::min(byte(p.b), a));
    bytes.push_back(a);
  }
  return Bitmap::make(width_, height_, std::move(bytes));
}

BitmapRef outlined(const Bitmap& image, UnitColour rim) {
  UnitCanvas canvas(image.width(), image.height(), 1);
  canvas.beginLayer();
  canvas.drawImagePixels(image, -1, 0);
  canvas.drawImagePixels(image, 0, 1);   // down: rows grow downwards
  canvas.drawImagePixels(image, 0, -1);
  canvas.drawImagePixels(image, 1, 0);
  canvas.fillRect({0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())}, rim,
                  UnitCanvas::Blend::sourceIn);
  canvas.endLayer();
  canvas.drawImagePixels(image, 0, 0);
  return canvas.toBitmap();
}

BitmapRef shrunkPixelArt(const Bitmap& image, int width, int height, double solidShare) {
  if (width < 1 || height < 1) return nullptr;
  // The source span [lo, hi) of result index i, and the share of source
  // index s inside it.
  const double sx = static_cast<double>(image.width()) / width;
  const double sy = static_cast<double>(image.height()) / height;
  const auto overlap = [](double lo, double hi, int s) {
    return std::max(0.0, std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s)));
  };
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Bitmap::kBytesPerPixel);
  for (int y = 0; y < height; ++y) {
    const double top = y * sy, bottom = (y + 1) * sy;
    for (int x = 0; x < width; ++x) {
      const double left = x * sx, right = (x + 1) * sx;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int py = static_cast<int>(top); py < std::min(image.height(), static_cast<int>(std::ceil(bottom))); ++py) {
        const double wy = overlap(top, bottom, py);
        for (int px = static_cast<int>(left); px < std::min(image.width(), static_cast<int>(std::ceil(right)));
             ++px) {
          const double w = wy * overlap(left, right, px);
          const Rgba8 p = image.pixel(px, py);
          r += w * p.r;
          g += w * p.g;
          b += w * p.b;
          a += w * p.a;
          area += w;
        }
      }
      // Premultiplied sums: dividing by the alpha sum gives the straight
      // average of the drawn pixels alone.
      if (area > 0 && a / area >= solidShare * 255 && a > 0) {
        bytes.push_back(byte(r / a));
        bytes.push_back(byte(g / a));
        bytes.push_back(byte(b / a));
        bytes.push_back(255);
      } else {
        bytes.insert(bytes.end(), {0, 0, 0, 0});
      }
    }
  }
  return Bitmap::make(width, height, std::move(bytes));
}

}  // namespace tarnwick
