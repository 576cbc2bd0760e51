// The contact pages of the heroes, pets, scenes and icons (ContactSheets.h).
#include <algorithm>
#include <cmath>

#include "ArtPack.h"
#include "ContactSheets.h"
#include "HeroArt.h"
#include "IconArt.h"
#include "PetArt.h"
#include "SceneArt.h"
#include "art/scenery/SceneryTables.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::artgen {
namespace {

namespace fs = std::filesystem;

constexpr Rgba8 kBackground{18, 16, 24, 255};
constexpr Rgba8 kFloor{40, 36, 50, 255};

// The bitmap region as a canvas.
PixelCanvas crop(const Bitmap& image, int x0, int y0, int width, int height) {
  PixelCanvas out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x0 + x < image.width() && y0 + y < image.height()) out.set(x, y, image.pixel(x0 + x, y0 + y));
    }
  }
  return out;
}

PixelCanvas canvasOf(const Bitmap& image) { return crop(image, 0, 0, image.width(), image.height()); }

// The cut frames of every hero skin, by sheet name.
std::map<std::string, HeroSpriteSheet::SheetFrames> cutHeroes() {
  std::map<std::string, HeroSpriteSheet::SheetFrames> out;
  for (const HeroSkinArt& skin : heroSkins()) {
    auto sheet = drawHeroSheet(skin);
    if (!sheet) continue;
    out[skin.sheet] = HeroSpriteSheet::cut(*sheet->toBitmap(), heroSheetLayout());
  }
  return out;
}

// A hero frame drawn with its feet at (x, y), at `factor` device pixels a
// picture pixel.
void placeHero(PixelCanvas& page, const HeroSpriteSheet::Frame& frame, double factor, int x, int y) {
  const PixelCanvas art = canvasOf(*frame.image);
  // `place` centres the art; shift it so the anchor lands on x.
  const int shift = static_cast<int>(std::lround((art.width() / 2.0 - frame.anchorX) * factor));
  place(page, art, factor, x + shift, y);
}

// The hero stands 52.5 points tall; pages show scale-2 device pixels with
// the battle stage's 0.9.
constexpr double kHeroFactor = 52.5 / 72.0 * 2 * 0.9;

}  // namespace

Result<int, std::string> writePackContactSheets(const fs::path& folder) {
  int pages = 0;
  const auto heroes = cutHeroes();
  // One page per clip: a row per roster hero, its frames left to right.
  for (const HeroSheetLayout::Clip& clip : heroSheetLayout().clips) {
    // Tall enough for a raised weapon.
    const int tileW = 180, tileH = 170;
    PixelCanvas page(6 * tileW, 10 * tileH);
    page.fillRect(0, 0, page.width(), page.height(), kBackground);
    int row = 0;
    for (const HeroSkinArt& skin : heroSkins()) {
      if (skin.variant != 0) continue;
      const auto& frames = heroes.at(skin.sheet).at(clip.id);
      for (std::size_t f = 0; f < frames.size(); ++f) {
        const int x = static_cast<int>(f) * tileW, y = row * tileH + tileH - 10;
        page.fillRect(x + 4, y, tileW - 8, 2, kFloor);
        placeHero(page, frames[f], kHeroFactor, x + 60, y);
      }
      ++row;
    }
    if (auto s = writePagePng(folder / ("heroes-" + clip.id + ".png"), page); !s) return fail(s.error());
    ++pages;
  }
  {
    // Every skin, in its idle stance and its victory still.
    const int tileW = 120, tileH = 170;
    PixelCanvas page(6 * tileW, 10 * tileH);
    page.fillRect(0, 0, page.width(), page.height(), kBackground);
    int i = 0;
    for (const HeroSkinArt& skin : heroSkins()) {
      const auto& frames = heroes.at(skin.sheet);
      const int x = (i % 3) * 2 * tileW, y = (i / 3) * tileH + tileH - 10;
      page.fillRect(x + 4, y, 2 * tileW - 8, 2, kFloor);
      placeHero(page, frames.at("idle").front(), kHeroFactor, x + 45, y);
      placeHero(page, frames.at("victory")[2], kHeroFactor, x + tileW + 45, y);
      ++i;
    }
    if (auto s = writePagePng(folder / "hero-skins.png", page); !s) return fail(s.error());
    ++pages;
  }
  // Pets: a page per row of the sheet, a line per pet, its three looks.
  const char* rowNames[3] = {"idle", "strike", "victory"};
  std::vector<PixelCanvas> petSheets;
  for (const PetLookArt& look : petLooks()) {
    auto sheet = drawPetSheet(look);
    if (!sheet) return fail(sheet.error());
    petSheets.push_back(std::move(*sheet));
  }
  for (int sheetRow = 0; sheetRow < 3; ++sheetRow) {
    const int cell = kPetCell;
    PixelCanvas page(12 * cell, static_cast<int>(raidPetCount) * cell);
    page.fillRect(0, 0, page.width(), page.height(), kBackground);
    for (std::size_t i = 0; i < petSheets.size(); ++i) {
      const int pet = static_cast<int>(i / 3), look = static_cast<int>(i % 3);
      for (int f = 0; f < 4; ++f) {
        const PixelCanvas frame = crop(*petSheets[i].toBitmap(), f * cell, sheetRow * cell, cell, cell);
        const int x = (look * 4 + f) * cell, y = pet * cell;
        page.fillRect(x + 4, y + kPetFeetY, cell - 8, 1, kFloor);
        page.stamp(frame, x, y);
      }
    }
    if (auto s = writePagePng(folder / (std::string("pets-") + rowNames[sheetRow] + ".png"), page); !s) {
      return fail(s.error());
    }
    ++pages;
  }
  {
    // Every chapter picture and scene band as the battle shows it, with the
    // knight on the left and the realm's first boss on the right, both on the
    // feet line the ground is painted at.
    const HeroSpriteSheet::Frame& knight = heroes.at("hero-knight").at("idle").front();
    struct Backdrop {
      PixelCanvas picture;
      double anchor;
      std::string boss;
    };
    std::vector<Backdrop> backdrops;
    for (int chapter = 0; chapter < kClassicChapterCount; ++chapter) {
      const RoguelikeDungeon* dungeon = classicLevelDungeon(chapter * 10 + 4);
      backdrops.push_back({drawChapterPicture(chapter), classicChapterGroundAnchor(chapter), dungeon->bosses.front()});
    }
    std::array<BitmapRef, 4> atlases;
    for (int a = 0; a < 4; ++a) atlases[static_cast<std::size_t>(a)] = drawBiomeAtlas(a + 1, false).toBitmap();
    for (const RoguelikeDungeon& dungeon : RoguelikeDungeon::all()) {
      const int atlas = std::stoi(BiomeBackgroundView::artName(dungeon, false)->substr(7));
      const BitmapRef band = BiomeBackgroundView::mapSlice(dungeon, false, *atlases[static_cast<std::size_t>(atlas - 1)]);
      backdrops.push_back({canvasOf(*band), *BiomeBackgroundView::groundAnchor(dungeon), dungeon.bosses.front()});
    }
    const int tileW = kChapterWidth, tileH = 360;
    PixelCanvas page(2 * tileW, static_cast<int>((backdrops.size() + 1) / 2) * tileH);
    page.fillRect(0, 0, page.width(), page.height(), kBackground);
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
      const Backdrop& b = backdrops[i];
      const int x = static_cast<int>(i % 2) * tileW, y = static_cast<int>(i / 2) * tileH;
      page.stamp(b.picture, x, y);
      const int feet = y + static_cast<int>(std::lround(b.anchor * b.picture.height()));
      placeHero(page, knight, kHeroFactor, x + tileW / 4, feet);
      const Drawn boss = drawIdle(b.boss);
      const double k = boss.k;
      const double factor =
          battleDevicePixels(boss.name, boss.idle.width() * k, boss.idle.height() * k, boss.idle.height() * k) * k;
      place(page, boss.idle, factor, x + tileW * 3 / 4, feet);
    }
    if (auto s = writePagePng(folder / "scenes.png", page); !s) return fail(s.error());
    ++pages;
  }
  {
    // The map atlases side by side, at half size.
    PixelCanvas page(4 * kAtlasWidth / 2, kAtlasHeight / 2);
    for (int a = 0; a < 4; ++a) place(page, drawBiomeAtlas(a + 1, true), 0.5, a * kAtlasWidth / 2 + kAtlasWidth / 4, kAtlasHeight / 2);
    if (auto s = writePagePng(folder / "maps.png", page); !s) return fail(s.error());
    ++pages;
  }
  {
    // Every icon as the relic banner shows it: an 88-pixel thumbnail.
    const int tile = 96, columns = 20;
    const auto& names = iconNames();
    PixelCanvas page(columns * tile, static_cast<int>((names.size() + columns - 1) / columns) * tile);
    page.fillRect(0, 0, page.width(), page.height(), kBackground);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int x = static_cast<int>(i % columns) * tile, y = static_cast<int>(i / columns) * tile;
      place(page, drawIcon(names[i]), 88.0 / kIconSize, x + tile / 2, y + tile - 4);
    }
    if (auto s = writePagePng(folder / "icons-88.png", page); !s) return fail(s.error());
    ++pages;
  }
  return pages;
}

}  // namespace tarnwick::artgen
