#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtworkStoreFixture.h"
#include "art/store/ArtworkStore.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ArtworkStoreFixture;
using Names = std::vector<std::string>;

class ArtworkPrefetchTest : public ArtworkStoreFixture {
 protected:
  int requestsFor(const Names& names) const {
    int total = 0;
    for (const std::string& name : names) total += server->requestCount(pathOf(name));
    return total;
  }
  // Runs the main thread for a while, for what must not happen.
  void runFor(double seconds) {
    testing::runUntil(clock, [] { return false; }, seconds);
  }
  // A prefetch writes files and nothing else.
  void expectStoreUntouched(const Names& names) {
    EXPECT_EQ(store->revision().peek(), 0);
    EXPECT_TRUE(store->failures().peek().empty());
    for (const std::string& name : names) EXPECT_FALSE(store->images().contains(name)) << name;
  }
};

TEST_F(ArtworkPrefetchTest, ListsAreInCodePointOrderWithRefusedURLsLeftOut) {
  for (const char* name : {"b", "\xC3\xA9t\xC3\xA9", "Z", "knight-sheet", "a", "z"}) publish(name);
  const auto names = [](const std::vector<ArtworkStore::PrefetchItem>& list) {
    Names found;
    for (const auto& item : list) found.push_back(item.resource.path.substr(0, item.resource.path.size() - 4));
    return found;
  };
  const auto all = ArtworkStore::prefetchList(manifest);
  EXPECT_EQ(names(all), (Names{"Z", "a", "b", "knight-sheet", "z", "\xC3\xA9t\xC3\xA9"}));
  EXPECT_EQ(all[1].url, server->url("/art/r7/a.png"));
  const auto heroes = ArtworkStore::prefetchList(manifest, [&](const std::string& name) {
    return catalog.sheets.contains(name);
  });
  EXPECT_EQ(names(heroes), (Names{"knight-sheet"}));

  for (const std::string base : {"http" + manifest.baseURL.substr(5), std::string("https://user:pw@127.0.0.1/art")}) {
    ArtworkManifest refused = manifest;
    refused.baseURL = base;
    EXPECT_TRUE(ArtworkStore::prefetchList(refused).empty()) << base;
  }
}

TEST_F(ArtworkPrefetchTest, TheFullPrefetchSleepsThenAsksOnceAndStartsOnlyOnce) {
  makeStore();  // no assets at all
  store->startPrefetch(10, 3);
  store->startPrefetch(10, 3);
  clock.advance(9.9);
  EXPECT_EQ(gate.asks, 0);
  clock.advance(0.1);
  EXPECT_EQ(gate.askedAt, (std::vector<double>{1010.0}));
  clock.advance(60);
  store->startPrefetch(0, 3);  // after the first has ended
  clock.advance(60);
  EXPECT_EQ(gate.asks, 1);
}

TEST_F(ArtworkPrefetchTest, TheHeroPrefetchAsksAtOnceAndStartsOnlyOnce) {
  makeStore();
  store->startHeroPrefetch(3);
  store->startHeroPrefetch(3);
  clock.runUntilIdle();
  EXPECT_EQ(gate.askedAt, (std::vector<double>{1000.0}));
  store->startHeroPrefetch(3);
  clock.advance(60);
  EXPECT_EQ(gate.asks, 1);
}

TEST_F(ArtworkPrefetchTest, ANoFromTheGateMeansNoDownloadForTheProcess) {
  publish("knight-sheet");
  publish("dungeon_01");
  gate.answer = false;
  makeStore();
  store->startHeroPrefetch(3);
  store->startPrefetch(10, 3);
  clock.advance(10);
  EXPECT_EQ(gate.asks, 2);
  gate.answer = true;  // the network turns unmetered later
  store->startHeroPrefetch(3);
  store->startPrefetch(0, 3);
  clock.advance(10);
  runFor(0.2);
  EXPECT_EQ(gate.asks, 2);
  EXPECT_EQ(requestsFor({"knight-sheet", "dungeon_01"}), 0);
  EXPECT_FALSE(fs::exists(cacheFolder));
}

TEST_F(ArtworkPrefetchTest, AtMostThreeDownloadsAreInFlightAndTheyStartInNameOrder) {
  Names names;
  for (int i = 0; i < 10; ++i) {
    names.push_back("asset-" + std::to_string(i));
    publish(names.back());
    server->stallAfter(pathOf(names.back()), 0);
  }
  makeStore(30);
  store->startPrefetch(0, 3);
  for (std::size_t finished = 0; finished < names.size(); ++finished) {
    const std::size_t started = std::min(names.size(), finished + 3);
    ASSERT_TRUE(testing::runUntil(clock, [&] { return requestsFor(names) >= static_cast<int>(started); }));
    runFor(0.1);  // however long it is left alone, no further download starts
    ASSERT_EQ(requestsFor(names), static_cast<int>(started)) << finished << " finished";
    EXPECT_EQ(server->requestCount(pathOf(names[started - 1])), 1);
    server->resume(pathOf(names[finished]));
  }
  ASSERT_TRUE(testing::runUntil(clock, [&] {
    return std::all_of(names.begin(), names.end(), [&](const std::string& n) { return fs::exists(cachedFile(n)); });
  }));
  expectStoreUntouched(names);
}

TEST_F(ArtworkPrefetchTest, TheHeroPrefetchFetchesOnlyListedSheetsAndSkipsCachedFiles) {
  publish("knight-sheet");
  publish("dungeon_01");
  publish("dungeon_02");
  catalog.sheets.emplace("dungeon_02", catalog.sheets.at("knight-sheet"));
  // A file of the right size counts as cached, whatever its bytes.
  testing::writeBytes(cachedFile("dungeon_02"),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(manifest.assets["dungeon_02"].byteCount)));
  makeStore();
  store->startHeroPrefetch(3);
  ASSERT_TRUE(testing::runUntil(clock, [&] { return fs::exists(cachedFile("knight-sheet")); }));
  runFor(0.2);
  EXPECT_EQ(server->requestCount(pathOf("knight-sheet")), 1);
  EXPECT_EQ(requestsFor({"dungeon_01", "dungeon_02"}), 0);
  expectStoreUntouched({"knight-sheet", "dungeon_01", "dungeon_02"});
}

}  // namespace
}  // namespace tarnwick
