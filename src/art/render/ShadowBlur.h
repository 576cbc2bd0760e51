// A soft shadow for the effect pictures: box-blurs an alpha-premultiplied
// 32-bit image in place, twice each way (rows, then columns, then again),
// for a blur radius of about `radius` pixels. Near an edge the box holds
// only the pixels inside the image, and each channel's mean rounds down.
// With `fromColumn`, only the columns from it on are asked for: those
// left of it may be left half blurred.
//
//   blurShadow(shadow, 2);
#pragma once

#include <QImage>

namespace tarnwick::render {

void blurShadow(QImage& image, int radius, int fromColumn = 0);

}  // namespace tarnwick::render
