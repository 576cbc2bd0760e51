#include "art/render/ShadowBlur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarnwick::render {

namespace {

// A pixel's four 8-bit channels spread over four 16-bit lanes, so that one
// addition adds all four and a box of up to 257 pixels cannot overflow one.
constexpr std::uint64_t spread(std::uint32_t v) {
  return (v & 0xFFu) | (std::uint64_t{v & 0xFF00u} << 8) | (std::uint64_t{v & 0xFF0000u} << 16) |
         (std::uint64_t{v & 0xFF000000u} << 24);
}

// Each lane divided by `count`, rounding down, as a multiplication: with
// `reciprocal` = ⌈2³² / count⌉ the product's top half is the exact quotient
// for any lane up to 255 × count.
inline std::uint32_t mean(std::uint64_t sums, std::uint64_t reciprocal) {
  std::uint32_t v = 0;
  for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>((((sums >> (16 * c)) & 0xFFFF) * reciprocal) >> 32) << (8 * c);
  return v;
}

constexpr int kMostRadius = 128;

// One line of `n` pixels, `step` apart, from `source` to `target`: each
// pixel from `first` to `last` becomes the mean of the pixels within
// `radius` of it. The sums run along the line, a pixel in and a pixel out
// at each step. Where every pixel's colour is black (a shadow's, its alpha
// alone), only the alpha lane is summed and divided: the colour lanes'
// means are nought.
template <bool kAlphaOnly>
void blurLine(const std::uint32_t* source, std::ptrdiff_t sourceStep, std::uint32_t* target,
              std::ptrdiff_t targetStep, int n, int radius, const std::vector<std::uint64_t>& reciprocals,
              int first, int last) {
  auto lanes = [](std::uint32_t v) -> std::uint64_t {
    if constexpr (kAlphaOnly) return v >> 24;
    else return spread(v);
  };
  std::uint64_t sums = 0;
  for (int k = std::max(0, first - radius), end = std::min(n - 1, first + radius); k <= end; ++k)
    sums += lanes(source[k * sourceStep]);
  for (int i = first; i <= last; ++i) {
    const int count = std::min(n - 1, i + radius) - std::max(0, i - radius) + 1;
    if constexpr (kAlphaOnly)
      target[i * targetStep] = static_cast<std::uint32_t>((sums * reciprocals[count]) >> 32) << 24;
    else
      target[i * targetStep] = mean(sums, reciprocals[count]);
    if (i + radius + 1 < n) sums += lanes(source[(i + radius + 1) * sourceStep]);
    if (i - radius >= 0) sums -= lanes(source[(i - radius) * sourceStep]);
  }
}

// The same blur for a box too wide for 16-bit lanes, a channel at a time.
void blurWide(QImage& image, int radius) {
  const int w = image.width(), h = image.height();
  std::vector<std::uint32_t> line;
  auto pass = [&](bool horizontal) {
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    line.resize(n);
    for (int l = 0; l < lines; ++l) {
      auto at = [&](int i) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(image.scanLine(horizontal ? l : i))[horizontal ? i : l];
      };
      for (int i = 0; i < n; ++i) line[i] = at(i);
      std::array<std::int64_t, 4> sum{};
      auto add = [&](std::uint32_t v, int sign) {
        for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<std::int64_t>((v >> (8 * c)) & 0xFF);
      };
      for (int k = 0, last = std::min(n - 1, radius); k <= last; ++k) add(line[k], 1);
      for (int i = 0; i < n; ++i) {
        const int count = std::min(n - 1, i + radius) - std::max(0, i - radius) + 1;
        std::uint32_t v = 0;
        for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>(sum[c] / count) << (8 * c);
        at(i) = v;
        if (i + radius + 1 < n) add(line[i + radius + 1], 1);
        if (i - radius >= 0) add(line[i - radius], -1);
      }
    }
  };
  for (int round = 0; round < 2; ++round) {
    pass(true);
    pass(false);
  }
}

}  // namespace

void blurShadow(QImage& image, int radius, int fromColumn) {
  if (radius < 1 || image.isNull() || image.depth() != 32) return;
  // A box wider than the image holds only the image.
  radius = std::min(radius, std::max(image.width(), image.height()));
  if (radius > kMostRadius) {
    blurWide(image, radius);
    return;
  }
  std::vector<std::uint64_t> reciprocals(2 * radius + 2);
  for (std::size_t count = 1; count < reciprocals.size(); ++count)
    reciprocals[count] = ((std::uint64_t{1} << 32) + count - 1) / count;
  const int w = image.width(), h = image.height();
  const std::ptrdiff_t stride = image.bytesPerLine() / 4;
  auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
  // A line of clear pixels whose box holds only clear pixels stays clear:
  // only the lines within reach of the inked box are blurred, that box
  // growing by the radius with each pass across.
  int top = h, bottom = -1, left = w, right = -1;
  std::uint32_t colours = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + y * stride;
    int first = 0;
    while (first < w && row[first] == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (row[last] == 0) --last;
    for (int x = first; x <= last; ++x) colours |= row[x];
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return;
  const auto line = (colours & 0x00FFFFFFu) == 0 ? &blurLine<true> : &blurLine<false>;
  std::vector<std::uint32_t> copy(static_cast<std::size_t>(stride) * h);
  for (int round = 0; round < 2; ++round) {
    std::memcpy(copy.data(), pixels, copy.size() * 4);
    // Across, a pixel further than the radius from the inked columns keeps
    // its clear box; the second round's columns need the first's a radius
    // to their left.
    left = std::max({0, left - radius, fromColumn - (round == 0 ? radius : 0)});
    right = std::min(w - 1, right + radius);
    for (int y = top; y <= bottom; ++y)
      line(copy.data() + y * stride, 1, pixels + y * stride, 1, w, radius, reciprocals, left, right);
    std::memcpy(copy.data(), pixels, copy.size() * 4);
    for (int x = left; x <= right; ++x)
      line(copy.data() + x, stride, pixels + x, stride, h, radius, reciprocals, 0, h - 1);
    top = std::max(0, top - radius);
    bottom = std::min(h - 1, bottom + radius);
  }
}

}  // namespace tarnwick::render
