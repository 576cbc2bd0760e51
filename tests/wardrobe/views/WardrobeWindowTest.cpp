// The hero wardrobe as a player reaches it: the main window over a real game
// on a preferences file, its footer's "Appearance" opening the classic
// hero's wardrobe, a step and "Equip" wearing a skin at once, the wardrobe
// staying on top while the window changes screen under it, and the skin
// still worn after a restart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <memory>
#include <string>

#include "art/sprites/HeroSpriteSheet.h"
#include "classic/ClassicHero.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "common/TempDir.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "support/ResourceFolder.h"
#include "support/SqlitePreferencesStore.h"
#include "wardrobe/HeroWardrobe.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/WardrobeOverlay.h"

namespace tarnwick {
namespace {

class WardrobeWindowTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    // The source tree's manifest lists no artwork: nothing is downloaded.
    setResourceFolderForTesting(std::filesystem::path(TARNWICK_TEST_FIXTURES).parent_path().parent_path() /
                                "resources");
    ScreenTest::SetUp();
  }
  void TearDown() override {
    WardrobePresenter::resetSharedForTesting();
    view.reset();
    settle();
    ScreenTest::TearDown();
    model.reset();
    file.reset();
    setResourceFolderForTesting(std::nullopt);
  }
  QWidget* screen() const override { return view.get(); }

  // A launch over the preferences file, the window open on the classic
  // knight's battle.
  GameViewModel& launch() {
    view.reset();
    settle();
    model.reset();
    file.reset();
    auto opened = SqlitePreferencesStore::open(folder.path() / "preferences.sqlite3");
    EXPECT_TRUE(opened.ok());
    file = *opened;
    GameViewModel& m = build(arguments(file.get()));
    m.needsModeSelection.set(false);
    m.isFirstRun.set(false);
    m.firstKillPending.set(false);
    if (!m.classicHeroID.peek()) {
      m.setClassicHeroStorage(ClassicHero("knight"));
      m.classicHeroID.set("knight");
    }
    view = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
    view->show();
    settle();
    return m;
  }

  testing::TempDir folder;
  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
  std::shared_ptr<SqlitePreferencesStore> file;
  std::unique_ptr<mainwindow::BossFightView> view;
};

TEST_F(WardrobeWindowTest, TheFooterOpensTheHerosWardrobeAndAnEquippedSkinIsWornEverywhereAndAfterARestart) {
  GameViewModel& first = launch();
  const std::string record = R"({"selected":{},"unlocked":{"knight":["gilded"]}})";
  file->setData(HeroWardrobe::kDefaultsKey, PrefValue::Data(record.begin(), record.end()));
  GameViewModel& m = launch();
  (void)first;
  ASSERT_EQ(view->shownScreen(), mainwindow::Screen::mainPanel);
  WardrobeOverlay* overlay = view->wardrobe();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isVisible());

  // The footer's button is the real one, compact, for the classic hero.
  auto* appearance = dynamic_cast<HeroAppearanceButton*>(button("HeroAppearanceButton"));
  ASSERT_NE(appearance, nullptr);
  EXPECT_TRUE(appearance->isCompact());
  EXPECT_EQ(appearance->heroID(), "knight");
  EXPECT_TRUE(view->footer()->isAncestorOf(appearance));
  click("HeroAppearanceButton");
  ASSERT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->geometry(), view->rect());
  EXPECT_EQ(text("title"), "Knight\u2019s appearance");

  click("nextSkin");
  EXPECT_EQ(text("skinName"), "Gilded");
  click("equip");
  // Worn at once: every hero figure drawn without a named skin now asks for it.
  EXPECT_EQ(HeroWardrobe::shared().equippedSkin("knight")->id, "gilded");
  const auto sheets = ArtworkStore::shared().heroSheets().load("knight", std::nullopt);
  ASSERT_FALSE(sheets.empty());
  EXPECT_EQ(sheets.front(), HeroSpriteCatalog::shared().skin("knight", "gilded")->sheet);
  EXPECT_EQ(text("skinStatus"), "Currently equipped");
  EXPECT_EQ(captures("skin_equipped"), 1u);

  // The window changes screen under the open wardrobe: it stays on top.
  m.needsModeSelection.set(true);
  settle();
  ASSERT_EQ(view->shownScreen(), mainwindow::Screen::modePicker);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(view->children().last(), overlay);
  EXPECT_EQ(view->childAt(4, 4), overlay);
  m.needsModeSelection.set(false);
  settle();
  EXPECT_EQ(view->childAt(4, 4), overlay);

  // Back to the battle, the wardrobe closed by its own control.
  click("back");
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_NE(view->childAt(4, 4), overlay);

  // A new launch over the same file: still gilded.
  launch();
  EXPECT_EQ(HeroWardrobe::shared().equippedSkin("knight")->id, "gilded");
}

}  // namespace
}  // namespace tarnwick
