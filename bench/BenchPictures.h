// A backdrop picture for the battle tab's benchmarks: 640 × 360 opaque
// pixels of noise, so no scaler or blender can take a shortcut on it.
#pragma once

#include <cstdint>
#include <vector>

#include "art/store/Bitmap.h"

namespace tarnwick::bench {

inline BitmapRef noisyScenePicture() {
  const int width = 640, height = 360;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return Bitmap::make(width, height, std::move(pixels));
}

}  // namespace tarnwick::bench
