#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <functional>
#include <set>

#include "art/SpriteCanvas.h"
#include "art/render/ArtTask.h"
#include "art/scenery/views/FightBackgroundViews.h"
#include "art/scenery/SceneryTables.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "battle/views/DungeonSceneView.h"
#include "battle/views/BattleViewFixture.h"
#include "progress/CreatureSize.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::battle {
namespace {

// Every widget a paint reaches, while installed.
class PaintedWidgets final : public QObject {
 public:
  std::set<QObject*> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.insert(watched);
    return QObject::eventFilter(watched, event);
  }
};

// A box under the scene, as the tab's content box is: translucent, so only
// an opaque view over it spares it a paint.
class BoxUnderTheScene final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(120, 40, 200, 90));
  }
};

// Something over the backdrop that changes, as a figure's frame does: a
// transparent view with a mark of its own colour.
class MarkOverTheScene final : public QWidget {
 public:
  explicit MarkOverTheScene(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }
  void recolour(QColor colour) {
    colour_ = colour;
    update(QRect(10, 10, 20, 12));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(QRect(10, 10, 20, 12), colour_);
  }

 private:
  QColor colour_{250, 200, 30};
};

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
  // A picture with detail in every pixel, so a shading laid twice, or a
  // part copied from the wrong place, shows.
  static BitmapRef detailed(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
      const std::size_t i = p / 4;
      pixels[p] = static_cast<std::uint8_t>(200 + i % 56);
      pixels[p + 1] = static_cast<std::uint8_t>(i * 7);
      pixels[p + 2] = static_cast<std::uint8_t>(i / width * 5);
      pixels[p + 3] = 255;
    }
    return Bitmap::make(width, height, std::move(pixels));
  }
  static QImage rendered(QWidget& view, const QRegion& part = {}) {
    QImage out(view.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (part.isEmpty())
      view.render(&out);
    else
      view.render(&out, part.boundingRect().topLeft(), part);
    return out;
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

// The chapter picture keeps the scene's shading composed with it: what the
// scene shows must be the picture with the shading laid over it once, in a
// repaint of any part, and follow a change of what the shading holds (a
// ranked boss's vignette and glow) rather than keep the first one.
TEST_F(DungeonSceneViewTest, TheShadingLiesOnceOverTheChapterPictureInAnyRepaintAndFollowsTheRank) {
  GameViewModel& m = build();
  insert(classicChapterPictureName(1), detailed(64, 48));
  FightStage stage = classic(12, "Ghoul");
  DungeonSceneView scene(m, *artwork, nullptr, timing());
  scene.resize(428, 600);
  scene.set(stage, nullptr, std::nullopt);
  ASSERT_TRUE(scene.showsChapterPicture());
  const QImage plain = rendered(scene);

  // The picture alone, then the shading over it as the scene draws it.
  render::FightBackgroundImage picture([] { return false; });
  picture.resize(scene.size());
  picture.set(artwork->image(classicChapterPictureName(1)), classicChapterGroundAnchor(1),
              scene.geometryNow().feetLine, false);
  QImage expected = rendered(picture);
  {
    QPainter p(&expected);
    QLinearGradient shading(0, 0, 0, scene.height());
    shading.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.95f));
    shading.setColorAt(0.25, QColor::fromRgbF(0, 0, 0, 0.70f));
    shading.setColorAt(0.55, QColor::fromRgbF(0, 0, 0, 0));
    shading.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.65f));
    p.fillRect(scene.rect(), shading);
  }
  // Above the figures and the status strip the scene is the shaded picture.
  const QRect above(0, 0, scene.width(), 300);
  EXPECT_EQ(plain.copy(above), expected.copy(above));

  // A figure's box and a strip repainted alone show what the whole does.
  for (const QRect box : {QRect(57, 120, 46, 34), QRect(0, 290, 428, 16), QRect(390, 0, 38, 600)}) {
    const QImage part = rendered(scene, QRegion(box));
    EXPECT_EQ(part.copy(box), plain.copy(box)) << box.x() << "," << box.y();
  }

  // A ranked boss's shading, then the plain one again, as a scene made
  // with each from the start shows it.
  stage.bossRank = BossRank::dungeon;
  scene.set(stage, nullptr, std::nullopt);
  const QImage ranked = rendered(scene);
  EXPECT_NE(ranked, plain);
  DungeonSceneView fresh(m, *artwork, nullptr, timing());
  fresh.resize(scene.size());
  fresh.set(stage, nullptr, std::nullopt);
  EXPECT_EQ(ranked, rendered(fresh));
  stage.bossRank = BossRank::none;
  scene.set(stage, nullptr, std::nullopt);
  EXPECT_EQ(rendered(scene), plain);
}

TEST_F(DungeonSceneViewTest, AFrameOverTheSceneLeavesTheViewsUnderItsBackdropUnpaintedAndShowsWhatAFreshRenderShows) {
  GameViewModel& m = build();
  QWidget window;
  window.resize(452, 620);
  auto* box = new BoxUnderTheScene(&window);
  box->setGeometry(window.rect());
  auto* scene = new DungeonSceneView(m, *artwork, box, timing());
  scene->setGeometry(box->rect().adjusted(1, 1, -1, -1));
  auto* mark = new MarkOverTheScene(scene);
  mark->setGeometry(60, 300, 48, 36);
  window.show();
  ASSERT_TRUE(testing::spinUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

  const auto chapterPicture = [&] { scene->set(classic(12, "Ghoul"), nullptr, std::nullopt); };
  struct Case {
    const char* what;
    std::function<void()> arrange;
    // The scene's own near-black shows: nothing opaque lies over it.
    bool sceneShows;
  };
  const Case cases[] = {
      {"a chapter picture loading", chapterPicture, true},
      {"the chapter picture", [&] { insert(classicChapterPictureName(1), detailed(64, 48)); chapterPicture(); }, false},
      {"another chapter picture", [&] { insert(classicChapterPictureName(1), detailed(80, 30)); chapterPicture(); },
       false},
      {"the window resized", [&] {
         window.resize(440, 560);
         box->setGeometry(window.rect());
         scene->setGeometry(box->rect().adjusted(1, 1, -1, -1));
       }, false},
      {"a biome loading", [&] { scene->set(raid("Ghoul", BossRank::none), caverns(), 80); }, false},
      {"a biome with its weather", [&] { scene->set(raid("Ghoul", BossRank::dungeon), caverns(), 80); }, false},
      {"the chapter picture again", chapterPicture, false},
      // Over the pixels of a picture shown before, so that a view marked
      // opaque that leaves them as they were shows.
      {"another chapter's picture loading", [&] { scene->set(classic(3, "Ghoul"), nullptr, std::nullopt); }, true},
  };
  int frame = 0;
  for (const Case& c : cases) {
    c.arrange();
    mark->raise();
    settle();
    PaintedWidgets watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    mark->recolour(QColor(40 + 20 * frame, 220 - 15 * frame, 90));
    ++frame;
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&watch);

    EXPECT_TRUE(watch.painted.count(mark)) << c.what;
    EXPECT_FALSE(watch.painted.count(&window)) << c.what;
    EXPECT_FALSE(watch.painted.count(box)) << c.what;
    EXPECT_EQ(watch.painted.count(scene) == 1, c.sceneShows) << c.what;
    // What the window shows after the frame is what painting it whole shows.
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, window.grab().toImage().convertToFormat(QImage::Format_RGB32)) << c.what;
  }
}

}  // namespace
}  // namespace tarnwick::battle
