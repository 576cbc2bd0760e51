#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "app/AppTestSupport.h"
#include "art/SpriteCanvas.h"
#include "art/layers/MediaClock.h"
#include "art/layers/Palette.h"
#include "art/render/ArtTask.h"
#include "art/render/LayerRenderer.h"
#include "art/scenery/views/FightBackgroundViews.h"
#include "art/sprites/views/SpriteViews.h"
#include "art/store/ArtworkStore.h"
#include "common/RunAsync.h"
#include "common/ScratchArtworkStore.h"
#include "common/ScratchFolder.h"
#include "server/HttpTransport.h"
#include "art/scenery/SceneryTables.h"
#include "support/ManualScheduler.h"

namespace tarnwick::render {
namespace {

using layers::SchedulerMediaClock;
using testing::ScratchFolder;
using testing_art::Canvas;

struct ViewFixture : ::testing::Test {
  ViewFixture() {
    testing_app::qtApp();
    Scheduler::setMain(&scheduler);
  }
  ~ViewFixture() override {
    store.reset();
    Scheduler::setMain(nullptr);
  }

  ArtworkStore& makeStore() {
    store = testing::scratchArtworkStore(scheduler, scratch.path(), transport, catalog, sheets, home);
    return *store;
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      scheduler.runUntilIdle();
    }
  }
  static void insert(ArtworkStore& s, const std::string& name, const BitmapRef& image) {
    s.images().insert(name, {image}, image->byteCount());
  }

  ManualScheduler scheduler;
  SchedulerMediaClock clock{scheduler};
  ScratchFolder scratch;
  const std::string home = (scratch.path() / "home").string();
  HttpTransport transport{scheduler};
  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe;
  HeroSpriteSheet::Sheets sheets{scheduler, catalog, wardrobe, [](std::function<void()> job) { job(); }};
  std::unique_ptr<ArtworkStore> store;
  bool reduceMotion = false;
  std::function<bool()> motion = [this] { return reduceMotion; };
};

// ---- the art task

struct ArtTaskTest : ViewFixture {
  Observable<std::int64_t> revision{0};
  Observable<int> failures{0};
  int started = 0;
  int finished = 0;
  int redraws = 0;
  Async<void> job() {
    ++started;
    co_await sleepFor(scheduler, 1);
    ++finished;
  }
  ArtTask::Work work() {
    return [this] { return job(); };
  }
};

TEST_F(ArtTaskTest, WorkStartsOnShowingOrANewKeyAndStopsOnHidingOrANewerKey) {
  QWidget view;
  auto* task = new ArtTask(&view, revision, failures, scheduler);
  task->setKey("biomes_1", work());
  settle();
  EXPECT_EQ(task->starts(), 0) << "hidden: nothing loads";

  view.show();
  settle();
  EXPECT_EQ(started, 1);
  task->setKey("biomes_1", work());  // same key: the running work goes on
  scheduler.advance(0.5);
  task->setKey("biomes_2", work());  // a new key cancels the old work
  settle();
  EXPECT_EQ(started, 2);
  scheduler.advance(0.6);
  EXPECT_EQ(finished, 0) << "the first work was cancelled";
  scheduler.advance(0.5);
  EXPECT_EQ(finished, 1);

  task->setKey("biomes_3", work());
  settle();
  view.hide();
  settle();
  scheduler.advance(2);
  EXPECT_EQ(finished, 1) << "hiding cancels";
  view.show();
  settle();
  EXPECT_EQ(task->starts(), 4) << "shown anew: the key loads again";

  task->setKey(std::nullopt, work());
  settle();
  EXPECT_EQ(task->starts(), 4) << "no key, no work";
}

TEST_F(ArtTaskTest, ArtworkNoticesRedrawAndNeverStartWork) {
  QWidget view;
  auto* task = new ArtTask(&view, revision, failures, scheduler);
  task->setOnArtworkChange([this] { ++redraws; });
  view.show();
  task->setKey("biomes_1", work());
  settle();
  revision.set(1);
  failures.set(1);
  failures.set(2);
  settle();
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(task->starts(), 1);
}

TEST_F(ArtTaskTest, DestroyingTheViewCancelsItsWork) {
  {
    QWidget view;
    auto* task = new ArtTask(&view, revision, failures, scheduler);
    view.show();
    task->setKey("biomes_1", work());
    settle();
  }
  scheduler.advance(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 0);
}

// ---- backgrounds

TEST_F(ViewFixture, AShortStillPictureFadesIntoNearBlackBelowIt) {
  FightBackgroundImage view(motion);
  view.resize(200, 150);
  Canvas canvas(200, 100);
  canvas.fill(0, 0, 200, 100);
  view.set(canvas.bitmap(), 0.5, 50, false);  // picture rows 0 ... 100, fade 24 points
  EXPECT_TRUE(view.placed().endsAbove);
  EXPECT_DOUBLE_EQ(view.placed().fade, 24);
  QImage shot(200, 150, QImage::Format_ARGB32_Premultiplied);
  view.render(&shot);
  const QColor nearBlack = toQColor(layers::Palette::nearBlack());
  const QColor top = shot.pixelColor(100, 10), fading = shot.pixelColor(100, 90), below = shot.pixelColor(100, 130);
  EXPECT_EQ(below.rgb(), nearBlack.rgb());
  EXPECT_GT(top.alpha(), 0);
  EXPECT_NE(top.rgb(), nearBlack.rgb());
  // Inside the fade the picture is only partly there.
  EXPECT_LT(std::abs(fading.blue() - nearBlack.blue()), std::abs(top.blue() - nearBlack.blue()));
}

TEST_F(ViewFixture, ABiomeBackdropAnchorsOnlyWithAFeetLineAndLoadsNothingOutsideTheTable) {
  ArtworkStore& s = makeStore();
  const RoguelikeDungeon& dungeon = RoguelikeDungeon::all().front();
  const std::string atlas = *::tarnwick::BiomeBackgroundView::artName(dungeon, false);
  insert(s, atlas, Canvas(64, 1536).bitmap());

  BiomeBackgroundView view(motion, s);
  view.resize(300, 200);
  view.show();
  view.set(dungeon, false, std::nullopt, false);
  settle();
  ASSERT_TRUE(view.band()) << "an atlas in memory shows on the first frame";
  EXPECT_FALSE(view.isGroundAnchored());
  view.set(dungeon, false, 150.0, false);
  EXPECT_TRUE(view.isGroundAnchored());

  RoguelikeDungeon nowhere = dungeon;
  nowhere.id = "nowhere";
  const int starts = view.loader().starts();
  view.set(nowhere, false, 150.0, false);
  settle();
  EXPECT_FALSE(view.band());
  EXPECT_FALSE(view.loader().key());
  EXPECT_EQ(view.loader().starts(), starts);
  EXPECT_TRUE(s.failures().peek().empty());
}

// An atlas with detail in every pixel, so any other scaling or a stale band
// shows.
BitmapRef patternedAtlas(int width, int height, int seed) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 9 + seed);
      p[1] = static_cast<std::uint8_t>(y * 3 + x * seed);
      p[2] = static_cast<std::uint8_t>((x ^ y) * 5);
      p[3] = 255;
    }
  return Bitmap::make(width, height, std::move(pixels));
}

// The band filling the view as each repaint drew it before it was kept.
QImage biomeFilledAfresh(const QSize& size, const Bitmap& band) {
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.fillRect(out.rect(), toQColor(layers::Palette::nearBlack()));
  const double s = std::max(size.width() / static_cast<double>(band.width()),
                            size.height() / static_cast<double>(band.height()));
  const QSizeF scaled(band.width() * s, band.height() * s);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(QPointF((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled),
              LayerRenderer::toImage(band));
  return out;
}

QImage renderedBiome(QWidget& view, const QRect& box) {
  QImage out(box.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  view.render(&out, QPoint(), QRegion(box));
  return out;
}

TEST_F(ViewFixture, AFillingBiomeBandIsTheBandComposedAfreshAfterANewAtlasOrSize) {
  ArtworkStore& s = makeStore();
  const RoguelikeDungeon& dungeon = RoguelikeDungeon::all().front();
  const std::string atlasName = *::tarnwick::BiomeBackgroundView::artName(dungeon, false);
  insert(s, atlasName, patternedAtlas(96, 1536, 3));

  BiomeBackgroundView view(motion, s);
  view.resize(301, 187);
  view.show();
  view.set(dungeon, false, std::nullopt, false);
  settle();
  ASSERT_TRUE(view.band());
  ASSERT_FALSE(view.isGroundAnchored());
  const auto expectFresh = [&](const char* what) {
    SCOPED_TRACE(what);
    const QImage expected = biomeFilledAfresh(view.size(), *view.band());
    const QRect box(view.width() / 3, view.height() / 4, 57, 41);
    EXPECT_EQ(renderedBiome(view, box), expected.copy(box)) << "a figure's box alone";
    EXPECT_EQ(renderedBiome(view, view.rect()), expected) << "the whole view";
  };
  expectFresh("first band");

  const BitmapRef band = view.band();
  view.set(dungeon, false, std::nullopt, false);
  EXPECT_EQ(view.band(), band) << "the same atlas and cut keep the band";

  insert(s, atlasName, patternedAtlas(96, 1536, 11));
  view.set(dungeon, false, std::nullopt, false);
  ASSERT_NE(view.band(), band) << "a new atlas is cut again";
  expectFresh("new atlas");

  view.resize(240, 260);
  settle();
  expectFresh("new size");
}

// ---- creature stills

TEST_F(ViewFixture, ACachedStillShowsAtOnceAndAnUnknownCreatureShowsTheQuestionMark) {
  ArtworkStore& s = makeStore();
  const BitmapRef still = Canvas(12, 12).bitmap();
  s.thumbnails().insert("creature:Wolf", {still}, still->byteCount());
  CreatureStillView view(s, scheduler);
  view.set("Wolf", 64, false);
  EXPECT_EQ(view.shownImage(), still);
  view.show();
  settle();
  EXPECT_FALSE(view.loader().isRunning()) << "the cached still ends the task at once";

  view.set("Nobody At All", 64, true);
  EXPECT_FALSE(view.shownImage());
  scheduler.advance(0.05);
  view.set("Wolf", 64, true);  // back within the debounce: no still was asked for
  EXPECT_EQ(view.shownImage(), still);
}

// ---- the hero

TEST_F(ViewFixture, AHeroViewDrawsOnceItsSheetIsPreparedAndLoadsAgainOnlyForAnotherSheet) {
  // A bundle sheet of two idle cells of 16 pixels, a 4 × 10 figure in each.
  catalog.sheets = {{"knight-sheet", {16, 16, 8, 14, 35, {{"idle", 2, 0.8, std::nullopt}}}}};
  catalog.heroes["knight"] = {std::nullopt, {{"default", "Knight", "knight-sheet"}}};
  Canvas canvas(32, 16);
  for (int c = 0; c < 2; ++c) canvas.fill(c * 16 + 6, 4, 4, 10);
  std::filesystem::create_directories(scratch.path() / "bundle");
  const auto png = *ImageCodec::encode(*canvas.bitmap());
  std::FILE* file = std::fopen((scratch.path() / "bundle" / "knight-sheet.png").c_str(), "wb");
  std::fwrite(png.data(), 1, png.size(), file);
  std::fclose(file);
  ArtworkStore& s = makeStore();

  HeroSpriteView view(motion, s, sheets, catalog, clock, scheduler);
  HeroSpriteView::Options options;
  options.heroID = "knight";
  view.set(options);
  EXPECT_TRUE(view.figure().sprite.cels.empty()) << "nothing is cut before the view is shown";
  view.show();
  ASSERT_TRUE(testing::runUntil(scheduler, [&] { return !view.figure().sprite.cels.empty(); }));
  EXPECT_EQ(view.figure().sprite.cels.size(), 2u);
  EXPECT_EQ(view.loader().key(), "knight-sheet");
  options.pose = HeroPose::victory();  // the same sheets: no new preparation
  view.set(options);
  EXPECT_EQ(view.loader().starts(), 1);
}

// ---- the pet pair

TEST_F(ViewFixture, ThePairsGapWidensWithItsRowAndItsFrameFitsHeroAndPet) {
  for (auto [row, gap] : {std::pair{396.0, 30.0}, {500.0, 30.0}, {336.0, 27.0}, {276.0, 24.0}, {100.0, 24.0}}) {
    EXPECT_DOUBLE_EQ(RaidPetPairLayout::make(10, 1, row).gap, gap) << row;
  }
  const auto wide = RaidPetPairLayout::make(30.4, 1.5, 396);
  EXPECT_DOUBLE_EQ(wide.pad, 32);
  EXPECT_DOUBLE_EQ(wide.lead, 44);  // round(30.4 + 32 − 48 + 30)
  EXPECT_DOUBLE_EQ(wide.size.width, 44 + 113.4);
  EXPECT_DOUBLE_EQ(wide.size.height, 108);
  EXPECT_EQ(wide.petFrame, (layers::Rect{0, 46, 64, 64}));
  EXPECT_DOUBLE_EQ(RaidPetPairLayout::make(0, 2, 0).size.height, 126);
}

TEST_F(ViewFixture, TheHeroFallsOnDefeatWithAnEaseInUnlessMotionIsReduced) {
  ArtworkStore& s = makeStore();
  Canvas canvas(512, 384);
  canvas.fill(40, 60, 30, 40);
  auto sheet = std::make_shared<const RaidPetSheet>(*RaidPetSheet::cut(RaidPet::wolf, *canvas.bitmap()));

  RaidPetPair pair(motion, s, sheets, clock, scheduler);
  pair.set(sheet, "knight", RaidPetClip::defeat, 396);
  EXPECT_FALSE(pair.fallen()) << "it falls when first shown";
  pair.show();
  settle();
  EXPECT_TRUE(pair.fallen());
  const auto& root = pair.host()->rootLayer();
  const layers::Layer& turn = *root.sublayers().at(1)->sublayers().at(0);
  const layers::Animation* fall = turn.animation("fall");
  ASSERT_TRUE(fall);
  EXPECT_DOUBLE_EQ(fall->duration, 0.42);
  EXPECT_EQ(fall->timingFunction, layers::TimingFunction::easeIn());
  EXPECT_EQ(turn.transform(), layers::AffineTransform::rotation(RaidPetPair::kFallAngle));

  pair.set(sheet, "knight", RaidPetClip::idle, 396);
  EXPECT_FALSE(pair.fallen());
  EXPECT_TRUE(turn.transform().isIdentity());

  reduceMotion = true;
  pair.set(sheet, "knight", RaidPetClip::defeat, 396);
  EXPECT_TRUE(pair.fallen());
  EXPECT_FALSE(turn.animation("fall")) << "reduced motion: it lies down at once";
  EXPECT_EQ(root.sublayers().front()->frame(), pair.layout().petFrame);
}

}  // namespace
}  // namespace tarnwick::render
