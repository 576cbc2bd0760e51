// How many pixels two pictures differ in (-1 when their sizes differ), for
// tests that compare a drawing with a reference and report the difference.
#pragma once

#include <QImage>

namespace tarnwick::testing {

inline int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace tarnwick::testing
