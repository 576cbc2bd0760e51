#include "art/render/LayerRenderer.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/layers/GradientLayer.h"
#include "art/layers/Presentation.h"
#include "art/render/BandedPaint.h"
#include "art/render/TextDrawing.h"

namespace tarnwick::render {

namespace {

using layers::Color;
using layers::ContentsFilter;
using layers::GradientLayer;
using layers::Layer;
using layers::LayerState;

constexpr std::size_t kSweepEvery = 64;

QColor qColor(const Color& c) {
  return QColor::fromRgbF(static_cast<float>(std::clamp(c.r, 0.0, 1.0)), static_cast<float>(std::clamp(c.g, 0.0, 1.0)),
                          static_cast<float>(std::clamp(c.b, 0.0, 1.0)), static_cast<float>(std::clamp(c.a, 0.0, 1.0)));
}

QTransform qTransform(const layers::AffineTransform& t) { return QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty); }

QPainterPath shapeOf(const QRectF& rect, double cornerRadius) {
  QPainterPath path;
  const double r = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
  if (r > 0)
    path.addRoundedRect(rect, r, r);
  else
    path.addRect(rect);
  return path;
}

QGradientStops stopsOf(const GradientLayer& gradient) {
  QGradientStops stops;
  for (const auto& stop : gradient.stops()) stops.append({std::clamp(stop.location, 0.0, 1.0), qColor(stop.color)});
  // QGradient wants rising locations.
  std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return stops;
}

void fillGradient(QPainter& painter, const GradientLayer& gradient, const QPainterPath& shape, const QRectF& rect) {
  if (gradient.colors().empty()) return;
  const auto unit = [&](layers::Point p) {
    return QPointF(rect.left() + p.x * rect.width(), rect.top() + p.y * rect.height());
  };
  const QPointF start = unit(gradient.startPoint());
  const QPointF end = unit(gradient.endPoint());
  if (gradient.type() == layers::GradientType::axial) {
    QLinearGradient linear(start, end);
    linear.setStops(stopsOf(gradient));
    painter.fillPath(shape, linear);
    return;
  }
  // A unit circle stretched to the ellipse through the end point.
  const double rx = std::max(std::abs(end.x() - start.x()), 1e-6);
  const double ry = std::max(std::abs(end.y() - start.y()), 1e-6);
  QRadialGradient radial(QPointF(0, 0), 1.0);
  radial.setStops(stopsOf(gradient));
  QBrush brush(radial);
  brush.setTransform(QTransform::fromScale(rx, ry) * QTransform::fromTranslate(start.x(), start.y()));
  painter.fillPath(shape, brush);
}

void joinExtent(DrawnExtent& into, const DrawnExtent& part) {
  into.everywhere = into.everywhere || part.everywhere;
  into.turned = into.turned || part.turned;
  if (part.rect.isEmpty()) return;
  into.rect = into.rect.isEmpty() ? part.rect : into.rect.united(part.rect);
}

// Follows `LayerRenderer::drawLayer`: what it skips adds nothing.
void addExtent(const Layer& layer, double mediaTime, const QTransform& outer, double parentOpacity,
               DrawnExtent& into) {
  const LayerState shown = layers::presentation(layer, mediaTime);
  const double opacity = parentOpacity * std::clamp(shown.opacity, 0.0, 1.0);
  if (shown.hidden || opacity <= 0) return;
  const QTransform toRoot = qTransform(layers::layerToParent(layer, shown)) * outer;
  const QRectF box = toRoot.mapRect(QRectF(shown.bounds.x, shown.bounds.y, shown.bounds.width, shown.bounds.height));

  DrawnExtent own;
  own.turned = toRoot.type() > QTransform::TxScale;
  switch (layer.kind()) {
    case Layer::Kind::text: own.everywhere = true; break;
    case Layer::Kind::emitter:
      own.everywhere = static_cast<const layers::EmitterLayer&>(layer).cell().contents != nullptr;
      own.turned = own.turned || own.everywhere;
      break;
    case Layer::Kind::gradient:
      if (!static_cast<const GradientLayer&>(layer).colors().empty()) own.rect = box;
      break;
    case Layer::Kind::plain: break;
  }
  if (shown.backgroundColor.a > 0 || shown.contents) joinExtent(own, {box, false});
  for (const auto& child : layer.sublayers()) addExtent(*child, mediaTime, toRoot, opacity, own);
  if (layer.masksToBounds()) {
    own.rect = own.everywhere ? box : own.rect.intersected(box);
    own.everywhere = false;
  }
  joinExtent(into, own);
}

}  // namespace

DrawnExtent drawnExtent(const Layer& root, double mediaTime) {
  DrawnExtent extent;
  addExtent(root, mediaTime, QTransform(), 1.0, extent);
  return extent;
}

QImage LayerRenderer::toImage(const Bitmap& bitmap) {
  const QImage wrapped(bitmap.data(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.bytesPerRow()),
                       QImage::Format_RGBA8888_Premultiplied);
  return wrapped.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QColor toQColor(const Color& color) { return qColor(color); }

void LayerRenderer::render(QPainter& painter, const Layer& root, double mediaTime) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  drawLayer(painter, root, mediaTime, 1.0);
  painter.restore();
  if (insertionsSinceSweep_ >= kSweepEvery) sweepExpired();
}

void LayerRenderer::drawLayer(QPainter& painter, const Layer& layer, double mediaTime, double parentOpacity) {
  const LayerState shown = layers::presentation(layer, mediaTime);
  const double opacity = parentOpacity * std::clamp(shown.opacity, 0.0, 1.0);
  if (shown.hidden || opacity <= 0) return;

  const QTransform outer = painter.transform();
  painter.setTransform(qTransform(layers::layerToParent(layer, shown)) * outer);
  painter.setOpacity(opacity);

  const QRectF rect(shown.bounds.x, shown.bounds.y, shown.bounds.width, shown.bounds.height);
  // Most layers of a frame (a figure's cel, a picture) neither fill, clip
  // nor shade their box: their shape is made only when one does.
  std::optional<QPainterPath> shapeMade;
  const auto shape = [&]() -> const QPainterPath& {
    if (!shapeMade) shapeMade = shapeOf(rect, shown.cornerRadius);
    return *shapeMade;
  };
  if (shown.backgroundColor.a > 0) painter.fillPath(shape(), qColor(shown.backgroundColor));

  const bool clips = layer.masksToBounds();
  const bool hadClip = clips && painter.hasClipping();
  const QPainterPath oldClip = hadClip ? painter.clipPath() : QPainterPath();
  if (clips) painter.setClipPath(shape(), Qt::IntersectClip);

  switch (layer.kind()) {
    case Layer::Kind::gradient: fillGradient(painter, static_cast<const GradientLayer&>(layer), shape(), rect); break;
    case Layer::Kind::text: {
      const auto& text = static_cast<const layers::TextLayer&>(layer);
      drawText(painter, text.runs(), text.alignment(), rect);
      break;
    }
    case Layer::Kind::emitter:
      drawEmitter(painter, static_cast<const layers::EmitterLayer&>(layer), mediaTime, opacity);
      break;
    case Layer::Kind::plain: break;
  }
  if (shown.contents) drawContents(painter, layer, shown.contents, rect);

  for (const auto& child : layer.sublayers()) drawLayer(painter, *child, mediaTime, opacity);

  if (clips) {
    if (hadClip)
      painter.setClipPath(oldClip);
    else
      painter.setClipping(false);
  }
  painter.setOpacity(parentOpacity);
  painter.setTransform(outer);
}

void LayerRenderer::drawContents(QPainter& painter, const Layer& layer, const BitmapRef& contents, const QRectF& rect) {
  const QImage& image = imageFor(contents);
  if (image.isNull() || rect.isEmpty()) return;
  // Device pixels per picture pixel decide which of the two filters applies.
  const QRectF onDevice = painter.deviceTransform().mapRect(rect);
  const bool enlarged = onDevice.width() >= image.width() && onDevice.height() >= image.height();
  const ContentsFilter filter = enlarged ? layer.magnificationFilter() : layer.minificationFilter();
  const bool smooth = filter == ContentsFilter::smoothed;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  // Edge antialiasing would blur the outer pixels of pixel art.
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  if (smooth || !drawScaledCopy(painter, contents, image, rect)) drawImageInStrips(painter, rect, image);
  painter.setRenderHint(QPainter::Antialiasing, true);
}

// Qt magnifies a picture without smoothing by picking, for each device
// pixel, the source pixel its centre falls in, counted from the target's
// left and top edge: moved by whole device pixels, the same picture comes
// out. So a cel magnified once onto a clear image, with the painter's own
// drawing at the same place between device pixels, and laid over where it
// lands gives every pixel the scaled draw gives (laying over clear leaves
// each picked pixel as it was), for the copy is blended with the painter's
// opacity and clip as the draw is. Mirrored or turned cels are drawn by Qt
// as before, and so is a cel the first time it lands at a size and place
// between pixels: one gliding across the scene lands at a new place each
// frame, and a copy of each would cost more than the draw.
bool LayerRenderer::drawScaledCopy(QPainter& painter, const BitmapRef& contents, const QImage& image,
                                   const QRectF& rect) {
  const QTransform device = painter.deviceTransform();
  if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0) return false;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  const QRectF onDevice = device.mapRect(rect);
  // Drawn at its own size on whole pixels it is copied by Qt already.
  if (onDevice.width() == image.width() && onDevice.height() == image.height() &&
      onDevice.x() == std::floor(onDevice.x()) && onDevice.y() == std::floor(onDevice.y()))
    return false;
  // The whole device pixel the cel starts in, and how far past it (exact:
  // both lie on the coordinate's own grid).
  const double x = std::floor(onDevice.x());
  const double y = std::floor(onDevice.y());
  // Between pixels, the engine counts its picks from where the target or
  // its clip starts, and from a clip of many rectangles another way: such
  // a cel is copied only where it starts on the device, under no clip but
  // one rectangle.
  if (x != onDevice.x() || y != onDevice.y()) {
    if (x < 0 || y < 0 || painter.hasClipping()) return false;
    if (const QPaintEngine* engine = painter.paintEngine(); !engine || engine->systemClip().rectCount() > 1)
      return false;
  }
  const QRectF withinPixel(onDevice.x() - x, onDevice.y() - y, onDevice.width(), onDevice.height());
  const QImage* scaled = scaledImageFor(contents, image, withinPixel);
  if (!scaled) return false;
  // Drawn in device pixels: the world set to undo what lies between it and
  // the device (the device's scale, a widget's place in its window).
  const QTransform world = painter.worldTransform();
  painter.setWorldTransform(device.inverted() * world);
  painter.drawImage(QPointF(x, y), *scaled);
  painter.setWorldTransform(world);
  return true;
}

const QImage* LayerRenderer::scaledImageFor(const BitmapRef& bitmap, const QImage& image, const QRectF& withinPixel) {
  const ScaledKey key{bitmap.get(), withinPixel.x(), withinPixel.y(), withinPixel.width(), withinPixel.height()};
  auto it = scaled_.find(key);
  if (it != scaled_.end() && it->second.source.lock() != bitmap) {
    scaledBytes_ -= static_cast<std::size_t>(it->second.image.sizeInBytes());
    scaled_.erase(it);
    it = scaled_.end();
  }
  if (it == scaled_.end()) {
    // Seen once: drawn by Qt, and copied if it lands here again.
    if (scaled_.size() >= kMostScaledPlaces)
      std::erase_if(scaled_, [](const auto& e) { return e.second.image.isNull(); });
    scaled_[key] = {bitmap, QImage()};
    ++insertionsSinceSweep_;
    return nullptr;
  }
  if (!it->second.image.isNull()) return &it->second.image;
  const int width = static_cast<int>(std::ceil(withinPixel.right()));
  const int height = static_cast<int>(std::ceil(withinPixel.bottom()));
  const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (width <= 0 || height <= 0 || scaledBytes_ + bytes > kMostScaledBytes) return nullptr;
  QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
  copy.fill(Qt::transparent);
  {
    QPainter scaler(&copy);
    scaler.setRenderHint(QPainter::Antialiasing, false);
    scaler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    scaler.drawImage(withinPixel, image);
  }
  ++insertionsSinceSweep_;
  scaledBytes_ += static_cast<std::size_t>(copy.sizeInBytes());
  it->second.image = std::move(copy);
  return &it->second.image;
}

void LayerRenderer::drawEmitter(QPainter& painter, const layers::EmitterLayer& emitter, double mediaTime,
                                double opacity) {
  const layers::EmitterCell& cell = emitter.cell();
  if (!cell.contents) return;
  emitter.particlesAt(mediaTime, particles_);
  if (particles_.empty()) return;
  const QImage& picture = tintedImageFor(cell.contents, cell.color);
  const QRectF centred(-picture.width() / 2.0, -picture.height() / 2.0, picture.width(), picture.height());
  const QTransform base = painter.transform();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const layers::Particle& p : particles_) {
    QTransform place;
    place.translate(p.position.x, p.position.y);
    if (p.rotation != 0) place.rotateRadians(p.rotation);
    place.scale(p.scale, p.scale);
    painter.setTransform(place * base);
    painter.setOpacity(opacity * p.opacity);
    painter.drawImage(centred, picture);
  }
  painter.setTransform(base);
  painter.setOpacity(opacity);
}

const QImage& LayerRenderer::imageFor(const BitmapRef& bitmap) {
  auto it = images_.find(bitmap.get());
  if (it != images_.end() && it->second.source.lock() == bitmap) return it->second.image;
  ++insertionsSinceSweep_;
  CachedImage& entry = images_[bitmap.get()];
  entry = {bitmap, toImage(*bitmap)};
  return entry.image;
}

const QImage& LayerRenderer::tintedImageFor(const BitmapRef& bitmap, const Color& tint) {
  const QColor colour = qColor(tint.withAlpha(1));
  const TintKey key{bitmap.get(), colour.rgb()};
  auto it = tinted_.find(key);
  if (it != tinted_.end() && it->second.source.lock() == bitmap) return it->second.image;
  ++insertionsSinceSweep_;
  // The picture's colour times the tint; its alpha stays (the particle's
  // opacity carries the tint's alpha).
  QImage image = toImage(*bitmap);
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), colour);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, toImage(*bitmap));
  }
  CachedImage& entry = tinted_[key];
  entry = {bitmap, std::move(image)};
  return entry.image;
}

void LayerRenderer::sweepExpired() {
  insertionsSinceSweep_ = 0;
  std::erase_if(images_, [](const auto& e) { return e.second.source.expired(); });
  std::erase_if(tinted_, [](const auto& e) { return e.second.source.expired(); });
  std::erase_if(scaled_, [this](const auto& e) {
    if (!e.second.source.expired()) return false;
    scaledBytes_ -= static_cast<std::size_t>(e.second.image.sizeInBytes());
    return true;
  });
}

}  // namespace tarnwick::render
