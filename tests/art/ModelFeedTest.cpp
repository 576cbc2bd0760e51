#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/layers/ModelFeed.h"
#include "support/ManualScheduler.h"

namespace tarnwick::layers {
namespace {

struct FeedFixture : ::testing::Test {
  ManualScheduler scheduler;
  RevisionPublisher revisions;
  Observable<int> health{10};
  Observable<int> gold{5};
  std::vector<std::string> runs;

  ModelFeed::Apply reading(std::string name) {
    return [this, name] { runs.push_back(name + ":" + std::to_string(health.get())); };
  }
};

TEST_F(FeedFixture, DeferredSetsRunOnlyTheLastOnceAndAnImmediateSetVoidsAPendingOne) {
  ModelFeed feed(true, &scheduler, &revisions);
  feed.set(reading("A"), true);
  feed.set(reading("B"), true);
  EXPECT_TRUE(runs.empty()) << "deferred runs wait for the next turn";
  scheduler.runUntilIdle();
  EXPECT_EQ(runs, (std::vector<std::string>{"B:10"}));

  runs.clear();
  feed.set(reading("C"), true);
  feed.set(reading("D"), false);
  EXPECT_EQ(runs, (std::vector<std::string>{"D:10"}));
  scheduler.runUntilIdle();
  EXPECT_EQ(runs, (std::vector<std::string>{"D:10"})) << "C's task found a newer generation";
}

TEST_F(FeedFixture, ChangesOfReadPropertiesReRunOnceOnALaterTurn) {
  ModelFeed feed(true, &scheduler, &revisions);
  feed.set(reading("A"), false);
  gold.set(6);
  scheduler.runUntilIdle();
  EXPECT_EQ(runs.size(), 1u) << "gold was not read";

  health.set(11);
  health.set(12);
  EXPECT_EQ(runs.size(), 1u) << "the re-run comes on a later turn";
  scheduler.runUntilIdle();
  EXPECT_EQ(runs, (std::vector<std::string>{"A:10", "A:12"})) << "two changes, one re-run, new values";

  health.set(13);
  scheduler.runUntilIdle();
  EXPECT_EQ(runs.back(), "A:13") << "each run arms the next observation";
  EXPECT_EQ(runs.size(), 3u);
}

TEST_F(FeedFixture, AClearingSetVoidsAPendingReRunAndCancelsTheSubscription) {
  ModelFeed feed(true, &scheduler, &revisions);
  feed.set(reading("A"), false);
  ASSERT_TRUE(feed.hasArtworkSubscription());
  health.set(20);  // a re-run is now pending
  feed.set(nullptr, false);
  EXPECT_FALSE(feed.hasArtworkSubscription());
  EXPECT_FALSE(feed.isBound());
  scheduler.runUntilIdle();
  revisions.raise();
  scheduler.runUntilIdle();
  EXPECT_EQ(runs, (std::vector<std::string>{"A:10"}));
}

TEST_F(FeedFixture, ArtworkSkipsTheCurrentRevisionAndRunsOncePerLaterOne) {
  revisions.raise();
  revisions.raise();  // revision 2 is current when the feed subscribes
  ModelFeed feed(true, &scheduler, &revisions);
  feed.set(reading("A"), false);
  EXPECT_EQ(runs.size(), 1u) << "the current revision causes no run";
  revisions.raise();
  EXPECT_EQ(runs.size(), 2u);
  revisions.raise();
  EXPECT_EQ(runs.size(), 3u);

  feed.set(reading("B"), false);
  revisions.raise();
  EXPECT_EQ(runs, (std::vector<std::string>{"A:10", "A:10", "A:10", "B:10", "B:10"}))
      << "a second set keeps the one subscription: one run per revision";
  EXPECT_TRUE(feed.hasArtworkSubscription());
}

TEST_F(FeedFixture, AFeedThatIgnoresArtworkNeverSubscribes) {
  ModelFeed feed(false, &scheduler, &revisions);
  feed.set(reading("A"), false);
  EXPECT_FALSE(feed.hasArtworkSubscription());
  revisions.raise();
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(FeedFixture, AClosureThatReadsNothingEndsTheChainAndADestroyedFeedNeverRuns) {
  int plain = 0;
  {
    ModelFeed feed(false, &scheduler, &revisions);
    feed.set([&] { ++plain; }, false);
    health.set(1);
    scheduler.runUntilIdle();
    EXPECT_EQ(plain, 1);

    feed.set(reading("A"), false);
    health.set(2);  // posts a re-run, then the feed goes
  }
  scheduler.runUntilIdle();
  EXPECT_EQ(runs, (std::vector<std::string>{"A:1"}));
}

TEST_F(FeedFixture, AClosureThatSetsItsFeedKeepsTheNewerObservation) {
  ModelFeed feed(false, &scheduler, &revisions);
  bool replaced = false;
  feed.set(
      [&] {
        health.get();
        if (!replaced) {
          replaced = true;
          feed.set(reading("inner"), false);
        }
      },
      false);
  health.set(30);
  scheduler.runUntilIdle();
  EXPECT_EQ(runs, (std::vector<std::string>{"inner:10", "inner:30"}));
}

}  // namespace
}  // namespace tarnwick::layers

namespace tarnwick::layers {
namespace {

TEST(ModelFeedArtworkSource, TheProcessSourceIsLookedUpWhenTheFeedSubscribes) {
  ManualScheduler scheduler;
  ModelFeed feed(true, &scheduler);  // made before the store installs its revisions
  RevisionPublisher store;
  setArtworkRevisions(&store);
  int runs = 0;
  feed.set([&] { ++runs; }, false);
  store.raise();
  EXPECT_EQ(runs, 2);
  feed.set(nullptr, false);
  setArtworkRevisions(nullptr);
  EXPECT_EQ(&artworkRevisions(), &artworkRevisions()) << "the unchanging default is back";
  EXPECT_NE(&artworkRevisions(), static_cast<ArtworkRevisionFeed*>(&store));
}

}  // namespace
}  // namespace tarnwick::layers
