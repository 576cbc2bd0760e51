#include "ContactSheets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <vector>

#include "ArtPack.h"
#include "CreatureFamily.h"
#include "PalettePng.h"
#include "Silhouette.h"
#include "art/store/ImageCodec.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::artgen {
namespace {

namespace fs = std::filesystem;

constexpr Rgba8 kBattleBackground{18, 16, 24, 255};
constexpr Rgba8 kTileFloor{30, 27, 38, 255};

// The battle box at scale 2 is 360 × 260 device pixels; the factor is the
// one the battle screen uses for the creature's class, in device pixels.
Status<std::string> writePage(const fs::path& file, const std::vector<Drawn>& creatures, int tileW, int tileH,
                              int columns, bool trayScale) {
  const int rows = std::max<int>(1, static_cast<int>((creatures.size() + columns - 1) / columns));
  PixelCanvas page(columns * tileW, rows * tileH);
  page.fillRect(0, 0, page.width(), page.height(), kBattleBackground);
  for (std::size_t i = 0; i < creatures.size(); ++i) {
    const int x = static_cast<int>(i % columns) * tileW;
    const int y = static_cast<int>(i / columns) * tileH;
    page.fillRect(x + 2, y + tileH - 6, tileW - 4, 2, kTileFloor);
    const PixelCanvas& art = creatures[i].idle;
    double factor;
    if (trayScale) {
      factor = std::min(42.0 / (art.height() * creatures[i].k), 57.0 / (art.width() * creatures[i].k)) * creatures[i].k;
    } else {
      const double k = creatures[i].k;
      factor = battleDevicePixels(creatures[i].name, art.width() * k, art.height() * k, art.height() * k) * k;
    }
    place(page, art, factor, x + tileW / 2, y + tileH - 6);
  }
  return writePagePng(file, page);
}

// A silhouette as white on the page, `side` pixels a side, at (x, y) top left.
void placeSilhouette(PixelCanvas& page, const Silhouette& s, int x, int y) {
  page.fillRect(x - 1, y - 1, s.side + 2, s.side + 2, kTileFloor);
  for (int sy = 0; sy < s.side; ++sy) {
    for (int sx = 0; sx < s.side; ++sx) {
      if (s.at(sx, sy)) page.set(x + sx, y + sy, {236, 232, 222, 255});
    }
  }
}

// One line per creature: its idle, hit and defeated frames at battle size,
// then its 24 and 40 pixel outlines.
Status<std::string> writeFamilyPage(const fs::path& file, const std::vector<std::string>& names) {
  const int tileW = 640, tileH = 230, columns = 2;
  const int rows = std::max<int>(1, static_cast<int>((names.size() + columns - 1) / columns));
  PixelCanvas page(columns * tileW, rows * tileH);
  page.fillRect(0, 0, page.width(), page.height(), kBattleBackground);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int x = static_cast<int>(i % columns) * tileW;
    const int y = static_cast<int>(i / columns) * tileH;
    const auto index = BossSpriteSheet::cellIndex(names[i]);
    const auto& atlas = BossSpriteSheet::atlases()[index->sheet];
    const auto creature = describeCreature(names[i]);
    const ArtBox box = creatureBox(*creature, atlas);
    const double k = artPixelSize(atlas);
    const PixelCanvas idle = creatureFrame(*creature, Pose::idle, box);
    // Battle size, unless three frames would not fit side by side.
    const double factor =
        std::min(battleDevicePixels(names[i], idle.width() * k, idle.height() * k, idle.height() * k) * k,
                 std::min(172.0 / idle.width(), 210.0 / idle.height()));
    const Pose poses[3] = {Pose::idle, Pose::damaged, Pose::defeated};
    for (int p = 0; p < 3; ++p) {
      const PixelCanvas art = p == 0 ? idle : creatureFrame(*creature, poses[p], box);
      page.fillRect(x + p * 180 + 4, y + tileH - 8, 172, 2, kTileFloor);
      place(page, art, factor, x + p * 180 + 90, y + tileH - 8);
    }
    placeSilhouette(page, silhouetteOf(idle, 24), x + 548, y + 20);
    placeSilhouette(page, silhouetteOf(idle, 40), x + 548, y + 60);
  }
  return writePagePng(file, page);
}

}  // namespace

Drawn drawIdle(const std::string& name) {
  const auto index = BossSpriteSheet::cellIndex(name);
  const auto& atlas = BossSpriteSheet::atlases()[index->sheet];
  const auto creature = describeCreature(name);
  return {name, creatureFrame(*creature, Pose::idle, creatureBox(*creature, atlas)), artPixelSize(atlas)};
}

// Draws `art` scaled by `factor` (nearest neighbour) with its bottom centre at
// (x, y).
void place(PixelCanvas& page, const PixelCanvas& art, double factor, int x, int y) {
  const int w = static_cast<int>(std::floor(art.width() * factor));
  const int h = static_cast<int>(std::floor(art.height() * factor));
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      const Rgba8 c = art.at(static_cast<int>(dx / factor), static_cast<int>(dy / factor));
      if (c.a) page.set(x - w / 2 + dx, y - h + dy, c);
    }
  }
}

Status<std::string> writePagePng(const fs::path& file, const PixelCanvas& page) {
  // Pages of many creatures hold more colours than a palette.
  auto png = encodePalettePng(page);
  if (!png) {
    const BitmapRef bitmap = page.toBitmap();
    if (bitmap) png = ImageCodec::encode(*bitmap);
  }
  if (!png) return fail("cannot encode " + file.string());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  if (!out) return fail("cannot write " + file.string());
  return {};
}

Result<int, std::string> writeContactSheets(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return fail("cannot create " + folder.string());
  std::vector<std::string> names;
  for (const auto& atlas : BossSpriteSheet::atlases()) {
    for (const auto& [name, row] : atlas.creatures) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::map<std::string, Drawn> drawn;
  for (const std::string& name : names) drawn.emplace(name, drawIdle(name));

  int pages = 0;
  std::map<std::string, std::vector<Drawn>> byPlan;
  for (const std::string& name : names) byPlan[std::string(planName(choosePlan(name)->plan))].push_back(drawn.at(name));
  for (const auto& [plan, creatures] : byPlan) {
    std::string file = plan;
    std::replace(file.begin(), file.end(), ' ', '-');
    if (auto s = writePage(folder / ("plan-" + file + ".png"), creatures, 360, 270, 8, false); !s) return fail(s.error());
    ++pages;
  }
  std::map<std::string, std::vector<std::string>> byFamily;
  for (const std::string& name : names) {
    if (const auto family = chooseFamily(name)) byFamily[std::string(familyName(family->family))].push_back(name);
  }
  for (const auto& [family, members] : byFamily) {
    if (auto s = writeFamilyPage(folder / ("family-" + family + ".png"), members); !s) return fail(s.error());
    ++pages;
  }
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) {
    std::vector<Drawn> creatures;
    for (const std::string& name : names) {
      if (firstRealmOf(name) == realm.id) creatures.push_back(drawn.at(name));
    }
    if (auto s = writePage(folder / ("realm-" + realm.id + ".png"), creatures, 360, 270, 8, false); !s) {
      return fail(s.error());
    }
    ++pages;
  }
  std::vector<Drawn> all;
  for (const std::string& name : names) all.push_back(drawn.at(name));
  if (auto s = writePage(folder / "tray.png", all, 64, 50, 28, true); !s) return fail(s.error());
  auto rest = writePackContactSheets(folder);
  if (!rest) return fail(rest.error());
  return pages + 1 + *rest;
}

}  // namespace tarnwick::artgen
