#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "model/senses/CombatHit.h"

namespace tarnwick {
namespace {

TEST(CombatHitTest, TenHitsWithinHalfASecondKeepTheNewestEight) {
  Observable<std::vector<CombatHit>> hits;
  int writes = 0;
  auto sub = hits.observe([&] { ++writes; });
  const Date start{1000.0};
  for (int i = 0; i < 10; ++i) {
    recordCombatHit(hits, start.addingSeconds(0.05 * i), true, CombatHitFacts{7, double(i)});
  }
  ASSERT_EQ(hits.peek().size(), 8u);
  EXPECT_EQ(hits.peek().front().damage, 2.0);
  EXPECT_EQ(hits.peek().back().damage, 9.0);
  EXPECT_EQ(hits.peek().back().level, 7);
  EXPECT_EQ(hits.peek().back().foeFactor, 1.0);
  // Ten appends, and two trims once the list went past eight.
  EXPECT_EQ(writes, 12);
}

TEST(CombatHitTest, HitsAgeOutAtExactlyTheLifetime) {
  Observable<std::vector<CombatHit>> hits;
  const Date start{0.0};  // keeps the sums exact
  recordCombatHit(hits, start, true, CombatHitFacts{1, 1.0});
  recordCombatHit(hits, start.addingSeconds(0.64), true, CombatHitFacts{1, 2.0});
  ASSERT_EQ(hits.peek().size(), 2u);
  recordCombatHit(hits, start.addingSeconds(0.65), true, CombatHitFacts{1, 3.0});
  ASSERT_EQ(hits.peek().size(), 2u);  // the first is exactly 0.65 s old: gone
  EXPECT_EQ(hits.peek().front().damage, 2.0);

  recordCombatHit(hits, start.addingSeconds(0.65 + 0.7), true, CombatHitFacts{1, 4.0});
  ASSERT_EQ(hits.peek().size(), 1u);
  EXPECT_EQ(hits.peek().front().damage, 4.0);
  EXPECT_EQ(hits.peek().front().createdAt, start.addingSeconds(0.65 + 0.7));
}

TEST(CombatHitTest, WithNumbersAndEffectsOffOnlyStaleHitsGo) {
  Observable<std::vector<CombatHit>> hits;
  const Date start{0.0};
  recordCombatHit(hits, start, true, CombatHitFacts{1, 1.0});
  recordCombatHit(hits, start.addingSeconds(0.3), false, CombatHitFacts{1, 2.0});
  EXPECT_EQ(hits.peek().size(), 1u);
  recordCombatHit(hits, start.addingSeconds(1.0), false, CombatHitFacts{1, 3.0});
  EXPECT_TRUE(hits.peek().empty());
}

TEST(CombatHitTest, EveryHitGetsItsOwnVersionFourId) {
  const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const CombatHit hit = makeCombatHit(Date{1.0}, CombatHitFacts{3, 9.5, true, true, 45, 1.2});
    EXPECT_TRUE(std::regex_match(hit.id, uuid)) << hit.id;
    seen.insert(hit.id);
    EXPECT_TRUE(hit.critical && hit.defeated);
    EXPECT_EQ(hit.reward, 45);
    EXPECT_EQ(hit.foeFactor, 1.2);
  }
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
}  // namespace tarnwick
