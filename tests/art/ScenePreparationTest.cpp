#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/ArtworkStoreFixture.h"
#include "art/SpriteCanvas.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "social/RunSharePayload.h"

namespace tarnwick {
namespace {

using testing::runUntil;
using testing::writeBytes;

// A store over the local host whose creature sheets carry figures in every
// cell, so that the frame store can cut them.
class ScenePreparationTest : public testing::ArtworkStoreFixture {
 protected:
  // Publishes the half-size sheet that holds the creatures (all on one
  // sheet), with figures in each of their rows.
  void publishSheetOf(const std::string& creature, const std::vector<std::string>& others = {}) {
    const auto cell = *BossSpriteSheet::cellIndex(creature);
    const BossSpriteSheet::Atlas& atlas = BossSpriteSheet::atlases()[cell.sheet];
    const int width = static_cast<int>(atlas.columns.back() / 2);
    const int height = static_cast<int>(atlas.rows[0].back() / 2);
    const BitmapRef first = testing_art::sheetWithFigures(atlas, cell.row, width, height);
    std::vector<std::uint8_t> pixels(first->bytes().begin(), first->bytes().end());
    for (const std::string& other : others) {
      const BitmapRef more = testing_art::sheetWithFigures(atlas, BossSpriteSheet::cellIndex(other)->row, width, height);
      for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::max(pixels[i], more->bytes()[i]);
    }
    const std::vector<std::uint8_t> png = *ImageCodec::encode(*Bitmap::make(width, height, std::move(pixels)));
    const std::string name = *BossSpriteSheet::atlasEntry(creature);
    const ArtworkResource resource{name + ".png", *sha256Hex(png), static_cast<std::int64_t>(png.size())};
    writeBytes(host.path() / "r7" / resource.path, png);
    manifest.assets[name] = resource;
  }
  std::string sheetOf(const std::string& creature) { return *BossSpriteSheet::atlasEntry(creature); }

  // A store over the host, the disk cache and the bundle that cuts heroes'
  // frames into `sheets`.
  void makeStoreCuttingHeroesInto(HeroSpriteSheet::Sheets& sheets) {
    ArtworkStore::Services services;
    services.disk = std::make_unique<ArtworkDiskCache>(clock, cacheFolder, transport, 1.0);
    services.catalog = &catalog;
    services.bundleImages = bundle.path();
    services.heroSheets = &sheets;
    store = std::make_unique<ArtworkStore>(clock, manifest, std::move(services));
  }

  // Runs `task` to its end, with real time for the host and the cutters.
  void run(Async<void> task) {
    bool done = false;
    scope.spawn([](Async<void> inner, bool& flag) -> Async<void> {
      co_await std::move(inner);
      flag = true;
    }(std::move(task), done));
    ASSERT_TRUE(runUntil(clock, [&] { return done; }));
  }

  TaskScope scope{clock};
};

TEST_F(ScenePreparationTest, SceneNamesFollowTheLevelsScenery) {
  // Levels −1 to 120: the background of every level by the table of levels.
  struct Band {
    int first, last;
    const char* background;
  };
  const std::vector<Band> table{
      {1, 3, "dungeon_01"},   {4, 6, "biomes_1"},     {7, 9, "biomes_2"},     {10, 10, "dungeon_01"},
      {11, 13, "dungeon_02"}, {14, 16, "biomes_2"},   {17, 19, "biomes_3"},   {20, 20, "dungeon_02"},
      {21, 23, "dungeon_03"}, {24, 26, "biomes_1"},   {27, 29, "biomes_1"},   {30, 30, "dungeon_03"},
      {31, 33, "dungeon_04"}, {34, 36, "biomes_2"},   {37, 39, "biomes_2"},   {40, 40, "dungeon_04"},
      {41, 43, "dungeon_05"}, {44, 46, "biomes_2"},   {47, 49, "biomes_3"},   {50, 50, "dungeon_05"},
      {51, 53, "dungeon_06"}, {54, 56, "biomes_4"},   {57, 59, "biomes_4"},   {60, 60, "dungeon_06"},
      {61, 63, "dungeon_07"}, {64, 66, "biomes_1"},   {67, 69, "biomes_3"},   {70, 70, "dungeon_07"},
      {71, 73, "dungeon_08"}, {74, 76, "biomes_3"},   {77, 79, "biomes_3"},   {80, 80, "dungeon_08"},
      {81, 83, "dungeon_09"}, {84, 86, "biomes_4"},   {87, 89, "biomes_4"},   {90, 90, "dungeon_09"},
      {91, 93, "dungeon_10"}, {94, 96, "biomes_1"},   {97, 98, "biomes_4"},   {99, 99, "dungeon_10"},
  };
  for (const Band& band : table) {
    for (int level = band.first; level <= band.last; ++level) {
      EXPECT_EQ(ArtworkStore::sceneArtNames(level, "Wolf")[0], band.background) << level;
    }
  }
  for (int level : {-1, 0}) EXPECT_EQ(ArtworkStore::sceneArtNames(level, "Wolf")[0], "dungeon_01");
  for (int level : {100, 120, 150}) EXPECT_EQ(ArtworkStore::sceneArtNames(level, "Wolf")[0], "biomes_4");

  EXPECT_EQ(ArtworkStore::sceneArtNames(4, "Wolf")[1], "monsters_pixel_2");
  EXPECT_EQ(ArtworkStore::sceneArtNames(4, "Nobody Known"), (std::vector<std::string>{"biomes_1", "Nobody Known"}));
}

TEST_F(ScenePreparationTest, AScenePinsItsArtCutsItsBossAndWarmsTheNextLevel) {
  publish("dungeon_01");
  publish("biomes_1");
  publishSheetOf("Wolf");
  publishSheetOf("Winter Wolf");
  makeStore();
  EXPECT_FALSE(store->isSceneReady(3, "Wolf"));

  run(store->prepareScene(3, "Wolf", "Winter Wolf"));
  EXPECT_TRUE(store->isSceneReady(3, "Wolf"));
  EXPECT_TRUE(store->isPinned("dungeon_01"));
  EXPECT_TRUE(store->isPinned(sheetOf("Wolf")));
  // The next level's scene is loaded and cut, but not pinned.
  ASSERT_TRUE(runUntil(clock, [&] { return store->isSceneReady(4, "Winter Wolf"); }));
  EXPECT_FALSE(store->isPinned("biomes_1"));
  EXPECT_FALSE(store->isPinned(sheetOf("Winter Wolf")));

  // A new scene replaces the pins.
  run(store->prepareScene(4, "Winter Wolf", std::nullopt));
  EXPECT_TRUE(store->isPinned("biomes_1"));
  EXPECT_FALSE(store->isPinned("dungeon_01"));
  EXPECT_FALSE(store->isPinned(sheetOf("Wolf")));
  EXPECT_EQ(store->currentAssets(), (ArtworkStore::NameSet{"biomes_1", sheetOf("Winter Wolf")}));
}

TEST_F(ScenePreparationTest, TheLastLevelNoNextBossOrACancelledTaskWarmsNothing) {
  publish("dungeon_01");
  publish("dungeon_10");
  publish("biomes_1");
  publishSheetOf("Wolf");
  publishSheetOf("Winter Wolf");
  makeStore();

  run(store->prepareScene(99, "Wolf", "Winter Wolf"));
  EXPECT_TRUE(store->isSceneReady(99, "Wolf"));
  run(store->prepareScene(3, "Wolf", std::nullopt));
  EXPECT_TRUE(store->isSceneReady(3, "Wolf"));
  EXPECT_EQ(server->requestCount(pathOf("biomes_1")), 0);
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Winter Wolf"))), 0);

  // Cancelled while its background loads: the pins stay, nothing is warmed.
  server->stallAfter(pathOf("biomes_1"), 0);
  TaskHandle task = scope.spawn(store->prepareScene(6, "Wolf", "Winter Wolf"));
  clock.runUntilIdle();
  ASSERT_TRUE(server->waitForRequests(pathOf("biomes_1"), 1));
  task.cancel();
  server->resume(pathOf("biomes_1"));
  ASSERT_TRUE(runUntil(clock, [&] { return !store->isFetching("biomes_1"); }));
  clock.runUntilIdle();
  EXPECT_TRUE(store->isPinned("biomes_1"));
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Winter Wolf"))), 0);
}

TEST_F(ScenePreparationTest, CreaturesRaiseTheRevisionOncePerCreatureCut) {
  publishSheetOf("Wolf", {"Giant Spider", "Dryad"});
  makeStore();
  run(store->prepareCreatures({}, std::nullopt));
  EXPECT_EQ(store->revision().peek(), 0);

  run(store->prepareCreatures({"Wolf", "Giant Spider", "Nobody Known", "Dryad"}, "Wolf"));
  // One image arrived, then three creatures were cut.
  EXPECT_EQ(store->revision().peek(), 4);
  EXPECT_TRUE(store->bossFrames().isKept("Wolf"));
  EXPECT_FALSE(store->bossFrames().isKept("Dryad"));
  EXPECT_TRUE(store->bossFrames().frame("Dryad", BossPose::idle));
  EXPECT_TRUE(store->bossFrames().frame("Giant Spider", BossPose::idle));
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Wolf"))), 1);
}

// The frames a full decode of the creature's published sheet gives.
std::vector<BossSpriteSheet::Frame> framesFromWholeSheet(const std::filesystem::path& file, const std::string& creature) {
  const auto cell = *BossSpriteSheet::cellIndex(creature);
  const BitmapRef sheet = ArtworkStore::decodeFileIfPossible(file);
  if (!sheet) return {};
  return BossSpriteSheet::cutFrames(*sheet, BossSpriteSheet::atlases()[cell.sheet], cell.row,
                                    BossSpriteSheet::isMirrored(creature));
}

bool sameFrames(const std::vector<BossSpriteSheet::Frame>& a, const std::vector<BossSpriteSheet::Frame>& b) {
  if (a.empty() || a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].image->width() != b[i].image->width() || a[i].image->height() != b[i].image->height() ||
        !std::ranges::equal(a[i].image->bytes(), b[i].image->bytes()) || a[i].displayScale != b[i].displayScale)
      return false;
  }
  return true;
}

TEST_F(ScenePreparationTest, WithNoWindowShownTheSceneAndTheRaidCutFramesWithoutHoldingASheet) {
  publish("dungeon_01");
  publishSheetOf("Wolf", {"Giant Spider"});
  publishSheetOf("Winter Wolf");
  makeStore();
  store->setWindowShown(false);

  run(store->prepareScene(3, "Wolf", "Winter Wolf"));
  // Only the tray draws: the foe's frames are cut, its background is not
  // even fetched.
  EXPECT_FALSE(store->isSceneReady(3, "Wolf"));
  EXPECT_EQ(store->image("dungeon_01"), nullptr);
  EXPECT_EQ(server->requestCount(pathOf("dungeon_01")), 0);
  EXPECT_EQ(store->image(sheetOf("Wolf")), nullptr);
  EXPECT_TRUE(store->bossFrames().isKept("Wolf"));
  EXPECT_TRUE(sameFrames(store->bossFrames().cachedFrames("Wolf"), framesFromWholeSheet(cachedFile(sheetOf("Wolf")), "Wolf")));
  // The next boss is cut too, from its own file, and no sheet is held.
  ASSERT_TRUE(runUntil(clock, [&] { return store->bossFrames().frame("Winter Wolf", BossPose::idle).has_value(); }));
  EXPECT_EQ(store->image(sheetOf("Winter Wolf")), nullptr);
  EXPECT_TRUE(store->recentImages().empty());
  const std::int64_t revision = store->revision().peek();
  EXPECT_GE(revision, 2);  // each creature cut

  // A raid foe while hidden: cut from the file as well.
  run(store->prepareCreatures({"Giant Spider"}, "Giant Spider"));
  EXPECT_TRUE(store->bossFrames().frame("Giant Spider", BossPose::idle).has_value());
  EXPECT_EQ(store->image(sheetOf("Giant Spider")), nullptr);
  EXPECT_GT(store->revision().peek(), revision);

  // A window shown afterwards gets the scene's background by itself, and
  // preparing the scene and the raid foe again decodes no sheet: their
  // frames are cut.
  store->setWindowShown(true);
  ASSERT_TRUE(runUntil(clock, [&] { return store->isSceneReady(3, "Wolf"); }));
  EXPECT_TRUE(store->isPinned("dungeon_01"));
  run(store->prepareScene(3, "Wolf", "Winter Wolf"));
  run(store->prepareCreatures({"Giant Spider"}, "Giant Spider"));
  clock.runUntilIdle();
  EXPECT_TRUE(store->isSceneReady(3, "Wolf"));
  EXPECT_FALSE(store->bossFrames().isCutting("Wolf"));
  EXPECT_EQ(store->image(sheetOf("Wolf")), nullptr);
  EXPECT_EQ(store->image(sheetOf("Winter Wolf")), nullptr);
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Wolf"))), 1);
  EXPECT_EQ(server->requestCount(pathOf("dungeon_01")), 1);
}

TEST_F(ScenePreparationTest, HidingTheWindowLetsEveryDecodedPictureGoAndShowingItBringsTheSceneBack) {
  publish("dungeon_01");
  publish("relic", 40);
  publishSheetOf("Wolf");
  makeStore();
  run(store->prepareScene(3, "Wolf", std::nullopt));
  run(store->load({"relic"}));
  ASSERT_TRUE(store->isPinned(sheetOf("Wolf")));
  const BitmapRef background = store->image("dungeon_01");
  ASSERT_NE(background, nullptr);
  const std::vector<BossSpriteSheet::Frame> frames = store->bossFrames().cachedFrames("Wolf");

  store->setWindowShown(false);
  for (const std::string& name : {sheetOf("Wolf"), std::string("dungeon_01"), std::string("relic")}) {
    EXPECT_FALSE(store->isPinned(name)) << name;
    EXPECT_FALSE(store->images().contains(name)) << name;
    EXPECT_EQ(store->image(name), nullptr) << name;
  }
  EXPECT_TRUE(store->recentImages().empty());
  // The tray's frames stay, and the same scene prepared again while hidden
  // fetches and cuts nothing.
  EXPECT_TRUE(sameFrames(store->bossFrames().cachedFrames("Wolf"), frames));
  run(store->prepareScene(3, "Wolf", std::nullopt));
  EXPECT_FALSE(store->images().contains("dungeon_01"));
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Wolf"))), 1);

  // The window opens: its scene view starts preparing the scene before the
  // store hears that the window is shown, as Qt shows children first. The
  // scene still ends with the very pictures it had, read from disk.
  bool prepared = false;
  scope.spawn([](ArtworkStore& s, bool& flag) -> Async<void> {
    co_await s.prepareScene(3, "Wolf", std::nullopt);
    flag = true;
  }(*store, prepared));
  store->setWindowShown(true);
  ASSERT_TRUE(runUntil(clock, [&] { return prepared && store->isSceneReady(3, "Wolf"); }));
  EXPECT_TRUE(store->isPinned("dungeon_01"));
  EXPECT_TRUE(std::ranges::equal(store->image("dungeon_01")->bytes(), background->bytes()));
  EXPECT_TRUE(sameFrames(store->bossFrames().cachedFrames("Wolf"), frames));
  EXPECT_EQ(server->requestCount(pathOf("dungeon_01")), 1);
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Wolf"))), 1);
}

TEST_F(ScenePreparationTest, WithNoWindowShownASheetThatCannotBeHadIsAFailureUntilItCanBe) {
  publish("dungeon_01");
  publishSheetOf("Wolf");
  const std::string sheet = sheetOf("Wolf");
  const std::filesystem::path published = host.path() / "r7" / manifest.assets.at(sheet).path;
  std::filesystem::rename(published, published.string() + ".away");
  makeStore();
  store->setWindowShown(false);

  run(store->prepareScene(3, "Wolf", std::nullopt));
  EXPECT_FALSE(store->bossFrames().frame("Wolf", BossPose::idle).has_value());
  // The battle tab shows the failure rather than waiting for ever.
  EXPECT_TRUE(store->failures().peek().contains(sheet));

  std::filesystem::rename(published.string() + ".away", published);
  run(store->prepareScene(3, "Wolf", std::nullopt));
  EXPECT_TRUE(store->bossFrames().frame("Wolf", BossPose::idle).has_value());
  EXPECT_FALSE(store->failures().peek().contains(sheet));
}

TEST_F(ScenePreparationTest, AHeroIsPreparedOnceAndRaisesTheRevisionAtMostOnce) {
  // Two skins on two sheets of 4 idle cells of 32 pixels.
  catalog.heroes["knight"].skins.push_back({"bundle", "Bundle", "bundle-sheet"});
  testing_art::Canvas canvas(128, 32);
  for (int c = 0; c < 4; ++c) canvas.fill(c * 32 + 10, 6, 8, 20);
  writeBytes(bundle.path() / "bundle-sheet.png", *ImageCodec::encode(*canvas.bitmap()));
  const std::vector<std::uint8_t> png = *ImageCodec::encode(*canvas.bitmap());
  manifest.assets["knight-sheet"] = {"knight-sheet.png", *sha256Hex(png), static_cast<std::int64_t>(png.size())};
  writeBytes(host.path() / "r7" / "knight-sheet.png", png);

  HeroWardrobe wardrobe;
  HeroSpriteSheet::Sheets sheets(clock, catalog, wardrobe);
  makeStoreCuttingHeroesInto(sheets);

  run(store->prepareHero("knight", "bundle"));
  EXPECT_EQ(sheets.cache().size(), 2u);
  // One image fetched, one rise for the cuts.
  EXPECT_EQ(store->revision().peek(), 2);
  EXPECT_EQ(sheets.frame(HeroPose::idle(), "knight", "bundle").size(), 4u);

  run(store->prepareHero("knight", "bundle"));
  run(store->prepareHero("someone", std::nullopt));
  EXPECT_EQ(store->revision().peek(), 2);
  EXPECT_EQ(server->requestCount("/art/r7/knight-sheet.png"), 1);
}

TEST_F(ScenePreparationTest, WithNoWindowShownAHerosSheetsAreLetGoOnceCut) {
  catalog.heroes["knight"].skins.push_back({"bundle", "Bundle", "bundle-sheet"});
  catalog.heroes["knight"].skins.push_back({"second", "Second", "second-sheet"});
  catalog.sheets["second-sheet"] = catalog.sheets.at("bundle-sheet");
  testing_art::Canvas canvas(128, 32);
  for (int c = 0; c < 4; ++c) canvas.fill(c * 32 + 10, 6, 8, 20);
  const std::vector<std::uint8_t> png = *ImageCodec::encode(*canvas.bitmap());
  writeBytes(bundle.path() / "bundle-sheet.png", png);
  manifest.assets["knight-sheet"] = {"knight-sheet.png", *sha256Hex(png), static_cast<std::int64_t>(png.size())};
  writeBytes(host.path() / "r7" / "knight-sheet.png", png);

  HeroWardrobe wardrobe;
  HeroSpriteSheet::Sheets sheets(clock, catalog, wardrobe);
  makeStoreCuttingHeroesInto(sheets);
  store->setWindowShown(false);

  // Both the downloaded and the shipped sheet are cut and not kept.
  run(store->prepareHero("knight", "bundle"));
  EXPECT_EQ(sheets.cache().size(), 2u);
  EXPECT_EQ(sheets.frame(HeroPose::idle(), "knight", "bundle").size(), 4u);
  EXPECT_EQ(sheets.frame(HeroPose::idle(), "knight", std::nullopt).size(), 4u);
  EXPECT_TRUE(store->recentImages().empty());
  EXPECT_FALSE(store->images().contains("knight-sheet"));
  EXPECT_FALSE(store->images().contains("bundle-sheet"));

  // Shown, a sheet is kept as before.
  store->setWindowShown(true);
  writeBytes(bundle.path() / "second-sheet.png", png);
  run(store->prepareHero("knight", "second"));
  EXPECT_TRUE(store->images().contains("second-sheet"));
}


// Runs a thumbnail or still request to its end.
BitmapRef made(ManualScheduler& clock, Async<BitmapRef> request) {
  std::optional<BitmapRef> out = testing::runToEnd(clock, std::move(request));
  return out ? *out : nullptr;
}

TEST_F(ScenePreparationTest, ThumbnailsAreMadeOncePerKeyFromTheFileOnDisk) {
  publish("relic", 40);
  makeStore();
  EXPECT_EQ(store->cachedThumbnail("relic", 16), nullptr);
  EXPECT_FALSE(store->isMakingThumbnail("relic@16"));
  EXPECT_EQ(server->requestCount(pathOf("relic")), 0);

  std::optional<BitmapRef> first, second, other;
  testing::spawnInto(scope, store->thumbnail("relic", 16), first);
  testing::spawnInto(scope, store->thumbnail("relic", 16), second);
  clock.runUntilIdle();
  EXPECT_TRUE(store->isMakingThumbnail("relic@16"));
  ASSERT_TRUE(runUntil(clock, [&] { return first && second; }));
  ASSERT_TRUE(*first);
  EXPECT_EQ(*first, *second);
  EXPECT_EQ((*first)->width(), 16);
  EXPECT_EQ(server->requestCount(pathOf("relic")), 1);
  EXPECT_EQ(store->cachedThumbnail("relic", 16), *first);
  // Never the full image in memory, and nothing on disk but the download.
  EXPECT_EQ(store->image("relic"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(store->thumbnailDirectory()));

  testing::spawnInto(scope, store->thumbnail("relic", 88), other);
  clock.runUntilIdle();
  EXPECT_TRUE(store->isMakingThumbnail("relic@88"));
  ASSERT_TRUE(runUntil(clock, [&] { return other.has_value(); }));
  EXPECT_EQ((*other)->width(), 40 + 0);  // never enlarged
  EXPECT_EQ(made(clock, store->thumbnail("unknown", 16)), nullptr);
}

TEST_F(ScenePreparationTest, AFailedThumbnailIsTriedAgain) {
  publish("relic", 40);
  makeStore();
  server->answerStatus(pathOf("relic"), 500);
  EXPECT_EQ(made(clock, store->thumbnail("relic", 16)), nullptr);
  EXPECT_FALSE(store->isMakingThumbnail("relic@16"));
  server->clearSwitches(pathOf("relic"));
  EXPECT_NE(made(clock, store->thumbnail("relic", 16)), nullptr);
  EXPECT_EQ(server->requestCount(pathOf("relic")), 2);
}

TEST_F(ScenePreparationTest, BundleHeroSheetsAreScaledFromMemory) {
  testing_art::Canvas canvas(32, 32);
  canvas.fill(4, 4, 20, 20);
  writeBytes(bundle.path() / "bundle-sheet.png", *ImageCodec::encode(*canvas.bitmap()));
  makeStore();
  const BitmapRef small = made(clock, store->thumbnail("bundle-sheet", 16));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width(), 16);
  const BitmapRef whole = made(clock, store->thumbnail("bundle-sheet", 64));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->width(), 32);
}

TEST_F(ScenePreparationTest, StillsAreNamedByTheSheetsDigestRowCellAndMirroring) {
  publishSheetOf("Wolf");
  publishSheetOf("Abominable Yeti");
  const std::string wolf = *ArtworkStore::stillFileName(manifest, "Wolf");
  EXPECT_EQ(wolf, "v2-" + manifest.assets.at(sheetOf("Wolf")).sha256 + "-0-" + *BossSpriteSheet::cellRectKey("Wolf") +
                      ".png");
  const std::string yeti = *ArtworkStore::stillFileName(manifest, "Abominable Yeti");
  EXPECT_TRUE(yeti.ends_with("-" + *BossSpriteSheet::cellRectKey("Abominable Yeti") + "m.png")) << yeti;
  EXPECT_TRUE(yeti.starts_with("v2-" + manifest.assets.at(sheetOf("Abominable Yeti")).sha256 + "-1-")) << yeti;
  EXPECT_EQ(ArtworkStore::stillFileName(manifest, "Winter Wolf"), std::nullopt);  // sheet not listed
  EXPECT_EQ(ArtworkStore::stillFileName(manifest, "Nobody Known"), std::nullopt);
}

TEST_F(ScenePreparationTest, AStillIsCutOnceWrittenOnceAndReadBackWithoutTheSheet) {
  publishSheetOf("Wolf");
  makeStore();
  const std::filesystem::path file = store->thumbnailDirectory() / *ArtworkStore::stillFileName(manifest, "Wolf");

  const BitmapRef still = made(clock, store->creatureStill("Wolf"));
  ASSERT_TRUE(still);
  EXPECT_LE(std::max(still->width(), still->height()), ArtworkStore::kStillSize);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Wolf"))), 1);
  EXPECT_EQ(made(clock, store->creatureStill("Wolf")), still);  // from memory

  // A later launch reads the file and loads no sheet.
  makeStore();
  const BitmapRef again = made(clock, store->creatureStill("Wolf"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->bytes().size(), still->bytes().size());
  EXPECT_EQ(store->image(sheetOf("Wolf")), nullptr);
  EXPECT_EQ(server->requestCount(pathOf(sheetOf("Wolf"))), 1);

  // An unreadable file: cut again, the write refused, the new still kept in memory.
  writeBytes(file, {1, 2, 3});
  makeStore();
  const BitmapRef remade = made(clock, store->creatureStill("Wolf"));
  ASSERT_TRUE(remade);
  EXPECT_EQ(remade->width(), still->width());
  EXPECT_EQ(std::filesystem::file_size(file), 3u);
  EXPECT_EQ(store->thumbnails().get("creature:Wolf")->image, remade);
}

TEST_F(ScenePreparationTest, AStillWithoutAListedSheetIsNotMadeAndFailuresAreTriedAgain) {
  publishSheetOf("Wolf");
  makeStore();
  EXPECT_EQ(made(clock, store->creatureStill("Winter Wolf")), nullptr);
  EXPECT_EQ(made(clock, store->creatureStill("Nobody Known")), nullptr);

  server->answerStatus(pathOf(sheetOf("Wolf")), 500);
  EXPECT_EQ(made(clock, store->creatureStill("Wolf")), nullptr);
  server->clearSwitches(pathOf(sheetOf("Wolf")));
  EXPECT_NE(made(clock, store->creatureStill("Wolf")), nullptr);
}

TEST_F(ScenePreparationTest, ShareFoeStillsGiveOneEntryPerFoe) {
  publishSheetOf("Wolf");
  makeStore();
  const std::vector<SharedFoe> foes{{.name = "Wolf"}, {.name = "Nobody Known"}, {.name = "Wolf", .level = 3}};
  const std::optional<std::vector<BitmapRef>> stills =
      testing::runToEnd(clock, RunShareAtlas::foeStills(foes, store.get()));
  ASSERT_TRUE(stills);
  ASSERT_EQ(stills->size(), 3u);
  EXPECT_NE((*stills)[0], nullptr);
  EXPECT_EQ((*stills)[1], nullptr) << "a foe without art";
  EXPECT_EQ((*stills)[2], (*stills)[0]);
}

}  // namespace
}  // namespace tarnwick
