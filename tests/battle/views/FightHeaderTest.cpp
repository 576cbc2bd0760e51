#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/AppTestSupport.h"
#include "battle/views/FightHeader.h"
#include "support/ManualScheduler.h"

namespace tarnwick::battle {
namespace {

TEST(FightHeaderView, MarksSitOnChapterBarsOnlyAndTheHeightIsReported) {
  testing_app::qtApp();
  ManualScheduler clock;
  FightHeader header(nullptr, nullptr, {layers::mediaClock(), clock});
  header.resize(206, 10);
  std::vector<int> heights;
  header.setHeightObserver([&](int h) { heights.push_back(h); });
  header.setState(fightHeaderState(FightStage{}, 10, "Golem", GuardianPhase::armored, false, "Goal"));
  const std::vector<double> marks = header.healthBar()->phaseMarkPositions();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_DOUBLE_EQ(marks[0], 53);
  EXPECT_DOUBLE_EQ(marks[1], 123);
  const int withBox = header.height();
  header.setState(fightHeaderState(FightStage{}, 11, "Rat", std::nullopt, false, "Goal"));
  EXPECT_TRUE(header.healthBar()->phaseMarkPositions().empty());
  EXPECT_LT(header.height(), withBox);
  // Each change of height is told once; a state of the same height is not.
  header.setState(fightHeaderState(FightStage{}, 12, "Bat", std::nullopt, false, "Goal"));
  ASSERT_GE(heights.size(), 2u);
  EXPECT_EQ(heights.back(), header.height());
  EXPECT_EQ(std::adjacent_find(heights.begin(), heights.end()), heights.end());
}

TEST(FightHeaderView, ALongNameShrinksNoFurtherThanSeventyPercent) {
  testing_app::qtApp();
  BossNameLabel name;
  name.resize(400, 28);
  name.setText(QStringLiteral("Golem"));
  EXPECT_DOUBLE_EQ(name.fittedPointSize(), 20);
  name.setText(QStringLiteral("An Extremely Long Boss Name That Will Never Fit On One Line"));
  EXPECT_DOUBLE_EQ(name.fittedPointSize(), 14);
  name.resize(name.sizeHint().width() * 9 / 10, 28);
  EXPECT_GT(name.fittedPointSize(), 14);
  EXPECT_LT(name.fittedPointSize(), 20);
}

}  // namespace
}  // namespace tarnwick::battle
