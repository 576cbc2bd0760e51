// What the hero powers button and card say, read through the run's class-kit
// snapshot (`RunKitReadings`): the hero's name, its skill lines with the
// run's adjusted kits, the daylight line of the moment and the song note only
// for the heroes that have those kits, the default hero for an unknown id.
// And the snapshot itself: the readings the footer's meter takes from it.
#include <gtest/gtest.h>

#include "heroes/RunTexts.h"
#include "raid/RunFightFixture.h"
#include "raid/engine/RunKitReadings.h"
#include "raid/screens/HeroPowers.h"

namespace tarnwick::screens {
namespace {

TEST(HeroPowers, EachHeroShowsItsNameAndSkillsAndOnlyItsOwnDaylightAndSongLines) {
  for (const RoguelikeHero& hero : RoguelikeHero::roster()) {
    SCOPED_TRACE(hero.id);
    const RoguelikeRun run = testing::fightingRun(hero.id);
    const RunKitReadings kit(run);
    const HeroPowers p = heroPowers(kit, testing::kFightNow);
    EXPECT_EQ(p.name, hero.name);
    EXPECT_EQ(p.accessibilityLabel, hero.name + " abilities");
    EXPECT_EQ(p.skillLines, kit.effectiveHero().skillLines());
    EXPECT_FALSE(p.skillLines.empty());
    // The tooltip is the class description without a meter paragraph.
    EXPECT_EQ(p.tooltip, classDescription(kit.effectiveHero(), std::nullopt));
    EXPECT_EQ(p.tooltip.find("On the meter"), std::string::npos);
    EXPECT_EQ(p.daylightLine.has_value(), hero.daylight.has_value());
    EXPECT_EQ(p.privacyNote.has_value(), hero.ballad.has_value());
    if (p.daylightLine) EXPECT_EQ(p.daylightLine, kit.daylightNowText(testing::kFightNow));
  }
}

TEST(HeroPowers, AnIdTheRosterLacksShowsTheDefaultHerosPowers) {
  RoguelikeRun run = testing::fightingRun("no-such-hero");
  const HeroPowers p = heroPowers(RunKitReadings(run), testing::kFightNow);
  const HeroPowers knight = heroPowers(RunKitReadings(testing::fightingRun("knight")), testing::kFightNow);
  EXPECT_EQ(p.name, "Knight");
  EXPECT_EQ(p.skillLines, knight.skillLines);
}

// The snapshot answers as the run does: the run's adjusted kits in the
// effective hero, and the readings over the run's class state at the time
// it was taken.
TEST(RunKitReadings, TheSnapshotReadsTheRunsAdjustedKitsAndClassStateAsTheyWere) {
  RoguelikeRun run = testing::fightingRun("barbarian");
  ASSERT_TRUE(run.fury());
  const double capacity = run.fury()->capacity;
  run.classState().rageStored = capacity / 2;
  run.idleSeconds = 3;
  const RunKitReadings kit(run);
  EXPECT_EQ(kit.effectiveHero().fury, run.fury());
  EXPECT_EQ(kit.heroID, "barbarian");
  EXPECT_TRUE(kit.isFighting());
  EXPECT_DOUBLE_EQ(kit.idleSeconds, 3);
  EXPECT_DOUBLE_EQ(kit.currentRage(), capacity / 2);
  EXPECT_FALSE(kit.daylightNowText(testing::kFightNow));

  // More rage than the kit holds reads as full; the first snapshot keeps its own.
  run.classState().rageStored = capacity * 3;
  EXPECT_DOUBLE_EQ(RunKitReadings(run).currentRage(), capacity);
  EXPECT_DOUBLE_EQ(kit.currentRage(), capacity / 2);

  // The lightbringer's line is the run's daylight kit over its stored light.
  RoguelikeRun cleric = testing::fightingRun("lightbringer");
  cleric.classState().lightStored = 40;
  const auto line = RunKitReadings(cleric).daylightNowText(testing::kFightNow, LocalCalendar::utc());
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, cleric.daylight()->statusLine(
                       classformula::localMinuteOfDay(testing::kFightNow, LocalCalendar::utc()), 40));
}

}  // namespace
}  // namespace tarnwick::screens
