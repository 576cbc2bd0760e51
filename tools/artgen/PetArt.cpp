#include "PetArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ArtPack.h"
#include "CreatureArt.h"
#include "FigurePalette.h"

namespace tarnwick::artgen {
namespace {

constexpr int k = 2;  // picture pixels per art pixel
constexpr int kCellArt = kPetCell / k;
constexpr int kFeetArtX = kPetFeetX / k;
constexpr int kFeetArtY = kPetFeetY / k;

// What a skin or the default look adds to the figure.
enum class Dress { none, collar, frost, embers, leaves, runes, petals, moon, sparks, crystals, flame };

struct PetLook {
  RaidPet pet;
  std::string_view kind;  // the creature name whose body plan draws it
  PaletteFamily colours;  // its default colours: body, second, accent, eye
  Dress dress;            // its own mark in the default look
  // The colours and the mark of each of the wardrobe's two skins, in the
  // wardrobe's order (PetWardrobe::skinRow).
  std::array<PaletteFamily, 2> skinColours;
  std::array<Dress, 2> skinDress;
};

// One row per pet, in catalogue order.
const std::array<PetLook, raidPetCount>& petTable() {
  static const std::array<PetLook, raidPetCount> table{{
      {RaidPet::blackCat, "Cat", {"black cat", {262, 0.24, 0.3}, {250, 0.2, 0.5}, {46, 0.8, 0.9}, {56, 0.9, 0.98}},
       Dress::none,
       {{{"moonlit", {228, 0.3, 0.5}, {220, 0.12, 0.86}, {210, 0.2, 0.96}, {200, 0.6, 1.0}},
         {"ember", {10, 0.6, 0.36}, {20, 0.8, 0.8}, {36, 0.9, 0.96}, {40, 0.9, 1.0}}}},
       {{Dress::moon, Dress::embers}}},
      {RaidPet::guardDog, "Dog", {"guard dog", {30, 0.5, 0.56}, {36, 0.3, 0.82}, {0, 0.7, 0.6}, {30, 0.6, 0.3}},
       Dress::collar,
       {{{"silverwatch", {215, 0.08, 0.7}, {210, 0.06, 0.9}, {212, 0.3, 0.9}, {210, 0.5, 0.3}},
         {"bramble", {34, 0.5, 0.42}, {90, 0.4, 0.5}, {110, 0.6, 0.6}, {40, 0.7, 0.3}}}},
       {{Dress::collar, Dress::leaves}}},
      {RaidPet::wolf, "Wolf", {"gray wolf", {215, 0.1, 0.56}, {210, 0.06, 0.84}, {30, 0.3, 0.4}, {48, 0.9, 0.94}},
       Dress::none,
       {{{"frostfang", {200, 0.26, 0.88}, {196, 0.4, 0.98}, {190, 0.6, 0.96}, {190, 0.8, 1.0}},
         {"cinderfang", {10, 0.2, 0.3}, {14, 0.8, 0.8}, {30, 0.9, 0.96}, {20, 0.9, 1.0}}}},
       {{Dress::frost, Dress::embers}}},
      {RaidPet::mossElk, "Elk", {"moss elk", {28, 0.5, 0.5}, {96, 0.5, 0.5}, {40, 0.3, 0.8}, {30, 0.6, 0.3}},
       Dress::leaves,
       {{{"autumn", {22, 0.6, 0.5}, {18, 0.8, 0.74}, {44, 0.8, 0.9}, {30, 0.6, 0.3}},
         {"winterbloom", {206, 0.12, 0.82}, {320, 0.3, 0.92}, {200, 0.2, 0.96}, {220, 0.5, 0.4}}}},
       {{Dress::leaves, Dress::petals}}},
      {RaidPet::pocketDragon, "Pseudodragon", {"pocket dragon", {4, 0.66, 0.7}, {40, 0.6, 0.86}, {46, 0.8, 0.94},
                                                 {50, 0.9, 1.0}},
       Dress::sparks,
       {{{"sapphire", {220, 0.7, 0.7}, {200, 0.4, 0.9}, {190, 0.5, 1.0}, {180, 0.6, 1.0}},
         {"verdant", {118, 0.56, 0.56}, {70, 0.5, 0.82}, {50, 0.7, 0.94}, {60, 0.9, 1.0}}}},
       {{Dress::crystals, Dress::leaves}}},
      {RaidPet::wisp, "Will-o'-Wisp", {"wisp", {170, 0.4, 0.9}, {150, 0.3, 1.0}, {60, 0.3, 1.0}, {200, 0.8, 0.4}},
       Dress::none,
       {{{"lantern", {40, 0.6, 0.96}, {48, 0.4, 1.0}, {30, 0.8, 0.7}, {20, 0.8, 0.4}},
         {"amethyst", {280, 0.5, 0.82}, {300, 0.3, 0.96}, {270, 0.6, 0.6}, {260, 0.8, 0.3}}}},
       {{Dress::flame, Dress::crystals}}},
      {RaidPet::fox, "Kitsune", {"red fox", {20, 0.8, 0.86}, {30, 0.1, 0.96}, {20, 0.4, 0.26}, {40, 0.8, 0.3}},
       Dress::none,
       {{{"snowtail", {200, 0.06, 0.94}, {200, 0.2, 0.98}, {210, 0.3, 0.6}, {200, 0.7, 0.4}},
         {"duskveil", {272, 0.4, 0.4}, {290, 0.3, 0.7}, {40, 0.7, 0.9}, {46, 0.9, 1.0}}}},
       {{Dress::frost, Dress::moon}}},
      {RaidPet::raven, "Raven", {"rune raven", {240, 0.3, 0.3}, {230, 0.2, 0.46}, {186, 0.7, 0.96}, {186, 0.8, 1.0}},
       Dress::runes,
       {{{"gilded rune", {250, 0.3, 0.28}, {240, 0.2, 0.44}, {46, 0.8, 0.96}, {48, 0.9, 1.0}},
         {"frost rune", {210, 0.2, 0.6}, {200, 0.1, 0.86}, {190, 0.6, 1.0}, {190, 0.8, 1.0}}}},
       {{Dress::runes, Dress::frost}}},
      {RaidPet::moonOwl, "Owl", {"moon owl", {220, 0.08, 0.78}, {220, 0.14, 0.56}, {48, 0.6, 0.9}, {48, 0.9, 1.0}},
       Dress::moon,
       {{{"sunrise", {30, 0.5, 0.9}, {350, 0.4, 0.8}, {48, 0.8, 1.0}, {40, 0.9, 1.0}},
         {"eclipse", {250, 0.3, 0.26}, {260, 0.3, 0.44}, {30, 0.9, 0.96}, {20, 0.9, 1.0}}}},
       {{Dress::sparks, Dress::moon}}},
      {RaidPet::hedgehog, "Hedgehog", {"iron hedgehog", {212, 0.12, 0.5}, {30, 0.4, 0.72}, {210, 0.1, 0.8},
                                       {20, 0.5, 0.2}},
       Dress::none,
       {{{"copperthorn", {20, 0.66, 0.66}, {30, 0.4, 0.76}, {30, 0.6, 0.9}, {20, 0.5, 0.2}},
         {"frostspike", {196, 0.3, 0.86}, {200, 0.1, 0.9}, {190, 0.5, 1.0}, {210, 0.5, 0.3}}}},
       {{Dress::collar, Dress::frost}}},
      {RaidPet::turtle, "Turtle", {"amber turtle", {40, 0.8, 0.84}, {90, 0.3, 0.56}, {30, 0.6, 0.6}, {20, 0.6, 0.2}},
       Dress::none,
       {{{"jade", {150, 0.5, 0.62}, {120, 0.3, 0.6}, {140, 0.3, 0.9}, {140, 0.6, 0.2}},
         {"obsidian", {270, 0.3, 0.24}, {250, 0.1, 0.5}, {280, 0.6, 0.8}, {300, 0.8, 0.9}}}},
       {{Dress::crystals, Dress::crystals}}},
      {RaidPet::frog, "Frog", {"swamp frog", {96, 0.6, 0.56}, {60, 0.4, 0.8}, {30, 0.6, 0.6}, {50, 0.9, 0.9}},
       Dress::none,
       {{{"moonstone", {220, 0.16, 0.84}, {230, 0.2, 0.96}, {210, 0.4, 1.0}, {220, 0.7, 0.4}},
         {"embercap", {110, 0.5, 0.46}, {20, 0.8, 0.86}, {40, 0.9, 0.96}, {30, 0.9, 1.0}}}},
       {{Dress::moon, Dress::flame}}},
      {RaidPet::ferret, "Squirrel", {"spark ferret", {36, 0.4, 0.76}, {40, 0.12, 0.94}, {56, 0.8, 1.0}, {30, 0.6, 0.2}},
       Dress::sparks,
       {{{"storm", {222, 0.26, 0.52}, {215, 0.1, 0.8}, {196, 0.7, 1.0}, {196, 0.8, 1.0}},
         {"copperflash", {20, 0.7, 0.7}, {30, 0.3, 0.9}, {40, 0.8, 1.0}, {30, 0.6, 0.2}}}},
       {{Dress::sparks, Dress::collar}}},
      {RaidPet::golem, "Stone Golem", {"pebble golem", {34, 0.12, 0.6}, {30, 0.08, 0.76}, {120, 0.4, 0.6},
                                       {180, 0.7, 0.96}},
       Dress::none,
       {{{"geode", {250, 0.16, 0.5}, {280, 0.5, 0.8}, {300, 0.5, 0.96}, {290, 0.7, 1.0}},
         {"cinderstone", {10, 0.2, 0.3}, {14, 0.8, 0.76}, {30, 0.9, 0.96}, {30, 0.9, 1.0}}}},
       {{Dress::crystals, Dress::embers}}},
      {RaidPet::phoenix, "Phoenix", {"ember phoenix", {16, 0.84, 0.9}, {44, 0.8, 0.96}, {4, 0.8, 0.7}, {50, 0.9, 1.0}},
       Dress::flame,
       {{{"frostfire", {196, 0.5, 0.92}, {180, 0.3, 1.0}, {210, 0.7, 0.8}, {190, 0.6, 1.0}},
         {"violetflame", {280, 0.6, 0.8}, {310, 0.4, 0.96}, {260, 0.7, 0.6}, {300, 0.6, 1.0}}}},
       {{Dress::frost, Dress::flame}}},
      {RaidPet::faerieDragon, "Faerie Dragon", {"faerie dragon", {282, 0.5, 0.72}, {190, 0.4, 0.9}, {320, 0.5, 0.96},
                                                 {60, 0.8, 1.0}},
       Dress::sparks,
       {{{"dawnpetal", {340, 0.4, 0.94}, {40, 0.5, 0.96}, {330, 0.6, 1.0}, {50, 0.8, 1.0}},
         {"nightbloom", {250, 0.5, 0.4}, {290, 0.5, 0.7}, {200, 0.6, 0.96}, {190, 0.8, 1.0}}}},
       {{Dress::petals, Dress::petals}}},
      {RaidPet::winterSprite, "Sprite", {"winter sprite", {196, 0.3, 0.92}, {200, 0.1, 0.98}, {190, 0.6, 1.0},
                                          {210, 0.8, 0.5}},
       Dress::frost,
       {{{"spring", {110, 0.4, 0.8}, {330, 0.3, 0.96}, {60, 0.6, 1.0}, {120, 0.7, 0.4}},
         {"autumn", {28, 0.7, 0.8}, {40, 0.6, 0.9}, {10, 0.7, 0.7}, {30, 0.7, 0.3}}}},
       {{Dress::petals, Dress::leaves}}},
      {RaidPet::moth, "Hellwasp", {"silk moth", {44, 0.16, 0.92}, {36, 0.3, 0.76}, {30, 0.5, 0.6}, {0, 0.0, 0.2}},
       Dress::none,
       {{{"luna", {150, 0.3, 0.86}, {170, 0.2, 0.96}, {60, 0.5, 0.96}, {160, 0.6, 0.3}},
         {"emberwing", {20, 0.7, 0.6}, {36, 0.8, 0.9}, {50, 0.9, 1.0}, {10, 0.8, 0.3}}}},
       {{Dress::moon, Dress::embers}}},
      {RaidPet::griffin, "Griffon", {"griffin cub", {40, 0.6, 0.72}, {36, 0.12, 0.94}, {44, 0.8, 0.9},
                                     {40, 0.9, 0.96}},
       Dress::none,
       {{{"snowcrest", {210, 0.08, 0.92}, {200, 0.2, 0.98}, {200, 0.4, 0.9}, {200, 0.8, 0.9}},
         {"duskmane", {260, 0.3, 0.36}, {280, 0.3, 0.6}, {30, 0.7, 0.9}, {40, 0.9, 1.0}}}},
       {{Dress::frost, Dress::moon}}},
  }};
  return table;
}

const PetLook& lookOf(RaidPet pet) { return petTable()[static_cast<std::size_t>(pet)]; }

// The kind's figure, recoloured, on an art raster.
struct PetFigure {
  CreatureSpec spec;
  ArtBox box;
};

Result<PetFigure, std::string> figureOf(const PetLookArt& art) {
  const PetLook& look = lookOf(art.pet);
  std::optional<CreatureSpec> spec = describeCreature(look.kind);
  if (!spec) return fail("no body plan for the pet kind \"" + std::string(look.kind) + "\"");
  spec->facesRight = true;
  spec->palette = paletteOf(look.colours);
  const auto& skins = petSkinRows(art.pet);
  for (std::size_t s = 0; s < skins.size(); ++s) {
    if (skins[s].id == art.skinID) spec->palette = paletteOf(look.skinColours[s]);
  }
  // The box aims at the target height; the drawn height is checked after.
  const double height = petTargetHeight(art.pet) / static_cast<double>(k);
  const double aspect = std::min(creatureAspect(*spec), 1.7);
  return PetFigure{*spec, {std::min(std::floor(height * aspect), kCellArt - 12.0), height}};
}

Dress dressOf(const PetLookArt& art) {
  const PetLook& look = lookOf(art.pet);
  const auto& skins = petSkinRows(art.pet);
  for (std::size_t s = 0; s < skins.size(); ++s) {
    if (skins[s].id == art.skinID) return look.skinDress[s];
  }
  return look.dress;
}

// The figure as colours, trimmed to its art pixels.
PixelCanvas colouredFigure(const PetFigure& figure, Pose pose, const Affine& extra) {
  return creatureFrame(figure.spec, pose, figure.box, extra);
}

// A mark of a few art pixels in the skin's accent and light colours, at
// points spread over the figure's upper half by the pet's seed.
void dressFigure(PixelCanvas& art, Dress dress, const CreaturePalette& palette, std::uint64_t seed) {
  if (dress == Dress::none) return;
  const Rgba8 bright = palette.accent[2], mid = palette.accent[1], dark = palette.accent[0];
  const int w = art.width(), h = art.height();
  // Points on the figure's top edge, where a mark reads against the ground.
  std::vector<std::pair<int, int>> tops;
  for (int x = 1; x + 1 < w; ++x) {
    for (int y = 0; y < h; ++y) {
      if (art.at(x, y).a != 0) {
        tops.emplace_back(x, y);
        break;
      }
    }
  }
  if (tops.empty()) return;
  SplitMix64 random(seed);
  const auto pick = [&] { return tops[static_cast<std::size_t>(random.nextModulo(tops.size()))]; };
  const auto dot = [&](int x, int y, Rgba8 c) {
    if (art.contains(x, y)) art.set(x, y, c);
  };
  switch (dress) {
    case Dress::collar: {
      // A band round the neck: the column a quarter in from the facing side.
      const int x0 = w * 3 / 4 - 1;
      int top = 0;
      while (top < h && art.at(x0, top).a == 0) ++top;
      for (int x = x0 - 1; x <= x0 + 1; ++x) {
        for (int y = top + 3; y < std::min(h, top + 5); ++y) {
          if (art.at(x, y).a != 0) art.set(x, y, y == top + 3 ? bright : mid);
        }
      }
      dot(x0, top + 5, bright);
      break;
    }
    case Dress::frost:
    case Dress::crystals:
      for (int i = 0; i < 4; ++i) {
        const auto [x, y] = pick();
        dot(x, y - 1, dark);
        dot(x, y - 2, mid);
        dot(x, y - 3, bright);
        if (dress == Dress::crystals) dot(x + 1, y - 1, mid);
      }
      break;
    case Dress::embers:
    case Dress::flame:
      for (int i = 0; i < (dress == Dress::flame ? 5 : 3); ++i) {
        const auto [x, y] = pick();
        dot(x, y - 1, mid);
        dot(x, y - 2, bright);
        dot(x + 1, y - 4, bright);
      }
      break;
    case Dress::leaves:
    case Dress::petals:
      for (int i = 0; i < 3; ++i) {
        const auto [x, y] = pick();
        dot(x, y, mid);
        dot(x - 1, y - 1, dress == Dress::petals ? bright : mid);
        dot(x + 1, y - 1, dress == Dress::petals ? bright : dark);
        dot(x, y - 2, bright);
      }
      break;
    case Dress::runes:
      for (int i = 0; i < 3; ++i) {
        const auto [x, y] = pick();
        for (int d = 1; d <= 3; ++d) dot(x, y + d, bright);
        dot(x + 1, y + 2, bright);
      }
      break;
    case Dress::moon: {
      // A small crescent above the back.
      const auto [x, y] = tops[tops.size() / 3];
      for (int d = 0; d < 3; ++d) dot(x - 1, y - 3 - d, bright);
      dot(x, y - 2, bright);
      dot(x, y - 6, bright);
      break;
    }
    case Dress::sparks:
      for (int i = 0; i < 3; ++i) {
        const auto [x, y] = pick();
        dot(x, y - 3, bright);
        dot(x - 1, y - 3, mid);
        dot(x + 1, y - 3, mid);
        dot(x, y - 4, mid);
        dot(x, y - 2, mid);
      }
      break;
    case Dress::none: break;
  }
}

// Motion streaks, slashes, a puff of breath or a spark before the facing
// side, in the pet's accent light: the strike row's effect.
void strikeEffect(PixelCanvas& cell, int frontX, int midY, int frame, const CreaturePalette& palette) {
  if (frame == 0 || frame == 3) return;
  const Rgba8 bright = palette.accent[2], mid = palette.accent[1];
  const int reach = frame == 1 ? 3 : 6;
  for (int i = 0; i < 3; ++i) {
    const int y = midY - 3 + i * 3;
    for (int d = 0; d < reach; ++d) {
      // The streaks stay clear of the cell's edge.
      const int x = std::min(frontX + 2 + d + (i == 1 ? 1 : 0), cell.width() - 3);
      cell.fillArtPixel(x, y - d / 2, 1, d == reach - 1 ? bright : mid);
    }
  }
}

}  // namespace

const std::array<PetSkinRow, 2>& petSkinRows(RaidPet pet) { return PetWardrobe::skinRow(pet); }

const std::vector<PetLookArt>& petLooks() {
  static const std::vector<PetLookArt> looks = [] {
    std::vector<PetLookArt> out;
    for (const RaidPet pet : allRaidPets()) {
      for (const PetSkin& skin : PetWardrobe::shared().skins(pet)) out.push_back({pet, skin.id, skin.asset});
    }
    return out;
  }();
  return looks;
}

int petTargetHeight(RaidPet pet) {
  // Twice the catalogue height, so the sheet's scale comes out near 1; the
  // tallest stays inside its cell even when it stretches in victory.
  const int height = static_cast<int>(std::lround(2 * spriteHeight(pet)));
  return std::min(height, kPetFeetY - 16);
}

Result<PixelCanvas, std::string> drawPetSheet(const PetLookArt& look) {
  auto figure = figureOf(look);
  if (!figure) return fail(figure.error());
  // A figure that spreads wider than its box (antlers, wings) is drawn a
  // little smaller until it fits the cell.
  // Then the box is corrected until cell 0 stands at the target height: the
  // painter's figure rarely fills its box exactly.
  const double target = petTargetHeight(look.pet) / static_cast<double>(k);
  for (int attempt = 0; attempt < 10; ++attempt) {
    const PixelCanvas widest = colouredFigure(*figure, Pose::idle, Affine::rotate(-0.16));
    const PixelCanvas idle = colouredFigure(*figure, Pose::idle, {});
    double factor = 1;
    if (widest.width() > kCellArt - 8 || widest.height() * 1.08 > kFeetArtY - 2) {
      factor = 0.92;
    } else if (std::abs(target / idle.height() - 1) > 0.05 && attempt < 8) {
      factor = std::clamp(target / idle.height(), 0.85, 1.2);
      // Growing must not push the figure out of its cell.
      if (factor > 1 && widest.width() * factor > kCellArt - 8) factor = (kCellArt - 8.0) / widest.width();
    }
    if (std::abs(factor - 1) < 0.01) break;
    figure->box = {std::floor(figure->box.width * factor), std::floor(figure->box.height * factor)};
  }
  const Dress dress = dressOf(look);
  const CreaturePalette& palette = figure->spec.palette;
  PixelCanvas sheet(4 * kPetCell, 3 * kPetCell);
  for (int row = 0; row < 3; ++row) {
    for (int frame = 0; frame < 4; ++frame) {
      Pose pose = frame % 2 == 1 ? Pose::idleAlt : Pose::idle;
      Affine extra;
      if (row == 1) {
        // The strike: a lean towards the foe and back (the figure's own
        // coordinates face left before it is turned round).
        constexpr double lean[4] = {0.0, -0.1, -0.16, -0.05};
        extra = Affine::rotate(lean[frame]);
        pose = Pose::idle;
      } else if (row == 2) {
        // Victory: a proud stretch up and a wag.
        constexpr double stretch[4] = {1.0, 1.06, 1.08, 1.04};
        extra = Affine::scale(1.0, stretch[frame]).after(Affine::rotate(frame % 2 ? 0.04 : -0.02));
      } else if (frame >= 2) {
        extra = Affine::scale(1.0, 0.985);  // breathing out
      }
      PixelCanvas art = colouredFigure(*figure, pose, extra);
      dressFigure(art, dress, palette, fnv1a64(look.asset));
      const int cellX = frame * kCellArt, cellY = row * kCellArt;
      // Centred on the feet point, standing on its floor.
      const int left = cellX + kFeetArtX - art.width() / 2;
      const int top = cellY + kFeetArtY - art.height();
      if (art.width() > kCellArt - 4 || top < cellY + 1) {
        return fail(look.asset + ": frame " + std::to_string(row * 4 + frame) + " leaves its cell");
      }
      PixelCanvas cell(kCellArt, kCellArt);
      cell.stamp(art, left - cellX, top - cellY);
      if (row == 1 && attack(look.pet)) {
        strikeEffect(cell, left - cellX + art.width(), top - cellY + art.height() / 2, frame, palette);
      }
      if (row == 2 && frame > 0) {
        // Sparkles over the head.
        const int x = left - cellX + art.width() / 2 + (frame - 2) * 4, y = std::max(3, top - cellY - 4 - frame);
        cell.fillArtPixel(x, y, 1, palette.accent[2]);
        cell.fillArtPixel(x - 1, y, 1, palette.accent[1]);
        cell.fillArtPixel(x + 1, y, 1, palette.accent[1]);
        cell.fillArtPixel(x, y - 1, 1, palette.accent[1]);
        cell.fillArtPixel(x, y + 1, 1, palette.accent[1]);
      }
      sheet.stamp(cell, cellX * k, cellY * k, k);
    }
  }
  return sheet;
}

}  // namespace tarnwick::artgen
