#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "heroes/RoguelikeHero.h"
#include "raid/HandThumbnails.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/ItemCards.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RelicBannerViews.h"
#include "common/ScratchFolder.h"
#include "server/HttpTransport.h"
#include "support/ManualScheduler.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {
namespace {

using namespace screens;
using testing::HandThumbnails;

struct KitFixture : ::testing::Test {
  KitFixture() {
    testing_app::qtApp();
    Scheduler::setMain(&scheduler);
  }
  ~KitFixture() override {
    store.reset();
    Scheduler::setMain(nullptr);
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      scheduler.runUntilIdle();
    }
  }
  ArtworkStore& makeStore() {
    ArtworkStore::Services services;
    services.disk = std::make_unique<ArtworkDiskCache>(scheduler, scratch.path() / "cache", transport, 1.0);
    services.catalog = &catalog;
    services.bundleImages = scratch.path() / "bundle";
    services.environment = [this](const char* name) -> const char* {
      return std::string_view(name) == "HOME" ? home.c_str() : nullptr;
    };
    store = std::make_unique<ArtworkStore>(scheduler, ArtworkManifest{}, std::move(services));
    return *store;
  }
  static BitmapRef picture(int side, std::uint8_t shade) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), shade);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Bitmap::make(side, side, std::move(pixels));
  }
  static void click(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(widget, &event);
    }
  }
  static QImage grab(QWidget& widget) {
    QImage shot(widget.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    widget.render(&shot);
    return shot;
  }

  ManualScheduler scheduler;
  HandThumbnails thumbnails{scheduler};
  testing::ScratchFolder scratch;
  const std::string home = (scratch.path() / "home").string();
  HttpTransport transport{scheduler};
  HeroSpriteCatalog catalog;
  std::unique_ptr<ArtworkStore> store;
};

RelicItem catalogueItem(std::string_view id, ItemQuality quality = ItemQuality::standard) {
  RelicItem item = *RelicCatalog::item(id);
  item.quality = quality;
  return item;
}

// ---- controls

TEST_F(KitFixture, OnlyTheBoundSegmentIsGoldAndAClickWritesTheBinding) {
  std::string bound = "Normal";
  PixelSwitch<std::string> pixelSwitch({"Test", "Normal", "Hard"}, [&] { return bound; },
                                       [&](std::string v) { bound = std::move(v); },
                                       [](const std::string& s) { return s; });
  pixelSwitch.show();
  settle();
  const auto& segments = pixelSwitch.segments();
  ASSERT_EQ(segments.size(), 3u);
  const QImage shot = grab(pixelSwitch);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const bool chosen = i == 1;
    EXPECT_EQ(segments[i]->isSelected(), chosen);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(segments[i]);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->state().checked, chosen);
    const QPoint corner = segments[i]->geometry().topLeft() + QPoint(1, 1);
    EXPECT_EQ(shot.pixelColor(corner).rgb() == qColor(paletteGold()).rgb(), chosen);
  }
  // The selected label is black, an unselected one muted grey.
  const QImage second = grab(*segments[1]);
  const QImage first = grab(*segments[0]);
  bool black = false, muted = false;
  for (int y = 0; y < second.height(); ++y)
    for (int x = 0; x < second.width(); ++x) {
      black = black || second.pixelColor(x, y) == QColor(Qt::black);
      muted = muted || first.pixelColor(x, y).rgb() == qColor(paletteMuted()).rgb();
    }
  EXPECT_TRUE(black);
  EXPECT_TRUE(muted);

  click(segments[0]);
  EXPECT_EQ(bound, "Test");
  EXPECT_TRUE(segments[0]->isSelected());
  EXPECT_FALSE(segments[1]->isSelected());
  bound = "Elsewhere";  // a value that is none of the options
  pixelSwitch.repaint();
  EXPECT_TRUE(std::none_of(segments.begin(), segments.end(), [](auto* s) { return s->isSelected(); }));
}

TEST_F(KitFixture, TheGoldButtonIsSilverOnSlateWhenDisabledAndDimsOnlyWhenEnabledAndPressed) {
  GoldButton button("Begin");
  button.resize(200, 36);
  button.setEnabled(false);
  button.setDown(true);
  EXPECT_EQ(button.look().opacity, 1);
  EXPECT_EQ(grab(button).pixelColor(100, 4).rgb(), qColor(paletteSlate()).rgb());
  button.setEnabled(true);
  button.setDown(false);
  EXPECT_EQ(grab(button).pixelColor(100, 4).rgb(), qColor(paletteGold()).rgb());
  button.setDown(true);
  EXPECT_EQ(button.look().opacity, 0.75);
  EXPECT_EQ(button.look().text, paletteGoldInk());
}

// ---- cards

TEST_F(KitFixture, SelectedAndUnselectedCardsAreEquallyTallAndSpeakAsOneElement) {
  const RoguelikeHero& knight = RoguelikeHero::knight();
  const RelicItem blade = catalogueItem("ember-knife", ItemQuality::fine);
  InventoryItemCard chosen(thumbnails, scheduler), plain(thumbnails, scheduler);
  chosen.set(ItemSlot::weapon, blade, knight, true, std::nullopt);
  plain.set(ItemSlot::weapon, blade, knight, false, std::nullopt);
  EXPECT_EQ(chosen.heightForWidth(280), plain.heightForWidth(280));
  EXPECT_GT(chosen.heightForWidth(280), 52 + 20);

  chosen.resize(280, chosen.heightForWidth(280));
  chosen.show();
  settle();
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&chosen);
  ASSERT_TRUE(spoken);
  EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), chosen.face().accessibilityLabel);
  EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith("Weapon: " + QString::fromStdString(blade.name) + ", "));
  EXPECT_TRUE(spoken->state().selected);
  EXPECT_EQ(spoken->childCount(), 0);
  EXPECT_TRUE(chosen.toolTip().contains(QString::fromStdString(blade.story)));
  // A story that looks like markup is shown as written.
  RelicItem odd = blade;
  odd.story = "<b>bold</b> & brave";
  plain.set(ItemSlot::weapon, odd, knight, false, std::nullopt);
  EXPECT_TRUE(plain.toolTip().contains("&lt;b&gt;bold&lt;/b&gt; &amp; brave"));

  InventoryItemCard empty(thumbnails, scheduler);
  empty.set(ItemSlot::gear, std::nullopt, RoguelikeHero::lookup("wizard"), true, std::nullopt);
  EXPECT_TRUE(empty.toolTip().contains("Empty grimoire slot"));
  EXPECT_FALSE(empty.loader().key()) << "an empty slot loads nothing";
}

TEST_F(KitFixture, ACardOrIconGivenAnotherItemMidLoadNeverShowsTheOldPicture) {
  const RelicItem knife = catalogueItem("ember-knife");         // item_whetstone_blade
  const RelicItem crown = catalogueItem("crown-of-thorns");     // item_crown_of_thorns_thorns
  InventoryItemCard card(thumbnails, scheduler);
  LootItemIcon icon(thumbnails, scheduler);
  card.show();
  icon.show();
  card.set(ItemSlot::weapon, knife, RoguelikeHero::knight(), false, std::nullopt);
  icon.set(knife, 50, std::nullopt, false);
  settle();
  ASSERT_EQ(thumbnails.pending.size(), 2u);
  EXPECT_EQ(thumbnails.asked[0], "item_whetstone_blade@88");

  card.set(ItemSlot::armor, crown, RoguelikeHero::knight(), false, std::nullopt);
  icon.set(crown, 50, std::nullopt, false);
  settle();
  ASSERT_EQ(thumbnails.pending.size(), 4u);
  const BitmapRef old = picture(8, 40), fresh = picture(8, 200);
  thumbnails.pending[0].fulfill(old);
  thumbnails.pending[1].fulfill(old);
  settle();
  EXPECT_FALSE(card.shownImage()) << "the knife's late picture is dropped";
  EXPECT_FALSE(icon.shownImage());
  thumbnails.pending[2].fulfill(fresh);
  thumbnails.pending[3].fulfill(fresh);
  settle();
  EXPECT_EQ(card.shownImage(), fresh);
  EXPECT_EQ(icon.shownImage(), fresh);
}

TEST_F(KitFixture, AThumbnailInMemoryShowsOnTheFirstPaintWithoutATask) {
  const BitmapRef cached = picture(8, 90);
  thumbnails.cache["item_whetstone_blade@88"] = cached;
  const RelicItem knife = catalogueItem("ember-knife");
  InventoryItemCard card(thumbnails, scheduler);
  LootItemIcon icon(thumbnails, scheduler);
  card.set(ItemSlot::weapon, knife, RoguelikeHero::knight(), false, std::nullopt);
  icon.set(knife, 92, std::nullopt, false);
  EXPECT_EQ(card.shownImage(), cached);
  EXPECT_EQ(icon.shownImage(), cached);
  card.show();
  icon.show();
  settle();
  EXPECT_TRUE(thumbnails.asked.empty());
  EXPECT_FALSE(card.loader().isRunning());
  EXPECT_FALSE(icon.loader().isRunning());
}

TEST_F(KitFixture, AFineIconOfThirtyPointsShowsItsBadgeAndAMasterworkSilhouetteShowsNone) {
  LootItemIcon icon(thumbnails, scheduler);
  icon.set(catalogueItem("ember-knife", ItemQuality::fine), 30, std::nullopt, false);
  EXPECT_TRUE(icon.tile().showsBadge);
  EXPECT_EQ(icon.tile().outlineWidth, 1);
  // The badge's black plate sits in the bottom right corner, 2 points in.
  const QImage shot = grab(icon);
  const QColor plate = shot.pixelColor(27, 27);
  EXPECT_LT(plate.red() + plate.green() + plate.blue(), 60);

  icon.set(catalogueItem("ember-knife", ItemQuality::masterwork), 92, std::nullopt, true);
  EXPECT_FALSE(icon.tile().showsBadge);
  EXPECT_FALSE(icon.tile().masterworkInset);
  EXPECT_EQ(icon.tile().outlineOpacity, 0.35);
  icon.set(catalogueItem("ember-knife"), 30, paletteGold(), false);
  EXPECT_EQ(icon.iconColor(), paletteGold());
}

// ---- the banner

TEST_F(KitFixture, FlamesAnimateOnlyWhileShownWithMotionAndStandStillOtherwise) {
  bool reduce = false;
  const std::vector<BitmapRef> frames{picture(72, 10), picture(72, 20), picture(72, 30), picture(72, 40)};
  RelicPixelFlames flames([&] { return reduce; }, frames, scheduler);
  flames.resize(300, 68);
  EXPECT_FALSE(flames.isAnimating()) << "hidden";
  flames.show();
  settle();
  EXPECT_TRUE(flames.isAnimating());
  const int before = flames.paints();
  scheduler.advance(0.14);
  settle();
  EXPECT_GT(flames.paints(), before);

  reduce = true;
  scheduler.advance(0.14);
  settle();
  EXPECT_FALSE(flames.isAnimating());
  EXPECT_EQ(flames.lastTick(), 0);
  const int still = flames.paints();
  scheduler.advance(1);
  settle();
  EXPECT_EQ(flames.paints(), still) << "no more redraws";

  reduce = false;
  flames.hide();
  flames.show();
  settle();
  EXPECT_TRUE(flames.isAnimating());
  flames.hide();
  EXPECT_FALSE(flames.isAnimating());

  RelicPixelFlames none([] { return false; }, {}, scheduler);
  none.show();
  settle();
  EXPECT_FALSE(none.isAnimating()) << "no campfire pictures, nothing to draw";
}

TEST_F(KitFixture, TheBannerShowsTheGoldSymbolUntilTheArtArrivesAndSpeaksAsOneHeading) {
  ArtworkStore& s = makeStore();
  const ItemFamily& family = RelicCatalog::families().front();
  const RelicItem relic = *family.relic();
  const RoguelikeDungeon& dungeon = RoguelikeDungeon::named(family.realmID);
  RelicDiscoveryBanner banner([] { return true; }, thumbnails, s, {}, scheduler);
  banner.resize(360, 320);
  banner.set(relic, dungeon);
  banner.show();
  settle();
  EXPECT_EQ(banner.headingLabel()->text(), "RELIC FOUND");
  EXPECT_EQ(banner.nameLabel()->text().toStdString(), relic.name);
  EXPECT_EQ(banner.recoveredLabel()->text().toStdString(), "Recovered in " + dungeon.title);
  EXPECT_EQ(banner.nameLabel()->textFormat(), Qt::PlainText);

  EXPECT_FALSE(banner.shownImage()) << "the gold symbol stands in";
  ASSERT_EQ(thumbnails.pending.size(), 1u);
  const BitmapRef art = picture(16, 120);
  thumbnails.pending[0].fulfill(art);
  settle();
  EXPECT_EQ(banner.shownImage(), art);

  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&banner);
  ASSERT_TRUE(spoken);
  EXPECT_EQ(spoken->role(), QAccessible::Heading);
  EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(),
            "RELIC FOUND, " + relic.name + ", Recovered in " + dungeon.title);
  EXPECT_EQ(spoken->childCount(), 0);
}

// ---- symbols

TEST(RaidKitSymbols, EverySymbolTheItemScreensNameIsDrawn) {
  std::vector<std::string_view> names{"questionmark", "chevron.left"};
  for (ItemCategory c : allItemCategories) names.push_back(categoryRow(c).symbol);
  for (ItemSlot s : allItemSlots) names.push_back(slotPlaceholderSymbol(s));
  for (std::string_view name : names) EXPECT_TRUE(hasSymbol(name)) << name;
  EXPECT_TRUE(std::is_sorted(symbolNames().begin(), symbolNames().end()));
}

}  // namespace
}  // namespace tarnwick::ui
