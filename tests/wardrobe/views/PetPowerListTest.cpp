// The power list widget: empty without a pet, one wrapped line per power
// with its icon beside the first text line, aligned as asked, and one spoken
// text for assistive technology.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/AppTestSupport.h"
#include "common/SymbolChecks.h"
#include "wardrobe/views/PetPowerList.h"

namespace tarnwick {
namespace {

class PetPowerListTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_app::qtApp(); }
};

TEST_F(PetPowerListTest, NoPetTakesNoRoomAndDrawsNothing) {
  PetPowerList list(std::nullopt, Qt::AlignHCenter);
  EXPECT_TRUE(list.lines().empty());
  EXPECT_EQ(list.heightForWidth(300), 0);
  EXPECT_EQ(list.sizeHint(), QSize(0, 0));
  EXPECT_FALSE(list.accessibleLabel().has_value());
  list.resize(300, 40);
  QImage image(list.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  list.render(&image, {}, {}, QWidget::DrawChildren);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
}

TEST_F(PetPowerListTest, LinesWrapRatherThanCutAndStandTwoPointsApart) {
  PetPowerList list(RaidPet::wolf, Qt::AlignLeft);
  ASSERT_GE(list.lines().size(), 2u);
  const int wide = list.sizeHint().width();
  const auto natural = list.placement(wide);
  ASSERT_EQ(natural.size(), list.lines().size());
  EXPECT_EQ(natural[1].text.top(), natural[0].text.bottom() + 1 + 2);
  // A third of the room: every line still shows whole, on more lines.
  const auto narrow = list.placement(wide / 3);
  EXPECT_GT(list.heightForWidth(wide / 3), list.heightForWidth(wide));
  for (const auto& placed : narrow) {
    EXPECT_LE(placed.text.right(), wide / 3);
    EXPECT_EQ(placed.icon.left(), 0);
    EXPECT_LT(placed.icon.top(), placed.text.top() + 12) << "beside the first text line";
  }
  EXPECT_EQ(list.accessibleLabel(), petPowersSpoken(list.lines()));
}

TEST_F(PetPowerListTest, CentredLinesShareTheRoomOnBothSides) {
  PetPowerList list(RaidPet::blackCat, Qt::AlignHCenter);
  const auto placed = list.placement(600);
  ASSERT_FALSE(placed.empty());
  for (const auto& line : placed) {
    const int left = int(line.icon.left());
    const int right = 600 - (line.text.right() + 1);
    EXPECT_LE(std::abs(left - right), 1);
  }
  list.setPet(RaidPet::wisp);
  EXPECT_EQ(list.pet(), RaidPet::wisp);
  EXPECT_EQ(list.lines(), petPowerLines(RaidPet::wisp));
  list.setPet(std::nullopt);
  EXPECT_EQ(list.heightForWidth(600), 0);
}

TEST_F(PetPowerListTest, BothIconsAreDrawings) { testing::expectSymbolsDrawn({"bolt.fill", "pawprint.fill"}); }

}  // namespace
}  // namespace tarnwick
