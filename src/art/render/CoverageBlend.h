// Laying a solid colour through a coverage mask the way Qt's raster engine
// lays a pen or brush of that colour, pixel for pixel, so that a shape Qt
// has turned into coverage once can be coloured more than once, or moved by
// whole pixels, without being rasterized again.
//
//   QImage mask(target.size(), QImage::Format_ARGB32_Premultiplied);
//   mask.fill(Qt::transparent);
//   QPainter(&mask).fillPath(shape, kCoverageInk);   // antialiased
//   blendCoverage(target, mask, 3, solidPixel(QColor(0, 0, 0, 178)));
//
// Images are Format_ARGB32_Premultiplied.
#pragma once

#include <QColor>
#include <QImage>

namespace tarnwick::render {

// Opaque white: drawn onto a transparent image, it leaves each pixel's
// coverage in all four of its channels.
inline const QColor kCoverageInk = QColor(255, 255, 255, 255);

// The premultiplied pixel Qt fills with for `color`.
QRgb solidPixel(const QColor& color);

// Lays `pixel` over `target` with the coverage in `mask`'s alpha, `mask`
// moved `dy` device rows down (rows it leaves or that fall outside are not
// touched): an opaque colour as Qt's raster blends an opaque solid fill, a
// translucent one as it lays a translucent fill over. Columns left of
// `fromColumn` are not touched.
void blendCoverage(QImage& target, const QImage& mask, int dy, QRgb pixel, int fromColumn = 0);

// Lays `source` (the same size) over `target`, as Qt draws an image over
// another in source-over, from column `fromColumn` on.
void blendOver(QImage& target, const QImage& source, int fromColumn = 0);

}  // namespace tarnwick::render
