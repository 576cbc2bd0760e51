#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Observable.h"
#include "support/WindowVisibility.h"

namespace tarnwick {
namespace {

TEST(ObservableTest, EqualWriteNotifiesNobodyButDidSetRunsEveryTime) {
  Observable<int> gold(100);
  int notified = 0;
  std::vector<int> didSetOld;
  auto sub = gold.observe([&] { ++notified; });
  gold.setDidSet([&](const int& old) { didSetOld.push_back(old); });

  gold.set(100);
  EXPECT_EQ(notified, 0);
  gold.set(150);
  EXPECT_EQ(notified, 1);
  gold.modify([](int& g) { g += 0; });
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(didSetOld, (std::vector<int>{100, 100, 150}));
  EXPECT_EQ(gold.peek(), 150);
}

TEST(ObservableTest, SubscriptionEndsWhenDestroyedAndObserversMayUnsubscribeInFlight) {
  Observable<std::string> name("a");
  int first = 0;
  int second = 0;
  Subscription secondSub;
  auto firstSub = name.observe([&] {
    ++first;
    secondSub.reset();  // removes the next observer while notifying
  });
  secondSub = name.observe([&] { ++second; });
  name.set("b");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  firstSub.reset();
  name.set("c");
  EXPECT_EQ(first, 1);
}

TEST(ObservableTest, MutateInPlaceNotifiesOnlyWhenTheEditSaysItChanged) {
  Observable<std::vector<int>> counts(std::vector<int>{0, 0});
  int notified = 0;
  auto sub = counts.observe([&] { ++notified; });
  counts.mutate([](std::vector<int>& v) {
    ++v[1];
    return true;
  });
  counts.mutate([](std::vector<int>&) { return false; });
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(counts.peek(), (std::vector<int>{0, 1}));

  std::vector<std::vector<int>> olds;
  counts.setDidSet([&](const std::vector<int>& old) { olds.push_back(old); });
  counts.mutate([](std::vector<int>& v) {
    ++v[0];
    return true;
  });
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(olds, (std::vector<std::vector<int>>{{0, 1}}));
}

TEST(ObservableTest, CopiesCarryTheValueNotTheObservers) {
  Observable<int> a(1);
  int notified = 0;
  auto sub = a.observe([&] { ++notified; });
  Observable<int> b = a;
  b.set(2);
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(b.peek(), 2);
}

TEST(ReadTrackingTest, FiresOnceOnTheFirstChangeOfAnyReadValue) {
  Observable<int> level(1);
  Observable<int> health(500);
  Observable<int> unread(0);
  int fired = 0;
  auto tracking = trackReads([&] { (void)(level.get() + health.get() + health.get()); }, [&] { ++fired; });
  EXPECT_EQ(tracking->readCount(), 2u);

  unread.set(5);
  health.set(500);
  EXPECT_EQ(fired, 0);
  health.set(400);
  EXPECT_EQ(fired, 1);
  level.set(2);
  health.set(300);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(tracking->hasFired());
}

TEST(ReadTrackingTest, PeekIsNotRecordedAndDestroyedTrackingNeverFires) {
  Observable<int> a(1);
  Observable<int> b(1);
  int fired = 0;
  auto tracking = trackReads([&] { (void)(a.peek() + b.get()); }, [&] { ++fired; });
  a.set(2);
  EXPECT_EQ(fired, 0);
  tracking.reset();
  b.set(2);
  EXPECT_EQ(fired, 0);
}

TEST(WindowVisibilityTest, AnswersWhetherAnyWindowIsStillVisible) {
  resetWindowVisibilityForTesting();
  EXPECT_TRUE(noteWindowVisibility("a", true));
  EXPECT_TRUE(noteWindowVisibility("b", true));
  EXPECT_TRUE(noteWindowVisibility("a", false));
  EXPECT_FALSE(noteWindowVisibility("b", false));
  EXPECT_FALSE(noteWindowVisibility("never-shown", false));
  EXPECT_TRUE(noteWindowVisibility("c", true));
  EXPECT_TRUE(noteWindowVisibility("never-shown", false));
  resetWindowVisibilityForTesting();
}

}  // namespace
}  // namespace tarnwick
