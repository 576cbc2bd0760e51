// The pack this build drew: every creature sheet against the atlas, every
// creature through the real cutter, and the whole pack served and seeded.
#include "ArtPack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PalettePng.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/store/ArtworkManifest.h"
#include "art/store/ArtworkStore.h"
#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/store/ArtworkDiskCache.h"
#include "common/RunAsync.h"
#include "common/ScratchFolder.h"
#include "common/server/TestHttpsServer.h"
#include "server/HttpTransport.h"
#include "support/ManualScheduler.h"
#include "support/Hashing.h"

namespace tarnwick::artgen {
namespace {

namespace fs = std::filesystem;
using BossSpriteSheet::Atlas;
using BossSpriteSheet::Frame;

const fs::path kPackFolder = TARNWICK_ARTPACK_DIR;
const fs::path kManifestFile = TARNWICK_ARTWORK_MANIFEST;

// Under the address sanitizer the cutter runs some twenty times slower, so
// that build decodes and cuts every 24th sheet (and one sheet of every other
// kind) and fetches every 24th.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kSheetStep = 24;
#else
constexpr std::size_t kSheetStep = 1;
#endif

bool isSampled(std::size_t position) {
  // The three-frame grid, a ten-row grid, a few-row sheet and the odd
  // one-row sizes.
  return position % kSheetStep == 0 || position < 2 || position == 92 || position == 91 || position == 94 ||
         position == 212;
}

// The manifest with only the sampled sheets (and, under the sanitizer, every
// 24th picture of the other kinds).
ArtworkManifest sampled(ArtworkManifest manifest) {
  for (std::size_t i = 0; i < BossSpriteSheet::atlases().size(); ++i) {
    if (!isSampled(i)) manifest.assets.erase(BossSpriteSheet::atlases()[i].asset);
  }
  const std::vector<PackPicture> pictures = packPictures();
  for (std::size_t i = BossSpriteSheet::atlases().size(); i < pictures.size(); ++i) {
    if (i % kSheetStep != 0) manifest.assets.erase(pictures[i].name);
  }
  return manifest;
}


ArtworkManifest builtManifest() {
  std::ifstream in(kManifestFile, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto manifest = decodeArtworkManifest(text);
  EXPECT_TRUE(manifest.ok()) << kManifestFile;
  return manifest.ok() ? *manifest : ArtworkManifest{};
}

// The sheet as the cutter sees it. Every pixel of our art is opaque or clear,
// so the decoded rows are already the premultiplied bitmap.
BitmapRef builtSheet(const ArtworkManifest& manifest, const Atlas& atlas) {
  const auto entry = manifest.assets.find(atlas.asset);
  if (entry == manifest.assets.end()) return nullptr;
  std::optional<DecodedImage> image = ImageCodec::decodeFile(kPackFolder / manifest.release / entry->second.path);
  if (!image) return nullptr;
  return Bitmap::make(image->width, image->height, std::move(image->pixels));
}

std::int64_t opaqueCount(const Bitmap& image) {
  std::int64_t count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y).a != 0;
  }
  return count;
}

bool borderIsClear(const Bitmap& cell) {
  for (int x = 0; x < cell.width(); ++x) {
    if (cell.pixel(x, 0).a || cell.pixel(x, cell.height() - 1).a) return false;
  }
  for (int y = 0; y < cell.height(); ++y) {
    if (cell.pixel(0, y).a || cell.pixel(cell.width() - 1, y).a) return false;
  }
  return true;
}

double meanSaturation(const Bitmap& image) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba8 p = image.pixel(x, y);
      if (!p.a) continue;
      const int high = std::max({p.r, p.g, p.b});
      const int low = std::min({p.r, p.g, p.b});
      sum += high == 0 ? 0 : static_cast<double>(high - low) / high;
      ++count;
    }
  }
  return count ? sum / count : 0;
}

std::set<std::uint32_t> coloursOf(const Bitmap& image) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba8 p = image.pixel(x, y);
      if (p.a) colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
  }
  return colours;
}

int luma(Rgba8 p) { return p.r * 299 + p.g * 587 + p.b * 114; }

// The share of a figure's edge pixels (opaque, beside a clear one) that are
// no lighter than the pixel inward of them, and whether any is pure black.
struct OutlineCheck {
  double darkShare = 0;
  bool pureBlack = false;
};
OutlineCheck outlineOf(const Bitmap& image) {
  int edges = 0, dark = 0;
  OutlineCheck check;
  const auto clear = [&](int x, int y) {
    return x < 0 || y < 0 || x >= image.width() || y >= image.height() || image.pixel(x, y).a == 0;
  };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba8 p = image.pixel(x, y);
      if (!p.a) continue;
      const int dx[4] = {-1, 1, 0, 0};
      const int dy[4] = {0, 0, -1, 1};
      for (int i = 0; i < 4; ++i) {
        if (!clear(x + dx[i], y + dy[i]) || clear(x - dx[i], y - dy[i])) continue;
        ++edges;
        dark += luma(p) <= luma(image.pixel(x - dx[i], y - dy[i]));
        check.pureBlack = check.pureBlack || (p.r == 0 && p.g == 0 && p.b == 0);
        break;
      }
    }
  }
  check.darkShare = edges ? static_cast<double>(dark) / edges : 0;
  return check;
}

// The share of opaque pixels in the largest 8-connected shape, after the
// picture is scaled by nearest neighbour to fit `width` × `height`.
double largestShapeShare(const Bitmap& image, int width, int height) {
  const double f = std::min(static_cast<double>(width) / image.width(), static_cast<double>(height) / image.height());
  const int w = std::max(1, static_cast<int>(std::floor(image.width() * f)));
  const int h = std::max(1, static_cast<int>(std::floor(image.height() * f)));
  std::vector<int> label(static_cast<std::size_t>(w * h), 0);
  std::vector<bool> solid(static_cast<std::size_t>(w * h));
  int total = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool on = image.pixel(std::min(image.width() - 1, static_cast<int>(x / f)),
                                  std::min(image.height() - 1, static_cast<int>(y / f))).a != 0;
      solid[static_cast<std::size_t>(y * w + x)] = on;
      total += on;
    }
  }
  int best = 0, next = 0;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!solid[static_cast<std::size_t>(start)] || label[static_cast<std::size_t>(start)]) continue;
    ++next;
    int size = 0;
    stack.push_back(start);
    label[static_cast<std::size_t>(start)] = next;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      ++size;
      for (int ny = at / w - 1; ny <= at / w + 1; ++ny) {
        for (int nx = at % w - 1; nx <= at % w + 1; ++nx) {
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const auto n = static_cast<std::size_t>(ny * w + nx);
          if (!solid[n] || label[n]) continue;
          label[n] = next;
          stack.push_back(static_cast<int>(n));
        }
      }
    }
    best = std::max(best, size);
  }
  return total ? static_cast<double>(best) / total : 0;
}

bool sameImage(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
}

const Atlas& atlasNamed(std::string_view asset) {
  const auto& all = BossSpriteSheet::atlases();
  return *std::find_if(all.begin(), all.end(), [&](const Atlas& a) { return a.asset == asset; });
}

TEST(ArtPackTest, TheManifestListsEverySheetAtItsReferenceSizeWithUnnamedRowsEmpty) {
  const ArtworkManifest manifest = builtManifest();
  ASSERT_EQ(manifest.assets.size(), packPictures().size());
  EXPECT_TRUE(ArtworkStore::assetURL(manifest, manifest.assets.begin()->second)) << "an https base URL";
  for (const Atlas& atlas : BossSpriteSheet::atlases()) {
    const auto entry = manifest.assets.find(atlas.asset);
    ASSERT_NE(entry, manifest.assets.end()) << atlas.asset;
    EXPECT_EQ(entry->second.path, sheetPath(atlas));
    const std::vector<std::uint8_t> bytes = testing::readBytes(kPackFolder / manifest.release / entry->second.path);
    EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), entry->second.byteCount) << atlas.asset;
    EXPECT_EQ(*sha256Hex(std::span<const std::uint8_t>(bytes)), entry->second.sha256) << atlas.asset;
    if (!isSampled(static_cast<std::size_t>(&atlas - BossSpriteSheet::atlases().data()))) continue;
    const BitmapRef sheet = builtSheet(manifest, atlas);
    ASSERT_TRUE(sheet) << atlas.asset;
    EXPECT_EQ(sheet->width(), atlas.columns.back()) << atlas.asset;
    EXPECT_EQ(sheet->height(), atlas.rows.front().back()) << atlas.asset;
    for (std::int64_t row = 0; row < static_cast<std::int64_t>(atlas.rowCount()); ++row) {
      const bool named = std::any_of(atlas.creatures.begin(), atlas.creatures.end(),
                                     [&](const auto& creature) { return creature.second == row; });
      for (std::size_t f = 0; f < atlas.frameCount() && !named; ++f) {
        const BitmapRef cell = BossSpriteSheet::cutCell(f, row, atlas, *sheet);
        EXPECT_EQ(cell ? opaqueCount(*cell) : 0, 0) << atlas.asset << " row " << row << " is not empty";
      }
    }
  }
}

// One pass over every creature through the real cutter: each property is
// checked on each creature's frames as cut.
TEST(ArtPackTest, EveryCreatureSurvivesTheCutterAndReadsInBattle) {
  const ArtworkManifest manifest = builtManifest();
  std::map<std::vector<std::uint8_t>, std::string> idles;
  int creatures = 0;
  int checked = 0;
  for (std::size_t position = 0; position < BossSpriteSheet::atlases().size(); ++position) {
    const Atlas& atlas = BossSpriteSheet::atlases()[position];
    const bool checkedHere = isSampled(position);
    creatures += static_cast<int>(atlas.creatures.size());
    if (!checkedHere) continue;
    const BitmapRef sheet = builtSheet(manifest, atlas);
    ASSERT_TRUE(sheet) << atlas.asset;
    const int k = artPixelSize(atlas);
    for (const auto& [name, row] : atlas.creatures) {
      ++checked;
      const std::vector<Frame> frames = BossSpriteSheet::cutFrames(*sheet, atlas, row, BossSpriteSheet::isMirrored(name));
      ASSERT_EQ(frames.size(), atlas.frameCount()) << name;
      std::set<std::uint32_t> colours;
      for (std::size_t f = 0; f < frames.size(); ++f) {
        // The cleaner keeps every pixel and no figure reaches its cell's edge.
        const BitmapRef cell = BossSpriteSheet::cutCell(f, row, atlas, *sheet);
        EXPECT_EQ(opaqueCount(*cell), opaqueCount(*frames[f].image)) << name << " frame " << f << " lost pixels";
        EXPECT_TRUE(borderIsClear(*cell)) << name << " frame " << f << " touches its cell's edge";
        const auto own = coloursOf(*frames[f].image);
        colours.insert(own.begin(), own.end());
        const OutlineCheck outline = outlineOf(*frames[f].image);
        EXPECT_FALSE(outline.pureBlack) << name;
        EXPECT_GE(outline.darkShare, 0.9) << name << " frame " << f << ": the edge is not its darkest shade";
      }
      EXPECT_LE(colours.size(), 16u) << name;

      const Bitmap& idle = *frames.front().image;
      const Bitmap& damaged = *frames[frames.size() - 2].image;
      const Bitmap& defeated = *frames.back().image;
      std::vector<std::uint8_t> key(idle.bytes().begin(), idle.bytes().end());
      key.push_back(static_cast<std::uint8_t>(idle.width()));
      const auto [at, fresh] = idles.emplace(std::move(key), name);
      EXPECT_TRUE(fresh) << name << " has the idle frame of " << at->second;
      if (frames.size() == 4) {
        EXPECT_FALSE(sameImage(idle, *frames[1].image)) << name << ": the two idles match";
      }
      EXPECT_FALSE(sameImage(idle, damaged)) << name;
      EXPECT_LE(defeated.height(), 0.8 * idle.height()) << name << ": defeated stands too tall";
      EXPECT_LT(meanSaturation(defeated), meanSaturation(idle)) << name << ": defeated is not greyed";

      EXPECT_GE(largestShapeShare(idle, 57, 42), 0.9) << name << " falls apart at tray size";
      const Frame& first = frames.front();
      const double devicePerArtPixel =
          battleDevicePixels(name, first.poseSize.width, first.poseSize.height, first.standingSize.height) * k;
      EXPECT_GE(devicePerArtPixel, 1.5) << name;
      EXPECT_LE(devicePerArtPixel, 4.0) << name;
    }
  }
  EXPECT_EQ(creatures, 774);
  EXPECT_GT(checked, 0);
}

TEST(ArtPackTest, DrawingASheetAgainGivesTheSameBytes) {
  const ArtworkManifest manifest = builtManifest();
  // A sample across the kinds: the three-frame grid, ten-row grids, a
  // few-row sheet, one-row sheets of each reference size, a mirrored one.
  for (const char* asset : {"monsters_pixel_1", "monsters_pixel_2", "monsters_pixel_20", "monster_fixes_11",
                            "monster_treant", "tricenatorus", "dragon_queen", "humanoid_mummy"}) {
    const auto first = drawSheet(atlasNamed(asset));
    const auto second = drawSheet(atlasNamed(asset));
    ASSERT_TRUE(first.ok() && second.ok()) << asset;
    const auto png = encodePalettePng(*first);
    ASSERT_TRUE(png);
    EXPECT_EQ(*png, encodePalettePng(*second));
    const ArtworkResource& entry = manifest.assets.at(asset);
    EXPECT_EQ(*sha256Hex(std::span<const std::uint8_t>(*png)), entry.sha256) << asset << " differs from the build's";
  }
}

// Downloads every entry of the manifest through the disk cache, all at once
// as a prefetch does; the number that came back verified.
int downloadAll(ManualScheduler& clock, ArtworkDiskCache& cache, const ArtworkManifest& manifest) {
  std::vector<std::optional<ArtworkFileResult>> results(manifest.assets.size());
  TaskScope scope(clock);
  std::size_t i = 0;
  for (const auto& [name, resource] : manifest.assets) {
    const std::optional<std::string> url = ArtworkStore::assetURL(manifest, resource);
    if (url) testing::spawnInto(scope, cache.download(resource, *url), results[i]);
    ++i;
  }
  testing::runUntil(clock, [&] {
    return std::all_of(results.begin(), results.end(), [](const auto& r) { return r.has_value(); });
  }, 120);
  return static_cast<int>(std::count_if(results.begin(), results.end(), [](const auto& r) { return r && r->ok(); }));
}

TEST(ArtPackTest, AnArtworkHostServingThePackFolderDeliversEveryPictureVerified) {
  ManualScheduler clock;
  testing::TestHttpsServer server;
  server.serveFolder("/pack", kPackFolder);
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  testing::ScratchFolder local;
  ArtworkManifest manifest = sampled(builtManifest());
  manifest.baseURL = server.url("/pack");
  ArtworkDiskCache cache(clock, local.path() / "Artwork", transport);
  EXPECT_EQ(downloadAll(clock, cache, manifest), static_cast<int>(manifest.assets.size()));
  if (kSheetStep == 1) {
    EXPECT_EQ(manifest.assets.size(), packPictures().size());
  }
  const auto& [name, first] = *manifest.assets.begin();
  EXPECT_EQ(server.requestCount("/pack/" + manifest.release + "/" + first.path), 1) << name;
}

TEST(ArtPackTest, ASeededCacheHasEveryPictureWithoutTheNetwork) {
  testing::ScratchFolder local;
  const fs::path folder = local.path() / "Artwork";
  const ArtworkSeedReport report = seedArtworkCache(ArtworkPack{kManifestFile, kPackFolder}, folder);
  // The cache keeps a file per digest.
  std::set<std::string> digests;
  for (const auto& [name, resource] : builtManifest().assets) digests.insert(resource.sha256);
  EXPECT_EQ(report.copied, static_cast<int>(digests.size()));
  EXPECT_TRUE(report.failures.empty());

  // A host that answers nothing: every sheet must come from the disk.
  ManualScheduler clock;
  testing::TestHttpsServer server;
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  ArtworkManifest manifest = sampled(builtManifest());
  manifest.baseURL = server.url("/pack");
  ArtworkDiskCache cache(clock, folder, transport);
  EXPECT_EQ(downloadAll(clock, cache, manifest), static_cast<int>(manifest.assets.size()));
  const auto& [name, first] = *manifest.assets.begin();
  EXPECT_EQ(server.requestCount("/pack/" + manifest.release + "/" + first.path), 0) << "no download was attempted";
}

}  // namespace
}  // namespace tarnwick::artgen
