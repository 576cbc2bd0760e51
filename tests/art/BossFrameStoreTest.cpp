#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SpriteCanvas.h"
#include "art/sprites/BossFrameStore.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

namespace sheet = BossSpriteSheet;
using sheet::FrameStore;
using sheet::Owner;
using testing_art::sheetWithFigures;

// Frames of a creature's half-size sheet, where frame f is 12 + 2f wide.
BitmapRef halfSheetFor(std::string_view name) {
  const auto cell = *sheet::cellIndex(name);
  const sheet::Atlas& atlas = sheet::atlases()[cell.sheet];
  return sheetWithFigures(atlas, cell.row, static_cast<int>(atlas.columns.back() / 2),
                          static_cast<int>(atlas.rows[0].back() / 2));
}

// Prepares the creature and raises `done` when the call returns.
Async<void> prepareAndMark(FrameStore& store, std::string name, BitmapRef image, bool& done) {
  co_await store.prepare(std::move(name), std::move(image));
  done = true;
}

// A store whose cuts wait until the test runs them.
class FrameStoreTest : public ::testing::Test {
 protected:
  // Runs the held cuts (on this thread, as a worker would) and lets the
  // results come back to the main thread.
  void finishCuts() {
    auto jobs = std::move(heldCuts);
    heldCuts.clear();
    for (auto& job : jobs) job();
    clock.runUntilIdle();
  }

  // Spawns a prepare call that raises `done` when it returns.
  void prepare(std::string name, bool& done, BitmapRef image = nullptr) {
    if (!image) image = halfSheetFor(name);
    scope.spawn(prepareAndMark(store, std::move(name), std::move(image), done));
  }
  void prepareNow(std::string name) {
    bool done = false;
    prepare(std::move(name), done);
    clock.runUntilIdle();
    finishCuts();
    ASSERT_TRUE(done);
  }
  int widthOf(std::string_view name, BossPose pose, bool alternate = false) {
    auto frame = store.frame(name, pose, alternate);
    return frame ? frame->image->width() : -1;
  }

  ManualScheduler clock;
  std::vector<std::function<void()>> heldCuts;
  int cutsStarted = 0;
  FrameStore store{clock, [this](std::function<void()> job) {
                     ++cutsStarted;
                     heldCuts.push_back(std::move(job));
                   }};
  TaskScope scope{clock};
};

TEST_F(FrameStoreTest, BackToBackPreparesShareOneCut) {
  bool first = false, second = false;
  prepare("Wolf", first);
  prepare("Wolf", second);
  clock.runUntilIdle();
  EXPECT_EQ(cutsStarted, 1);
  EXPECT_TRUE(store.isCutting("Wolf"));
  EXPECT_FALSE(first || second);
  // Nothing is served while the cut runs.
  EXPECT_TRUE(store.cachedFrames("Wolf").empty());
  EXPECT_EQ(store.frame("Wolf", BossPose::idle), std::nullopt);

  finishCuts();
  EXPECT_TRUE(first && second);
  EXPECT_FALSE(store.isCutting("Wolf"));
  EXPECT_EQ(store.cachedFrames("Wolf").size(), 4u);

  bool third = false;
  prepare("Wolf", third);
  clock.runUntilIdle();
  EXPECT_TRUE(third);
  EXPECT_EQ(cutsStarted, 1);
}

TEST_F(FrameStoreTest, NamesOutsideTheAtlasReturnAtOnce) {
  for (const char* name : {"wolf", "Nobody"}) {
    bool done = false;
    prepare(name, done, halfSheetFor("Wolf"));
    clock.runUntilIdle();
    EXPECT_TRUE(done) << name;
    EXPECT_TRUE(store.cachedFrames(name).empty()) << name;
  }
  EXPECT_EQ(cutsStarted, 0);
}

TEST_F(FrameStoreTest, AFailedCutStoresNothingAndIsTriedAgain) {
  bool done = false;
  prepare("Wolf", done, testing_art::Canvas(627, 627).bitmap());
  clock.runUntilIdle();
  finishCuts();
  EXPECT_TRUE(done);
  EXPECT_TRUE(store.cachedFrames("Wolf").empty());
  EXPECT_EQ(store.cache().count(), 0u);

  prepareNow("Wolf");
  EXPECT_EQ(cutsStarted, 2);
  EXPECT_EQ(store.cachedFrames("Wolf").size(), 4u);
}

TEST_F(FrameStoreTest, OwnersKeepTheirOwnNames) {
  store.focus({"Wolf"}, Owner::classic);
  prepareNow("Wolf");
  EXPECT_TRUE(store.isKept("Wolf"));

  store.focus({"Wolf"}, Owner::roguelike);
  store.focus({}, Owner::classic);
  EXPECT_TRUE(store.isKept("Wolf"));  // the raid still keeps it
  store.focus({}, Owner::roguelike);
  EXPECT_FALSE(store.isKept("Wolf"));
  EXPECT_EQ(store.cachedFrames("Wolf").size(), 4u);  // still in the cache

  // Kept frames outlive the cache.
  store.focus({"Wolf"}, Owner::classic);
  EXPECT_TRUE(store.isKept("Wolf"));  // copied from the cache at once
  store.cache().removeAll();
  EXPECT_EQ(store.cachedFrames("Wolf").size(), 4u);
  store.focus({}, Owner::classic);
  EXPECT_TRUE(store.cachedFrames("Wolf").empty());
}

TEST_F(FrameStoreTest, KeptNamesEnterWhenTheirCutCompletes) {
  store.focus({"Wolf", "Tortle"}, Owner::roguelike);
  EXPECT_FALSE(store.isKept("Wolf"));  // never cut: nothing to keep yet
  prepareNow("Wolf");
  EXPECT_TRUE(store.isKept("Wolf"));
  EXPECT_FALSE(store.isKept("Tortle"));
}

TEST_F(FrameStoreTest, APreparedCachedNameBecomesKeptWithoutACut) {
  prepareNow("Wolf");
  // A kept name whose frames reach the cache by another road.
  const auto frames = store.cachedFrames("Wolf");
  store.cache().removeAll();
  store.focus({"Wolf"}, Owner::classic);
  ASSERT_FALSE(store.isKept("Wolf"));
  store.cache().insert("Wolf", frames, sheet::frameCost(frames));

  bool done = false;
  prepare("Wolf", done);
  clock.runUntilIdle();
  EXPECT_TRUE(done);
  EXPECT_TRUE(store.isKept("Wolf"));
  EXPECT_EQ(cutsStarted, 1);
}

TEST_F(FrameStoreTest, PicksFramesByPose) {
  prepareNow("Wolf");
  prepareNow("Giant Fire Beetle");
  prepareNow("Tortle");
  struct Case {
    const char* name;
    BossPose pose;
    bool alternate;
    std::size_t frame;
  };
  const Case cases[] = {
      {"Wolf", BossPose::idle, false, 0},
      {"Wolf", BossPose::idle, true, 1},
      {"Wolf", BossPose::damaged, false, 2},
      {"Wolf", BossPose::defeated, true, 3},
      {"Giant Fire Beetle", BossPose::idle, true, 0},
      {"Giant Fire Beetle", BossPose::damaged, false, 1},
      {"Giant Fire Beetle", BossPose::defeated, false, 2},
      {"Tortle", BossPose::idle, true, 0},
      {"Tortle", BossPose::damaged, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << static_cast<int>(c.pose) << " " << c.alternate);
    EXPECT_EQ(widthOf(c.name, c.pose, c.alternate), 12 + 2 * static_cast<int>(c.frame));
  }
  EXPECT_EQ(widthOf("Dryad", BossPose::idle), -1);  // never cut
}

TEST_F(FrameStoreTest, ServesOnlyThreeOrFourFrames) {
  prepareNow("Wolf");
  auto frames = store.cachedFrames("Wolf");
  for (const std::size_t count : {1u, 2u, 5u}) {
    std::vector<sheet::Frame> odd(count, frames[0]);
    store.cache().insert("Dryad", odd, sheet::frameCost(odd));
    EXPECT_EQ(store.frame("Dryad", BossPose::idle), std::nullopt) << count;
  }
}

TEST_F(FrameStoreTest, CostsBytesPerRowTimesHeight) {
  const auto image = testing_art::Canvas(200, 150).bitmap();
  ASSERT_EQ(image->bytesPerRow(), 800u);
  const sheet::Frame frame{image, 1, {200, 150}, {200, 150}};
  EXPECT_EQ(sheet::frameCost({frame}), 800u * 150u);
  EXPECT_EQ(sheet::frameCost({frame, frame, frame, frame}), 4u * 800u * 150u);

  prepareNow("Wolf");
  EXPECT_EQ(store.cache().totalCost(), sheet::frameCost(store.cachedFrames("Wolf")));
  EXPECT_EQ(store.cache().totalCostLimit(), 16u * 1024u * 1024u);
}

TEST_F(FrameStoreTest, ReleasesItsWaitersWhenItGoesAway) {
  auto doomed = std::make_unique<FrameStore>(
      clock, [this](std::function<void()> job) { heldCuts.push_back(std::move(job)); });
  bool done = false;
  scope.spawn(prepareAndMark(*doomed, "Wolf", halfSheetFor("Wolf"), done));
  clock.runUntilIdle();
  ASSERT_FALSE(done);
  doomed.reset();
  finishCuts();  // the abandoned cut finishes into nothing
  EXPECT_TRUE(done);
}

TEST(FrameStoreThreads, CutsOnAWorkerThreadAndStoresOnTheMainOne) {
  ManualScheduler clock;
  FrameStore store(clock);
  TaskScope scope(clock);
  store.focus({"Swarm of Rats"}, Owner::roguelike);
  bool done = false;
  scope.spawn(prepareAndMark(store, "Swarm of Rats", halfSheetFor("Swarm of Rats"), done));
  for (int i = 0; i < 2000 && !done; ++i) {
    clock.runUntilIdle();
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(done);
  EXPECT_TRUE(store.isKept("Swarm of Rats"));
  EXPECT_EQ(store.cachedFrames("Swarm of Rats").size(), 4u);
}

}  // namespace
}  // namespace tarnwick
