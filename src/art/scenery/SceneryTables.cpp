#include "art/scenery/SceneryTables.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "art/store/ArtworkStore.h"

namespace tarnwick {

namespace {

// Atlas N holds the dungeons of positions 5 × (N − 1) ... 5 × N − 1, one a band.
// columns: dungeon id, atlas, band, ground anchor
constexpr std::array<SceneryDungeon, kSceneryDungeonCount> kDungeons{{
    {"forgotten-catacomb", 1, 0, 0.85},
    {"cursed-tree", 1, 1, 0.86},
    {"dragons-volcano", 1, 2, 0.85},
    {"scorched-sands", 1, 3, 0.86},
    {"steaming-jungle", 1, 4, 0.87},
    {"frozen-wastes", 2, 0, 0.87},
    {"sunken-depths", 2, 1, 0.88},
    {"goblin-warrens", 2, 2, 0.87},
    {"crystal-caverns", 2, 3, 0.87},
    {"haunted-moor", 2, 4, 0.86},
    {"nine-hells", 3, 0, 0.84},
    {"clockwork-citadel", 3, 1, 0.84},
    {"giants-peak", 3, 2, 0.84},
    {"fey-wildwood", 3, 3, 0.82},
    {"the-underdark", 3, 4, 0.79},
    {"fallen-cathedral", 4, 0, 0.87},
    {"serpent-temple", 4, 1, 0.86},
    {"whispering-savanna", 4, 2, 0.86},
    {"witchwood-hollow", 4, 3, 0.87},
    {"starless-void", 4, 4, 0.79},
}};

// By atlas 1 ... 4: the band boundaries of the scene atlas and of the map atlas.
constexpr std::array<BandBoundaries, 4> kSceneBoundaries{{
    {0, 283, 582, 872, 1189, 1536},
    {0, 294, 579, 884, 1192, 1536},
    {0, 306, 607, 916, 1216, 1536},
    {0, 288, 580, 891, 1182, 1536},
}};
constexpr std::array<BandBoundaries, 4> kMapBoundaries{{
    {0, 307, 612, 922, 1227, 1536},
    {0, 285, 577, 867, 1153, 1536},
    {0, 285, 572, 885, 1194, 1536},
    {0, 296, 585, 901, 1195, 1536},
}};

// columns: chapter name, ground anchor of the chapter picture, scenery dungeons (first, second)
struct Chapter {
  std::string_view name;
  double groundAnchor;
  std::string_view first;
  std::string_view second;
};
constexpr std::array<Chapter, kClassicChapterCount> kChapters{{
    {"Original Dungeon", 0.69, "forgotten-catacomb", "goblin-warrens"},
    {"Crystal Cavern", 0.87, "crystal-caverns", "the-underdark"},
    {"Lava Abyss", 0.86, "dragons-volcano", "scorched-sands"},
    {"Haunted Swamp", 0.87, "haunted-moor", "sunken-depths"},
    {"Frozen Crypt", 0.86, "frozen-wastes", "giants-peak"},
    {"Cursed Cathedral", 0.88, "fallen-cathedral", "witchwood-hollow"},
    {"Ancient Forest", 0.87, "cursed-tree", "fey-wildwood"},
    {"Infernal Foundry", 0.87, "clockwork-citadel", "nine-hells"},
    {"Void Realm", 0.86, "starless-void", "serpent-temple"},
    {"Overgrown Temple", 0.87, "steaming-jungle", "whispering-savanna"},
}};

const RoguelikeDungeon* dungeonWithID(std::string_view id) {
  for (const RoguelikeDungeon& dungeon : RoguelikeDungeon::all()) {
    if (dungeon.id == id) return &dungeon;
  }
  return nullptr;
}

// The chapters' scenery dungeons as records of the realm catalogue.
const std::array<std::array<const RoguelikeDungeon*, 2>, kClassicChapterCount>& chapterDungeons() {
  static const auto table = [] {
    std::array<std::array<const RoguelikeDungeon*, 2>, kClassicChapterCount> built{};
    for (std::size_t i = 0; i < kChapters.size(); ++i) {
      built[i] = {dungeonWithID(kChapters[i].first), dungeonWithID(kChapters[i].second)};
    }
    return built;
  }();
  return table;
}

std::optional<std::size_t> tablePosition(const RoguelikeDungeon& dungeon) {
  for (std::size_t i = 0; i < kDungeons.size(); ++i) {
    if (kDungeons[i].id == dungeon.id) return i;
  }
  return std::nullopt;
}

int clampedLevel(int level) { return std::clamp(level, 1, 99); }

}  // namespace

const std::array<SceneryDungeon, kSceneryDungeonCount>& sceneryDungeons() { return kDungeons; }

const BandBoundaries& bandBoundaries(int atlas, bool map) {
  const std::size_t index = static_cast<std::size_t>(std::clamp(atlas, 1, 4) - 1);
  return map ? kMapBoundaries[index] : kSceneBoundaries[index];
}

const std::array<std::string_view, kClassicChapterCount>& classicChapterNames() {
  static const auto names = [] {
    std::array<std::string_view, kClassicChapterCount> built{};
    for (std::size_t i = 0; i < kChapters.size(); ++i) built[i] = kChapters[i].name;
    return built;
  }();
  return names;
}

int classicChapterIndex(int level) { return (clampedLevel(level) - 1) / 10; }

double classicChapterGroundAnchor(int chapter) {
  if (chapter < 0 || chapter >= kClassicChapterCount) return 0.87;
  return kChapters[static_cast<std::size_t>(chapter)].groundAnchor;
}

std::string classicChapterPictureName(int chapter) {
  char name[32];
  std::snprintf(name, sizeof name, "dungeon_%02d", chapter + 1);
  return name;
}

const RoguelikeDungeon* classicLevelDungeon(int level) {
  if (level == 99 || (level >= 10 && level <= 90 && level % 10 == 0)) return nullptr;
  // A level above 99 counts as 99 without 99's exclusion, so it shows the
  // second dungeon of the last chapter.
  const int c = clampedLevel(level) - 1;
  const int place = c % 10;
  if (place <= 2) return nullptr;
  return chapterDungeons()[static_cast<std::size_t>(c / 10)][static_cast<std::size_t>(place / 3 - 1)];
}

namespace BiomeBackgroundView {

std::optional<std::string> artName(const RoguelikeDungeon& dungeon, bool map) {
  const std::optional<std::size_t> position = tablePosition(dungeon);
  if (!position) return std::nullopt;
  return std::string(map ? "biome_maps" : "biomes") + "_" + std::to_string(*position / 5 + 1);
}

std::optional<BandRows> bandRows(const RoguelikeDungeon& dungeon, bool map, int atlasHeight) {
  const std::optional<std::size_t> position = tablePosition(dungeon);
  if (!position || atlasHeight < 1) return std::nullopt;
  const BandBoundaries& bounds = bandBoundaries(static_cast<int>(*position / 5) + 1, map);
  const std::size_t band = *position % 5;
  const long long h = atlasHeight;
  const long long top = bounds[band] * h / kBandBoundaryUnits;
  const long long bottom = bounds[band + 1] * h / kBandBoundaryUnits;
  const long long height = bottom - top - 4;
  // A very short atlas leaves nothing between the dropped edge rows.
  if (height < 1) return std::nullopt;
  return BandRows{static_cast<int>(top + 2), static_cast<int>(height)};
}

BitmapRef mapSlice(const RoguelikeDungeon& dungeon, bool map, const Bitmap& atlas) {
  const std::optional<BandRows> rows = bandRows(dungeon, map, atlas.height());
  if (!rows) return nullptr;
  const std::size_t rowBytes = atlas.bytesPerRow();
  const auto begin = atlas.bytes().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rows->top) * rowBytes);
  std::vector<std::uint8_t> pixels(begin, begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rows->height) * rowBytes));
  return Bitmap::make(atlas.width(), rows->height, std::move(pixels));
}

BitmapRef mapSlice(const RoguelikeDungeon& dungeon, bool map, ArtworkStore& store) {
  const std::optional<std::string> name = artName(dungeon, map);
  if (!name) return nullptr;
  const BitmapRef atlas = store.image(*name);
  if (!atlas) return nullptr;
  return mapSlice(dungeon, map, *atlas);
}

std::optional<double> groundAnchor(const RoguelikeDungeon& dungeon) {
  const std::optional<std::size_t> position = tablePosition(dungeon);
  if (!position) return std::nullopt;
  return kDungeons[*position].groundAnchor;
}

}  // namespace BiomeBackgroundView

}  // namespace tarnwick
