// The weapon picture as a widget: its three states, its two size classes and
// the shaded look, the load through the thumbnail cache first, and loads that
// are cancelled by a new weapon, by hiding or by the view going away. Then
// the classic victory screen's cards that show it: the final weapon, the
// victorious hero with or without its pet, and the primary button's arrow.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/AppTestSupport.h"
#include "art/render/ArtTask.h"
#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/sprites/views/SpriteViews.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattleViewFixture.h"
#include "art/seeding/ArtworkCacheSeeding.h"
#include "common/RunAsync.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/FreeModeVictoryView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WeaponArtworkView.h"
#include "raid/HandThumbnails.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/ItemArtwork.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow {
namespace {

using State = WeaponArtwork::State;

BitmapRef solid(int side, Rgba8 colour) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < side * side; ++i) bytes.insert(bytes.end(), {colour.r, colour.g, colour.b, colour.a});
  return Bitmap::make(side, side, std::move(bytes));
}

Weapon axe() { return {"axe", "Tinker's Axe", 10, 100, "item_tinker_axe"}; }
Weapon unpainted() { return {"stick", "Plain Stick", 1, 0, std::nullopt}; }

using testing_screens::paintDark;

// The view drawn over a plain magenta ground, so that what it leaves clear shows.
QImage drawn(QWidget& view) {
  QImage image(view.size(), QImage::Format_ARGB32);
  image.fill(QColor(255, 0, 255));
  view.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

class WeaponArtworkViewTest : public battle::testing_battle::BattleViewTest {
 protected:
  WeaponArtworkView& make(screens::ItemThumbnails& source, const Weapon& weapon, double size, bool shaded = false) {
    view = std::make_unique<WeaponArtworkView>(source, clock);
    view->set(weapon, size, shaded);
    view->show();
    return *view;
  }
  testing::HandThumbnails hand{clock};
  std::unique_ptr<WeaponArtworkView> view;
};

TEST_F(WeaponArtworkViewTest, AWeaponWithoutArtworkShowsTheRetryAtOnceAndARetryEndsThereAgain) {
  screens::StoreThumbnails store(*artwork);
  WeaponArtworkView& v = make(store, unpainted(), 56);
  // Before any task has had its turn.
  EXPECT_EQ(v.state(), State::failed);
  EXPECT_FALSE(v.retryButton()->isHidden());
  EXPECT_TRUE(v.spinner()->isHidden());
  EXPECT_EQ(v.retryButton()->accessibleName(), "Reload illustration for Plain Stick");
  EXPECT_EQ(v.retryButton()->toolTip(), "Retry illustration");

  v.retryButton()->click();
  settle();
  EXPECT_EQ(v.state(), State::failed);
  EXPECT_FALSE(v.retryButton()->isHidden());
}

TEST_F(WeaponArtworkViewTest, AThumbnailTheStoreCannotMakeEndsInTheRetryAndTheRetryAsksAgain) {
  WeaponArtworkView& v = make(hand, axe(), 56);
  settle();
  EXPECT_EQ(v.state(), State::loading);
  EXPECT_FALSE(v.spinner()->isHidden());
  EXPECT_EQ(v.spinner()->accessibleName(), "Loading Tinker's Axe illustration");
  ASSERT_EQ(hand.asked, std::vector<std::string>{"item_tinker_axe@96"});

  hand.pending[0].fulfill(nullptr);
  settle();
  EXPECT_EQ(v.state(), State::failed);

  v.retryButton()->click();
  settle();
  EXPECT_EQ(v.state(), State::loading);  // back to the spinner while it waits
  ASSERT_EQ(hand.asked.size(), 2u);
  hand.pending[1].fulfill(solid(96, {200, 40, 40, 255}));
  settle();
  EXPECT_EQ(v.state(), State::shown);
  EXPECT_TRUE(v.retryButton()->isHidden());
  EXPECT_TRUE(v.spinner()->isHidden());
}

TEST_F(WeaponArtworkViewTest, ACachedThumbnailShowsBeforeAnythingIsAwaited) {
  const BitmapRef picture = solid(96, {10, 200, 30, 255});
  artwork->thumbnails().insert("item_tinker_axe@96", {picture}, picture->byteCount());
  screens::StoreThumbnails store(*artwork);
  WeaponArtworkView& v = make(store, axe(), 56);
  EXPECT_EQ(v.state(), State::shown);  // no turn of the scheduler yet
  EXPECT_EQ(v.artwork().image(), picture);
  settle();
  EXPECT_EQ(v.artwork().image(), picture);
  EXPECT_FALSE(artwork->isMakingThumbnail("item_tinker_axe@96"));
}

TEST_F(WeaponArtworkViewTest, TheSideChoosesTheThumbnailTheInsetAndTheTile) {
  const QColor nearBlack = render::toQColor(layers::Palette::nearBlack());
  struct Case {
    double size;
    bool shaded;
    int pixels;
    bool tile;
    double inset;
  };
  for (const Case& c : {Case{80, false, 96, true, 4}, Case{81, false, 256, false, 0}, Case{56, true, 96, false, 4},
                        Case{120, true, 256, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.size << (c.shaded ? " shaded" : ""));
    hand.cache.clear();
    hand.asked.clear();
    hand.pending.clear();
    WeaponArtworkView& v = make(hand, axe(), c.size, c.shaded);
    settle();
    EXPECT_EQ(hand.asked, std::vector<std::string>{"item_tinker_axe@" + std::to_string(c.pixels)});
    EXPECT_EQ(v.frame().tile, c.tile);
    EXPECT_EQ(v.frame().inset, c.inset);

    hand.pending[0].fulfill(solid(c.pixels, {255, 0, 0, 255}));
    settle();
    ASSERT_EQ(v.state(), State::shown);
    const QImage image = drawn(v);
    const int mid = image.height() / 2;
    // The edge column: the tile, or the clear ground, inside the inset; the
    // picture itself edge to edge without one.
    const QColor edge = image.pixelColor(1, mid);
    if (c.inset == 0) {
      EXPECT_GT(edge.red(), 100);
      EXPECT_LT(edge.blue(), 40) << "no ground shows";
    } else {
      EXPECT_EQ(edge.rgb(), (c.tile ? nearBlack : QColor(255, 0, 255)).rgb());
    }
    // Shaded: darker by 0.3 and at 0.6 saturation, (1, 0, 0) becomes about
    // (0.48, 0.06, 0.06); unshaded stays pure red.
    const QColor centre = image.pixelColor(image.width() / 2, mid);
    if (c.shaded) {
      EXPECT_NEAR(centre.red(), 122, 2);
      EXPECT_NEAR(centre.green(), 15, 2);
      EXPECT_NEAR(centre.blue(), 15, 2);
    } else {
      EXPECT_EQ(centre.rgb(), QColor(255, 0, 0).rgb());
    }
  }
}

TEST_F(WeaponArtworkViewTest, ThePictureKeepsItsHardPixelEdges) {
  // A 2 × 1 picture, black and white, fills 48 points in the small class: no
  // grey column where the two pixels meet.
  const BitmapRef picture = Bitmap::make(2, 1, {0, 0, 0, 255, 255, 255, 255, 255});
  hand.cache["item_tinker_axe@96"] = picture;
  WeaponArtworkView& v = make(hand, axe(), 56);
  const QImage image = drawn(v);
  const int y = 28;
  for (int x = 5; x < 51; ++x) {
    const QColor c = image.pixelColor(x, y);
    EXPECT_TRUE(c.rgb() == qRgb(0, 0, 0) || c.rgb() == qRgb(255, 255, 255)) << x << " " << c.name().toStdString();
  }
}

TEST_F(WeaponArtworkViewTest, ANewWeaponReplacesThePictureAtOnceAndTheOldLoadIsDropped) {
  const BitmapRef first = solid(96, {255, 0, 0, 255});
  hand.cache["item_tinker_axe@96"] = first;
  WeaponArtworkView& v = make(hand, axe(), 56);
  ASSERT_EQ(v.state(), State::shown);

  // Another weapon that must be waited for: the spinner now, not the old picture.
  Weapon mace{"mace", "Iron Mace", 20, 300, "item_iron_mace"};
  v.set(mace, 56, false);
  EXPECT_EQ(v.state(), State::loading);
  settle();
  ASSERT_EQ(hand.asked, std::vector<std::string>{"item_iron_mace@96"});

  // A third weapon before the mace arrives: the mace's late answer, even a
  // failure, changes nothing.
  Weapon flail{"flail", "Bone Flail", 30, 900, "item_bone_flail"};
  v.set(flail, 56, false);
  settle();
  hand.pending[0].fulfill(nullptr);
  settle();
  EXPECT_EQ(v.state(), State::loading);
  EXPECT_FALSE(v.artwork().failed());
  hand.pending[1].fulfill(solid(96, {0, 0, 255, 255}));
  settle();
  EXPECT_EQ(v.state(), State::shown);

  // A weapon without artwork never keeps the picture of the one before.
  v.set(unpainted(), 56, false);
  EXPECT_EQ(v.state(), State::failed);
  EXPECT_EQ(v.artwork().image(), nullptr);
}

TEST_F(WeaponArtworkViewTest, HidingCancelsTheLoadWithoutFailingAndShowingStartsItAgain) {
  WeaponArtworkView& v = make(hand, axe(), 56);
  settle();
  ASSERT_EQ(hand.pending.size(), 1u);
  v.hide();
  hand.pending[0].fulfill(nullptr);
  settle();
  EXPECT_EQ(v.state(), State::loading);
  EXPECT_FALSE(v.artwork().failed());

  v.show();
  settle();
  ASSERT_EQ(hand.pending.size(), 2u);
  // The view goes while its load waits; the late answer reaches nothing.
  view.reset();
  hand.pending[1].fulfill(solid(96, {1, 2, 3, 255}));
  settle();
}

TEST_F(WeaponArtworkViewTest, TheRetryIsCancelledByANewWeapon) {
  WeaponArtworkView& v = make(hand, axe(), 56);
  settle();
  hand.pending[0].fulfill(nullptr);
  settle();
  ASSERT_EQ(v.state(), State::failed);
  v.retryButton()->click();
  settle();
  ASSERT_EQ(hand.pending.size(), 2u);
  const BitmapRef mace = solid(96, {0, 255, 0, 255});
  hand.cache["item_iron_mace@96"] = mace;
  v.set({"mace", "Iron Mace", 20, 300, "item_iron_mace"}, 56, false);
  hand.pending[1].fulfill(solid(96, {255, 0, 0, 255}));  // the axe, too late
  settle();
  EXPECT_EQ(v.artwork().image(), mace);
}

// ---- the victory screen's cards that embed the pictures

class VictoryCardsViewTest : public battle::testing_battle::BattleViewTest {
 protected:
  void SetUp() override {
    BattleViewTest::SetUp();
    resetWindowVisibilityForTesting();
  }
  // The screen's views draw from the process's store, which the battle
  // fixture binds to this test's clock and releases after the widgets.
  void TearDown() override {
    widget.reset();
    settle();
    resetWindowVisibilityForTesting();
    BattleViewTest::TearDown();
  }
  // Also deletes the screen's replaced content, which lingers hidden till then.
  void settle() { testing_screens::settleWidgets(clock); }
  void show(GameViewModel& m) {
    widget = std::make_unique<FreeModeVictoryView>(m, [] {});
    widget->resize(452, 628);
    paintDark(*widget);
    widget->show();
    settle();
    settle();
  }
  template <class T>
  int count(const char* name) const {
    return int(widget->findChildren<T*>(name).size());
  }
  // The views here have no meta-object of their own: found by name, checked by type.
  template <class T>
  T* find(const char* name) const {
    return dynamic_cast<T*>(widget->findChild<QWidget*>(name));
  }
  void choosePet(GameViewModel& m, RaidPet pet) {
    m.legacy.modify([&](RoguelikeLegacy& legacy) {
      legacy.adoptPet(pet);
      legacy.petChoice = std::string(rawValue(pet));
    });
  }

  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
  std::unique_ptr<FreeModeVictoryView> widget;
};

TEST_F(VictoryCardsViewTest, TheFinalWeaponShowsItsPictureAt56UnshadedAndGoesWithTheWeapon) {
  GameViewModel& m = build();
  show(m);
  auto* art = find<WeaponArtworkView>("WeaponArtworkView");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->size(), QSize(56, 56));
  EXPECT_TRUE(art->frame().tile);  // small and unshaded
  EXPECT_EQ(art->frame().pixels, 96);
  EXPECT_EQ(art->spinner()->accessibleName().toStdString(),
            weaponLoadingLabel(Weapon::withID(kStartingWeaponID)->name));

  m.equippedWeaponID.set("no-such-weapon");
  settle();
  EXPECT_EQ(count<QWidget>("weaponCard"), 0);
  EXPECT_EQ(find<WeaponArtworkView>("WeaponArtworkView"), nullptr);
  EXPECT_EQ(count<QWidget>("chapterBoss"), 10);  // the rest stays
}

TEST_F(VictoryCardsViewTest, AChosenPetWalksBesideTheHeroOnlyWhenItsSheetIsHad) {
  GameViewModel& m = build();
  show(m);
  EXPECT_EQ(count<QWidget>("victoryHero"), 1);
  EXPECT_EQ(count<QWidget>("victoryPetPair"), 0);

  // A chosen pet whose sheet the store does not hold: the hero alone, and
  // no task waits for the pet's art.
  choosePet(m, RaidPet::moth);
  settle();
  EXPECT_EQ(count<QWidget>("victoryHero"), 1);
  EXPECT_EQ(count<QWidget>("victoryPetPair"), 0);
  EXPECT_FALSE(ArtworkStore::shared().failures().peek().contains(RaidPetSheet::artName(RaidPet::moth, std::nullopt)));

  // A pet whose sheet is in memory: the pair, in its victory clip, with the
  // pet's art task keyed by its sheet.
  std::vector<std::uint8_t> bytes(std::size_t(RaidPetSheet::kSheetWidth) * RaidPetSheet::kSheetHeight * 4, 255);
  const BitmapRef sheet = Bitmap::make(RaidPetSheet::kSheetWidth, RaidPetSheet::kSheetHeight, std::move(bytes));
  const std::string name = RaidPetSheet::artName(RaidPet::griffin, std::nullopt);
  ArtworkStore::shared().images().insert(name, {sheet}, sheet->byteCount());
  choosePet(m, RaidPet::griffin);
  settle();
  EXPECT_EQ(count<QWidget>("victoryHero"), 0);
  auto* pair = find<render::RaidPetPair>("victoryPetPair");
  ASSERT_NE(pair, nullptr);
  bool keyed = false;
  for (QObject* child : pair->children())
    if (auto* task = dynamic_cast<render::ArtTask*>(child)) keyed |= task->key() == name;
  EXPECT_TRUE(keyed);
}

TEST_F(VictoryCardsViewTest, ThePrimaryButtonReadsItsLabelWithTheArrowAfterIt) {
  GameViewModel& m = build();
  show(m);
  auto* primary = widget->findChild<QAbstractButton*>("victoryPrimary");
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->accessibleName(), "Select mode");
  auto* label = primary->findChild<QLabel*>("victoryPrimaryLabel");
  auto* arrow = primary->findChild<QWidget*>("victoryPrimaryArrow");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_LT(label->geometry().right(), arrow->geometry().left());
  EXPECT_EQ(count<QWidget>("statsDivider"), 2);
  testing::expectSymbolsDrawn({"arrow.right", "arrow.clockwise"});

  m.classicTest.set(true);
  settle();
  EXPECT_EQ(widget->findChild<QAbstractButton*>("victoryPrimary")->accessibleName(), "End test rush");
}

// Pictures to look at: the weapon's states and both victory screens over the
// art pack that the build draws.
TEST_F(VictoryCardsViewTest, Screenshots) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "for screenshots only";
  const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(seedArtworkCache(*pack, cache.path()).failures.empty());
  const auto save = [&](QWidget& w, const std::string& what) {
    w.grab().save(QString::fromStdString((std::filesystem::path(folder) / ("weapon-37-" + what + ".png")).string()));
  };
  // Real time passes for the decoders, virtual time for the debounces.
  const auto waitForArt = [&](auto done) {
    testing::runUntil(clock, [&] {
      settle();
      clock.advance(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return done();
    }, 10);
  };

  // The weapon: loading, failed, shown, shown shaded, and large.
  {
    QWidget row;
    paintDark(row);
    auto* l = new QHBoxLayout(&row);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(12);
    testing::HandThumbnails hand(clock);
    const Weapon kingslayer = *Weapon::withID("Dragonbone Blade");
    auto* loading = new WeaponArtworkView(hand, clock, &row);
    loading->set(kingslayer, 56, false);
    auto* failed = new WeaponArtworkView(&row);
    failed->set(unpainted(), 56, false);
    auto* shown = new WeaponArtworkView(&row);
    shown->set(kingslayer, 56, false);
    auto* shaded = new WeaponArtworkView(&row);
    shaded->set(kingslayer, 56, true);
    auto* large = new WeaponArtworkView(&row);
    large->set(*Weapon::withID("Worldbreaker"), 120, false);
    for (QWidget* w : {static_cast<QWidget*>(loading), static_cast<QWidget*>(failed), static_cast<QWidget*>(shown),
                       static_cast<QWidget*>(shaded), static_cast<QWidget*>(large)})
      l->addWidget(w, 0, Qt::AlignVCenter);
    row.show();
    waitForArt([&] {
      return shown->state() == State::shown && shaded->state() == State::shown && large->state() == State::shown;
    });
    EXPECT_EQ(shown->state(), State::shown);
    EXPECT_EQ(loading->state(), State::loading);
    EXPECT_EQ(failed->state(), State::failed);
    save(row, "weapon-states");
  }

  // Both victory screens: the real one with a pet, the test rush without.
  GameViewModel& m = build();
  m.classicRecords.set({{"knight", ClassicHeroRecord{99, 2, 1234}}});
  m.classicStartedAt.set(Date{0});
  m.classicEndedAt.set(Date{3725});
  m.bossLevel.set(99);
  m.totalAttacks.set(48213);
  m.gold.set(1234);
  m.equippedWeaponID.set("Dragonbone Blade");
  m.purchasedWeaponIDs.set({"Rusty Dagger", "Iron Sword", "Frostbrand", "Dragonbone Blade"});
  TaskScope tasks(clock);
  const std::string petArt = RaidPetSheet::artName(RaidPet::griffin, std::nullopt);
  tasks.spawn(ArtworkStore::shared().load({petArt}));
  waitForArt([&] { return ArtworkStore::shared().image(petArt) != nullptr; });
  choosePet(m, RaidPet::griffin);
  show(m);
  const auto stillsDrawn = [&] {
    for (QWidget* w : widget->findChildren<QWidget*>("chapterBoss"))
      for (QWidget* c : w->findChildren<QWidget*>())
        if (auto* still = dynamic_cast<render::CreatureStillView*>(c); still && !still->shownImage()) return false;
    auto* art = find<WeaponArtworkView>("WeaponArtworkView");
    return art && art->state() == State::shown;
  };
  waitForArt(stillsDrawn);
  save(*widget, "victory");
  // The cards below the fold: the chapter bosses, the final weapon, the totals.
  auto* scroll = widget->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  settle();
  save(*widget, "victory-bottom");
  m.classicTest.set(true);
  m.legacy.modify([](RoguelikeLegacy& legacy) { legacy.petChoice.reset(); });
  settle();
  waitForArt(stillsDrawn);
  save(*widget, "victory-test");
}

}  // namespace
}  // namespace tarnwick::mainwindow
