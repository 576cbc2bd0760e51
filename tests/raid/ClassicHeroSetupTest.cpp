// The classic hero setup's texts and tables: the rush panel and its bar, the
// crown badge, the portraits' help, the pace texts and the chosen hero.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "raid/screens/ClassicHeroSetup.h"
#include "raid/screens/HeroCarousel.h"

namespace tarnwick::screens {
namespace {

TEST(ClassicHeroSetupTest, RushPanelLightsOneSegmentPerThreeBossesAndNamesTheBest) {
  struct Case {
    std::int64_t best, clears, slain;
    std::string heading;
    std::optional<std::string> tally;
    int lit;
  };
  const std::vector<Case> cases{
      {0, 0, 0, "THE RUSH · BOSS 1 → 99", std::nullopt, 0},
      {0, 0, 12, "THE RUSH · BOSS 1 → 99", "0 CLEARED · 12 SLAIN", 0},
      {2, 0, 2, "BEST · BOSS 2 OF 99", "0 CLEARED · 2 SLAIN", 0},
      {3, 0, 3, "BEST · BOSS 3 OF 99", "0 CLEARED · 3 SLAIN", 1},
      {42, 0, 60, "BEST · BOSS 42 OF 99", "0 CLEARED · 60 SLAIN", 14},
      {98, 0, 98, "BEST · BOSS 98 OF 99", "0 CLEARED · 98 SLAIN", 32},
      {99, 3, 1204, "BEST · BOSS 99 OF 99", "3 CLEARED · 1,204 SLAIN", 33},
      {-5, 0, 0, "THE RUSH · BOSS 1 → 99", std::nullopt, 0},    // a damaged record lights nothing
      {150, 1, 150, "BEST · BOSS 150 OF 99", "1 CLEARED · 150 SLAIN", 33},  // nor more than the bar
  };
  for (const Case& c : cases) {
    const ClassicRushPanel panel = classicRushPanel("Knight", c.best, c.clears, c.slain);
    EXPECT_EQ(panel.heading, c.heading) << "best " << c.best;
    EXPECT_EQ(panel.tally, c.tally) << "best " << c.best;
    EXPECT_EQ(panel.litSegments, c.lit) << "best " << c.best;
  }
  EXPECT_EQ(classicRushPanel("Archer", 0, 0, 0).line,
            "Archer has not fought in Classic yet. One hero for the whole rush; a restart lets you choose again.");
  EXPECT_EQ(classicRushPanel("Archer", 40, 0, 40).line,
            "One hero for the whole rush. Their class shapes every hit of your weapon; a restart lets you choose "
            "again.");
}

TEST(ClassicHeroSetupTest, CrownCountsFinishedRushesWithItsPluralAndRosterHelpTheHerosOwnBest) {
  EXPECT_EQ(classicCrownBadge("Knight", 0), std::nullopt);
  EXPECT_EQ(classicCrownBadge("Knight", 1), (ClassicCrownBadge{"×1", "Knight has finished 1 rush"}));
  EXPECT_EQ(classicCrownBadge("Knight", 2), (ClassicCrownBadge{"×2", "Knight has finished 2 rushes"}));
  EXPECT_EQ(classicCrownBadge("Monk", 11), (ClassicCrownBadge{"×11", "Monk has finished 11 rushes"}));

  EXPECT_EQ(classicRosterHelp("Knight", 17), "Knight · best: boss 17");
  EXPECT_EQ(classicRosterHelp("Knight", 0), "Knight");
}

TEST(ClassicHeroSetupTest, ThePaceSwitchTurnsCaptionStartTextAndNoteTogether) {
  struct Case {
    bool test;
    std::string caption, start;
    bool note;
  };
  const Case cases[] = {
      {false, "the rush at its own pace", "Start the rush with the Archer", false},
      {true, "bosses fall in seconds", "Start a test rush with the Archer", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classicPaceCaption(c.test), c.caption);
    EXPECT_EQ(classicStartText("Archer", c.test), c.start);
    EXPECT_EQ(classicTestNote(c.test).has_value(), c.note);
  }
  EXPECT_EQ(classicTestNote(true),
            "A test rush: trophies, missions, records and the bestiary stay as they are. End it from Settings.");
}

TEST(ClassicHeroSetupTest, AnUnknownIdStartsTheKnightAndAHeldBackHeroShowsWithNoPortrait) {
  EXPECT_EQ(classicSetupHero("no-such-hero").id, "knight");
  EXPECT_EQ(classicSetupHero("").id, "knight");
  EXPECT_EQ(classicSetupHero("archer").id, "archer");

  const auto& heroes = classicSetupHeroes();
  for (const auto& hero : heroes) {
    EXPECT_NE(hero.id, "evoker");
    EXPECT_NE(hero.id, "lightbringer");
  }
  ASSERT_GE(heroes.size(), 2u);
  const RoguelikeHero& evoker = classicSetupHero("evoker");
  EXPECT_EQ(evoker.id, "evoker");  // shown large
  const HeroCarousel carousel(heroes, evoker.id);
  EXPECT_EQ(carousel.selectedIndex(), std::nullopt);
  EXPECT_EQ(carousel.neighbour(+1)->id, heroes[1].id);
  EXPECT_EQ(carousel.neighbour(-1)->id, heroes.back().id);
}

}  // namespace
}  // namespace tarnwick::screens
