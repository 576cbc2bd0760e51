// The difficulty ladder's widgets and the shared card frame, over the art
// pack the build draws. Pictures with TARNWICK_SHOTS naming a folder:
//
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_raid_qt --gtest_filter='RaidTierViews*'
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <thread>

#include "art/store/ArtworkStore.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RaidTierViews.h"

namespace tarnwick::ui {
namespace {

// The widget's own pixels over nothing, so its translucent fills keep their alpha.
QImage ownPixels(QWidget* w) {
  QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

HeroRunRecord levelWithClear(int64_t level, std::optional<int64_t> cleared) {
  HeroRunRecord r;
  r.level = level;
  r.clearedDifficulty = cleared;
  return r;
}

class RaidTierViewsTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    frame.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return frame.get(); }
  // Artwork is read from disk and decoded off the main thread.
  template <class Done>
  bool waitFor(Done done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  std::unique_ptr<QWidget> frame;
};

TEST_F(RaidTierViewsTest, TheEmblemIsATintedShieldUntilItsArtworkLoadsWhileShown) {
  frame = std::make_unique<QWidget>();
  auto* icon = new RaidDifficultyIcon(RaidDifficulty(2), frame.get());
  icon->setGeometry(0, 0, 40, 40);
  EXPECT_FALSE(icon->showsArtwork());
  const QImage shield = ownPixels(icon);
  const QColor middle = shield.pixelColor(20, 20);
  const QColor tint = qColor(screens::raidDifficultyArt(RaidDifficulty(2)).tint);
  EXPECT_NEAR(middle.red(), tint.red(), 3);
  EXPECT_NEAR(middle.alphaF(), 0.8, 0.02);

  present(*frame, {60, 60});
  ASSERT_TRUE(waitFor([&] { return icon->showsArtwork(); })) << "the Hell emblem never loaded";
  EXPECT_NE(ownPixels(icon), shield);
}

TEST_F(RaidTierViewsTest, ARowShowsItsStandingSpeaksAsOneAndFitsANarrowWidth) {
  frame = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(frame.get());
  auto* nightmare = new RaidTierRow(RaidDifficulty(1), levelWithClear(65, std::nullopt), frame.get());
  auto* abyss = new RaidTierRow(RaidDifficulty(4), levelWithClear(65, std::nullopt), frame.get());
  layout->addWidget(nightmare);
  layout->addWidget(abyss);
  present(*frame, {420, 120});
  EXPECT_EQ(nightmare->findChild<QLabel*>("tierStatus")->text(), "LV 65");
  EXPECT_EQ(nightmare->accessibleName(), QString::fromUtf8("NIGHTMARE, 60\u2013120, LV 65"));
  nightmare->setDetail("Best depth 7");
  EXPECT_EQ(nightmare->accessibleName(), QString::fromUtf8("NIGHTMARE, 60\u2013120, LV 65, Best depth 7"));
  EXPECT_TRUE(nightmare->findChild<QLabel*>("tierDetail")->isVisibleTo(frame.get()));

  // The longest lock reason shrinks, to no less than 60 % of its size.
  QLabel* reason = abyss->findChild<QLabel*>("tierStatus");
  EXPECT_EQ(reason->text(), "CLEAR INFERNO AND REACH LEVEL 240");
  const double full = reason->font().pointSizeF();
  frame->resize(250, 120);
  settle();
  EXPECT_LT(reason->font().pointSizeF(), full);
  EXPECT_GE(reason->font().pointSizeF(), 0.6 * 9 - 1e-6);

  // A compact row in its band is filled with the tier's tint.
  nightmare->setCompact(true);
  settle();
  const QColor fill = ownPixels(nightmare).pixelColor(6, nightmare->height() / 2);
  const QColor tint = qColor(screens::raidDifficultyArt(RaidDifficulty(1)).tint, 0.12);
  EXPECT_NEAR(fill.alphaF(), tint.alphaF(), 0.02);
}

TEST_F(RaidTierViewsTest, ARowInsideAButtonDrawsItsTextsInItsOwnColours) {
  // The setup's tier buttons hold a row each; a button's children would
  // otherwise draw their text in the button's text role, which the row
  // never colours (an open tier then reads as a disabled one).
  frame = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(frame.get());
  auto* button = new QPushButton(frame.get());
  auto* inside = new QVBoxLayout(button);
  auto* row = new RaidTierRow(RaidDifficulty(0), levelWithClear(72, 0), button);
  inside->addWidget(row);
  layout->addWidget(button);
  present(*frame, {420, 80});
  const screens::RaidTierLine line = screens::raidTierLine(RaidDifficulty(0), levelWithClear(72, 0));
  const screens::RaidTierRowLook look = screens::raidTierRowLook(RaidDifficulty(0), line, false, false);
  struct Case {
    const char* label;
    QColor colour;
  };
  const Case cases[] = {
      {"tierName", qColor(look.nameColour.colour, look.nameColour.opacity)},
      {"tierBand", qColor(screens::paletteMuted())},
      {"tierStatus", qColor(line.status.colour, line.status.opacity)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const QLabel* label = row->findChild<QLabel*>(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(label->palette().color(QPalette::Active, label->foregroundRole()), c.colour);
  }
}

TEST_F(RaidTierViewsTest, TheCardBorderInsetsItsContentByTen) {
  frame = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(frame.get());
  layout->setContentsMargins(0, 0, 0, 0);
  auto* content = new QLabel("Inside", nullptr);
  layout->addWidget(cardBorder(content, frame.get()));
  present(*frame, {200, 80});
  EXPECT_EQ(content->geometry().topLeft(), QPoint(10, 10));
  EXPECT_EQ(content->parentWidget()->width() - content->geometry().right() - 1, 10);
}

TEST_F(RaidTierViewsTest, Pictures) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
  frame = std::make_unique<QWidget>();
  auto* column = new QVBoxLayout(frame.get());
  column->setSpacing(6);
  const HeroRunRecord record = levelWithClear(65, 0);
  auto* list = new QWidget;
  auto* rows = new QVBoxLayout(list);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(6);
  for (const RaidDifficulty& d : RaidDifficulty::all()) {
    auto* row = new RaidTierRow(d, record, list);
    row->setSelected(d.rank == 1);
    if (d.rank == 0) row->setDetail("Cleared once · best depth 9");
    rows->addWidget(row);
  }
  column->addWidget(cardBorder(list, frame.get()));
  for (const RaidDifficulty& d : RaidDifficulty::all()) {
    auto* row = new RaidTierRow(d, levelWithClear(130, 1), frame.get());
    row->setCompact(true);
    column->addWidget(row);
  }
  present(*frame, {420, 440});
  waitFor([&] {
    // By the C++ type: the icon has no meta object of its own.
    for (QWidget* w : frame->findChildren<QWidget*>())
      if (auto* icon = dynamic_cast<RaidDifficultyIcon*>(w); icon && !icon->showsArtwork()) return false;
    return true;
  });
  shot("tiers-full-and-compact");
}

}  // namespace
}  // namespace tarnwick::ui
