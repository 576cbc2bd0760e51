// The ten roster heroes: one sheet per skin, every clip the game plays, and
// the hero sprite catalogue that describes them.
//
// All sheets share one cell geometry (`heroSheetLayout`): the hero stands
// with his feet at (feetX, feetY) of every cell, facing right, his body
// `bodyHeight` pixels tall so that the cutter's 52.5 points fit him, and the
// cells are wide enough for the widest swing or spell. A clip is one row:
// "idle" (4), "attack" (lunge, 4), "secondary" (brace, 4), "special" (the
// class move, 6) and "victory" (4; the third frame is the tray's still).
// Each hero comes in the skin "default" and two palette variants.
//
//   for (const HeroSkinArt& skin : heroSkins()) drawHeroSheet(skin);   // 30 sheets
//   Json catalogue = heroCatalogueJson();                             // HeroSprites.json
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/pixels/PixelCanvas.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "support/Json.h"
#include "support/Result.h"

namespace tarnwick::artgen {

// Picture pixels per art pixel on a hero sheet.
inline constexpr int kHeroArtPixel = 2;

// The one layout every hero sheet has.
const HeroSheetLayout& heroSheetLayout();

struct HeroSkinArt {
  std::string heroID;
  std::string skinID;  // "default" first
  std::string name;    // the skin's display name
  std::string sheet;   // "hero-<hero>" or "hero-<hero>-<skin>"
  int variant = 0;     // 0 the default colours, 1 and 2 the variants
};

// Every skin of every roster hero, hero by hero in roster order, each
// hero's "default" first.
const std::vector<HeroSkinArt>& heroSkins();

// The sheet of one skin, or a text naming the frame that left its cell.
Result<PixelCanvas, std::string> drawHeroSheet(const HeroSkinArt& skin);

// The catalogue of every hero, skin and sheet, as the game reads it.
HeroSpriteCatalog heroCatalogue();

}  // namespace tarnwick::artgen
