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
//
// Main thread only.
#pragma once

#include <QPainter>
#include <QRegion>

#include <algorithm>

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

}  // namespace tarnwick::render
