#include "art/render/ShadowBlur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarnwick::render {

namespace {

// One line of `n` pixels, `step` apart, from `source` to `target`: each
// pixel becomes the mean of the pixels within `radius` of it. The sums run
// along the line, a pixel in and a pixel out at each step.
void blurLine(const std::uint32_t* source, std::ptrdiff_t sourceStep, std::uint32_t* target,
              std::ptrdiff_t targetStep, int n, int radius) {
  std::array<int, 4> sum{};
  auto add = [&](std::uint32_t v) {
    for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((v >> (8 * c)) & 0xFF);
  };
  auto take = [&](std::uint32_t v) {
    for (int c = 0; c < 4; ++c) sum[c] -= static_cast<int>((v >> (8 * c)) & 0xFF);
  };
  for (int k = 0, last = std::min(n - 1, radius); k <= last; ++k) add(source[k * sourceStep]);
  for (int i = 0; i < n; ++i) {
    const int count = std::min(n - 1, i + radius) - std::max(0, i - radius) + 1;
    std::uint32_t v = 0;
    for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>(sum[c] / count) << (8 * c);
    target[i * targetStep] = v;
    if (i + radius + 1 < n) add(source[(i + radius + 1) * sourceStep]);
    if (i - radius >= 0) take(source[(i - radius) * sourceStep]);
  }
}

}  // namespace

void blurShadow(QImage& image, int radius) {
  if (radius < 1 || image.isNull() || image.depth() != 32) return;
  const int w = image.width(), h = image.height();
  const std::ptrdiff_t stride = image.bytesPerLine() / 4;
  auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
  std::vector<std::uint32_t> copy(static_cast<std::size_t>(stride) * h);
  for (int round = 0; round < 2; ++round) {
    std::memcpy(copy.data(), pixels, copy.size() * 4);
    for (int y = 0; y < h; ++y) blurLine(copy.data() + y * stride, 1, pixels + y * stride, 1, w, radius);
    std::memcpy(copy.data(), pixels, copy.size() * 4);
    for (int x = 0; x < w; ++x) blurLine(copy.data() + x, stride, pixels + x, stride, h, radius);
  }
}

}  // namespace tarnwick::render
