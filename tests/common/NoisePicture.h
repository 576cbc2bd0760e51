// An opaque picture with a different level at almost every pixel, for
// tests that draw over it: a pixel drawn, blended or left differently
// shows.
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace tarnwick::testing {

// `size` in points at `ratio` device pixels a point.
inline QImage noisePicture(QSize size, double ratio) {
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int v = (x * 37 + y * 101 + (x * y) % 13) % 256;
      image.setPixel(x, y, qRgba(v, (v * 7) % 256, 255 - v, 255));
    }
  return image;
}

}  // namespace tarnwick::testing
