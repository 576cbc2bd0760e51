// The status footer fits its strip: for a table of boss levels, weapons and
// hero names in classic play and in a raid run, every part shown lies inside
// the strip clear of its border, and every text has the room it needs, so no
// stand-in pill sticks out and no name or pill text is cut. With
// TARNWICK_SHOTS naming a folder, it writes a picture of each footer there.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <string>

#include "classic/ClassicHero.h"
#include "classic/Weapons.h"
#include "classic/views/HeroAbilityMeter.h"
#include "heroes/RoguelikeHero.h"
#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "model/RaidRuns.h"
#include "common/WidgetKinds.h"
#include "raid/views/HeroPowersDetails.h"

namespace tarnwick::mainwindow {
namespace {

std::string heroWithName(bool longest) {
  const auto& roster = RoguelikeHero::roster();
  const auto pick = [](const RoguelikeHero& a, const RoguelikeHero& b) { return a.name.size() < b.name.size(); };
  return (longest ? *std::max_element(roster.begin(), roster.end(), pick)
                  : *std::min_element(roster.begin(), roster.end(), pick))
      .id;
}

std::string weaponWithLongestName() {
  const auto catalog = Weapon::catalog();
  return std::max_element(catalog.begin(), catalog.end(),
                          [](const Weapon& a, const Weapon& b) { return a.name.size() < b.name.size(); })
      ->id;
}

class StatusFooterTest : public testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return view.get(); }

  BossFightView& open(GameViewModel& m) {
    view = std::make_unique<BossFightView>(m, Tab::combat, false);
    view->setContentFactory(testing_screens::plainBattleTab);
    view->show();
    clock.advance(3);
    settle();
    return *view;
  }

  // What each shown part of the strip draws lies inside it and clear of its
  // 1 pt border by a point more: a label's text where its alignment puts it,
  // any other part whole (the plain boxes that only lay others out draw
  // nothing). Every label is as wide as its text and as high as its font.
  static void expectFits(QWidget* strip) {
    const QRect inside = strip->rect().adjusted(2, 2, -2, -2);
    for (QWidget* part : strip->findChildren<QWidget*>()) {
      if (!part->isVisibleTo(strip) || part->metaObject() == &QWidget::staticMetaObject) continue;
      QRect drawn(QPoint(0, 0), part->size());
      auto* label = qobject_cast<QLabel*>(part);
      if (label) {
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
        EXPECT_GE(room.width(), text.width()) << "cut: " << label->text().toStdString();
        EXPECT_GE(room.height(), text.height()) << "cut: " << label->text().toStdString();
        drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
      }
      drawn.translate(part->mapTo(strip, QPoint(0, 0)));
      const QString name = label ? label->text()
                                 : part->objectName().isEmpty() ? QString(part->metaObject()->className())
                                                                : part->objectName();
      EXPECT_TRUE(inside.contains(drawn)) << name.toStdString() << " at " << drawn.x() << "," << drawn.y() << " "
                                          << drawn.width() << "x" << drawn.height() << " leaves the strip of "
                                          << strip->width() << "x" << strip->height();
    }
  }

  std::unique_ptr<BossFightView> view;
};

TEST_F(StatusFooterTest, TheClassicFooterFitsAtEveryLevelWithAnyHeroAndWeapon) {
  struct Case {
    int level;
    bool longName;
    bool test;
    std::string weapon;
  };
  const Case cases[] = {
      {1, false, false, std::string(kStartingWeaponID)},
      {1, true, true, std::string(kStartingWeaponID)},
      {50, true, false, weaponWithLongestName()},
      {99, false, false, Weapon::catalog().back().id},
      {99, true, true, Weapon::catalog().back().id},
      {99, true, true, weaponWithLongestName()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + c.weapon + (c.longName ? ", long name" : "") +
                 (c.test ? ", test rush" : ""));
    view.reset();
    GameViewModel& m = build();
    m.needsModeSelection.set(false);
    m.isFirstRun.set(false);
    m.hasKeyboardAccess.set(true);
    m.leaderboardPromptHidden.set(true);  // its card would cover the footer
    const std::string hero = heroWithName(c.longName);
    m.setClassicHeroStorage(ClassicHero(hero));
    m.classicHeroID.set(hero);
    m.classicTest.set(c.test);
    m.bossLevel.set(c.level);
    m.equippedWeaponID.set(c.weapon);
    m.refreshCurrentDamage();
    BossFightView& v = open(m);
    ASSERT_NE(v.footer(), nullptr);
    EXPECT_EQ(v.footer()->height(), 42);
    expectFits(v.footer());
    if (!c.longName && c.level == 1) {
      // With room to spare nothing is shortened.
      EXPECT_EQ(v.findChild<QLabel*>("weaponName")->text().toStdString(), Weapon::withID(c.weapon)->name);
      EXPECT_EQ(v.findChild<QLabel*>("heroName")->text().toStdString(),
                RoguelikeHero::lookup(heroWithName(false)).name);
    }
    shot("footer-classic-" + std::to_string(c.level) + (c.longName ? "-long" : "") + "-" +
         std::to_string(&c - cases));
  }
}

TEST_F(StatusFooterTest, TheRaidFooterFitsWithAnyHero) {
  for (const bool longName : {false, true}) {
    SCOPED_TRACE(longName ? "long name" : "short name");
    view.reset();
    GameViewModel& r = raid();
    r.runStorage->heroID = heroWithName(longName);
    r.runStorage->length = longName ? RunLength::test : r.runStorage->length;
    r.runStorage->level = 99;
    r.runChanged();
    BossFightView& v = open(r);
    v.state().selectedTab.set(Tab::keys);
    settle();
    ASSERT_NE(v.footer(), nullptr);
    EXPECT_EQ(v.footer()->height(), 64);
    expectFits(v.footer());
    shot(std::string("footer-raid-") + (longName ? "long" : "short"));
  }
}

// The raid footer's right group follows the run's hero: the barbarian's rage
// meter, which follows its strokes; a live meter for a class with one; none
// for a hero without; and the powers button for the run's hero.
TEST_F(StatusFooterTest, TheRaidFooterShowsTheRunHerosClassMeterAndPowers) {
  for (const std::string hero : {"barbarian", "wizard", "rogue"}) {
    SCOPED_TRACE(hero);
    view.reset();
    GameViewModel& r = raid();
    r.setOnScreen(true);
    r.runStorage->heroID = hero;
    r.runChanged();
    BossFightView& v = open(r);
    v.state().selectedTab.set(Tab::keys);
    settle();
    ASSERT_NE(v.footer(), nullptr);
    auto* meter = testing::findOfKind<ui::HeroAbilityMeter>(v.footer());
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->rageMeter() != nullptr, hero == "barbarian");
    EXPECT_EQ(meter->liveMeter() != nullptr, hero == "wizard");
    if (hero == "rogue") EXPECT_EQ(meter->size(), QSize(0, 0));
    auto* powers = testing::findOfKind<ui::HeroPowersDetails>(v.footer());
    ASSERT_NE(powers, nullptr);
    EXPECT_EQ(powers->accessibleName().toStdString(), RoguelikeHero::lookup(hero).name + " abilities");
    expectFits(v.footer());

    if (hero == "barbarian") {
      auto* rage = meter->rageMeter()->meter()->view();
      const auto before = rage->accessibleValue();
      r.runStorage->classState().rageStored = 12;
      r.runChanged();
      settle();
      EXPECT_NE(rage->accessibleValue(), before);
      EXPECT_EQ(rage->accessibleValue().value_or("").rfind("12 of ", 0), 0u) << rage->accessibleValue().value_or("");
    }
  }
}

// In classic play the powers button sits beside the classic hero's name and
// its card shows the classic hero.
TEST_F(StatusFooterTest, TheClassicHerosPowersSitBesideItsName) {
  GameViewModel& m = build();
  testing_screens::playingTheKnight(m);
  m.leaderboardPromptHidden.set(true);
  m.setClassicHeroStorage(ClassicHero("lightbringer"));
  m.classicHeroID.set("lightbringer");
  BossFightView& v = open(m);
  ASSERT_NE(v.footer(), nullptr);
  auto* powers = testing::findOfKind<ui::HeroPowersDetails>(v.footer());
  ASSERT_NE(powers, nullptr);
  auto* name = v.footer()->findChild<QLabel*>("heroName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(powers->parentWidget(), name->parentWidget());
  EXPECT_LE(name->geometry().right(), powers->geometry().left());
  EXPECT_LE(powers->geometry().left() - name->geometry().right(), 4) << "2 points apart";
  powers->click();
  settle();
  ASSERT_NE(powers->card(), nullptr);
  EXPECT_EQ(powers->powers().name, "Cleric");
  EXPECT_TRUE(powers->powers().daylightLine);
  powers->card()->hide();
  settle();
  EXPECT_FALSE(powers->showsDetails());
}

}  // namespace
}  // namespace tarnwick::mainwindow
