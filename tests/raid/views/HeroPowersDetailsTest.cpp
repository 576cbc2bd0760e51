// The hero powers button and its card, on either hero kit: the card lists
// what the kit's hero has (the daylight line and the song note only for the
// heroes with those kits), opens and closes with the button or a click
// elsewhere, and scrolls a long list inside 420 points instead of growing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>
#include <filesystem>

#include "classic/ClassicHero.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "raid/engine/RunKitReadings.h"
#include "raid/views/HeroPowersDetails.h"

namespace tarnwick::ui {
namespace {

class HeroPowersDetailsTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    frame.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return frame.get(); }

  HeroPowersDetails& place(HeroPowersDetails* button) {
    frame = std::make_unique<QWidget>();
    button->setParent(frame.get());
    button->move(200, 300);
    present(*frame, {400, 340});
    return *button;
  }
  static QStringList cardTexts(QWidget* card) {
    QStringList texts;
    for (QLabel* label : card->findChildren<QLabel*>()) texts << label->text();
    return texts;
  }

  std::unique_ptr<QWidget> frame;
};

// One view, either conformer: the card shows the kit's own hero and kits.
TEST_F(HeroPowersDetailsTest, TheCardShowsTheKitsHeroWithItsDaylightAndSongLinesOnlyWhereItHasThem) {
  struct Case {
    std::string heroID;
    bool raid;
  };
  const Case cases[] = {{"knight", true}, {"lightbringer", true}, {"bard", true},
                        {"knight", false}, {"lightbringer", false}, {"bard", false}};
  GameViewModel& m = build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroID + (c.raid ? " in a raid" : " in classic"));
    RoguelikeRun run;
    run.heroID = c.heroID;
    run.phase = RoguelikeRun::Phase::fighting;
    const ClassicHero classic(c.heroID);
    auto* button = c.raid ? new HeroPowersDetails(RunKitReadings(run), m.missionDate)
                          : new HeroPowersDetails(classic, m.missionDate);
    HeroPowersDetails& b = place(button);
    const RoguelikeHero& hero = RoguelikeHero::lookup(c.heroID);
    EXPECT_EQ(b.accessibleName().toStdString(), hero.name + " abilities");
    EXPECT_EQ(b.toolTip().toStdString(), classDescription(hero, std::nullopt));
    EXPECT_EQ(b.card(), nullptr);

    b.click();
    settle();
    ASSERT_TRUE(b.showsDetails());
    ASSERT_NE(b.card(), nullptr);
    QStringList expected{QString::fromStdString(hero.name)};
    for (const std::string& line : hero.skillLines()) expected << QString::fromStdString(line);
    const auto daylight = c.raid ? RunKitReadings(run).daylightNowText(m.missionDate())
                                 : classic.daylightNowText(m.missionDate());
    EXPECT_EQ(daylight.has_value(), hero.daylight.has_value());
    if (daylight) expected << QString::fromStdString(*daylight);
    if (hero.privacyNote()) expected << QString::fromStdString(*hero.privacyNote());
    EXPECT_EQ(cardTexts(b.card()), expected);
    EXPECT_EQ(b.card()->findChild<QWidget*>("powersContent")->width(), HeroPowersDetails::kCardWidth);
    if (const char* folder = std::getenv("TARNWICK_SHOTS"); folder && c.heroID == "bard" && c.raid) {
      settle();
      b.card()->grab().save(QString::fromStdString(
          (std::filesystem::path(folder) / "90-powers-card-bard.png").string()));  // the popup alone
    }

    // A second click closes it, and the next one opens it again.
    b.click();
    settle();
    EXPECT_FALSE(b.showsDetails());
    EXPECT_EQ(b.card(), nullptr);
    b.click();
    settle();
    EXPECT_NE(b.card(), nullptr);
    // A click elsewhere closes the popup: it hides, and the button follows.
    b.card()->hide();
    settle();
    EXPECT_FALSE(b.showsDetails());
  }
}

TEST_F(HeroPowersDetailsTest, ALongListScrollsInsideTheCardsMostHeight) {
  screens::HeroPowers powers;
  powers.name = "Knight";
  powers.accessibilityLabel = "Knight abilities";
  for (int i = 0; i < 40; ++i) powers.skillLines.push_back("Line " + std::to_string(i) + " of a long list of skills");
  HeroPowersDetails& b = place(new HeroPowersDetails([powers] { return powers; }));
  b.click();
  settle();
  ASSERT_NE(b.card(), nullptr);
  EXPECT_EQ(b.card()->height(), HeroPowersDetails::kCardMaxHeight);
  auto* scroll = b.card()->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->widget()->height(), HeroPowersDetails::kCardMaxHeight);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisibleTo(b.card()));

  // A short one is as high as its content.
  powers.skillLines.resize(1);
  HeroPowersDetails& shortList = place(new HeroPowersDetails([powers] { return powers; }));
  shortList.click();
  settle();
  ASSERT_NE(shortList.card(), nullptr);
  EXPECT_LT(shortList.card()->height(), 150);
  EXPECT_EQ(shortList.card()->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace tarnwick::ui
