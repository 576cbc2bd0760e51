#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "art/store/CostCache.h"

namespace tarnwick {
namespace {

using Cache = CostCache<std::string, int>;

TEST(CostCache, EvictsTheLeastRecentlyUsedToFitTheLimit) {
  Cache cache(100);
  EXPECT_TRUE(cache.insert("a", 1, 40));
  EXPECT_TRUE(cache.insert("b", 2, 40));
  EXPECT_EQ(cache.get("a"), 1);  // "b" is now the oldest
  EXPECT_TRUE(cache.insert("c", 3, 40));
  EXPECT_FALSE(cache.contains("b"));
  EXPECT_EQ(cache.get("a"), 1);
  EXPECT_EQ(cache.get("c"), 3);
  EXPECT_EQ(cache.totalCost(), 80u);

  // One large entry may push out several.
  EXPECT_TRUE(cache.insert("d", 4, 100));
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.totalCost(), 100u);
}

TEST(CostCache, ReplacingAnEntryRechargesItsCost) {
  Cache cache(100);
  cache.insert("a", 1, 60);
  cache.insert("b", 2, 30);
  cache.insert("a", 10, 20);
  EXPECT_EQ(cache.get("a"), 10);
  EXPECT_EQ(cache.get("b"), 2);
  EXPECT_EQ(cache.totalCost(), 50u);
  EXPECT_EQ(cache.count(), 2u);
}

TEST(CostCache, RefusesAnEntryLargerThanTheLimit) {
  Cache cache(100);
  cache.insert("a", 1, 50);
  EXPECT_FALSE(cache.insert("huge", 2, 101));
  EXPECT_FALSE(cache.contains("huge"));
  EXPECT_EQ(cache.get("a"), 1);
  // An entry costing exactly the limit fits.
  EXPECT_TRUE(cache.insert("full", 3, 100));
  EXPECT_EQ(cache.count(), 1u);
}

TEST(CostCache, ALowerLimitEvictsTheOldestAtOnceAndAHigherOneKeepsMore) {
  Cache cache(100);
  cache.insert("a", 1, 40);
  cache.insert("b", 2, 40);
  EXPECT_EQ(cache.get("a"), 1);  // "b" is now the oldest
  cache.setTotalCostLimit(50);
  EXPECT_FALSE(cache.contains("b"));
  EXPECT_EQ(cache.get("a"), 1);
  EXPECT_EQ(cache.totalCost(), 40u);
  EXPECT_FALSE(cache.insert("c", 3, 60));  // the new limit refuses what the old took
  cache.setTotalCostLimit(100);
  EXPECT_TRUE(cache.insert("c", 3, 60));
  EXPECT_EQ(cache.count(), 2u);
}

TEST(CostCache, EvictsOnRequest) {
  Cache cache(100);
  cache.insert("a", 1, 10);
  cache.insert("b", 2, 10);
  cache.remove("a");
  cache.remove("missing");
  EXPECT_EQ(cache.get("a"), std::nullopt);
  EXPECT_EQ(cache.totalCost(), 10u);
  cache.removeAll();
  EXPECT_EQ(cache.count(), 0u);
  EXPECT_EQ(cache.totalCost(), 0u);
  EXPECT_EQ(cache.get("b"), std::nullopt);
}

TEST(CostCache, ReleasesEvictedValues) {
  CostCache<std::string, std::shared_ptr<int>> cache(10);
  auto value = std::make_shared<int>(7);
  std::weak_ptr<int> watch = value;
  cache.insert("a", std::move(value), 10);
  cache.insert("b", std::make_shared<int>(8), 10);
  EXPECT_TRUE(watch.expired());
}

TEST(CostCache, StaysWithinItsLimitUnderConcurrentUse) {
  Cache cache(1000);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&cache, t] {
      for (int i = 0; i < 2000; ++i) {
        const std::string key = std::to_string((i * 7 + t) % 50);
        cache.insert(key, i, static_cast<std::size_t>(i % 90 + 1));
        (void)cache.get(std::to_string(i % 50));
        if (i % 97 == 0) cache.remove(key);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_LE(cache.totalCost(), 1000u);
  EXPECT_LE(cache.count(), 50u);
}

}  // namespace
}  // namespace tarnwick
