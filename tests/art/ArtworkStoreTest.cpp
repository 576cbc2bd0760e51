#include "art/store/ArtworkStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtworkStoreFixture.h"
#include "art/layers/ArtworkRevisionFeed.h"
#include "support/ResourceFolder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ArtworkStoreFixture;
using Kind = RecordingAnalyticsClient::Call::Kind;
using Names = std::vector<std::string>;

class ArtworkStoreTest : public ArtworkStoreFixture {
 protected:
  // Counts every announcement of `failures`, changed or not.
  Subscription countFailureNotices(int& count) {
    return store->failures().observe([&count] { ++count; });
  }
  std::vector<RecordingAnalyticsClient::Call> errorCaptures() const {
    std::vector<RecordingAnalyticsClient::Call> found;
    for (const auto& call : analytics->calls())
      if (call.kind == Kind::captureError) found.push_back(call);
    return found;
  }
  bool failed(const std::string& name) const { return store->failures().peek().contains(name); }
};

TEST_F(ArtworkStoreTest, DuplicateAndOverlappingLoadsShareOneFetchPerName) {
  publish("a");
  publish("b");
  makeStore();
  server->stallAfter(pathOf("a"), 0);

  bool firstDone = false, secondDone = false;
  TaskScope scope(clock);
  const auto loadThen = [](ArtworkStore& s, Names names, bool& done) -> Async<void> {
    co_await s.load(std::move(names));
    done = true;
  };
  scope.spawn(loadThen(*store, {"a", "a", "b"}, firstDone));
  clock.runUntilIdle();
  ASSERT_TRUE(server->waitForRequests(pathOf("a"), 1));
  scope.spawn(loadThen(*store, {"a"}, secondDone));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return store->image("b") != nullptr; }));
  EXPECT_TRUE(store->isFetching("a"));
  EXPECT_FALSE(firstDone);
  EXPECT_FALSE(secondDone);

  server->resume(pathOf("a"));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return firstDone && secondDone; }));
  EXPECT_NE(store->image("a"), nullptr);
  EXPECT_EQ(server->requestCount(pathOf("a")), 1);
  EXPECT_EQ(server->requestCount(pathOf("b")), 1);
  EXPECT_EQ(store->revision().peek(), 2);
  EXPECT_FALSE(store->isFetching("a"));
}

TEST_F(ArtworkStoreTest, TheFourNewestFetchesAreHeldNewestLastAndAnswerWithoutChange) {
  for (const char* name : {"n1", "n2", "n3", "n4", "n5"}) publish(name);
  makeStore();
  for (const char* name : {"n1", "n2", "n3", "n4", "n5"}) load({name});
  EXPECT_EQ(recentNames(), (Names{"n2", "n3", "n4", "n5"}));

  // An image held there answers a load with no request and no change.
  store->images().removeAll();
  int notices = 0;
  const Subscription watching = countFailureNotices(notices);
  load({"n2"});
  EXPECT_EQ(server->requestCount(pathOf("n2")), 1);
  EXPECT_EQ(store->revision().peek(), 5);
  EXPECT_EQ(notices, 0);
}

TEST_F(ArtworkStoreTest, WithNoWindowShownTheStoreLetsItsPicturesGoAndHoldsOneNewestInSmallerCaches) {
  for (const char* name : {"n1", "n2", "n3", "n4", "n5"}) publish(name);
  makeStore();
  for (const char* name : {"n1", "n2", "n3"}) load({name});
  store->setWindowShown(false);
  // Hidden, no decoded picture is held: the tray draws from cut frames.
  EXPECT_TRUE(recentNames().empty());
  for (const char* name : {"n1", "n2", "n3"}) EXPECT_EQ(store->image(name), nullptr) << name;
  EXPECT_EQ(store->images().totalCostLimit(), ArtworkStore::kHiddenImageCostLimit);
  EXPECT_EQ(store->bossFrames().cache().totalCostLimit(), ArtworkStore::kHiddenFrameCostLimit);
  load({"n4"});
  load({"n5"});
  EXPECT_EQ(recentNames(), (Names{"n5"}));  // still one while hidden

  // Shown again: the full limits, and the newest arrivals fill up again.
  store->setWindowShown(true);
  EXPECT_EQ(store->images().totalCostLimit(), ArtworkStore::kImageCostLimit);
  EXPECT_EQ(store->thumbnails().totalCostLimit(), ArtworkStore::kThumbnailCostLimit);
  store->images().removeAll();
  load({"n1"});
  EXPECT_EQ(recentNames(), (Names{"n5", "n1"}));
  EXPECT_NE(store->image("n1"), nullptr);
}

TEST_F(ArtworkStoreTest, NamesWithoutADownloadFailAtOnceUnlessTheBundleShipsTheSheet) {
  publish("knight-sheet");
  // The bundle's copy of a listed sheet is never used: the manifest wins.
  testing::writeBytes(bundle.path() / "knight-sheet.png", testing::coordinatePng(3, 3));
  testing::writeBytes(bundle.path() / "bundle-sheet.png", testing::coordinatePng(5, 4));
  testing::writeBytes(bundle.path() / "not-a-sheet.png", testing::coordinatePng(5, 4));
  makeStore();

  EXPECT_EQ(store->image("knight-sheet"), nullptr);
  EXPECT_FALSE(store->allowsBundleImage("knight-sheet"));
  EXPECT_TRUE(store->allowsBundleImage("bundle-sheet"));

  load({"bundle-sheet", "not-a-sheet", "unknown"});
  ASSERT_NE(store->image("bundle-sheet"), nullptr);
  EXPECT_EQ(store->image("bundle-sheet")->width(), 5);
  EXPECT_EQ(store->failures().peek(), (ArtworkStore::NameSet{"not-a-sheet", "unknown"}));
  EXPECT_EQ(store->revision().peek(), 0);
  EXPECT_EQ(server->requestCount(pathOf("knight-sheet")), 0);
}

TEST_F(ArtworkStoreTest, ARefusedURLFailsWithoutARequest) {
  publish("a");
  manifest.baseURL = "http" + manifest.baseURL.substr(5);
  makeStore();
  load({"a"});
  EXPECT_TRUE(failed("a"));
  EXPECT_EQ(server->requestCount(pathOf("a")), 0);
}

TEST_F(ArtworkStoreTest, AStoppedHostFailsLoadsWithoutAnAnalyticsEvent) {
  publish("a");
  makeStore();
  server.reset();  // nothing listens any more
  load({"a"});
  EXPECT_TRUE(failed("a"));
  EXPECT_TRUE(errorCaptures().empty());
  EXPECT_EQ(store->revision().peek(), 0);
}

TEST_F(ArtworkStoreTest, ADigestMismatchIsCapturedAsAnArtworkLoadOnlyWithAnalyticsOn) {
  publish("a");
  manifest.assets["a"].sha256 = std::string(64, '0');
  makeStore();
  for (const bool enabled : {true, false}) {
    prefs->setBool(kAnalyticsEnabledKey, enabled);
    analytics->clear();
    load({"a"});
    EXPECT_TRUE(failed("a")) << enabled;
    const auto captures = errorCaptures();
    if (!enabled) {
      EXPECT_TRUE(captures.empty());
      continue;
    }
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].properties, (nlohmann::ordered_json{{"context", "artwork_load"}}));
    EXPECT_EQ(captures[0].error, (AnalyticsError{"ArtworkError", "invalidImage"}));
  }
  EXPECT_EQ(store->revision().peek(), 0);
}

TEST_F(ArtworkStoreTest, ALaterSuccessClearsTheFailureAndRaisesTheRevisionByOne) {
  publish("a");
  makeStore();
  server->answerStatus(pathOf("a"), 503);
  int notices = 0;
  const Subscription watching = countFailureNotices(notices);
  load({"a"});
  load({"a"});  // fails again: the set is unchanged, and still announced
  EXPECT_TRUE(failed("a"));
  EXPECT_EQ(notices, 2);
  ASSERT_EQ(errorCaptures().size(), 2u);
  EXPECT_EQ(errorCaptures()[0].error, (AnalyticsError{"ArtworkError", "invalidResponse"}));

  server->clearSwitches(pathOf("a"));
  std::vector<std::int64_t> seen;
  const Subscription revisions = store->revisions().subscribe([&](std::int64_t r) { seen.push_back(r); });
  load({"a"});
  EXPECT_FALSE(failed("a"));
  EXPECT_EQ(notices, 3);
  EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 1}));

  // In memory now: a load changes neither.
  load({"a"});
  EXPECT_EQ(notices, 3);
  EXPECT_EQ(store->revision().peek(), 1);
  EXPECT_EQ(server->requestCount(pathOf("a")), 3);
}

TEST_F(ArtworkStoreTest, AnEvictedImageComesBackFromDiskWithoutARequest) {
  for (const char* name : {"a", "b", "c", "d", "e"}) publish(name);
  makeStore();
  for (const char* name : {"a", "b", "c", "d", "e"}) load({name});
  // "a" is out of the four newest; the eviction takes it out of the cache.
  store->images().removeAll();
  EXPECT_EQ(store->image("a"), nullptr);

  load({"a"});
  EXPECT_NE(store->image("a"), nullptr);
  EXPECT_EQ(server->requestCount(pathOf("a")), 1);
  EXPECT_EQ(store->revision().peek(), 6);
}

TEST_F(ArtworkStoreTest, ACancelledCallerLeavesItsFetchToFinish) {
  publish("a");
  makeStore();
  server->stallAfter(pathOf("a"), 0);
  TaskScope scope(clock);
  TaskHandle caller = scope.spawn(store->load({"a"}));
  clock.runUntilIdle();
  ASSERT_TRUE(server->waitForRequests(pathOf("a"), 1));
  caller.cancel();
  server->resume(pathOf("a"));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return store->image("a") != nullptr; }));
  EXPECT_EQ(store->revision().peek(), 1);
  EXPECT_FALSE(store->isFetching("a"));
}

TEST_F(ArtworkStoreTest, TheScenesNamesArePinnedAgainstEviction) {
  for (const char* name : {"scene", "n1", "n2", "n3", "n4"}) publish(name);
  makeStore();
  store->pinScene({"scene"});
  load({"scene"});
  load({"n1", "n2", "n3", "n4"});
  store->images().removeAll();
  EXPECT_NE(store->image("scene"), nullptr);
  // A new scene lets the old one go.
  store->pinScene({"n1"});
  EXPECT_EQ(store->image("scene"), nullptr);
}

TEST_F(ArtworkStoreTest, TheCacheFolderFollowsTheEnvironment) {
  publish("a");
  const fs::path moved = local.path() / "moved";
  const std::string movedText = moved.string();
  const std::string xdg = (local.path() / "xdg").string();
  struct Case {
    const char* name;
    std::function<const char*(const char*)> environment;
    fs::path folder;
  };
  const std::vector<Case> cases{
      {"MIREFOLD_ARTWORK_CACHE_DIR",
       [&](const char* key) -> const char* {
         if (std::string_view(key) == "MIREFOLD_ARTWORK_CACHE_DIR") return movedText.c_str();
         return std::string_view(key) == "XDG_DATA_HOME" ? xdg.c_str() : nullptr;
       },
       moved},
      {"XDG_DATA_HOME",
       [&](const char* key) -> const char* { return std::string_view(key) == "XDG_DATA_HOME" ? xdg.c_str() : nullptr; },
       fs::path(xdg) / "Mirefold" / "Artwork"},
  };
  for (const Case& c : cases) {
    ArtworkStore::Services services;
    services.session = &transport;
    services.catalog = &catalog;
    services.environment = c.environment;
    store = std::make_unique<ArtworkStore>(clock, manifest, std::move(services));
    EXPECT_EQ(store->disk().directory(), c.folder) << c.name;
    EXPECT_EQ(store->thumbnailDirectory(), c.folder / "Thumbnails") << c.name;
    load({"a"});
    EXPECT_TRUE(fs::exists(c.folder / (manifest.assets["a"].sha256 + ".png"))) << c.name;
  }
}

class SharedArtworkStoreTest : public ArtworkStoreFixture {
 protected:
  ~SharedArtworkStoreTest() override {
    ArtworkStore::releaseShared();
    setResourceFolderForTesting(std::nullopt);
  }
  void writeManifest(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    testing::writeBytes(resources.path() / "ArtworkManifest.json", bytes);
    setResourceFolderForTesting(resources.path());
    ArtworkStore::configureShared({&clock, nullptr});
  }
  testing::ScratchFolder resources;
};

TEST_F(SharedArtworkStoreTest, TheProcessStoreIsTheSourceOfArtworkRevisionsUntilReleased) {
  writeManifest(R"({"baseURL": "https://art.example", "release": "r1", "assets": {}})");
  ArtworkStore& shared = ArtworkStore::shared();
  EXPECT_EQ(&ArtworkStore::shared(), &shared);
  EXPECT_EQ(shared.thumbnailDirectory().filename(), "Thumbnails");
  const layers::ArtworkRevisionFeed* installed = &shared.revisions();
  EXPECT_EQ(&layers::artworkRevisions(), installed);
  ArtworkStore::releaseShared();
  EXPECT_NE(&layers::artworkRevisions(), installed);
}

TEST_F(SharedArtworkStoreTest, AManifestReadAheadServesTheFirstStoreOnlyWhileItIsTheFileInPlace) {
  auto manifestListing = [](const std::string& asset) {
    return R"({"baseURL": "https://art.example", "release": "r1", "assets": {")" + asset +
           R"(": {"path": "a.png", "sha256": "00", "byteCount": 1}}})";
  };
  auto assets = [] {
    std::vector<std::string> names;
    for (const auto& [name, resource] : ArtworkStore::shared().manifest().assets) names.push_back(name);
    return names;
  };
  writeManifest(manifestListing("read-ahead"));
  ArtworkStore::readManifestAhead();
  ArtworkStore::readManifestAhead();  // a second call starts no second reading
  EXPECT_EQ(assets(), std::vector<std::string>{"read-ahead"});

  // Made and released again: nothing read ahead earlier is served again.
  ArtworkStore::readManifestAhead();  // the store is made: nothing is started
  ArtworkStore::releaseShared();
  writeManifest(manifestListing("rewritten"));
  EXPECT_EQ(assets(), std::vector<std::string>{"rewritten"});
  ArtworkStore::releaseShared();

  // Read ahead from one folder, made while another is in place.
  ArtworkStore::readManifestAhead();
  testing::ScratchFolder other;
  const std::string moved = manifestListing("moved");
  testing::writeBytes(other.path() / "ArtworkManifest.json", std::vector<std::uint8_t>(moved.begin(), moved.end()));
  setResourceFolderForTesting(other.path());
  EXPECT_EQ(assets(), std::vector<std::string>{"moved"});
}

TEST_F(SharedArtworkStoreTest, ABrokenManifestReadAheadStillStopsTheProcessNamingTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  writeManifest(R"({"baseURL": "https://art.example", "release": 7, "assets": {}})");
  EXPECT_DEATH(
      {
        ArtworkStore::readManifestAhead();
        ArtworkStore::shared();
      },
      "ArtworkManifest.json.*release");
}

TEST_F(SharedArtworkStoreTest, ABrokenManifestStopsTheProcessNamingTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  writeManifest(R"({"baseURL": "https://art.example", "release": 7, "assets": {}})");
  EXPECT_DEATH(ArtworkStore::shared(), "ArtworkManifest.json.*release");
  setResourceFolderForTesting(resources.path() / "missing");
  EXPECT_DEATH(ArtworkStore::shared(), "missing/ArtworkManifest.json");
}

}  // namespace
}  // namespace tarnwick
