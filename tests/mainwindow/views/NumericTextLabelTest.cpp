// The rolling number: which character positions roll, which way, when it
// shows a change at once, that its roll ends on the final text and that it
// still shrinks to fit; and that the keys tab's counters and the header's
// gold are made of it.
//
// With TARNWICK_SHOTS naming a folder, the Screenshots test writes the gold
// and a counter held half-way through a roll:
//   TARNWICK_SHOTS=/tmp/shots build/tarnwick_tests_mainwindow_qt --gtest_filter='NumericTextLabelScreensTest.*'

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "app/AppTestSupport.h"
#include "battle/views/BattleFonts.h"
#include "classic/ClassicHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/KeyStatsView.h"
#include "mainwindow/views/NumericTextLabel.h"
#include "mainwindow/views/ScreenTestFixture.h"

namespace tarnwick::mainwindow {
namespace {

using Direction = NumericTextLabel::Direction;

class NumericTextLabelTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_app::qtApp(); }

  // A shown label on black, `width` wide, showing `first`.
  NumericTextLabel& make(std::int64_t first, Direction direction = Direction::byValue, double minScale = 1,
                         int width = 200) {
    host = std::make_unique<QWidget>();
    host->resize(width, 40);
    testing_screens::paintDark(*host);
    label = new NumericTextLabel(battle::monoFont(21, QFont::Bold), Qt::white, minScale, direction,
                                 [this] { return reduceMotion; }, host.get());
    label->setGeometry(0, 0, width, 40);
    label->setNumber(first, QString::number(first));
    host->show();
    return *label;
  }
  // The same label showing `text` from the start, for comparing pictures.
  QImage still(const QString& text) {
    QWidget other;
    other.resize(host->size());
    testing_screens::paintDark(other);
    auto* plain = new NumericTextLabel(label->font(), Qt::white, 1, Direction::byValue, {}, &other);
    plain->setGeometry(label->geometry());
    plain->setNumber(0, text);
    other.show();
    return picture(*plain);
  }
  static QImage picture(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The first row, from the top, where the text is drawn at more than half strength.
  static int inkTop(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qRed(image.pixel(x, y)) > 128) return y;
    return -1;
  }

  bool reduceMotion = false;
  std::unique_ptr<QWidget> host;
  NumericTextLabel* label = nullptr;
};

TEST_F(NumericTextLabelTest, OnlyThePositionsWhoseCharacterChangedRoll) {
  struct Case {
    std::int64_t from, to;
    QString fromText, toText;
    std::vector<int> rolling;  // positions of the new text, from the left
    int leaving;               // characters of the old text with no place in the new
  };
  const Case cases[] = {
      {999, 1000, "999", "1,000", {0, 1, 2, 3, 4}, 0},
      {1234, 1244, "1,234", "1,244", {3}, 0},
      {1000, 999, "1,000", "999", {0, 1, 2}, 2},
      {19, 20, "19", "20", {0, 1}, 0},
      {1009, 1010, "1,009", "1,010", {3, 4}, 0},
  };
  for (const Case& c : cases) {
    NumericTextLabel& l = make(0);
    l.setNumber(c.from, c.fromText);
    l.finishRoll();
    l.setNumber(c.to, c.toText);
    EXPECT_TRUE(l.isRolling()) << c.toText.toStdString();
    EXPECT_EQ(l.rollingPositions(), c.rolling) << c.fromText.toStdString() << " → " << c.toText.toStdString();
    EXPECT_EQ(l.leavingCount(), c.leaving) << c.toText.toStdString();
    EXPECT_EQ(l.text(), c.toText);
  }
}

TEST_F(NumericTextLabelTest, AChangeDuringARollRollsFromTheValueItWasHeadingTo) {
  NumericTextLabel& l = make(999);
  l.setNumber(1000, "1,000");
  l.holdRollAt(0.5);
  l.setNumber(1001, "1,001");
  EXPECT_TRUE(l.isRolling());
  EXPECT_EQ(l.rollingPositions(), std::vector<int>{4});
  EXPECT_EQ(l.leavingCount(), 0);
}

TEST_F(NumericTextLabelTest, TheDirectionFollowsTheValueOrIsAlwaysUp) {
  struct Case {
    Direction direction;
    std::int64_t to;
    bool up;
  };
  for (const Case& c : {Case{Direction::byValue, 8, true}, Case{Direction::byValue, 2, false},
                        Case{Direction::alwaysUp, 8, true}, Case{Direction::alwaysUp, 2, true}}) {
    NumericTextLabel& l = make(5, c.direction);
    l.setNumber(c.to, QString::number(c.to));
    EXPECT_EQ(l.rollsUp(), c.up) << c.to;
    // Past the middle the new glyph is the one drawn strongly, still short of
    // its place: below it when rolling up, above it when rolling down.
    l.holdRollAt(0.6);
    const int mid = inkTop(picture(*host)), rest = inkTop(still(QString::number(c.to)));
    ASSERT_GE(rest, 0);
    if (c.up)
      EXPECT_GT(mid, rest + 1) << c.to;
    else
      EXPECT_LT(mid, rest - 1) << c.to;
  }
}

TEST_F(NumericTextLabelTest, ShowsAtOnceUnderReduceMotionWhileHiddenAndOnTheFirstValue) {
  {
    SCOPED_TRACE("first value");
    host = std::make_unique<QWidget>();
    auto* first = new NumericTextLabel(battle::monoFont(21, QFont::Bold), Qt::white, 1, Direction::byValue, {},
                                       host.get());
    host->show();
    first->setNumber(1234, "1,234");
    EXPECT_FALSE(first->isRolling());
    EXPECT_EQ(first->text(), "1,234");
  }
  {
    SCOPED_TRACE("reduce motion, read at the change");
    NumericTextLabel& l = make(1);
    reduceMotion = true;
    l.setNumber(2, "2");
    EXPECT_FALSE(l.isRolling());
    EXPECT_EQ(l.text(), "2");
    reduceMotion = false;
    l.setNumber(3, "3");
    EXPECT_TRUE(l.isRolling());
  }
  {
    SCOPED_TRACE("hidden");
    NumericTextLabel& l = make(1);
    host->hide();
    l.setNumber(2, "2");
    EXPECT_FALSE(l.isRolling());
    EXPECT_EQ(l.text(), "2");
  }
  {
    SCOPED_TRACE("hidden mid-roll");
    NumericTextLabel& l = make(1);
    l.setNumber(2, "2");
    l.holdRollAt(0.5);
    host->hide();
    EXPECT_FALSE(l.isRolling());
  }
  {
    SCOPED_TRACE("same text");
    NumericTextLabel& l = make(7);
    l.setNumber(7, "7");
    EXPECT_FALSE(l.isRolling());
  }
}

TEST_F(NumericTextLabelTest, TheRollEndsOnTheFinalTextAndStopsItsClock) {
  NumericTextLabel& l = make(999);
  l.setNumber(1000, "1,000");
  EXPECT_EQ(l.text(), "1,000");  // what is read out is final at once
  l.holdRollAt(0.5);
  const QImage final = still("1,000");
  EXPECT_NE(picture(*host), final);

  l.finishRoll();
  EXPECT_FALSE(l.isRolling());
  EXPECT_TRUE(l.rollingPositions().empty());
  EXPECT_EQ(picture(*host), final);
}

TEST_F(NumericTextLabelTest, ItStillShrinksToFitOnOneLine) {
  const int full = battle::monoFont(21, QFont::Bold).pixelSize();
  ASSERT_GT(full, 0);
  NumericTextLabel& l = make(1, Direction::byValue, 0.55, 100);
  EXPECT_FALSE(l.wordWrap());
  EXPECT_EQ(l.font().pixelSize(), full);

  // A little too wide: shrinks just enough; far too wide: stops at 0.55.
  l.setNumber(12345678, "12,345,678");
  const int some = l.font().pixelSize();
  EXPECT_LT(some, full);
  EXPECT_GE(some, int(std::floor(full * 0.55)));
  EXPECT_TRUE(l.isRolling());
  l.setNumber(1234567890123456, "1,234,567,890,123,456");
  EXPECT_EQ(l.font().pixelSize(), int(std::floor(full * 0.55 + 1e-6)));
  l.finishRoll();
  l.setNumber(2, "2");
  EXPECT_EQ(l.font().pixelSize(), full);
}

// The screens that show a rolling number.
class NumericTextLabelScreensTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }
  NumericTextLabel* rolling(const char* name) const { return widget->findChild<NumericTextLabel*>(name); }
  void header(GameViewModel& m) {
    testing_screens::playingTheKnight(m);
    auto view = std::make_unique<BossFightView>(m, Tab::combat, false);
    view->setContentFactory(testing_screens::plainBattleTab);
    widget = std::move(view);
    widget->show();
    settle();
  }
  void keys(GameViewModel& m) {
    widget = std::make_unique<KeyStatsView>(m);
    present(*widget, {480, 520});
  }
  // A picture of `part` as it stands on the screen, with a margin of the
  // screen around it, when TARNWICK_SHOTS names a folder.
  void partShot(const std::string& name, QWidget* part) {
    const char* folder = std::getenv("TARNWICK_SHOTS");
    if (!folder) return;
    const QRect area = QRect(part->mapTo(widget.get(), QPoint(0, 0)), part->size()).adjusted(-8, -8, 8, 8);
    widget->grab(area).save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
  }

  std::unique_ptr<QWidget> widget;
};

TEST_F(NumericTextLabelScreensTest, TheHeaderGoldRollsUpWhicheverWayItMoves) {
  GameViewModel& m = build();
  header(m);
  NumericTextLabel* gold = rolling("goldText");
  ASSERT_NE(gold, nullptr);
  EXPECT_FALSE(gold->isRolling());  // its first value
  m.gold.set(250);
  settle();
  EXPECT_TRUE(gold->isRolling());
  EXPECT_TRUE(gold->rollsUp());
  EXPECT_EQ(gold->text(), "250");
  gold->finishRoll();
  m.gold.set(90);
  settle();
  EXPECT_TRUE(gold->rollsUp());
  gold->finishRoll();

  m.reduceMotion = [] { return true; };
  m.gold.set(91);
  settle();
  EXPECT_FALSE(gold->isRolling());
  EXPECT_EQ(gold->text(), "91");
}

TEST_F(NumericTextLabelScreensTest, TheKeysCountersRollWithTheCount) {
  GameViewModel& m = build();
  keys(m);
  for (const char* title : {"SESSION PRESSES", "LAST 60 SEC", "UNIQUE KEYS"}) {
    ASSERT_NE(rolling(title), nullptr) << title;
    EXPECT_FALSE(rolling(title)->isRolling()) << title;
  }
  m.keyStatistics.record("A", clock.now());
  settle();
  NumericTextLabel* presses = rolling("SESSION PRESSES");
  EXPECT_TRUE(presses->isRolling());
  EXPECT_TRUE(presses->rollsUp());
  EXPECT_EQ(presses->text(), "1");
  presses->finishRoll();

  ScreenTest::click("resetSession");
  EXPECT_TRUE(presses->isRolling());
  EXPECT_FALSE(presses->rollsUp());
  EXPECT_EQ(presses->text(), "0");
}

TEST_F(NumericTextLabelScreensTest, Screenshots) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "TARNWICK_SHOTS names no folder";
  GameViewModel& m = build();
  m.gold.set(1999);
  header(m);
  m.gold.set(2000);
  settle();
  rolling("goldText")->holdRollAt(0.5);
  partShot("roll-37-gold", widget->findChild<QWidget*>("GoldCount"));

  for (int i = 0; i < 999; ++i) m.keyStatistics.record("A", clock.now());
  keys(m);
  m.keyStatistics.record("A", clock.now());
  settle();
  NumericTextLabel* presses = rolling("SESSION PRESSES");
  presses->holdRollAt(0.5);
  partShot("roll-37-counter", presses->parentWidget());
}

}  // namespace
}  // namespace tarnwick::mainwindow
