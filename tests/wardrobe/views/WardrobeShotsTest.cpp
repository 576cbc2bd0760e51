// Pictures to look at: the battle tab and the tray's scene with the knight
// in a skin chosen through the wardrobe, over the art pack the build draws,
// then the same in the knight's own look; and the wardrobes over the main
// window: the knight's browsed to a skin, the wolf's on a locked skin, and a
// pet skin whose art could not be downloaded. Taken only with TARNWICK_SHOTS
// naming a folder, from the build folder:
//
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=offscreen ./tarnwick_tests_wardrobe_qt --gtest_filter='WardrobeShotsTest.*'
#include <gtest/gtest.h>

#include <QPainter>
#include <QVBoxLayout>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "art/layers/MediaClock.h"
#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattlefieldView.h"
#include "classic/ClassicHero.h"
#include "common/RunAsync.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "art/menubar/MenuBarStatus.h"
#include "mainwindow/views/BossFightView.h"
#include "wardrobe/HeroWardrobe.h"
#include "wardrobe/PetWardrobe.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/PetWardrobeViews.h"

namespace tarnwick {
namespace {

// The tray item as the status sees it, keeping the last picture it was given.
class PictureSurface final : public StatusSurface {
 public:
  bool isPresent() const override { return true; }
  bool isHighlighted() const override { return false; }
  void showSwingFrame(const BitmapRef&) override {}
  void endSwing() override {}
  void setPicture(const BitmapRef& p) override { picture = p; }
  void setTexts(const std::string&, const std::string&) override {}
  BitmapRef picture;
};

QImage imageOf(const BitmapRef& bitmap) {
  if (!bitmap) return {};
  return QImage(bitmap->data(), bitmap->width(), bitmap->height(), static_cast<qsizetype>(bitmap->bytesPerRow()),
                QImage::Format_RGBA8888_Premultiplied)
      .copy();
}

class WardrobeShotsTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    WardrobePresenter::resetSharedForTesting();
    tray.reset();
    frame.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return frame.get(); }

  // Real time passes for the decoders and the disk cache, virtual time for
  // the views' timers.
  template <class Done>
  void waitFor(Done done) {
    testing::runUntil(
        clock,
        [&] {
          settle();
          clock.advance(0.05);
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return done();
        },
        20);
  }
  // A few rounds more, for the frames still on their way.
  void rounds(int n) {
    for (int i = 0; i < n; ++i) {
      settle();
      clock.advance(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  bool heroCut(const std::string& sheet) { return ArtworkStore::shared().heroSheets().cache().contains(sheet); }
  // On the window's dark background, each pixel `scale` × `scale`.
  void saveScaled(const QImage& image, int scale, const std::string& name) {
    QImage dark(image.size(), QImage::Format_ARGB32_Premultiplied);
    dark.fill(QColor(20, 22, 28));
    QPainter(&dark).drawImage(0, 0, image);
    dark.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString::fromStdString((std::filesystem::path(std::getenv("TARNWICK_SHOTS")) / (name + ".png")).string()));
  }

  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
  layers::SchedulerMediaClock media{clock};
  std::unique_ptr<QWidget> frame;
  PictureSurface surface;
  std::unique_ptr<MenuBarStatus> tray;
};

TEST_F(WardrobeShotsTest, TheBattleTabAndTheTrayWearTheChosenSkin) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(seedArtworkCache(*pack, cache.path()).failures.empty());

  // A player who may wear the knight's gilded skin, and wears it.
  const std::string record = R"({"selected":{"knight":"gilded"},"unlocked":{"knight":["gilded"]}})";
  putData(HeroWardrobe::kDefaultsKey, record);
  GameViewModel& m = build();
  m.needsModeSelection.set(false);
  m.isFirstRun.set(false);
  m.setClassicHeroStorage(ClassicHero("knight"));
  m.classicHeroID.set("knight");
  HeroWardrobe& wardrobe = HeroWardrobe::shared();
  const auto gilded = wardrobe.equippedSkin("knight");
  ASSERT_TRUE(gilded);
  ASSERT_EQ(gilded->id, "gilded");

  frame = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(frame.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new battle::BattlefieldView(m, ArtworkStore::shared(), {media, clock}));
  present(*frame, {428, 640});
  // The tray's status over the process's pictures, as the shell makes it.
  tray = std::make_unique<MenuBarStatus>(m, MenuBarPictures::shared(), surface, MenuBarStatus::Options{});
  tray->appear();
  // The 120 × 48 scene, and the icon the tray is given at 22 pixels.
  const auto saveTray = [&](const std::string& skin) {
    ASSERT_TRUE(surface.picture);
    saveScaled(imageOf(surface.picture), 4, "wardrobe-61-tray-scene-" + skin);
    saveScaled(imageOf(MenuBarPictures::shared().iconPicture(surface.picture, 22)), 8,
               "wardrobe-61-tray-icon-" + skin);
  };

  const auto sceneReady = [&] {
    return ArtworkStore::shared().isSceneReady(int(m.bossLevel.peek()), m.stage.peek().name);
  };
  waitFor([&] { return heroCut(gilded->sheet) && sceneReady(); });
  rounds(40);
  EXPECT_TRUE(heroCut(gilded->sheet));
  shot("wardrobe-61-battle-gilded");
  saveTray("gilded");

  // The knight's own look, chosen the way the wardrobe screens will.
  ASSERT_TRUE(wardrobe.isUnlocked("default", "knight"));
  wardrobe.select("default", "knight");
  wardrobe.save();
  const auto own = wardrobe.equippedSkin("knight");
  waitFor([&] { return heroCut(own->sheet); });
  rounds(40);
  shot("wardrobe-61-battle-default");
  saveTray("default");
}

TEST_F(WardrobeShotsTest, TheWardrobesOverTheMainWindow) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(seedArtworkCache(*pack, cache.path()).failures.empty());
  putData(HeroWardrobe::kDefaultsKey, R"({"selected":{},"unlocked":{"knight":["gilded"]}})");
  GameViewModel& m = build();
  mainwindow::testing_screens::playingTheKnight(m);
  m.hasKeyboardAccess.set(true);
  auto* view = new mainwindow::BossFightView(m, mainwindow::Tab::combat, false);
  frame.reset(view);
  present(*frame, view->sizeHint());
  const auto sceneReady = [&] {
    return ArtworkStore::shared().isSceneReady(int(m.bossLevel.peek()), m.stage.peek().name);
  };
  waitFor(sceneReady);

  // The knight's wardrobe from the footer, one step on: a skin he may wear.
  click("HeroAppearanceButton");
  click("nextSkin");
  const auto gilded = HeroSpriteCatalog::shared().skin("knight", "gilded");
  const auto nightsteel = HeroSpriteCatalog::shared().skin("knight", "nightsteel");
  waitFor([&] { return heroCut(gilded->sheet) && heroCut(nightsteel->sheet); });
  rounds(40);
  shot("wardrobe-62-hero-over-window");

  // The wolf's wardrobe on a skin that is only previewed.
  WardrobePresenter::shared().target.set(WardrobeTarget::pet(RaidPet::wolf));
  settle();
  click("cell:frostfang");
  waitFor([&] {
    for (const PetSkin& skin : PetWardrobe::shared().skins(RaidPet::wolf))
      if (!RaidPetSheet::load(RaidPet::wolf, skin.id)) return false;
    return true;
  });
  rounds(40);
  shot("wardrobe-62-pet-locked");
  WardrobePresenter::shared().close();
  settle();

  // A skin whose download failed: its stage and its cell offer a retry.
  PetPreviewArtwork offline = PetPreviewArtwork::of(ArtworkStore::shared());
  const std::string failed = PetWardrobe::shared().skin(RaidPet::wolf, "cinderfang").asset;
  const auto sheet = offline.sheet;
  offline.sheet = [sheet, failed](RaidPet pet, const std::string& id) -> std::shared_ptr<const RaidPetSheet> {
    return RaidPetSheet::artName(pet, id) == failed ? nullptr : sheet(pet, id);
  };
  offline.hasFailed = [failed](std::string_view asset) { return asset == failed; };
  offline.load = [](std::string) -> Async<void> { co_return; };
  auto* dim = new QWidget(view);
  dim->setGeometry(view->rect());
  dim->setStyleSheet("background: rgba(0, 0, 0, 166);");
  dim->show();
  auto* pets = new PetWardrobeView(RaidPet::wolf, "cinderfang", view, offline);
  pets->move((view->width() - pets->width()) / 2, (view->height() - pets->height()) / 2);
  pets->show();
  rounds(40);
  shot("wardrobe-62-pet-retry");
}

}  // namespace
}  // namespace tarnwick
