// The creature pack: every sprite sheet of the atlas drawn at its reference
// size, and the manifest that names them.
//
// Each sheet is drawn in whole art pixels of `artPixelSize` picture pixels.
// A creature's frames are drawn into its row's cells, centred, standing on a
// common floor and clear of every cell edge, so the cutter takes each frame
// whole. Unnamed rows stay empty. The drawn size follows the creature's size
// class so that its battle box shows each art pixel at about 2.6 device
// pixels on a scale-2 screen.
//
//   PackSettings settings{.output = dir, .baseURL = "https://art.invalid/pack", .release = "r1"};
//   auto written = writePack(settings);        // the manifest, or an error text
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CreatureArt.h"
#include "art/pixels/PixelCanvas.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "art/store/ArtworkManifest.h"
#include "support/Result.h"

namespace tarnwick::artgen {

// Where a pack's files go: `<output>/<release>/<kind>/<asset>.png` and
// `<manifestFile>`; the hero catalogue "HeroSprites.json" and the pictures
// the game ships with its program (`images/<name>.png`) go to
// `<resourceFolder>`, which the game reads as its resource folder.
struct PackSettings {
  std::filesystem::path output;
  std::filesystem::path manifestFile;
  std::filesystem::path resourceFolder;
  std::string baseURL;
  std::string release;
};

// One picture of the pack: its artwork name, its path below the release
// folder, and how it is drawn.
struct PackPicture {
  std::string name;
  std::string path;
  std::function<Result<PixelCanvas, std::string>()> draw;
};

// Every picture the manifest lists, in the order they are drawn: the creature
// sheets, the hero sheets, the pet sheets, the scenes and the icons.
std::vector<PackPicture> packPictures();

// The pictures shipped beside the program rather than in the pack.
std::vector<PackPicture> resourcePictures();

// The text of "HeroSprites.json".
std::string heroCatalogueText();

// The path of a sheet below the release folder.
std::string sheetPath(const BossSpriteSheet::Atlas& atlas);

// Picture pixels per art pixel on a sheet: from its smallest cell height.
int artPixelSize(const BossSpriteSheet::Atlas& atlas);

// The box in art pixels the creature is drawn in on that sheet.
ArtBox creatureBox(const CreatureSpec& creature, const BossSpriteSheet::Atlas& atlas);

// Device pixels per picture pixel of a creature's frames in its battle box
// on a scale-2 screen: the battle screen's fit of the pose into the box of the
// creature's size class (medium creatures fit their standing height).
double battleDevicePixels(const std::string& name, double poseWidth, double poseHeight, double standingHeight);

// The pose drawn in each frame column: idle, idle again, damaged, defeated;
// the three-frame sheet leaves out the second idle.
std::vector<Pose> framePoses(const BossSpriteSheet::Atlas& atlas);

// One creature's frame as colours, trimmed to the figure: one pixel per art
// pixel. `extra` moves the posed figure once more (drawCreature).
PixelCanvas creatureFrame(const CreatureSpec& creature, Pose pose, ArtBox box, const Affine& extra = {});

// The whole sheet at its reference size, or a text naming the creature that
// has no plan or does not fit its cell.
Result<PixelCanvas, std::string> drawSheet(const BossSpriteSheet::Atlas& atlas);

// Draws every sheet, writes the PNG files and the manifest; the manifest
// written, or the first error.
Result<ArtworkManifest, std::string> writePack(const PackSettings& settings);

}  // namespace tarnwick::artgen
