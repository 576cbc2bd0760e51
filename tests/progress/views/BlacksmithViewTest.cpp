// The shop tab as widgets over a real model in virtual time. Every way to
// browse (chevrons, neighbour tiles, arrow keys, a swipe and the wheel over
// the stage, the strip) moves the shown weapon; the one button buys or
// equips through the model and the screen follows; an empty catalogue and
// unknown ids show what they should. Then the whole window: the tab bar's
// "Shop" opens the shop, and the footer and the header's gold follow a
// purchase at once.
//
// With TARNWICK_SHOTS naming a folder it also writes pictures of the window
// over the art pack the build draws: a weapon out of reach, the best
// affordable one and an owned one:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_progress_qt --gtest_filter='*Screenshots*'

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <unicode/locid.h>

#include "art/seeding/ArtworkCacheSeeding.h"
#include "classic/ClassicHero.h"
#include "common/RunAsync.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WeaponArtworkView.h"
#include "mainwindow/views/WindowParts.h"
#include "progress/views/BlacksmithView.h"
#include "support/NumberFormat.h"

namespace tarnwick::progress {
namespace {

using mainwindow::BossFightView;
using mainwindow::Tab;
using mainwindow::TabBarButton;

class BlacksmithViewTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    seedWeaponArt();
    savedLocale = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);  // grouped gold: "6,000"
  }
  void TearDown() override {
    shop.reset();
    window.reset();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(savedLocale, status);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return window ? static_cast<QWidget*>(window.get()) : shop.get(); }

  // The weapons' pictures from the build's art pack in the test's own cache,
  // so that no picture is ever fetched.
  void seedWeaponArt() {
    const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    ASSERT_TRUE(pack);
    auto manifest = loadArtworkManifest(pack->manifestFile);
    ASSERT_TRUE(manifest);
    ArtworkManifest weapons = *manifest;
    weapons.assets.clear();
    for (const Weapon& w : Weapon::catalog())
      if (w.artworkName) weapons.assets[*w.artworkName] = manifest->assets.at(*w.artworkName);
    ASSERT_TRUE(seedArtworkCache(weapons, pack->folder, cache.path()).failures.empty());
  }
  GameViewModel& model() {
    GameViewModel& m = build();
    m.reduceMotion = [] { return true; };
    return m;
  }
  BlacksmithView& open(GameViewModel& m) {
    shop = std::make_unique<BlacksmithView>(m);
    present(*shop, {426, 440});
    return *shop;
  }
  QString name() const { return text("shownWeaponName"); }
  QString badge() const { return text("weaponBadgeText"); }
  QString action() const { return text("shopButtonLabel"); }
  QAbstractButton* shopButton() const { return button("shopButton"); }

  // Through the window, as the desktop delivers it, at `at` in `over`.
  void mouse(QWidget* over, QEvent::Type type, QPointF at) {
    QWindow* handle = over->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPointF inWindow = over->mapTo(over->window(), at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, inWindow, inWindow, handle->mapToGlobal(inWindow), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
  }
  void swipe(QWidget* over, QPointF from, double dx) {
    mouse(over, QEvent::MouseButtonPress, from);
    mouse(over, QEvent::MouseMove, from + QPointF(dx / 2, 0));
    mouse(over, QEvent::MouseMove, from + QPointF(dx, 0));
    mouse(over, QEvent::MouseButtonRelease, from + QPointF(dx, 0));
    settle();
  }
  void wheel(QWidget* over, int notch) {
    QWindow* handle = over->window()->windowHandle();
    const QPointF at = over->mapTo(over->window(), QPointF(over->rect().center()));
    QWheelEvent e(at, handle->mapToGlobal(at), {}, {0, 120 * notch}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(handle, &e);
    settle();
  }
  void key(QWidget* to, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &e);
    settle();
  }
  std::vector<QAbstractButton*> stripTiles() const {
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* b : screen()->findChildren<QAbstractButton*>("stripTile")) out.push_back(b);
    return out;
  }

  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
  icu::Locale savedLocale;
  std::unique_ptr<BlacksmithView> shop;
  std::unique_ptr<BossFightView> window;
};

TEST_F(BlacksmithViewTest, EveryWayToBrowseMovesTheShownWeapon) {
  GameViewModel& m = model();
  BlacksmithView& v = open(m);
  // 100 gold: the Whetstone Blade, row 2 of 12, is the best buy.
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  EXPECT_EQ(text("weaponLine"), "WEAPON 2 OF 12 · +5 DAMAGE");
  EXPECT_TRUE(shown("bestBadge"));
  EXPECT_EQ(v.picked(), std::nullopt);

  click("nextChevron");
  EXPECT_EQ(name(), "PENITENT'S MACE");
  click("previousWeapon");
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  click("previousChevron");
  click("previousChevron");  // back past the first: the last
  EXPECT_EQ(name(), "STARFALL GREATSWORD");
  click("nextWeapon");
  EXPECT_EQ(name(), "GUTTER DAGGER");
  EXPECT_EQ(button("previousWeapon")->accessibleName(), "Previous weapon: Starfall Greatsword");

  key(&v, Qt::Key_Right);
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  key(&v, Qt::Key_Left, Qt::AltModifier);  // not with a modifier
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  key(&v, Qt::Key_Left);
  EXPECT_EQ(name(), "GUTTER DAGGER");

  QWidget* stage = v.findChild<QWidget*>("showcase");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->height(), 124);
  const QPointF middle = QPointF(stage->rect().center());
  swipe(stage, middle, -30);  // exactly 30: nothing
  EXPECT_EQ(name(), "GUTTER DAGGER");
  swipe(stage, middle, -31);
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  swipe(stage, middle, 45);
  EXPECT_EQ(name(), "GUTTER DAGGER");
  // A swipe that starts on a neighbour tile browses once and does not click it.
  QWidget* next = button("nextWeapon");
  swipe(next, QPointF(next->rect().center()), -40);
  EXPECT_EQ(name(), "WHETSTONE BLADE");

  wheel(stage, -1);  // a notch towards the player: on
  EXPECT_EQ(name(), "PENITENT'S MACE");
  clock.advance(0.2);
  wheel(stage, +1);
  EXPECT_EQ(name(), "WHETSTONE BLADE");

  const auto tiles = stripTiles();
  ASSERT_EQ(tiles.size(), 12u);
  tiles[7]->click();
  settle();
  EXPECT_EQ(name(), "DRAGON FANG");
  EXPECT_EQ(v.picked(), "Obsidian Edge");
  EXPECT_TRUE(tiles[7]->isChecked());
  EXPECT_FALSE(tiles[1]->isChecked());
  EXPECT_EQ(tiles[7]->accessibleName(), "Dragon Fang · 6,000 gold");
  EXPECT_EQ(tiles[0]->accessibleName(), "Gutter Dagger · owned");
  EXPECT_TRUE(tiles[0]->findChild<QWidget*>("equippedDot")->isVisibleTo(tiles[0]));
  EXPECT_FALSE(tiles[7]->findChild<QWidget*>("equippedDot")->isVisibleTo(tiles[7]));
}

TEST_F(BlacksmithViewTest, TheButtonBuysOrEquipsAndTheScreenFollowsAtOnce) {
  GameViewModel& m = model();
  m.gold.set(30);
  open(m);
  // Out of reach: it says what is missing, and pressing it spends nothing.
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  EXPECT_EQ(badge(), "20 MORE GOLD");
  EXPECT_EQ(action(), "20 more gold needed");
  EXPECT_FALSE(shopButton()->isEnabled());
  EXPECT_EQ(shopButton()->accessibleName(), "Buy Whetstone Blade for 50 gold");
  EXPECT_EQ(text("goldFrom"), "30");
  EXPECT_EQ(text("goldTo"), "-20");
  shopButton()->click();
  settle();
  EXPECT_EQ(m.gold.peek(), 30);
  EXPECT_FALSE(m.purchasedWeaponIDs.peek().contains("Iron Sword"));

  // The gold grows past its cost: the shop follows without being touched.
  m.gold.set(260);
  settle();
  EXPECT_EQ(name(), "PENITENT'S MACE");
  EXPECT_EQ(action(), "Buy and equip · 200");
  // Browsed to and bought: it stays, now in hand.
  click("previousChevron");
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  click("shopButton");
  EXPECT_EQ(m.gold.peek(), 210);
  EXPECT_EQ(m.equippedWeaponID.peek(), "Iron Sword");
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  EXPECT_EQ(text("cardHeader"), "IN YOUR HAND");
  EXPECT_EQ(badge(), "EQUIPPED");
  EXPECT_EQ(action(), "In your hand");
  EXPECT_FALSE(shopButton()->isEnabled());
  EXPECT_FALSE(shown("goldRow"));

  // Equipping the old dagger again changes the swap and the damage at once.
  click("previousChevron");
  EXPECT_EQ(badge(), "OWNED");
  EXPECT_EQ(action(), "Equip Gutter Dagger");
  EXPECT_EQ(text("putsDownCaption"), "PUTS DOWN");
  EXPECT_EQ(text("putsDownName"), "Whetstone Blade");
  EXPECT_EQ(text("damageFrom"), "10");
  EXPECT_EQ(text("damageTo"), "7");
  click("shopButton");
  EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");
  EXPECT_EQ(text("putsDownCaption"), "EQUIPPED");
  EXPECT_EQ(text("putsDownName"), "Gutter Dagger");
  EXPECT_EQ(text("damageFrom"), "7");
  EXPECT_EQ(text("damageTo"), "7");
}

TEST_F(BlacksmithViewTest, AnEmptyCatalogueShowsNothingAndUnknownIdsFallBack) {
  GameViewModel& m = model();
  m.equippedWeaponID.set("no-such-weapon");
  m.currentDamage.set(5);
  BlacksmithView& v = open(m);
  EXPECT_FALSE(shown("putsDown"));  // only the shown weapon's side
  EXPECT_TRUE(shown("takesUp"));
  EXPECT_EQ(text("damageFrom"), "5");

  m.availableWeapons.set({});
  settle();
  EXPECT_FALSE(v.shownScreen());
  EXPECT_FALSE(shown("showcase"));
  key(&v, Qt::Key_Right);
  v.step(+1);
  EXPECT_EQ(v.picked(), std::nullopt);
  EXPECT_FALSE(shown("weaponStrip"));

  std::vector<Weapon> three(Weapon::catalog().begin(), Weapon::catalog().begin() + 3);
  three[1].name = "<b>Whetstone</b>";  // a name is shown as written, never as markup
  m.availableWeapons.set(three);
  settle();
  EXPECT_EQ(stripTiles().size(), 3u);
  EXPECT_EQ(text("weaponLine"), "WEAPON 2 OF 3 · +5 DAMAGE");
  EXPECT_EQ(text("takesUpName"), "<b>Whetstone</b>");
  EXPECT_EQ(screen()->findChild<QLabel*>("takesUpName")->textFormat(), Qt::PlainText);
  EXPECT_EQ(screen()->findChild<QLabel*>("shownWeaponName")->textFormat(), Qt::PlainText);
  EXPECT_EQ(button("previousWeapon")->accessibleName(), "Previous weapon: Gutter Dagger");
  EXPECT_TRUE(stripTiles()[1]->toolTip().contains("&lt;b&gt;Whetstone"));  // escaped, not bold
}

TEST_F(BlacksmithViewTest, EverySymbolTheShopNamesIsDrawn) {
  testing::expectSymbolsDrawn({"hammer.fill", "circle.circle.fill", "chevron.left", "chevron.right", "arrow.right",
                               "checkmark.seal.fill", "checkmark", "lock.fill"});
}

TEST_F(BlacksmithViewTest, ANewWeaponFadesInUnlessMotionIsReduced) {
  GameViewModel& m = build();
  bool reduced = false;
  m.reduceMotion = [&] { return reduced; };
  BlacksmithView& v = open(m);
  EXPECT_FALSE(v.isFading());  // the first weapon is simply there
  click("nextChevron");
  EXPECT_TRUE(v.isFading());
  reduced = true;
  click("nextChevron");
  EXPECT_FALSE(v.isFading());
}

// The whole window over a real model, through its own controls.
class BlacksmithInWindowTest : public BlacksmithViewTest {
 protected:
  BossFightView& openWindow(GameViewModel& m) {
    mainwindow::testing_screens::playingTheKnight(m);
    window = std::make_unique<BossFightView>(m, Tab::keys, false);
    window->show();
    settle();
    return *window;
  }
  void openTab(Tab tab) {
    for (TabBarButton* b : window->tabButtons())
      if (b->tab() == tab) b->click();
    settle();
  }
  // The whole name: the footer shortens a long one to fit its strip.
  QString footerWeapon() const { return window->findChild<QLabel*>("weaponName")->toolTip(); }
};

TEST_F(BlacksmithInWindowTest, TheShopTabSellsAndTheWindowFollowsAtOnce) {
  GameViewModel& m = model();
  BossFightView& w = openWindow(m);
  openTab(Tab::shop);
  ASSERT_EQ(w.content()->objectName(), "BlacksmithView");
  EXPECT_EQ(w.content()->contentsMargins(), QMargins(12, 12, 12, 12));
  // Under the keyboard banner the shop is short of room; its button stays in view.
  ASSERT_TRUE(w.banner()->isVisible());
  EXPECT_LE(shopButton()->mapTo(w.content(), QPoint(0, shopButton()->height())).y(), w.content()->height() - 12);
  EXPECT_EQ(name(), "WHETSTONE BLADE");
  // The knight strikes at 6/5: 8.4 a stroke with the dagger, 12 with the blade.
  EXPECT_EQ(text("damageFrom"), "8.4");
  EXPECT_EQ(text("damageTo"), "12");

  click("shopButton");
  EXPECT_EQ(m.gold.peek(), 50);
  EXPECT_EQ(text("goldText"), "50");
  EXPECT_EQ(footerWeapon(), "Whetstone Blade");
  EXPECT_EQ(text("damageText").toStdString(), formatCompactNumber(m.strikeDamage()));
  EXPECT_EQ(text("blacksmithGold"), "50");
  // Nothing browsed: the shop moves on to the next weapon, out of reach.
  EXPECT_EQ(name(), "PENITENT'S MACE");
  EXPECT_EQ(badge(), "150 MORE GOLD");

  // Keys reach the shop wherever the window's focus is.
  key(w.content(), Qt::Key_Left);
  key(&w, Qt::Key_Left);
  EXPECT_EQ(name(), "GUTTER DAGGER");
  click("shopButton");
  EXPECT_EQ(footerWeapon(), "Gutter Dagger");
  EXPECT_EQ(m.gold.peek(), 50);

  // Leaving the tab forgets the weapon browsed to.
  openTab(Tab::keys);
  openTab(Tab::shop);
  EXPECT_EQ(name(), "PENITENT'S MACE");
}

TEST_F(BlacksmithInWindowTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "for screenshots only";
  const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(seedArtworkCache(*pack, cache.path()).failures.empty());
  GameViewModel& m = model();
  m.gold.set(1180);
  m.purchasedWeaponIDs.set({"Rusty Dagger", "Iron Sword", "Steel Broadsword"});
  m.equippedWeaponID.set("Steel Broadsword");
  m.currentDamage.set(17);
  BossFightView& w = openWindow(m);
  m.hasKeyboardAccess.set(true);  // no banner over the window
  openTab(Tab::shop);
  // Real time passes for the decoders, virtual time for the loads.
  const auto shoot = [&](const std::string& what) {
    testing::runUntil(clock, [&] {
      settle();
      clock.advance(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      for (QWidget* child : w.findChildren<QWidget*>("WeaponArtworkView")) {
        auto* art = dynamic_cast<mainwindow::WeaponArtworkView*>(child);
        if (art && art->isVisible() && art->state() == mainwindow::WeaponArtwork::State::loading) return false;
      }
      return true;
    }, 10);
    settle();
    w.grab().save(QString::fromStdString((std::filesystem::path(folder) / ("shop-64-" + what + ".png")).string()));
  };
  shoot("best-affordable");  // the Punch-Clock Pike, 800 of 1,180
  click("nextChevron");
  shoot("out-of-reach");  // the Pathfinder's Bow, 320 more gold
  stripTiles()[1]->click();
  settle();
  shoot("owned");  // the Whetstone Blade, owned, not in hand
}

}  // namespace
}  // namespace tarnwick::progress
