// Validation and decoding of a downloaded sprite sheet of the size the boss
// sheets have (1254 × 1254): what a download costs its worker thread before the
// file is written, and what the store's load costs before the bitmap is used.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "art/store/ArtworkStore.h"
#include "support/Hashing.h"
#include "support/Random.h"

namespace {

using namespace tarnwick;

// Pixel art: 6 × 6 blocks of a few dozen colours, a third of them clear.
std::vector<std::uint8_t> sheetPng() {
  constexpr int kSide = 1254;
  SplitMix64 random(1254);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int by = 0; by < kSide; by += 6) {
    for (int bx = 0; bx < kSide; bx += 6) {
      const std::uint64_t pick = random.nextModulo(48);
      const std::uint8_t alpha = pick % 3 == 0 ? 0 : 255;
      const std::uint8_t r = static_cast<std::uint8_t>(pick * 5), g = static_cast<std::uint8_t>(pick * 3),
                         b = static_cast<std::uint8_t>(255 - pick * 4);
      for (int y = by; y < std::min(kSide, by + 6); ++y) {
        for (int x = bx; x < std::min(kSide, bx + 6); ++x) {
          std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4];
          p[0] = alpha ? r : 0;
          p[1] = alpha ? g : 0;
          p[2] = alpha ? b : 0;
          p[3] = alpha;
        }
      }
    }
  }
  return *ImageCodec::encode(*Bitmap::make(kSide, kSide, std::move(pixels)));
}

const std::vector<std::uint8_t>& sheet() {
  static const std::vector<std::uint8_t> bytes = sheetPng();
  return bytes;
}

void BM_ArtworkValidateSheet(benchmark::State& state) {
  const auto& bytes = sheet();
  const std::string digest = *sha256Hex(bytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ArtworkStore::validate(bytes, digest, static_cast<std::int64_t>(bytes.size())));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ArtworkValidateSheet)->Unit(benchmark::kMillisecond);

void BM_ArtworkDecodeSheetFile(benchmark::State& state) {
  const auto& bytes = sheet();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tarnwick-bench-sheet-" + std::to_string(::getpid()) + ".png");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  for (auto _ : state) {
    auto bitmap = ArtworkStore::decodeFile(file);
    benchmark::DoNotOptimize(bitmap);
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_ArtworkDecodeSheetFile)->Unit(benchmark::kMillisecond);

}  // namespace
