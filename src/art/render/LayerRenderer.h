// LayerRenderer: draws a layer tree with QPainter as it shows at one media time.
//
// Coordinates are the tree's points (y down); the painter's device pixel
// ratio turns them into pixels, so a widget at ratio 2 or a QImage with
// `setDevicePixelRatio(2)` gets crisp pixel art. The renderer keeps the
// converted pictures of the bitmaps it drew (and the tinted particle
// pictures) while those bitmaps live, so a frame redraws without copies.
// A picture magnified without smoothing, met again at a size and place
// between device pixels, is also kept as Qt scales it there and copied in.
//
//   LayerRenderer renderer;
//   QPainter painter(&image);
//   renderer.render(painter, *root, clock.now());
//
// Main thread only.
#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "art/layers/EmitterLayer.h"
#include "art/layers/Layer.h"
#include "art/layers/TextLayer.h"

namespace tarnwick::render {

// A layer colour as Qt's, components held to 0...1.
QColor toQColor(const layers::Color& color);

// Where a tree paints at one media time, in its root's coordinates (what
// `LayerRenderer::render` touches, before antialiasing's last pixel): the
// bounding box of every layer that draws, or `everywhere` when a layer may
// draw past its bounds (text, particles) and no layer above it clips.
struct DrawnExtent {
  QRectF rect;
  bool everywhere = false;
  // Whether anything draws turned or sheared (a rotated layer, particles):
  // the raster engine's edges and filtering of such a picture may differ
  // by a level when drawn under another clip.
  bool turned = false;
};
DrawnExtent drawnExtent(const layers::Layer& root, double mediaTime);

class LayerRenderer {
 public:
  void render(QPainter& painter, const layers::Layer& root, double mediaTime);

  // A bitmap as a QImage in the painter's fastest format (a copy).
  static QImage toImage(const Bitmap& bitmap);

  // What the magnified copies kept at most take: past it a picture is
  // scaled on each draw, as Qt does, until its bitmap is let go.
  static constexpr std::size_t kMostScaledBytes = std::size_t{4} << 20;
  // Sizes and places met once, waiting to be met again, at most.
  static constexpr std::size_t kMostScaledPlaces = 512;
  std::size_t scaledBytes() const { return scaledBytes_; }

 private:
  struct CachedImage {
    std::weak_ptr<const Bitmap> source;
    QImage image;
  };
  struct TintKey {
    const Bitmap* bitmap;
    std::uint32_t rgb;
    bool operator==(const TintKey&) const = default;
  };
  struct TintKeyHash {
    std::size_t operator()(const TintKey& k) const {
      return std::hash<const void*>()(k.bitmap) ^ (std::size_t{k.rgb} * 0x9E3779B97F4A7C15ULL);
    }
  };

  struct ScaledKey {
    const Bitmap* bitmap;
    double x;  // past the whole device pixel it starts in
    double y;
    double width;
    double height;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    std::size_t operator()(const ScaledKey& k) const {
      return std::hash<const void*>()(k.bitmap) ^ (std::hash<double>()(k.x) * 7) ^ (std::hash<double>()(k.y) * 13) ^
             (std::hash<double>()(k.width) * 31) ^ (std::hash<double>()(k.height) * 0x9E3779B97F4A7C15ULL);
    }
  };

  void drawLayer(QPainter& painter, const layers::Layer& layer, double mediaTime, double parentOpacity);
  void drawContents(QPainter& painter, const layers::Layer& layer, const BitmapRef& contents, const QRectF& rect);
  void drawEmitter(QPainter& painter, const layers::EmitterLayer& emitter, double mediaTime, double opacity);
  bool drawScaledCopy(QPainter& painter, const BitmapRef& contents, const QImage& image, const QRectF& rect);
  const QImage* scaledImageFor(const BitmapRef& bitmap, const QImage& image, const QRectF& withinPixel);
  const QImage& imageFor(const BitmapRef& bitmap);
  const QImage& tintedImageFor(const BitmapRef& bitmap, const layers::Color& tint);
  void sweepExpired();

  std::unordered_map<const Bitmap*, CachedImage> images_;
  std::unordered_map<TintKey, CachedImage, TintKeyHash> tinted_;
  std::unordered_map<ScaledKey, CachedImage, ScaledKeyHash> scaled_;
  std::size_t scaledBytes_ = 0;
  std::size_t insertionsSinceSweep_ = 0;
  std::vector<layers::Particle> particles_;
};

}  // namespace tarnwick::render
