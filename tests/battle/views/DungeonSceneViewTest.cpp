#include <gtest/gtest.h>

#include <QPushButton>
#include <QThread>

#include "art/SpriteCanvas.h"
#include "art/render/ArtTask.h"
#include "art/scenery/SceneryTables.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "battle/views/DungeonSceneView.h"
#include "battle/views/BattleViewFixture.h"
#include "progress/CreatureSize.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::battle {
namespace {

struct DungeonSceneViewTest : testing_battle::BattleViewTest {
  FightStage classic(int level, std::string name) {
    FightStage stage;
    stage.level = level;
    stage.name = std::move(name);
    stage.heroID = "knight";
    return stage;
  }
  FightStage raid(std::string name, BossRank rank) {
    FightStage stage = classic(4, std::move(name));
    stage.dungeonID = "crystal-caverns";
    stage.bossRank = rank;
    return stage;
  }
  static const RoguelikeDungeon* caverns() { return &RoguelikeDungeon::named("crystal-caverns"); }
  static BitmapRef opaque(int width, int height) {
    return Bitmap::make(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
  }
  void insert(const std::string& name, const BitmapRef& image) {
    artwork->images().insert(name, {image}, image->byteCount());
  }
  // Waits for the scene's artwork to reach `state` (the frame cuts run on
  // worker threads and come back through the scheduler).
  bool reaches(DungeonSceneView& scene, SceneArtwork state) {
    for (int i = 0; i < 400 && scene.artwork() != state; ++i) {
      settle();
      QThread::msleep(5);
    }
    return scene.artwork() == state;
  }
};

TEST_F(DungeonSceneViewTest, AClassicChapterLevelHasItsPictureLabelAndNoRankLayers) {
  GameViewModel& m = build();
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 600);
  scene.set(classic(12, "Ghoul"), nullptr, std::nullopt);
  EXPECT_EQ(scene.accessibleName(), QStringLiteral("Crystal Cavern. Knight versus Ghoul"));
  EXPECT_EQ(scene.geometryNow(), (SceneGeometry{370, 396, 500}));
  // Level 12 has no scenery: near-black until the chapter 2 picture is in memory.
  EXPECT_FALSE(scene.showsBiome());
  EXPECT_FALSE(scene.showsChapterPicture());
  insert(classicChapterPictureName(1), opaque(64, 48));
  scene.set(classic(12, "Ghoul"), nullptr, std::nullopt);
  EXPECT_TRUE(scene.showsChapterPicture());
  EXPECT_FALSE(scene.showsRankLayers());
  EXPECT_FALSE(scene.hasAtmosphere());

  // Level 15 stands in a dungeon's biome.
  scene.set(classic(15, "Ghoul"), nullptr, std::nullopt);
  EXPECT_TRUE(scene.showsBiome());
  EXPECT_FALSE(scene.showsChapterPicture());
}

TEST_F(DungeonSceneViewTest, ARankedBossBringsItsWeatherAndATallBossClearsTheHeader) {
  GameViewModel& m = build();
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 200);
  scene.set(raid("Ghoul", BossRank::dungeon), caverns(), 80);
  EXPECT_TRUE(scene.showsRankLayers());
  EXPECT_TRUE(scene.hasAtmosphere());
  EXPECT_TRUE(scene.showsBiome());
  const double bossHeight = CreatureSizes::displayHeight("Ghoul") * 1.12;
  EXPECT_DOUBLE_EQ(scene.geometryNow().top, std::max(0.0, std::max(bossHeight, 60.0) + 80 - 132));
  EXPECT_DOUBLE_EQ(scene.marks().boss.scale, 1.12);

  // The weather goes with the rank.
  scene.set(raid("Ghoul", BossRank::none), caverns(), 80);
  EXPECT_FALSE(scene.hasAtmosphere());
  EXPECT_DOUBLE_EQ(scene.marks().boss.scale, 1.0);
}

TEST_F(DungeonSceneViewTest, TheStatusStripShowsProgressThenFailureWithRetryThenNothing) {
  GameViewModel& m = build();
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 600);
  scene.show();
  const std::string creature = "Ghoul";
  const std::optional<std::string> sheet = BossSpriteSheet::atlasEntry(creature);
  ASSERT_TRUE(sheet);
  scene.set(raid(creature, BossRank::none), caverns(), std::nullopt);
  EXPECT_EQ(scene.artwork(), SceneArtwork::downloading);
  EXPECT_TRUE(scene.statusStrip()->isVisible());
  EXPECT_FALSE(scene.retryButton()->isVisible());

  // Nothing can be downloaded here: the sheet fails and Retry is offered.
  ASSERT_TRUE(reaches(scene, SceneArtwork::failed));
  EXPECT_TRUE(scene.retryButton()->isVisible());
  const int starts = scene.sceneTask().starts();

  // The sheet arrives; Retry cuts the boss and the strip goes.
  const auto cell = *BossSpriteSheet::cellIndex(creature);
  const BossSpriteSheet::Atlas& atlas = BossSpriteSheet::atlases()[cell.sheet];
  insert(*sheet, testing_art::sheetWithFigures(atlas, cell.row, static_cast<int>(atlas.columns.back() / 2),
                                               static_cast<int>(atlas.rows[0].back() / 2)));
  scene.retryButton()->click();
  ASSERT_TRUE(reaches(scene, SceneArtwork::ready));
  EXPECT_FALSE(scene.statusStrip()->isVisible());
  // A retry is its own task; the keyed task is not restarted by a notice.
  EXPECT_EQ(scene.sceneTask().starts(), starts);
}

TEST_F(DungeonSceneViewTest, ACreatureWithoutAnAtlasEntryNeverFails) {
  GameViewModel& m = build();
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 600);
  scene.show();
  scene.set(raid("Nameless Thing", BossRank::none), caverns(), std::nullopt);
  settle();
  EXPECT_EQ(scene.artwork(), SceneArtwork::downloading);
  EXPECT_FALSE(scene.retryButton()->isVisible());
}

TEST_F(DungeonSceneViewTest, TheTasksFollowTheirOwnKeys) {
  GameViewModel& m = build();
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 600);
  scene.show();
  FightStage stage = raid("Ghoul", BossRank::none);
  stage.pet = RaidPet::wolf;
  scene.set(stage, caverns(), std::nullopt);
  settle();
  EXPECT_EQ(scene.petTask().key(), "raid-pet-wolf");
  const int sceneStarts = scene.sceneTask().starts();
  const int heroStarts = scene.heroTask().starts();
  const int petStarts = scene.petTask().starts();

  // Another hero restarts only the hero's task.
  stage.heroID = "ranger";
  scene.set(stage, caverns(), std::nullopt);
  settle();
  EXPECT_EQ(scene.sceneTask().starts(), sceneStarts);
  EXPECT_EQ(scene.heroTask().starts(), heroStarts + 1);
  EXPECT_EQ(scene.petTask().starts(), petStarts);

  // Another foe restarts only the scene's.
  stage.name = "Wolf";
  scene.set(stage, caverns(), std::nullopt);
  settle();
  EXPECT_EQ(scene.sceneTask().starts(), sceneStarts + 1);
  EXPECT_EQ(scene.heroTask().starts(), heroStarts + 1);
  // No pet, no pet task.
  stage.pet.reset();
  scene.set(stage, caverns(), std::nullopt);
  EXPECT_EQ(scene.petTask().key(), std::nullopt);
}

TEST_F(DungeonSceneViewTest, APetWithASheetLeadsTheHeroAndOneWithoutIsLeftOut) {
  GameViewModel& m = build();
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 600);
  FightStage stage = raid("Ghoul", BossRank::none);
  stage.pet = RaidPet::fox;
  scene.set(stage, caverns(), std::nullopt);
  EXPECT_FALSE(scene.hasPet());
  const double alone = scene.marks().hero.to.x;

  insert("raid-pet-fox", opaque(RaidPetSheet::kSheetWidth, RaidPetSheet::kSheetHeight));
  scene.set(stage, caverns(), std::nullopt);
  ASSERT_TRUE(scene.hasPet());
  const std::optional<RaidPetSheet> sheet = RaidPetSheet::cut(RaidPet::fox, *artwork->image("raid-pet-fox"));
  ASSERT_TRUE(sheet);
  EXPECT_DOUBLE_EQ(scene.marks().hero.to.x, alone + petPlacement(sheet->halfWidth, 396).lead);
}

}  // namespace
}  // namespace tarnwick::battle
