// Cutting a creature runs on a worker thread whenever a new boss or foe comes
// on stage; it should stay well below the time a player notices.
#include <benchmark/benchmark.h>

#include "art/sprites/BossSpriteFrames.h"
#include "art/store/Bitmap.h"

namespace {

namespace sheet = tarnwick::BossSpriteSheet;

// A 1254 x 1254 sheet whose "Wolf" row holds a solid creature with a faint
// outline in each cell, and a few stray fragments on the cell borders.
tarnwick::BitmapRef wolfSheet(const sheet::Atlas& atlas, std::int64_t row) {
  const int side = 1254;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4, 0);
  auto paint = [&](int x, int y, std::uint8_t alpha) {
    std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * side + x) * 4;
    p[0] = p[1] = p[2] = static_cast<std::uint8_t>(alpha / 2);
    p[3] = alpha;
  };
  for (std::size_t f = 0; f < atlas.frameCount(); ++f) {
    const int left = static_cast<int>(atlas.columns[f] * side / atlas.columns.back());
    const int right = static_cast<int>(atlas.columns[f + 1] * side / atlas.columns.back());
    const auto& rows = atlas.rows[f];
    const int top = static_cast<int>(rows[row] * side / rows.back());
    const int bottom = static_cast<int>(rows[row + 1] * side / rows.back());
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const int dx = x - (left + right) / 2, dy = y - (top + bottom) / 2;
        const int d = dx * dx / 9 + dy * dy;
        if (d < 1600)
          paint(x, y, 255);
        else if (d < 1800)
          paint(x, y, 40);
      }
    }
    for (int y = top; y < top + 3; ++y) paint(left + 5, y, 200);  // a fragment on the border
  }
  return tarnwick::Bitmap::make(side, side, std::move(pixels));
}

void BM_CutFourFrameCreature(benchmark::State& state) {
  const auto cell = *sheet::cellIndex("Wolf");
  const sheet::Atlas& atlas = sheet::atlases()[cell.sheet];
  const auto image = wolfSheet(atlas, cell.row);
  for (auto _ : state) {
    auto frames = sheet::cutFrames(*image, atlas, cell.row, false);
    benchmark::DoNotOptimize(frames.data());
  }
}
BENCHMARK(BM_CutFourFrameCreature)->Unit(benchmark::kMillisecond);

}  // namespace
