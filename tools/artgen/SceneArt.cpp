#include "SceneArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CreaturePalette.h"
#include "art/scenery/SceneryTables.h"
#include "support/Random.h"

namespace tarnwick::artgen {
namespace {

constexpr int k = 4;  // picture pixels per art pixel

// What closes the scene at the top.
enum class Top { sky, cave, vault, water, void_ };
// The far silhouette.
enum class Far { arches, deadTrees, volcanoes, dunes, jungle, iceMountains, kelp, huts, crystals, hills, spires, cogs,
                 peaks, mushroomTrees, stalagmites, windows, pyramid, acacias, twistedTrees, floatingRocks };
// The pieces standing on the ground at the sides.
enum class Mid { tombstones, trunk, rocks, ruins, ferns, iceSpikes, coral, crates, bigCrystals, gravestones, chains,
                 pipes, boulders, mushrooms, fungi, brokenPillars, statues, grass, cauldron, shards, torches };
// What drifts in the air.
enum class Motes { dust, fireflies, embers, heat, steam, snow, bubbles, torchlight, sparkles, mist, stars, spores };

struct Theme {
  std::string_view realm;  // the realm whose palette family colours the scene
  Top top;
  Far far;
  Mid mid;
  Motes motes;
  double skyLift = 0;  // brighter skies for the open lands
};

// One row per dungeon, in table order.
constexpr std::array<Theme, kSceneryDungeonCount> kDungeonThemes{{
    {"forgotten-catacomb", Top::vault, Far::arches, Mid::tombstones, Motes::dust},
    {"cursed-tree", Top::sky, Far::deadTrees, Mid::trunk, Motes::fireflies},
    {"dragons-volcano", Top::sky, Far::volcanoes, Mid::rocks, Motes::embers, 0.08},
    {"scorched-sands", Top::sky, Far::dunes, Mid::ruins, Motes::heat, 0.3},
    {"steaming-jungle", Top::sky, Far::jungle, Mid::ferns, Motes::steam, 0.12},
    {"frozen-wastes", Top::sky, Far::iceMountains, Mid::iceSpikes, Motes::snow, 0.3},
    {"sunken-depths", Top::water, Far::kelp, Mid::coral, Motes::bubbles, 0.06},
    {"goblin-warrens", Top::cave, Far::huts, Mid::crates, Motes::torchlight},
    {"crystal-caverns", Top::cave, Far::crystals, Mid::bigCrystals, Motes::sparkles},
    {"haunted-moor", Top::sky, Far::hills, Mid::gravestones, Motes::mist, 0.05},
    {"nine-hells", Top::sky, Far::spires, Mid::chains, Motes::embers},
    {"clockwork-citadel", Top::vault, Far::cogs, Mid::pipes, Motes::sparkles},
    {"giants-peak", Top::sky, Far::peaks, Mid::boulders, Motes::snow, 0.28},
    {"fey-wildwood", Top::sky, Far::mushroomTrees, Mid::mushrooms, Motes::fireflies, 0.1},
    {"the-underdark", Top::cave, Far::stalagmites, Mid::fungi, Motes::spores},
    {"fallen-cathedral", Top::vault, Far::windows, Mid::brokenPillars, Motes::dust},
    {"serpent-temple", Top::sky, Far::pyramid, Mid::statues, Motes::steam, 0.1},
    {"whispering-savanna", Top::sky, Far::acacias, Mid::grass, Motes::heat, 0.3},
    {"witchwood-hollow", Top::sky, Far::twistedTrees, Mid::cauldron, Motes::fireflies},
    {"starless-void", Top::void_, Far::floatingRocks, Mid::shards, Motes::stars},
}};

// The ten chapters, each in the realm family of its first scenery dungeon.
constexpr std::array<Theme, kClassicChapterCount> kChapterThemes{{
    {"forgotten-catacomb", Top::vault, Far::arches, Mid::torches, Motes::dust},     // Original Dungeon
    {"crystal-caverns", Top::cave, Far::crystals, Mid::bigCrystals, Motes::sparkles},  // Crystal Cavern
    {"dragons-volcano", Top::cave, Far::volcanoes, Mid::rocks, Motes::embers},     // Lava Abyss
    {"haunted-moor", Top::sky, Far::deadTrees, Mid::gravestones, Motes::mist},     // Haunted Swamp
    {"frozen-wastes", Top::vault, Far::iceMountains, Mid::tombstones, Motes::snow},  // Frozen Crypt
    {"fallen-cathedral", Top::vault, Far::windows, Mid::brokenPillars, Motes::dust},  // Cursed Cathedral
    {"cursed-tree", Top::sky, Far::jungle, Mid::trunk, Motes::fireflies, 0.08},    // Ancient Forest
    {"clockwork-citadel", Top::vault, Far::cogs, Mid::pipes, Motes::embers},       // Infernal Foundry
    {"starless-void", Top::void_, Far::floatingRocks, Mid::shards, Motes::stars},  // Void Realm
    {"steaming-jungle", Top::sky, Far::pyramid, Mid::ferns, Motes::steam, 0.1},    // Overgrown Temple
}};

Rgba8 colourOf(Hsv c) {
  c.h = std::fmod(c.h + 360.0, 360.0);
  c.s = std::clamp(c.s, 0.0, 1.0);
  c.v = std::clamp(c.v, 0.0, 1.0);
  return toRgb(c);
}

Hsv with(Hsv c, double s, double v) { return {c.h, std::clamp(c.s * s, 0.0, 1.0), std::clamp(v, 0.0, 1.0)}; }

PaletteFamily familyOf(std::string_view realm) {
  for (const auto& [id, family] : realmFamilies()) {
    if (id == realm) return family;
  }
  return realmFamilies().front().second;
}

// The scene's colours, all from its realm's family.
struct SceneColours {
  std::array<Rgba8, 4> sky;  // top to horizon
  Rgba8 far, farLight, mid, midLight, midDark, ground, groundDark, groundDeep, lip, fore, mote, glow;
};

SceneColours coloursOf(const Theme& theme) {
  const PaletteFamily f = familyOf(theme.realm);
  const double lift = theme.skyLift;
  SceneColours c;
  for (int i = 0; i < 4; ++i) {
    const double v = 0.1 + lift * 0.6 + i * (0.05 + lift * 0.25);
    c.sky[static_cast<std::size_t>(i)] = colourOf(with(f.second, 0.7, v));
  }
  c.far = colourOf(with(f.second, 0.55, 0.2 + lift * 0.7));
  c.farLight = colourOf(with(f.second, 0.5, 0.26 + lift * 0.7));
  c.mid = colourOf(with(f.body, 0.7, 0.3));
  c.midLight = colourOf(with(f.body, 0.6, 0.4));
  c.midDark = colourOf(with(f.body, 0.8, 0.2));
  c.ground = colourOf(with(f.body, 0.6, 0.34));
  c.groundDark = colourOf(with(f.body, 0.7, 0.26));
  c.groundDeep = colourOf(with(f.body, 0.8, 0.17));
  c.lip = colourOf(with(f.body, 0.55, 0.42));
  c.fore = colourOf(with(f.body, 0.9, 0.1));
  c.mote = colourOf(with(f.eye, 0.7, 0.85));
  c.glow = colourOf(with(f.accent, 0.8, 0.7));
  return c;
}

// An art-pixel canvas for one scene, with its own random draws.
class ScenePainter {
 public:
  ScenePainter(PixelCanvas& art, const Theme& theme, int groundRow, std::uint64_t seed, bool map)
      : a(art), t(theme), c(coloursOf(theme)), g(groundRow), random(seed), map(map) {
    w = art.width();
    h = art.height();
  }

  void paint() {
    sky();
    farLayer();
    midLayer();
    ground();
    foreground();
    motes();
  }

 private:
  double draw(double lo, double hi) { return uniformDouble(lo, hi, random); }
  // The moonlit lands: moors and dark woods.
  bool nightSky() const {
    return t.far == Far::deadTrees || t.far == Far::hills || t.far == Far::twistedTrees || t.far == Far::mushroomTrees;
  }
  int drawInt(int lo, int hi) { return lo + static_cast<int>(random.nextModulo(static_cast<std::uint64_t>(hi - lo + 1))); }

  void put(int x, int y, Rgba8 colour) {
    // Nothing drawn above the ground may touch the ground's lip row.
    if (y >= g) return;
    if (a.contains(x, y)) a.set(x, y, colour);
  }
  void column(int x, int y0, int y1, Rgba8 colour) {
    for (int y = std::max(0, y0); y <= y1; ++y) put(x, y, colour);
  }
  void rect(int x0, int y0, int x1, int y1, Rgba8 colour) {
    for (int x = x0; x <= x1; ++x) column(x, y0, y1, colour);
  }
  void disc(double cx, double cy, double r, Rgba8 colour) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y) {
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) put(x, y, colour);
      }
    }
  }
  void triangle(double cx, double baseY, double halfWidth, double height, Rgba8 colour) {
    for (int y = static_cast<int>(baseY - height); y <= static_cast<int>(baseY); ++y) {
      const double f = (y - (baseY - height)) / std::max(height, 1.0);
      const int half = static_cast<int>(std::round(halfWidth * f));
      for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x) put(x, y, colour);
    }
  }
  // A hanging point, tip down.
  void icicle(double cx, double topY, double halfWidth, double height, Rgba8 colour) {
    for (int y = static_cast<int>(topY); y <= static_cast<int>(topY + height); ++y) {
      const double f = 1 - (y - topY) / std::max(height, 1.0);
      const int half = static_cast<int>(std::round(halfWidth * f));
      for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x) put(x, y, colour);
    }
  }

  void sky() {
    // Four bands, each edge broken by a checker of the two colours.
    const int horizon = g;
    for (int y = 0; y < horizon; ++y) {
      const double f = static_cast<double>(y) / std::max(horizon, 1) * 4.0;
      const int band = std::min(3, static_cast<int>(f));
      const double within = f - band;
      for (int x = 0; x < w; ++x) {
        const bool dither = band < 3 && within > 0.75 && (x + y) % 2 == 0;
        put(x, y, c.sky[static_cast<std::size_t>(dither ? band + 1 : band)]);
      }
    }
    switch (t.top) {
      case Top::sky:
        if (nightSky()) disc(w * 0.78, g * 0.2, std::max(3.0, g * 0.07), c.farLight);  // the moon
        break;
      case Top::cave:
        for (int x = 0; x < w; x += drawInt(3, 7)) icicle(x, 0, drawInt(1, 3), draw(g * 0.08, g * 0.3), c.far);
        rect(0, 0, w, std::max(1, g / 20), c.fore);
        break;
      case Top::vault: {
        // A vaulted ceiling: a dark band with hanging arches.
        const int band = std::max(2, g / 9);
        rect(0, 0, w, band, c.fore);
        const int span = std::max(12, w / 5);
        for (int x0 = -span / 2; x0 < w; x0 += span) {
          for (int x = 0; x < span; ++x) {
            const double u = (x - span / 2.0) / (span / 2.0);
            const int depth = static_cast<int>(band * 1.6 * (1 - std::sqrt(std::max(0.0, 1 - u * u))));
            column(x0 + x, band, band + depth, c.fore);
          }
        }
        break;
      }
      case Top::water:
        for (int i = 0; i < 6; ++i) {
          const int x = drawInt(0, w);
          for (int y = 0; y < g * 0.6; ++y) {
            if ((y / 3 + i) % 2 == 0) put(x + y / 8, y, c.sky[2]);  // light shafts
          }
        }
        break;
      case Top::void_:
        for (int i = 0; i < w / 2; ++i) put(drawInt(0, w - 1), drawInt(0, g - 2), i % 5 == 0 ? c.mote : c.farLight);
        break;
    }
  }

  // The far layer: low contrast against the sky, rising from the horizon.
  void farLayer() {
    const int base = g - 1;
    const double tall = g * (map ? 0.32 : 0.45);
    switch (t.far) {
      case Far::arches:
      case Far::windows: {
        const int span = std::max(10, w / 6);
        for (int x0 = 0; x0 < w; x0 += span) {
          rect(x0, static_cast<int>(base - tall), x0 + span / 5, base, c.far);
          const int top = static_cast<int>(base - tall * 0.8);
          for (int x = x0 + span / 5; x < x0 + span; ++x) {
            const double u = (x - x0 - span * 0.6) / (span * 0.4);
            column(x, static_cast<int>(top - tall * 0.15 * std::sqrt(std::max(0.0, 1 - u * u))), top, c.far);
          }
          if (t.far == Far::windows) {
            rect(x0 + span / 2, static_cast<int>(top - tall * 0.1), x0 + span / 2 + 2, top + 6, c.glow);
          }
        }
        break;
      }
      case Far::deadTrees:
      case Far::twistedTrees:
      case Far::acacias:
        for (int x = drawInt(2, 8); x < w; x += drawInt(12, 22)) {
          const int height = static_cast<int>(tall * draw(0.6, 1.0));
          for (int y = 0; y < height; ++y) put(x + (t.far == Far::twistedTrees ? static_cast<int>(2 * std::sin(y * 0.3)) : 0), base - y, c.far);
          column(x + 1, base - height / 2, base, c.far);
          if (t.far == Far::acacias) {
            rect(x - 7, base - height - 2, x + 7, base - height, c.far);
          } else {
            for (int b = 0; b < 4; ++b) {
              const int by = base - height + b * height / 6;
              const int dir = b % 2 ? 1 : -1;
              for (int d = 0; d < 5 - b / 2; ++d) put(x + dir * d, by - d / 2, c.far);
            }
          }
        }
        break;
      case Far::volcanoes:
        triangle(w * 0.3, base, w * 0.25, tall, c.far);
        triangle(w * 0.75, base, w * 0.2, tall * 0.7, c.far);
        rect(static_cast<int>(w * 0.3) - 1, static_cast<int>(base - tall), static_cast<int>(w * 0.3) + 1,
             static_cast<int>(base - tall + 4), c.glow);
        break;
      case Far::dunes:
      case Far::hills:
        for (int x = 0; x < w; ++x) {
          const double y = tall * (0.35 + 0.2 * std::sin(x * 0.05 + 1.3) + 0.1 * std::sin(x * 0.13));
          column(x, static_cast<int>(base - y), base, c.far);
          const double y2 = tall * (0.18 + 0.12 * std::sin(x * 0.08 + 4.0));
          column(x, static_cast<int>(base - y2), base, c.farLight);
        }
        break;
      case Far::jungle:
      case Far::mushroomTrees:
        for (int x = drawInt(0, 6); x < w; x += drawInt(9, 16)) {
          const int height = static_cast<int>(tall * draw(0.6, 1.0));
          rect(x, base - height, x + 1, base, c.far);
          disc(x + 0.5, base - height, t.far == Far::jungle ? draw(4, 7) : draw(5, 8), c.far);
        }
        break;
      case Far::iceMountains:
      case Far::peaks:
        for (int i = 0; i < 4; ++i) {
          const double cx = w * (0.1 + 0.27 * i) + draw(-6, 6);
          const double height = tall * draw(0.7, 1.1);
          triangle(cx, base, height * 0.8, height, c.far);
          triangle(cx, base - height * 0.62, height * 0.3, height * 0.38, c.farLight);  // snow caps
        }
        break;
      case Far::kelp:
        for (int x = drawInt(0, 5); x < w; x += drawInt(5, 11)) {
          const int height = static_cast<int>(tall * draw(0.5, 1.0));
          for (int y = 0; y < height; ++y) put(x + static_cast<int>(1.5 * std::sin(y * 0.25 + x)), base - y, c.far);
        }
        break;
      case Far::huts:
        for (int x = drawInt(2, 10); x < w; x += drawInt(18, 28)) {
          rect(x, static_cast<int>(base - tall * 0.4), x + 10, base, c.far);
          triangle(x + 5, base - tall * 0.4, 7, tall * 0.2, c.far);
          rect(x + 4, static_cast<int>(base - tall * 0.25), x + 6, static_cast<int>(base - tall * 0.18), c.glow);
        }
        break;
      case Far::crystals:
      case Far::stalagmites:
        for (int x = drawInt(0, 4); x < w; x += drawInt(6, 12)) {
          triangle(x, base, draw(2, 4), tall * draw(0.4, 1.0), t.far == Far::crystals && x % 3 == 0 ? c.farLight : c.far);
        }
        break;
      case Far::spires:
        for (int x = drawInt(0, 8); x < w; x += drawInt(10, 18)) {
          const double height = tall * draw(0.6, 1.1);
          rect(x - 2, static_cast<int>(base - height * 0.7), x + 2, base, c.far);
          triangle(x, base - height * 0.7, 3, height * 0.3, c.far);
          put(x, static_cast<int>(base - height * 0.5), c.glow);
        }
        break;
      case Far::cogs:
        for (int i = 0; i < 5; ++i) {
          const double cx = w * (0.08 + 0.21 * i), cy = base - tall * draw(0.3, 0.7), r = draw(5, 10);
          disc(cx, cy, r, c.far);
          for (int tooth = 0; tooth < 8; ++tooth) {
            const double angle = tooth * 0.785;
            disc(cx + std::cos(angle) * (r + 1), cy + std::sin(angle) * (r + 1), 1.5, c.far);
          }
          disc(cx, cy, r * 0.35, c.sky[1]);
        }
        break;
      case Far::pyramid:
        for (int step = 0; step < 6; ++step) {
          const int half = static_cast<int>(w * 0.22) - step * static_cast<int>(w * 0.032);
          const int y1 = base - static_cast<int>(step * tall / 6.5);
          rect(static_cast<int>(w * 0.5) - half, static_cast<int>(y1 - tall / 6.5), static_cast<int>(w * 0.5) + half, y1,
               step % 2 ? c.farLight : c.far);
        }
        break;
      case Far::floatingRocks:
        for (int i = 0; i < 6; ++i) {
          const double cx = draw(0, w), cy = draw(g * 0.2, g * 0.7), r = draw(3, 7);
          for (int y = static_cast<int>(cy - r / 2); y <= static_cast<int>(cy + r); ++y) {
            const double f = (y - (cy - r / 2)) / (1.5 * r);
            const int half = static_cast<int>(r * (1 - f));
            for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x) put(x, y, c.far);
          }
        }
        break;
    }
  }

  // Mid pieces stand on the ground near the left and right edges, leaving the
  // stage in the middle clear.
  void midLayer() {
    const int base = g - 1;
    const std::array<double, 4> places{0.04, 0.16, 0.84, 0.95};
    for (std::size_t i = 0; i < places.size(); ++i) {
      const int x = static_cast<int>(w * places[i]) + drawInt(-3, 3);
      const double s = draw(0.7, 1.0) * std::max(6.0, g * 0.22);
      midPiece(x, base, s, i % 2 == 0);
    }
  }

  void midPiece(int x, int base, double s, bool big) {
    const int si = static_cast<int>(s);
    switch (t.mid) {
      case Mid::tombstones:
      case Mid::gravestones:
        rect(x - si / 4, base - si / 2, x + si / 4, base, c.mid);
        disc(x, base - si / 2.0, si / 4.0, c.mid);
        column(x, base - si / 2 - 1, base - si / 4, c.midDark);
        if (t.mid == Mid::gravestones) rect(x - si / 6, base - si / 2 + 1, x + si / 6, base - si / 2 + 1, c.midDark);
        break;
      case Mid::trunk:
      case Mid::ferns:
      case Mid::grass:
        if (t.mid == Mid::trunk && big) {
          rect(x - si / 4, base - si * 2, x + si / 4, base, c.midDark);
          for (int r = 0; r < 3; ++r) put(x + r - 1, base - si, c.mid);
        }
        for (int blade = -si / 2; blade <= si / 2; blade += 2) {
          const int height = si / 2 + (blade * 7 + x) % std::max(2, si / 3);
          for (int y = 0; y < height; ++y) put(x + blade + (y * blade) / std::max(1, 2 * height), base - y, c.mid);
        }
        break;
      case Mid::rocks:
      case Mid::boulders:
        disc(x, base - s * 0.3, s * (big ? 0.45 : 0.3), c.mid);
        disc(x - s * 0.1, base - s * 0.4, s * (big ? 0.2 : 0.12), c.midLight);
        break;
      case Mid::ruins:
      case Mid::brokenPillars:
      case Mid::statues:
        rect(x - si / 5, base - (big ? si * 3 / 2 : si), x + si / 5, base, c.mid);
        rect(x - si / 3, base - 1, x + si / 3, base, c.midDark);
        column(x - si / 5, base - (big ? si * 3 / 2 : si), base, c.midLight);
        if (t.mid == Mid::statues) disc(x, base - (big ? si * 3 / 2 : si) - 2, si / 4.0, c.mid);
        break;
      case Mid::iceSpikes:
      case Mid::bigCrystals:
      case Mid::shards:
        triangle(x, base, si / 4.0, s * (big ? 1.4 : 0.9), c.mid);
        triangle(x + si / 3, base, si / 6.0, s * 0.6, c.midLight);
        column(x, static_cast<int>(base - s * 0.8), base - 2, c.midLight);
        if (t.mid == Mid::bigCrystals) put(x, static_cast<int>(base - s * 0.6), c.glow);
        break;
      case Mid::coral:
        for (int b = -2; b <= 2; ++b) {
          for (int y = 0; y < si * (3 - std::abs(b)) / 3; ++y) put(x + b * 2 + (y % 4 == 0 ? b : 0), base - y, c.mid);
        }
        break;
      case Mid::crates:
        rect(x - si / 3, base - si * 2 / 3, x + si / 3, base, c.mid);
        rect(x - si / 3, base - si / 3, x + si / 3, base - si / 3, c.midDark);
        if (big) rect(x - si / 5, base - si * 2 / 3 - si / 2, x + si / 5, base - si * 2 / 3 - 1, c.midLight);
        break;
      case Mid::chains:
        for (int y = 0; y < g - si; y += 2) put(x + (y / 2) % 2, y, c.midDark);
        disc(x, base - s * 0.3, s * 0.35, c.mid);
        break;
      case Mid::pipes:
        rect(x - 1, 0, x + 1, base, c.midDark);
        rect(x - 3, base - si, x + 3, base - si + 1, c.mid);
        put(x + 4, base - si - 1, c.glow);
        break;
      case Mid::mushrooms:
      case Mid::fungi:
        rect(x, base - si / 2, x + 1, base, c.midLight);
        for (int y = 0; y < si / 3; ++y) rect(x - si / 3 + y, base - si / 2 - si / 3 + y, x + si / 3 + 1 - y, base - si / 2 - si / 3 + y, c.mid);
        put(x - 1, base - si / 2 - si / 4, t.mid == Mid::fungi ? c.glow : c.midLight);
        break;
      case Mid::cauldron:
        if (big) {
          disc(x, base - s * 0.3, s * 0.35, c.midDark);
          rect(x - si / 3, static_cast<int>(base - s * 0.62), x + si / 3, static_cast<int>(base - s * 0.55), c.mid);
          put(x, static_cast<int>(base - s * 0.7), c.glow);
        } else {
          rect(x, base - si / 2, x + 1, base, c.midLight);
          disc(x + 0.5, base - si / 2.0, si / 4.0, c.mid);
        }
        break;
      case Mid::torches:
        rect(x - si / 4, base - si * 2, x + si / 4, base, c.midDark);  // a pillar
        rect(x + si / 4 + 1, base - si, x + si / 4 + 1, base - si + 2, c.mid);
        put(x + si / 4 + 1, base - si - 1, c.glow);
        put(x + si / 4 + 1, base - si - 2, c.mote);
        break;
    }
  }

  // The ground: the lip row, a band close to it in colour, then darker rows.
  void ground() {
    for (int x = 0; x < w; ++x) a.set(x, g, c.lip);
    for (int y = g + 1; y < h; ++y) {
      const double depth = static_cast<double>(y - g) / std::max(1, h - g);
      for (int x = 0; x < w; ++x) {
        Rgba8 colour = depth < 0.35 ? c.ground : depth < 0.7 ? c.groundDark : c.groundDeep;
        // Broken edges between the bands, and a few stones.
        if ((depth > 0.3 && depth < 0.4 && (x + y) % 3 == 0) || (depth > 0.65 && depth < 0.75 && (x * 3 + y) % 4 == 0)) {
          colour = depth < 0.5 ? c.groundDark : c.groundDeep;
        }
        a.set(x, y, colour);
      }
    }
    for (int i = 0; i < w / 6; ++i) {
      const int x = drawInt(0, w - 2), y = drawInt(g + 2, std::max(g + 2, h - 1));
      if (a.contains(x, y)) a.set(x, y, c.groundDeep);
      if (a.contains(x + 1, y)) a.set(x + 1, y, c.groundDeep);
    }
    if (map) {
      // The map's path across the land.
      for (int x = 0; x < w; ++x) {
        const int y = g + 2 + static_cast<int>((h - g - 4) * (0.5 + 0.35 * std::sin(x * 0.06)));
        if (a.contains(x, y) && x % 3 != 2) a.set(x, y, c.lip);
      }
    }
  }

  void foreground() {
    // Dark shapes in the bottom corners, below the ground line only.
    const int height = std::max(2, (h - g) / 2);
    for (int x = 0; x < w / 8; ++x) {
      const int top = h - height + (x * x) / std::max(1, w / 8);
      for (int y = std::max(top, g + 2); y < h; ++y) {
        a.set(x, y, c.fore);
        a.set(w - 1 - x, y, c.fore);
      }
    }
  }

  void motes() {
    // A few motes; the starless void is full of them.
    const int count = t.motes == Motes::stars ? w / 3 : w / 7;
    for (int i = 0; i < count; ++i) {
      const int x = drawInt(0, w - 1);
      int y = drawInt(0, std::max(0, g - 3));
      switch (t.motes) {
        case Motes::embers:
        case Motes::torchlight: y = drawInt(g / 2, std::max(g / 2, g - 3)); break;
        case Motes::bubbles:
          put(x, y, c.mote);
          put(x + 1, y - 1, c.sky[3]);
          continue;
        case Motes::mist:
        case Motes::steam:
        case Motes::heat:
          // Long thin wisps low over the ground, a little lighter than the sky.
          y = drawInt(g * 2 / 3, std::max(g * 2 / 3, g - 4));
          for (int d = 0; d < 6; ++d) put(x + d, y, c.sky[3]);
          continue;
        default: break;
      }
      // The stage above the feet line stays clear of bright specks.
      if (x > w / 3 && x < 2 * w / 3 && y > g - 6) continue;
      put(x, y, i % 3 == 0 ? c.glow : c.mote);
    }
  }

  PixelCanvas& a;
  const Theme& t;
  SceneColours c;
  int g;
  SplitMix64 random;
  bool map;
  int w = 0, h = 0;
};

// A scene `width` × `height` pixels whose ground lip lies exactly on pixel
// row `groundY`: the art grid is shifted so a grid row starts there.
PixelCanvas drawScene(const Theme& theme, int width, int height, int groundY, std::uint64_t seed, bool map) {
  const int offset = groundY % k == 0 ? 0 : groundY % k - k;  // the grid's first row, at or above 0
  const int rows = (height - offset + k - 1) / k;
  const int columns = (width + k - 1) / k;
  PixelCanvas art(columns, rows);
  ScenePainter(art, theme, (groundY - offset) / k, seed, map).paint();
  PixelCanvas out(width, height);
  out.stamp(art, 0, offset, k);
  // The lip is one pixel row in the picture: the rest of its art row is ground.
  const SceneColours colours = coloursOf(theme);
  for (int y = groundY + 1; y < std::min(height, groundY + k); ++y) {
    for (int x = 0; x < width; ++x) out.set(x, y, colours.ground);
  }
  return out;
}

const Theme& dungeonTheme(std::string_view id) {
  for (std::size_t i = 0; i < sceneryDungeons().size(); ++i) {
    if (sceneryDungeons()[i].id == id) return kDungeonThemes[i];
  }
  return kDungeonThemes.front();
}

}  // namespace

PixelCanvas drawBiomeAtlas(int atlas, bool map) {
  PixelCanvas out(kAtlasWidth, kAtlasHeight);
  const BandBoundaries& bounds = bandBoundaries(atlas, map);
  for (int band = 0; band < 5; ++band) {
    const std::size_t position = static_cast<std::size_t>(5 * (atlas - 1) + band);
    const SceneryDungeon& dungeon = sceneryDungeons()[position];
    const int top = bounds[static_cast<std::size_t>(band)] * kAtlasHeight / kBandBoundaryUnits;
    const int bottom = bounds[static_cast<std::size_t>(band) + 1] * kAtlasHeight / kBandBoundaryUnits;
    // The anchor is measured in the crop the game takes: two rows in at each end.
    const int cropHeight = bottom - top - 4;
    const int groundY = 2 + static_cast<int>(std::lround(dungeon.groundAnchor * cropHeight));
    const std::string seedName = std::string(dungeon.id) + (map ? "/map" : "/scene");
    const PixelCanvas scene =
        drawScene(kDungeonThemes[position], kAtlasWidth, bottom - top, groundY, fnv1a64(seedName), map);
    out.stamp(scene, 0, top);
  }
  return out;
}

PixelCanvas drawChapterPicture(int chapter) {
  const int groundY = static_cast<int>(std::lround(classicChapterGroundAnchor(chapter) * kChapterHeight));
  return drawScene(kChapterThemes[static_cast<std::size_t>(chapter)], kChapterWidth, kChapterHeight, groundY,
                   fnv1a64(classicChapterPictureName(chapter)), false);
}

Rgba8 groundLipColour(std::string_view dungeonID) { return coloursOf(dungeonTheme(dungeonID)).lip; }
Rgba8 chapterGroundLipColour(int chapter) {
  return coloursOf(kChapterThemes[static_cast<std::size_t>(std::clamp(chapter, 0, 9))]).lip;
}

}  // namespace tarnwick::artgen
