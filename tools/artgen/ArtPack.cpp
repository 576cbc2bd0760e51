#include "ArtPack.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "FigurePalette.h"
#include "HeroArt.h"
#include "IconArt.h"
#include "PetArt.h"
#include "ResourceArt.h"
#include "SceneArt.h"
#include "art/scenery/SceneryTables.h"
#include "art/sprites/BossSpriteView.h"
#include "PalettePng.h"
#include "progress/CreatureSize.h"
#include "support/Hashing.h"

namespace tarnwick::artgen {
namespace {

namespace fs = std::filesystem;
using BossSpriteSheet::Atlas;

// Art pixels kept clear between a figure and its cell's edges.
constexpr int kCellMargin = 3;
// Device pixels per art pixel aimed for in the battle box at scale 2.
constexpr double kTargetDensity = 2.6;
// Never coarser than this, whatever the box allows.
constexpr double kMostDensity = 3.8;

// The box the battle scene stands a creature in, in points.
layers::Size battleBox(const std::string& name) {
  return BossSpriteView::sizeClassBox(CreatureSizes::classify(name), name);
}

std::int64_t smallestCellHeight(const Atlas& atlas) {
  std::int64_t least = atlas.rows.front().back();
  for (const auto& rows : atlas.rows) {
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) least = std::min(least, rows[r + 1] - rows[r]);
  }
  return least;
}

std::int64_t smallestCellWidth(const Atlas& atlas) {
  std::int64_t least = atlas.columns.back();
  for (std::size_t c = 0; c + 1 < atlas.columns.size(); ++c) least = std::min(least, atlas.columns[c + 1] - atlas.columns[c]);
  return least;
}

// A cell in art pixels, less the margin on every side; right and bottom
// exclusive.
struct CellArea {
  std::int64_t left, top, right, bottom;
  std::int64_t width() const { return right - left; }
  std::int64_t height() const { return bottom - top; }
};

CellArea cellArea(const Atlas& atlas, std::size_t column, std::size_t row, int k) {
  return {(atlas.columns[column] + k - 1) / k + kCellMargin, (atlas.rows[column][row] + k - 1) / k + kCellMargin,
          atlas.columns[column + 1] / k - kCellMargin, atlas.rows[column][row + 1] / k - kCellMargin};
}

}  // namespace

double battleDevicePixels(const std::string& name, double poseWidth, double poseHeight, double standingHeight) {
  const layers::Size box = battleBox(name);
  const double scale = CreatureSizes::classify(name) == CreatureSize::medium
                           ? std::min(box.width / poseWidth, box.height / standingHeight)
                           : std::min(box.width / poseWidth, box.height / poseHeight);
  return 2 * scale;
}

std::string sheetPath(const Atlas& atlas) { return "creatures/" + atlas.asset + ".png"; }

int artPixelSize(const Atlas& atlas) {
  // Grid sheets of ten rows draw one picture pixel an art pixel, so that even
  // their gargantuan creatures keep their size; sheets of a few tall rows use
  // two, the tall one-row sheets three.
  const std::int64_t height = smallestCellHeight(atlas);
  return height < 200 ? 1 : height < 400 ? 2 : 3;
}

ArtBox creatureBox(const CreatureSpec& creature, const Atlas& atlas) {
  const int k = artPixelSize(atlas);
  const layers::Size points = battleBox(creature.name);
  const double aspect = creatureAspect(creature);
  // What the cell leaves, with room for the lean of the damaged pose.
  const double cellWidth = static_cast<double>(smallestCellWidth(atlas) / k - 2 * kCellMargin - 2);
  const double cellHeight = static_cast<double>(smallestCellHeight(atlas) / k - 2 * kCellMargin - 2);
  const double aimWidth = 2 * points.width / kTargetDensity;
  const double aimHeight = 2 * points.height / kTargetDensity;
  // Older and higher-ranked forms stand a little larger than their kin.
  const double growth = 1 + 0.07 * creature.traits.age;
  double height = std::min(aimHeight, aimWidth / aspect) * growth;
  double width = height * aspect;
  const double roomHeight = cellHeight * 0.86;
  const double roomWidth = std::min(cellWidth * 0.84, cellHeight * 1.6);
  if (height > roomHeight) {
    height = roomHeight;
    width = std::max(height * aspect, 2 * points.width / kMostDensity);
  }
  if (width > roomWidth) {
    width = roomWidth;
    height = std::min(height, width / std::max(aspect, 0.5));
  }
  return {std::floor(width), std::floor(height)};
}

std::vector<Pose> framePoses(const Atlas& atlas) {
  if (atlas.frameCount() == 3) return {Pose::idle, Pose::damaged, Pose::defeated};
  return {Pose::idle, Pose::idleAlt, Pose::damaged, Pose::defeated};
}

PixelCanvas creatureFrame(const CreatureSpec& creature, Pose pose, ArtBox box, const Affine& extra) {
  const ArtRaster raster = drawCreature(creature, pose, box, extra);
  const PixelBounds t = rasterBounds(raster);
  if (t.empty()) return PixelCanvas(1, 1);
  PixelCanvas frame(t.right - t.left + 1, t.bottom - t.top + 1);
  const bool greyed = pose == Pose::defeated;
  for (int y = t.top; y <= t.bottom; ++y) {
    for (int x = t.left; x <= t.right; ++x) {
      const Cell& cell = raster.at(x, y);
      if (!cell.empty()) frame.set(x - t.left, y - t.top, creature.palette.colour(cell, greyed));
    }
  }
  return frame;
}

Result<PixelCanvas, std::string> drawSheet(const Atlas& atlas) {
  const int k = artPixelSize(atlas);
  PixelCanvas sheet(static_cast<int>(atlas.columns.back()), static_cast<int>(atlas.rows.front().back()));
  const std::vector<Pose> poses = framePoses(atlas);
  for (const auto& [name, row] : atlas.creatures) {
    const std::optional<CreatureSpec> creature = describeCreature(name);
    if (!creature) return fail("no body plan for \"" + name + "\"");
    const auto r = static_cast<std::size_t>(row);
    // A figure that spreads wider than its plan's box (many heads, long
    // wings) is drawn a little smaller until every pose fits.
    ArtBox box = creatureBox(*creature, atlas);
    std::vector<PixelCanvas> frames;
    for (int attempt = 0;; ++attempt) {
      frames.clear();
      bool fits = true;
      for (std::size_t f = 0; f < poses.size() && fits; ++f) {
        frames.push_back(creatureFrame(*creature, poses[f], box));
        const CellArea area = cellArea(atlas, f, r, k);
        fits = frames.back().width() <= area.width() && frames.back().height() <= area.height();
      }
      if (fits) break;
      if (attempt == 6) return fail("\"" + name + "\" does not fit its cell on " + atlas.asset);
      box = {std::floor(box.width * 0.9), std::floor(box.height * 0.9)};
    }
    for (std::size_t f = 0; f < poses.size(); ++f) {
      const PixelCanvas& frame = frames[f];
      const CellArea area = cellArea(atlas, f, r, k);
      const std::int64_t x = area.left + (area.width() - frame.width()) / 2;
      // Every pose stands on one floor a little above the cell's bottom.
      const std::int64_t y = area.bottom - frame.height() - (area.height() - frame.height()) / 6;
      sheet.stamp(frame, static_cast<int>(x * k), static_cast<int>(y * k), k);
    }
  }
  return sheet;
}

namespace {

Status<std::string> writeBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) return fail("cannot write " + file.string());
  return {};
}

Status<std::string> makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return fail("cannot create " + folder.string() + ": " + error.message());
  return {};
}

// Draws and encodes one picture; its PNG bytes.
Result<std::vector<std::uint8_t>, std::string> encodePicture(const PackPicture& picture) {
  auto canvas = picture.draw();
  if (!canvas) return fail(canvas.error());
  std::optional<std::vector<std::uint8_t>> png = encodePalettePng(*canvas);
  if (!png) return fail("cannot encode " + picture.name);
  return std::move(*png);
}

}  // namespace

std::vector<PackPicture> packPictures() {
  std::vector<PackPicture> out;
  for (const Atlas& atlas : BossSpriteSheet::atlases()) {
    out.push_back({atlas.asset, sheetPath(atlas), [&atlas] { return drawSheet(atlas); }});
  }
  for (const HeroSkinArt& skin : heroSkins()) {
    out.push_back({skin.sheet, "heroes/" + skin.sheet + ".png", [&skin] { return drawHeroSheet(skin); }});
  }
  for (const PetLookArt& look : petLooks()) {
    out.push_back({look.asset, "pets/" + look.asset + ".png", [&look] { return drawPetSheet(look); }});
  }
  const auto drawn = [](PixelCanvas canvas) { return Result<PixelCanvas, std::string>(std::move(canvas)); };
  for (int chapter = 0; chapter < kClassicChapterCount; ++chapter) {
    const std::string name = classicChapterPictureName(chapter);
    out.push_back({name, "scenes/" + name + ".png", [=] { return drawn(drawChapterPicture(chapter)); }});
  }
  for (const bool map : {false, true}) {
    for (int atlas = 1; atlas <= 4; ++atlas) {
      const std::string name = (map ? "biome_maps_" : "biomes_") + std::to_string(atlas);
      out.push_back({name, "scenes/" + name + ".png", [=] { return drawn(drawBiomeAtlas(atlas, map)); }});
    }
  }
  for (const std::string& name : iconNames()) {
    out.push_back({name, "icons/" + name + ".png", [&name, drawn] { return drawn(drawIcon(name)); }});
  }
  return out;
}

std::vector<PackPicture> resourcePictures() {
  const auto drawn = [](PixelCanvas canvas) { return Result<PixelCanvas, std::string>(std::move(canvas)); };
  std::vector<PackPicture> out;
  out.push_back({"tarnwick_logo", "images/tarnwick_logo.png", [=] { return drawn(drawLogo()); }});
  for (int frame = 1; frame <= 4; ++frame) {
    const std::string name = "campfire_" + std::to_string(frame);
    out.push_back({name, "images/" + name + ".png", [=] { return drawn(drawCampfire(frame)); }});
  }
  out.push_back({"loot_chest", "images/loot_chest.png", [=] { return drawn(drawLootChest()); }});
  return out;
}

std::string heroCatalogueText() {
  Json json;
  toJson(json, heroCatalogue());
  return json.dump(2) + "\n";
}

Result<ArtworkManifest, std::string> writePack(const PackSettings& settings) {
  ArtworkManifest manifest{settings.baseURL, settings.release, {}};
  const fs::path release = settings.output / settings.release;
  for (const PackPicture& picture : packPictures()) {
    const fs::path file = release / picture.path;
    if (auto made = makeFolder(file.parent_path()); !made) return fail(made.error());
    auto png = encodePicture(picture);
    if (!png) return fail(png.error());
    if (auto written = writeBytes(file, *png); !written) return fail(written.error());
    auto digest = sha256Hex(std::span<const std::uint8_t>(*png));
    if (!digest) return fail("cannot hash " + picture.name);
    manifest.assets[picture.name] = {picture.path, *digest, static_cast<std::int64_t>(png->size())};
  }
  if (!settings.resourceFolder.empty()) {
    if (auto made = makeFolder(settings.resourceFolder / "images"); !made) return fail(made.error());
    for (const PackPicture& picture : resourcePictures()) {
      auto png = encodePicture(picture);
      if (!png) return fail(png.error());
      if (auto written = writeBytes(settings.resourceFolder / picture.path, *png); !written) return fail(written.error());
    }
    const std::string catalogue = heroCatalogueText();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(catalogue.data());
    if (auto written = writeBytes(settings.resourceFolder / "HeroSprites.json", {bytes, catalogue.size()}); !written) {
      return fail(written.error());
    }
  }
  Json json;
  toJson(json, manifest);
  const std::string text = json.dump(2) + "\n";
  if (auto made = makeFolder(settings.manifestFile.parent_path()); !made) return fail(made.error());
  std::ofstream out(settings.manifestFile, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) return fail("cannot write " + settings.manifestFile.string());
  return manifest;
}

}  // namespace tarnwick::artgen
