// Attaching a photograph to a bug report: `BugReportMedia::jpegData` on a
// 4000 × 3000 picture runs on the main thread when the player attaches it
// (shrinking to 1600 × 1200 on white, then as many JPEG encodings as it takes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bugreport/BugReport.h"
#include "support/Random.h"

namespace {

using namespace tarnwick;

// Like a photograph: broad soft gradients with a little sensor noise, opaque.
BitmapRef photograph() {
  constexpr int kWidth = 4000, kHeight = 3000;
  SplitMix64 random(4000);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  std::uint8_t* p = pixels.data();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x, p += 4) {
      const double u = x / static_cast<double>(kWidth), v = y / static_cast<double>(kHeight);
      const double base[3] = {120 + 90 * std::sin(u * 6.0 + v), 100 + 80 * std::cos(v * 5.0 - u * 2.0),
                              90 + 60 * std::sin((u + v) * 4.0)};
      for (int c = 0; c < 3; ++c) {
        const double noise = static_cast<double>(random.nextModulo(25)) - 12.0;
        p[c] = static_cast<std::uint8_t>(std::clamp(base[c] + noise, 0.0, 255.0));
      }
      p[3] = 255;
    }
  }
  return Bitmap::make(kWidth, kHeight, std::move(pixels));
}

void BM_BugReportJpegOfAPhotograph(benchmark::State& state) {
  const BitmapRef image = photograph();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::optional<std::vector<std::uint8_t>> jpeg = BugReportMedia::jpegData(image);
    bytes = jpeg ? jpeg->size() : 0;
    benchmark::DoNotOptimize(jpeg);
  }
  state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BugReportJpegOfAPhotograph)->Unit(benchmark::kMillisecond);

}  // namespace
