// Painting a region in bands of fewer than a hundred pixel rows.
//
// Qt's raster engine hands any fill of 96 rows or more to its thread pool
// and waits for it: on a frame that repaints a figure's box, each fill and
// picture under it woke several threads and slept until they were done,
// which cost more than the pixels. Painted a band at a time under a clip,
// each fill stays on this thread; every pixel gets the same value, since a
// clip changes where the engine writes, not what.
//
//   QPainter p(this);
//   paintInBands(p, event->region(), [&] { drawEverything(p); });
//   drawImageInStrips(p, box, picture);  // a picture scaled or between pixels
//
// Main thread only.
#pragma once

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace tarnwick::render {

// The fewest device pixel rows the engine spreads over its pool, and the
// rows of a band, a little below that.
inline constexpr int kPooledRows = 96;
inline constexpr int kBandRows = 90;

// Runs `draw` once per band of `region` (in the painter's logical
// coordinates), with the painter clipped to that band; once, unclipped,
// for a region too short for the pool.
template <class Draw>
void paintInBands(QPainter& painter, const QRegion& region, Draw&& draw) {
  const QRect bounds = region.boundingRect();
  const double ratio = std::max(painter.device() ? painter.device()->devicePixelRatioF() : 1.0, 1.0);
  if (bounds.height() * ratio < kPooledRows) {
    draw();
    return;
  }
  const int rows = std::max(1, static_cast<int>(kBandRows / ratio));
  for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
    const QRegion band = region.intersected(QRect(bounds.left(), top, bounds.width(), rows));
    if (band.isEmpty()) continue;
    painter.save();
    painter.setClipRegion(band, Qt::IntersectClip);
    draw();
    painter.restore();
  }
}

// A picture drawn scaled or between pixels with its edges antialiased: each
// of its rows comes to the engine as up to three spans (two edge pixels and
// the run between), and it is spans the engine counts, so a picture of 32
// rows or more, such as a damage number while it pops, went to the pool on
// every frame even inside a band. Strips of this many device rows stay
// under it.
inline constexpr int kStripRows = 30;
// A taller picture, such as the drifting painting behind a fight, is drawn
// at once: each repaint under a moving figure would cut all of it into
// strips, most of which draw nothing, and the typing measured dearer.
inline constexpr int kMostStrips = 4;

// Draws `image` into `rect` (the painter's current coordinates) as
// `QPainter::drawImage` does, a strip of device rows at a time under a
// clip when it is drawn scaled or off the pixel grid and is tall enough
// for the pool but no taller than `kMostStrips` strips; at once otherwise
// (a turned picture too, whose edges differ under another clip). Where
// the pool split a row between two of its threads, the filter restarted
// there and that pixel could come out one level apart; in strips every
// row is filtered whole.
inline void drawImageInStrips(QPainter& painter, const QRectF& rect, const QImage& image) {
  const QTransform world = painter.worldTransform();
  // Pixel art (drawn without antialiasing) and turned pictures go at once
  // whatever their size: asked first, since they are most of a frame's.
  if (world.type() > QTransform::TxScale || !painter.testRenderHint(QPainter::Antialiasing)) {
    painter.drawImage(rect, image);
    return;
  }
  const double ratio = std::max(painter.device() ? painter.device()->devicePixelRatioF() : 1.0, 1.0);
  const QRectF onWorld = world.mapRect(rect);
  const QRectF onDevice(onWorld.topLeft() * ratio, onWorld.size() * ratio);
  const QSizeF pixels = image.size();
  const bool onTheGrid = world.type() <= QTransform::TxTranslate &&
                         std::abs(onDevice.width() - pixels.width()) < 1e-9 &&
                         std::abs(onDevice.height() - pixels.height()) < 1e-9 &&
                         std::abs(onDevice.x() - std::round(onDevice.x())) < 1e-9 &&
                         std::abs(onDevice.y() - std::round(onDevice.y())) < 1e-9;
  if (onTheGrid || onDevice.height() <= kStripRows || onDevice.height() > kStripRows * kMostStrips) {
    painter.drawImage(rect, image);
    return;
  }
  // The clip goes in whole logical rows with no transform, so each strip's
  // edge falls on a device row.
  const QRect bounds = onWorld.toAlignedRect();
  const int rows = std::max(1, static_cast<int>(kStripRows / ratio));
  for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
    painter.save();
    painter.resetTransform();
    painter.setClipRect(QRect(bounds.left(), top, bounds.width(), rows), Qt::IntersectClip);
    painter.setWorldTransform(world);
    painter.drawImage(rect, image);
    painter.restore();
  }
}

}  // namespace tarnwick::render
