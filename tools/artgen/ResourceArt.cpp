#include "ResourceArt.h"

#include <array>
#include <cmath>
#include <string_view>

#include "ArtRaster.h"
#include "FigurePalette.h"

namespace tarnwick::artgen {
namespace {

constexpr int k = 4;

// Capital letters of the wordmark, 5 × 7, '#' set.
struct Glyph {
  char letter;
  std::array<std::string_view, 7> rows;
};
constexpr std::array<Glyph, 8> kGlyphs{{
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
}};

const Glyph& glyph(char letter) {
  for (const Glyph& g : kGlyphs) {
    if (g.letter == letter) return g;
  }
  return kGlyphs.front();
}

}  // namespace

PixelCanvas drawLogo() {
  // 280 × 92 pixels (the 140 × 46 point header at scale 2), 70 × 23 art pixels.
  constexpr int artWidth = 70, artHeight = 23;
  PixelCanvas art(artWidth, artHeight);
  const std::string_view word = "TARNWICK";
  const int left = (artWidth - static_cast<int>(word.size()) * 6 + 1) / 2;
  const int top = 5;
  const std::array<Rgba8, 3> gold{toRgb({44, 0.8, 0.98}), toRgb({38, 0.82, 0.86}), toRgb({28, 0.86, 0.7})};
  const Rgba8 outline = toRgb({250, 0.5, 0.16});
  const Rgba8 shadow = toRgb({250, 0.4, 0.3});
  // The shadow, one art pixel down and right, then the letters.
  PixelCanvas letters(artWidth, artHeight);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Glyph& g = glyph(word[i]);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 5; ++x) {
        if (g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#') continue;
        // Light at the top of each letter, deeper at its foot.
        letters.set(left + static_cast<int>(i) * 6 + x, top + y, gold[static_cast<std::size_t>(y < 2 ? 0 : y < 5 ? 1 : 2)]);
      }
    }
  }
  // An underline blade with a hilt at the left.
  for (int x = left + 3; x < artWidth - left; ++x) letters.set(x, top + 9, toRgb({210, 0.1, 0.86}));
  for (int y = top + 8; y <= top + 10; ++y) letters.set(left + 2, y, gold[1]);
  letters.set(left, top + 9, toRgb({28, 0.6, 0.5}));
  letters.set(left + 1, top + 9, toRgb({28, 0.6, 0.5}));
  for (int y = 0; y < artHeight; ++y) {
    for (int x = 0; x < artWidth; ++x) {
      if (letters.at(x, y).a == 0) continue;
      for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 2; ++dx) {
          const bool isShadow = dx == 2 || dy == 2;
          if (art.contains(x + dx, y + dy) && art.at(x + dx, y + dy).a == 0) art.set(x + dx, y + dy, isShadow ? shadow : outline);
        }
      }
    }
  }
  art.stamp(letters, 0, 0);
  PixelCanvas out(artWidth * k, artHeight * k);
  out.stamp(art, 0, 0, k);
  return out;
}

PixelCanvas drawCampfire(int frame) {
  // 18 × 13 art pixels: two crossed logs, embers, and three tongues of flame
  // whose heights and lean walk through the four frames.
  constexpr int artWidth = kCampfireWidth / k, artHeight = kCampfireHeight / k;
  ArtRaster raster(artWidth, artHeight);
  const int f = ((frame - 1) % 4 + 4) % 4;
  constexpr std::array<std::array<double, 3>, 4> heights{{{6.5, 9.5, 5.5}, {7.5, 8.5, 7.0}, {5.5, 10.0, 6.5}, {8.0, 9.0, 5.0}}};
  constexpr std::array<double, 4> sway{0.0, 0.8, -0.6, 0.4};
  raster.beginPart(Material::glow);
  for (int t = 0; t < 3; ++t) {
    const double cx = 5.5 + t * 3.5 + sway[static_cast<std::size_t>(f)] * (t == 1 ? 1.0 : -0.5);
    const double height = heights[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)];
    raster.polygon({{cx - 2.2, 10.5}, {cx + 2.2, 10.5}, {cx + 0.6 + sway[static_cast<std::size_t>(f)], 10.5 - height}});
  }
  raster.beginPart(Material::accent);
  raster.ellipse(9, 9.5, 3.6, 1.8);  // the hot core
  raster.beginPart(Material::second);
  raster.capsule(2.5, 12, 15.5, 10.5, 1.1, 1.1);
  raster.beginPart(Material::second);
  raster.capsule(2.5, 10.5, 15.5, 12, 1.1, 1.1);
  raster.finish();
  FigurePalette colours;
  colours.set(Material::glow, {30, 0.86, 1.0});
  colours.set(Material::accent, {50, 0.7, 1.0});
  colours.set(Material::second, {24, 0.56, 0.5});
  PixelCanvas out(kCampfireWidth, kCampfireHeight);
  paintRaster(out, raster, colours, 0, 0, k);
  // A spark that rises a little higher each frame.
  out.fillArtPixel(6 + f * 2, 2 - f / 2 + 1, k, toRgb({48, 0.8, 1.0}));
  return out;
}

PixelCanvas drawLootChest() {
  ArtRaster raster(16, 16);
  raster.beginPart(Material::second);
  raster.rect(2, 7, 14, 14);  // the box
  raster.beginPart(Material::second);
  raster.polygon({{2, 7}, {3, 4}, {8, 3}, {13, 4}, {14, 7}});  // the lid
  raster.beginPart(Material::metal);
  raster.rect(2, 7, 14, 8);
  raster.rect(7, 3, 9, 14);
  raster.beginPart(Material::accent);
  raster.rect(7, 8, 9, 10);  // the lock
  raster.finish();
  FigurePalette colours;
  colours.set(Material::second, {26, 0.6, 0.56});
  colours.set(Material::metal, {44, 0.76, 0.9});
  colours.set(Material::accent, {210, 0.1, 0.86});
  PixelCanvas out(64, 64);
  paintRaster(out, raster, colours, 0, 0, k);
  return out;
}

}  // namespace tarnwick::artgen
