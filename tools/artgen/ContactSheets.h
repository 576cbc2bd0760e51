// Contact sheets of the pack, for people to look at: every creature at battle
// size on the battle's near-black background, one page per body plan and one
// per realm, and one page of every creature at tray size; the heroes by clip
// and skin, the pets by row and skin, every chapter picture and scene band
// with a hero and a boss on its feet line, the map atlases, and the icons at
// 88 pixels. They are not part of the pack.
#pragma once

#include <filesystem>
#include <string>

#include "art/pixels/PixelCanvas.h"
#include "support/Result.h"

namespace tarnwick::artgen {

// Writes plan-<plan>.png, family-<family>.png (a line per creature: idle,
// hit and defeated at battle size, its 24 and 40 pixel outlines),
// realm-<realm>.png, tray.png and the pages of the
// rest of the pack (below) into `folder`; the number of pages, or an error text.
Result<int, std::string> writeContactSheets(const std::filesystem::path& folder);

// heroes-<clip>.png, hero-skins.png, pets-<row>.png, scenes.png, maps.png and
// icons-88.png; the number of pages.
Result<int, std::string> writePackContactSheets(const std::filesystem::path& folder);

// A creature's idle frame as its sheet draws it, with the sheet's picture
// pixels per art pixel.
struct Drawn {
  std::string name;
  PixelCanvas idle;
  int k;
};
Drawn drawIdle(const std::string& name);

// Draws `art` scaled by `factor` (nearest neighbour) with its bottom centre at
// (x, y).
void place(PixelCanvas& page, const PixelCanvas& art, double factor, int x, int y);

// Encodes and writes one page (an indexed PNG when it has few colours).
Status<std::string> writePagePng(const std::filesystem::path& file, const PixelCanvas& page);

}  // namespace tarnwick::artgen
