// A gallery of the raid screen kit for looking at: cards of every quality,
// an empty slot and a chosen relic card, loot icons at their three sizes and
// as silhouettes, and the relic banner with its campfire. It runs only when
// TARNWICK_GALLERY_PNG names the picture to write, with the build's art pack
// folder in TARNWICK_GALLERY_ART and its bundle images in TARNWICK_GALLERY_IMAGES:
//
//   TARNWICK_GALLERY_PNG=/tmp/kit.png TARNWICK_GALLERY_ART=build/artpack/creatures-1 \
//   TARNWICK_GALLERY_IMAGES=build/resources/images QT_QPA_PLATFORM=xcb \
//   build/tarnwick_tests_raid_qt --gtest_filter='RaidKitGallery*'
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdlib>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "art/render/LayerRenderer.h"
#include "art/scenery/SceneryTables.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "common/ScratchFolder.h"
#include "heroes/RoguelikeHero.h"
#include "raid/HandThumbnails.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/RaidPalette.h"
#include "raid/screens/RelicBanner.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RelicBannerViews.h"
#include "server/HttpTransport.h"
#include "support/ManualScheduler.h"

namespace tarnwick::ui {
namespace {

namespace fs = std::filesystem;

class Backdrop final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto& g = layers::Palette::windowGradient();
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, render::toQColor(g.start));
    gradient.setColorAt(1, render::toQColor(g.end));
    p.fillRect(rect(), gradient);
  }
};

RelicItem withQuality(std::string_view id, ItemQuality quality) {
  RelicItem item = *RelicCatalog::item(id);
  item.quality = quality;
  return item;
}

TEST(RaidKitGallery, DrawsEveryPieceForAScreenshot) {
  const char* png = std::getenv("TARNWICK_GALLERY_PNG");
  const char* art = std::getenv("TARNWICK_GALLERY_ART");
  const char* images = std::getenv("TARNWICK_GALLERY_IMAGES");
  if (!png || !art || !images) GTEST_SKIP() << "for screenshots only";
  testing_app::qtApp();
  ManualScheduler scheduler;
  Scheduler::setMain(&scheduler);

  // Thumbnails from the art pack, made the way the store makes them.
  testing::HandThumbnails thumbnails(scheduler);
  for (const auto& entry : fs::directory_iterator(fs::path(art) / "icons")) {
    if (BitmapRef image = ArtworkStore::decodeFileIfPossible(entry.path()))
      thumbnails.cache[entry.path().stem().string() + "@88"] = ArtworkStore::scaled(*image, 88);
  }
  testing::ScratchFolder scratch;
  HttpTransport transport(scheduler);
  HeroSpriteCatalog catalog;
  ArtworkStore::Services services;
  services.disk = std::make_unique<ArtworkDiskCache>(scheduler, scratch.path() / "cache", transport, 1.0);
  services.catalog = &catalog;
  const std::string home = (scratch.path() / "home").string();
  services.environment = [&](const char* name) -> const char* {
    return std::string_view(name) == "HOME" ? home.c_str() : nullptr;
  };
  auto store = std::make_unique<ArtworkStore>(scheduler, ArtworkManifest{}, std::move(services));
  for (const auto& entry : fs::directory_iterator(fs::path(art) / "scenes"))
    if (BitmapRef image = ArtworkStore::decodeFileIfPossible(entry.path()))
      store->images().insert(entry.path().stem().string(), {image}, image->byteCount());
  std::vector<BitmapRef> fires;
  for (int n = 1; n <= 4; ++n)
    fires.push_back(ArtworkStore::decodeFileIfPossible(fs::path(images) / ("campfire_" + std::to_string(n) + ".png")));
  const std::vector<BitmapRef> campfire = screens::RelicPixelFlames::cutFrames(fires);

  {
    Backdrop window;
    auto* columns = new QHBoxLayout(&window);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(16);

    // Cards: every quality, an empty slot, a chosen relic with family and mark.
    auto* cards = new QGridLayout;
    cards->setSpacing(10);
    const RoguelikeHero& wizard = RoguelikeHero::lookup("wizard");
    struct Row {
      ItemSlot slot;
      std::optional<RelicItem> item;
      bool selected;
    };
    const ItemFamily& family = RelicCatalog::families().front();
    std::vector<Row> rows{
        {ItemSlot::weapon, withQuality("gutter-dagger", ItemQuality::crude), false},
        {ItemSlot::armor, withQuality("bastion-plate", ItemQuality::standard), false},
        {ItemSlot::weapon, withQuality("ember-knife", ItemQuality::fine), false},
        {ItemSlot::trinket, withQuality("travelers-compass", ItemQuality::superior), false},
        {ItemSlot::weapon, withQuality("kingslayer", ItemQuality::masterwork), false},
        {ItemSlot::gear, std::nullopt, false},
        {ItemSlot::relic, *family.relic(), true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto* card = new InventoryItemCard(thumbnails, scheduler);
      std::optional<std::string> mark;
      if (rows[i].slot == ItemSlot::relic) mark = "Found this run: goes home if still worn when the run ends";
      card->set(rows[i].slot, rows[i].item, wizard, rows[i].selected, mark);
      card->setFixedWidth(250);
      cards->addWidget(card, static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignTop);
    }
    columns->addLayout(cards);

    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    auto* icons = new QHBoxLayout;
    icons->setSpacing(10);
    auto addIcon = [&](std::string_view id, ItemQuality quality, double size, bool silhouette) {
      auto* icon = new LootItemIcon(thumbnails, scheduler);
      icon->set(withQuality(id, quality), size, std::nullopt, silhouette);
      icons->addWidget(icon, 0, Qt::AlignBottom);
    };
    addIcon("kingslayer", ItemQuality::masterwork, 92, false);
    addIcon("ember-knife", ItemQuality::fine, 50, false);
    addIcon("travelers-compass", ItemQuality::crude, 30, false);
    addIcon("kingslayer", ItemQuality::masterwork, 92, true);
    RelicItem unseen = withQuality("gutter-dagger", ItemQuality::standard);
    unseen.id = "no-art-here";  // no picture: the question mark
    auto* question = new LootItemIcon(thumbnails, scheduler);
    question->set(unseen, 50, std::nullopt, true);
    icons->addWidget(question, 0, Qt::AlignBottom);
    icons->addStretch();
    right->addLayout(icons);

    auto* controls = new QHBoxLayout;
    std::string length = "Full";
    auto* lengthSwitch = new PixelSwitch<std::string>({"Full", "Test", "Endless"}, [&] { return length; },
                                                      [&](std::string v) { length = v; },
                                                      [](const std::string& s) { return s; });
    controls->addWidget(lengthSwitch);
    auto* begin = new GoldButton("Begin the journey");
    auto* locked = new GoldButton("Locked");
    locked->setEnabled(false);
    auto* back = new QuietChoiceButton("Back", "chevron.left");
    QPalette white = back->palette();
    white.setColor(QPalette::ButtonText, Qt::white);
    back->setPalette(white);
    controls->addWidget(begin);
    controls->addWidget(locked);
    controls->addWidget(back);
    right->addLayout(controls);

    auto* banner = new RelicDiscoveryBanner([] { return true; }, thumbnails, *store, campfire, scheduler);
    banner->set(*family.relic(), RoguelikeDungeon::named(family.realmID));
    banner->setFixedWidth(420);
    right->addWidget(banner);
    right->addStretch();
    columns->addLayout(right);

    window.resize(1000, 760);
    window.show();
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      scheduler.runUntilIdle();
    }
    window.resize(window.sizeHint().expandedTo(QSize(1000, 600)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(png)));
  }
  store.reset();
  Scheduler::setMain(nullptr);
}

}  // namespace
}  // namespace tarnwick::ui
