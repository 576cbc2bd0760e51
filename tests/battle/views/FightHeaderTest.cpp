#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "battle/views/FightHeader.h"
#include "common/NoisePicture.h"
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

// The bar, its ring and marks and the chapter box leave out the shapes a
// repaint does not reach (the line of numbers below the bar is repainted on
// every stroke): wherever a repaint falls, the header must put there what it
// puts when drawn whole, and nothing outside it.
TEST(FightHeaderView, ARepaintOfAnyPartPutsWhatTheWholeHeaderPutsThere) {
  testing_app::qtApp();
  ManualScheduler clock;
  struct Look {
    const char* name;
    FightHeaderState state;
  };
  std::vector<Look> looks{
      {"chapter guardian with its crown line, marks and box",
       fightHeaderState(FightStage{}, 10, "Golem", GuardianPhase::armored, false, "Goal")},
      {"plain boss", fightHeaderState(FightStage{}, 11, "Rat", std::nullopt, false, "Goal")},
  };
  FightHeaderState framed = looks.front().state;
  framed.bar.framed = true;
  framed.bar.hasTraits = true;
  framed.bar.badge = "RANK 3";
  looks.push_back({"framed bar with a badge pill", framed});

  for (const Look& look : looks) {
    FightHeader header(nullptr, nullptr, {layers::mediaClock(), clock});
    header.resize(300, 10);
    header.setState(look.state);
    const QRect bar = header.healthBar()->barRect();
    const int width = header.width();
    const int numbers = bar.bottom() + 11;
    const std::vector<double> marks = header.healthBar()->phaseMarkPositions();
    const int mark = marks.empty() ? 40 : int(marks.front());
    const std::vector<std::pair<std::string, QRegion>> regions{
        {"whole", QRegion(header.rect())},
        {"the line of numbers", QRegion(0, numbers, width, 16)},
        {"the name's row", QRegion(0, bar.top() - 28 - 10, width, 28)},
        {"rows just above the bar", QRegion(0, bar.top() - 9, width, 9)},
        {"rows just below the bar", QRegion(0, bar.bottom() + 1, width, 9)},
        {"the row where the numbers begin and the one over it", QRegion(0, numbers - 1, width, 2)},
        {"the live fill", QRegion(bar.adjusted(3, 3, -3, -3))},
        {"a column across a mark", QRegion(mark, 0, 2, header.height())},
        {"the ring's corner", QRegion(bar.left() + 2, bar.top() + 2, 4, 4)},
        {"the numbers and the bar's right end", QRegion(0, numbers, width, 16).united(QRect(bar.right() - 8, bar.top(), 9, 21))},
        {"the pill's left edge", QRegion(0, 0, width / 3, bar.top())},
        {"the gap above the chapter box", QRegion(0, header.healthBar()->height(), width, 9)},
        {"the chapter box's top", QRegion(0, header.healthBar()->height() + 7, width, 4)},
    };
    for (const double ratio : {1.0, 2.0, 1.5}) {
      QImage whole = testing::noisePicture(header.size(), ratio);
      header.render(&whole, QPoint(), QRegion(header.rect()), QWidget::DrawChildren);
      for (const auto& [where, region] : regions) {
        QImage drawn = testing::noisePicture(header.size(), ratio);
        header.render(&drawn, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
        QImage expected = testing::noisePicture(header.size(), ratio);
        {
          QPainter p(&expected);
          p.setClipRegion(region);
          p.setCompositionMode(QPainter::CompositionMode_Source);
          p.drawImage(0, 0, whole);
        }
        EXPECT_EQ(drawn, expected) << look.name << ", ratio " << ratio << ", " << where;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick::battle
