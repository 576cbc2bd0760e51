#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/data/BossSpriteAtlasData.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick {
namespace {

namespace sheet = BossSpriteSheet;

const sheet::Atlas& atlasNamed(std::string_view asset) {
  const auto& table = sheet::atlases();
  auto found = std::find_if(table.begin(), table.end(), [&](const auto& a) { return a.asset == asset; });
  EXPECT_NE(found, table.end()) << asset;
  return *found;
}

TEST(BossSpriteAtlas, LooksCreaturesUp) {
  struct Case {
    const char* name;
    const char* asset;
    const char* cellKey;
    const char* rectKey;
  };
  const Case cases[] = {
      {"Wolf", "monsters_pixel_2", "monsters_pixel_2:0", "0-313-0-134"},
      {"Giant Fire Beetle", "monsters_pixel_1", "monsters_pixel_1:4", "0-323-609-755"},
      {"Barbarian", "humanoid_barbarian", "humanoid_barbarian:0", "0-543-0-724"},
      {"Tortle", "monsters_pixel_20", "monsters_pixel_20:8", "0-313-1003-1128"},
      {"Night-Gaunt", "monster_fixes_8", "monster_fixes_8:0", "0-313-0-250"},
      {"Nightgaunt", "monster_fixes_8", "monster_fixes_8:1", "0-313-250-501"},
      {"Flying Sword", "monster_fixes_12", "monster_fixes_12:0", "0-543-0-724"},
      {"Tricenatorus", "tricenatorus", "tricenatorus:0", "0-600-0-260"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheet::atlasEntry(c.name), c.asset);
    EXPECT_EQ(sheet::cellKey(c.name), c.cellKey);
    EXPECT_EQ(sheet::cellRectKey(c.name), c.rectKey);
  }
  EXPECT_EQ(sheet::atlases()[sheet::cellIndex("Giant Fire Beetle")->sheet].frameCount(), 3u);
  EXPECT_EQ(sheet::atlases()[sheet::cellIndex("Wolf")->sheet].frameCount(), 4u);
}

TEST(BossSpriteAtlas, ComparesNamesExactly) {
  for (const char* name : {"wolf", " Wolf", "Wolf ", "WOLF", "", "Night Gaunt", "Wolf\n"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sheet::cellIndex(name), std::nullopt);
    EXPECT_EQ(sheet::atlasEntry(name), std::nullopt);
    EXPECT_EQ(sheet::cellKey(name), std::nullopt);
    EXPECT_EQ(sheet::cellRectKey(name), std::nullopt);
  }
}

TEST(BossSpriteAtlas, TableKeepsItsInvariants) {
  const auto& table = sheet::atlases();
  ASSERT_EQ(table.size(), boss_sprite_data::kSheetCount);
  std::set<std::string> assets;
  std::size_t names = 0;
  for (const sheet::Atlas& atlas : table) {
    SCOPED_TRACE(atlas.asset);
    EXPECT_TRUE(assets.insert(atlas.asset).second);
    ASSERT_TRUE(atlas.columns.size() == 4 || atlas.columns.size() == 5);
    EXPECT_EQ(atlas.columns.front(), 0);
    EXPECT_TRUE(std::adjacent_find(atlas.columns.begin(), atlas.columns.end(), std::greater_equal<>()) ==
                atlas.columns.end());
    ASSERT_EQ(atlas.rows.size(), atlas.columns.size() - 1);
    for (const auto& rows : atlas.rows) {
      EXPECT_EQ(rows.size(), atlas.rows.front().size());
      EXPECT_GE(rows.size(), 2u);
      EXPECT_EQ(rows.front(), 0);
      EXPECT_EQ(rows.back(), atlas.rows.front().back());
      EXPECT_TRUE(std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end());
    }
    EXPECT_FALSE(atlas.creatures.empty());
    for (const auto& [name, row] : atlas.creatures) {
      EXPECT_GE(row, 0) << name;
      EXPECT_LT(static_cast<std::size_t>(row), atlas.rowCount()) << name;
    }
    names += atlas.creatures.size();
    EXPECT_EQ(atlas.frameCount() == 3, atlas.asset == "monsters_pixel_1");
  }
  EXPECT_EQ(names, boss_sprite_data::kCreatureCount);
  EXPECT_EQ(sheet::creatureIndex().size(), boss_sprite_data::kCreatureCount);
  for (const auto& [name, cell] : sheet::creatureIndex()) {
    ASSERT_LT(cell.sheet, table.size());
    EXPECT_EQ(table[cell.sheet].creatures.at(name), cell.row);
  }
}

TEST(BossSpriteAtlas, SheetsStandInTableOrder) {
  const auto& table = sheet::atlases();
  for (int i = 0; i < 82; ++i) EXPECT_EQ(table[i].asset, "monsters_pixel_" + std::to_string(i + 1));
  for (int i = 82; i < 91; ++i) EXPECT_EQ(table[i].asset, "monster_fixes_" + std::to_string(i - 81));
  EXPECT_EQ(table[91].asset, "monster_treant");
  EXPECT_EQ(table[117].asset, "monster_fixes_10");
  EXPECT_EQ(table[118].asset, "monsters_pixel_83");
  EXPECT_EQ(table[266].asset, "humanoid_stone_giant");
  EXPECT_EQ(table[8].columns.back(), 1247);
  EXPECT_EQ(table[8].rows[3].back(), 1261);
}

TEST(BossSpriteAtlas, KeepsTheBoundariesTheArtFixes) {
  const auto& beetle = atlasNamed("monsters_pixel_1");
  EXPECT_EQ(beetle.columns, (std::vector<std::int64_t>{0, 323, 647, 971}));
  EXPECT_EQ(beetle.rows[1][3], 463);
  EXPECT_EQ(beetle.rows[0][3], 465);
  EXPECT_EQ(beetle.rows[2], beetle.rows[0]);
  const auto& wolves = atlasNamed("monsters_pixel_2");
  EXPECT_EQ(wolves.rows[3],
            (std::vector<std::int64_t>{0, 134, 245, 380, 496, 644, 780, 910, 1034, 1139, 1254}));
  EXPECT_EQ(atlasNamed("humanoid_weretiger").columns, (std::vector<std::int64_t>{0, 541, 1074, 1593, 2164}));
  EXPECT_EQ(atlasNamed("humanoid_weretiger").rows[2], (std::vector<std::int64_t>{0, 727}));
  EXPECT_EQ(atlasNamed("orb_mote").columns, (std::vector<std::int64_t>{0, 512, 1024, 1536, 2048}));
}

TEST(BossSpriteAtlas, ChoosesTheOpenBoundariesByOneRule) {
  // One-row sheets of 2172 x 724 with an open fourth boundary take 1629.
  std::size_t openFourth = 0;
  for (const sheet::Atlas& atlas : sheet::atlases()) {
    if (atlas.columns == std::vector<std::int64_t>{0, 543, 1086, 1629, 2172} && atlas.rowCount() == 1 &&
        atlas.rows[0].back() == 724)
      ++openFourth;
  }
  EXPECT_EQ(openFourth, 144u);

  // Sheets with several rows and open cells split their extents evenly.
  const auto& fixes1 = atlasNamed("monster_fixes_1");  // 1536 x 1024, 3 rows
  EXPECT_EQ(fixes1.columns, (std::vector<std::int64_t>{0, 384, 768, 1152, 1536}));
  for (const auto& rows : fixes1.rows) EXPECT_EQ(rows, (std::vector<std::int64_t>{0, 341, 682, 1024}));
  const auto& pixel9 = atlasNamed("monsters_pixel_9");  // 1247 x 1261, 10 rows
  EXPECT_EQ(pixel9.columns, (std::vector<std::int64_t>{0, 311, 623, 935, 1247}));
  EXPECT_EQ(pixel9.rows[2][3], 378);
  const auto& pixel5 = atlasNamed("monsters_pixel_5");  // 9 rows
  EXPECT_EQ(pixel5.rowCount(), 9u);
  EXPECT_EQ(pixel5.rows[0][1], 139);
}

TEST(BossSpriteAtlas, EveryCatalogueCreatureHasACell) {
  std::set<std::string> atlasNames;
  for (const auto& [name, cell] : sheet::creatureIndex()) atlasNames.insert(name);
  std::set<std::string> catalogueNames(Bestiary::knownNames().begin(), Bestiary::knownNames().end());
  EXPECT_EQ(atlasNames, catalogueNames);

  const auto resolves = [](const std::string& name) { return sheet::cellIndex(name).has_value(); };
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) {
    for (const std::string& name : realm.monsters) EXPECT_TRUE(resolves(name)) << realm.id << ": " << name;
    for (const std::string& name : realm.bosses) EXPECT_TRUE(resolves(name)) << realm.id << ": " << name;
  }
  for (const auto& pool : Bestiary::levelPools())
    for (const std::string& name : pool) EXPECT_TRUE(resolves(name)) << name;
  for (std::string_view name : Bestiary::legacyBosses()) EXPECT_TRUE(resolves(std::string(name))) << name;
  for (const auto& bosses : RoguelikeDungeon::rankBosses())
    for (const std::string& name : bosses) EXPECT_TRUE(resolves(name)) << name;
  for (const auto& [former, current] : Bestiary::nameChanges()) {
    EXPECT_TRUE(resolves(current)) << former << " -> " << current;
  }
  for (const std::string& name : sheet::mirroredCreatures()) EXPECT_TRUE(resolves(name)) << name;
}

TEST(BossSpriteAtlasDeathTest, StopsOnANameInTwoSheets) {
  sheet::Atlas first{"a", {{"Wolf", 0}}, {0, 1, 2, 3, 4}, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}};
  sheet::Atlas second = first;
  second.asset = "b";
  EXPECT_EQ(sheet::buildCreatureIndex({first}).size(), 1u);
  EXPECT_DEATH(sheet::buildCreatureIndex({first, second}), "Wolf");
}

}  // namespace
}  // namespace tarnwick
