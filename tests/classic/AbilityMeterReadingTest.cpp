#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <string>
#include <vector>

#include "classic/AbilityMeterReading.h"
#include "classic/ClassTestSupport.h"
#include "classic/ClassicHero.h"
#include "heroes/SongRule.h"

namespace tarnwick {
namespace {

using classtest::berlin;
using classtest::berlinWinterDay;
using classtest::germanMarks;
using classtest::RunLikeKit;
using classtest::ScopedNumberMarks;
using Ink = AbilityMeterReading::Ink;
using Kind = AbilityMeterReading::Kind;

// Each test reads its own days, so the one-slot daylight cache never carries
// a readout from one test into another.
Date dayAt(int dayOffset, int hour, int minute) {
  return berlinWinterDay(hour, minute).addingSeconds(dayOffset * 86400.0);
}

class AbilityMeterReadingTest : public ::testing::Test {
 protected:
  ScopedNumberMarks english_{enUSNumberMarks()};

  template <class K>
  AbilityMeterReading read(const K& hero, Date date = dayAt(0, 12, 0), bool withHelp = false) {
    auto reading = AbilityMeterReading::make(hero, date, withHelp, berlin());
    EXPECT_TRUE(reading.has_value());
    return reading.value_or(AbilityMeterReading{});
  }
};

struct Lines {
  std::string line1;
  std::string line2;
  Ink tint;
  Ink ink1;
  Ink ink2;
  double fraction;
};

void expectLines(const AbilityMeterReading& r, const Lines& expected) {
  EXPECT_EQ(r.line1, expected.line1);
  EXPECT_EQ(r.line2, expected.line2);
  EXPECT_EQ(r.tint, expected.tint) << r.line1;
  EXPECT_EQ(r.ink1, expected.ink1) << r.line1;
  EXPECT_EQ(r.ink2, expected.ink2) << r.line1;
  EXPECT_DOUBLE_EQ(r.fraction, expected.fraction) << r.line1;
}

TEST_F(AbilityMeterReadingTest, HeroesWithoutAMeterKitHaveNoReading) {
  EXPECT_EQ(AbilityMeterReading::make(ClassicHero("rogue"), dayAt(0, 12, 0), true, berlin()), std::nullopt);
  EXPECT_EQ(AbilityMeterReading::make(ClassicHero("barbarian"), dayAt(0, 12, 0), true, berlin()), std::nullopt);
}

TEST_F(AbilityMeterReadingTest, KnightWholeReadingWithHelp) {
  ClassicHero knight("knight");
  knight.resolveStrokes = 4000;
  knight.lineStrokes = 60;

  AbilityMeterReading expected;
  expected.kind = Kind::knight;
  expected.icon = "shield.lefthalf.filled";
  expected.tint = Ink::cyan;
  expected.fraction = 0.12 / 0.3;
  expected.line1 = "RESOLVE +12%";
  expected.line2 = "LINE 60 \u2192 \u23CE";
  expected.ink1 = Ink::cyan;
  expected.ink2 = Ink::yellow;
  expected.help =
      "Knight\n\n"
      "\u2022 Resolve: +3% damage every 1,000 strokes of a fight, up to +30%; halved below 30% health\n"
      "\u2022 Measured blow: 1 hit for every 5 strokes of the line, up to 12 hits\n\n"
      "On the meter: RESOLVE is your damage bonus right now. LINE counts the strokes your next Return will use; "
      "it turns gold at 60.";
  expected.accessibility = "Knight resolve plus 12 percent. 60 strokes since the last Return.";
  const AbilityMeterReading reading = read(knight, dayAt(0, 12, 0), true);
  EXPECT_EQ(reading, expected);

  // The same state at the same moment reads the same.
  EXPECT_EQ(read(knight, dayAt(0, 12, 0), true), reading);
  // Without help the tooltip is empty.
  EXPECT_EQ(read(knight).help, "");

  knight.resolveStrokes = 12000;
  knight.lineStrokes = 59;
  expectLines(read(knight), {"RESOLVE +30%", "LINE 59 \u2192 \u23CE", Ink::yellow, Ink::yellow, Ink::muted, 1});
}

TEST_F(AbilityMeterReadingTest, WizardChargeStates) {
  ClassicHero wizard("wizard");
  const AbilityMeterReading empty = read(wizard);
  expectLines(empty, {"CLICK = SPELL", "CLICK \u00D75 \u00B7 SCROLL \u00D74 \u00B7 SWIPE \u00D77", Ink::purple,
                      Ink::muted, Ink::cyan, 0});
  EXPECT_EQ(empty.kind, Kind::wizard);
  EXPECT_EQ(empty.icon, "sparkles");
  EXPECT_EQ(empty.chargeSpan, 37.5);
  EXPECT_EQ(empty.accessibility, "Wizard charge 0 percent. A click hits 5 times, a scroll 4, a gesture 7 times.");

  // The spoken charge is cut down: 33.9% is read as 33.
  wizard.idleSeconds = 2.5 + 37.5 * 0.339;
  const AbilityMeterReading charging = read(wizard);
  EXPECT_EQ(charging.line1, "CHARGING");
  EXPECT_EQ(charging.tint, Ink::purple);
  EXPECT_NEAR(charging.fraction, 0.339, 1e-12);
  EXPECT_EQ(charging.accessibility, "Wizard charge 33 percent. A click hits 5 times, a scroll 4, a gesture 7 times.");

  wizard.idleSeconds = 40;
  expectLines(read(wizard), {"MAX CHARGE", empty.line2, Ink::yellow, Ink::yellow, Ink::cyan, 1});

  // A raid wizard outside a fight holds no charge.
  RunLikeKit run("wizard");
  run.idleSeconds = 400;
  run.fighting = false;
  run.arcaneKit->clickStrokes = 6.25;
  expectLines(read(run), {"CLICK = SPELL", "CLICK \u00D76.2 \u00B7 SCROLL \u00D74 \u00B7 SWIPE \u00D77", Ink::purple,
                          Ink::muted, Ink::cyan, 0});
  // A charge that is full at once spans no time.
  run.arcaneKit->fullChargeSeconds = 1;
  EXPECT_EQ(read(run).chargeSpan, 0);
}

TEST_F(AbilityMeterReadingTest, EvokerSwitchStates) {
  ClassicHero evoker("evoker");
  const AbilityMeterReading ready = read(evoker);
  expectLines(ready, {"READY: SWITCH WINDOW", "DOORS 0 \u00B7 NEW \u00D72", Ink::teal, Ink::muted, Ink::cyan, 1});
  EXPECT_EQ(ready.icon, "square.on.square");
  EXPECT_EQ(ready.counter, "\u21C40");
  EXPECT_EQ(ready.accessibility, "Evoker READY: SWITCH WINDOW. Switches 0. 0 windows opened this fight.");

  evoker.swapApp = "mail";
  expectLines(read(evoker), {"NEW DOOR: TYPE", "DOORS 0 \u00B7 NEW \u00D72", Ink::yellow, Ink::yellow, Ink::cyan, 1});
  evoker.recentApps = {"mail", "editor", "mail"};
  evoker.fightSwitches = 5;
  const AbilityMeterReading swap = read(evoker);
  expectLines(swap, {"SWAP READY: TYPE", "DOORS 2 \u00B7 NEW \u00D72", Ink::yellow, Ink::yellow, Ink::cyan, 1});
  EXPECT_EQ(swap.counter, "\u21C45");
  EXPECT_EQ(swap.accessibility, "Evoker SWAP READY: TYPE. Switches 5. 2 windows opened this fight.");

  evoker.swapApp.reset();
  evoker.swapStrokes = 15;
  expectLines(read(evoker), {"RE-ARMING 45", "DOORS 2 \u00B7 NEW \u00D72", Ink::teal, Ink::muted, Ink::cyan, 0.25});

  // A raid evoker: adjusted kit numbers, the player's marks, and no burst
  // outside a fight.
  ScopedNumberMarks german(germanMarks());
  RunLikeKit run("evoker");
  run.evocationKit->newDoorBoost = 2.5;
  run.evocationKit->cooldownStrokes = 0;
  run.swapApp = "mail";
  run.fighting = false;
  const AbilityMeterReading outside = read(run, dayAt(0, 12, 0), true);
  expectLines(outside, {"READY: SWITCH WINDOW", "DOORS 0 \u00B7 NEW \u00D72,5", Ink::teal, Ink::muted, Ink::cyan, 1});
  EXPECT_NE(outside.help.find("NEW DOOR: TYPE that it bursts \u00D72,5 in a window"), std::string::npos);
}

TEST_F(AbilityMeterReadingTest, ArcherAim) {
  ClassicHero archer("archer");
  archer.aimStored = 0.084;
  const AbilityMeterReading r = read(archer, dayAt(0, 12, 0), true);
  expectLines(r, {"AIM +8% CRIT", "DELETE SHAKES IT", Ink::green, Ink::green, Ink::green, 0.42});
  EXPECT_EQ(r.icon, "scope");
  EXPECT_EQ(r.accessibility, "AIM +8% CRIT. Delete shakes it.");
  EXPECT_TRUE(r.help.ends_with(
      "On the meter: AIM is the extra crit chance your typing has built this fight; the bar is full at +20%."));
}

TEST_F(AbilityMeterReadingTest, ClericByDayAndByNight) {
  ClassicHero cleric("lightbringer");
  cleric.lightStored = 12345.7;
  const AbilityMeterReading noon = read(cleric, dayAt(10, 12, 0), true);
  expectLines(noon, {"SUN \u00D71.8", "LIGHT 12,345", Ink::yellow, Ink::yellow, Ink::yellow, 12345.7 / 12000});
  EXPECT_EQ(noon.icon, "sun.max.fill");
  EXPECT_EQ(noon.accessibility, "SUN \u00D71.8. Stored light 12345.");
  EXPECT_TRUE(noon.help.ends_with(
      "On the meter: Now: +80% damage \u00B7 peaks at 12:00. SUN is the damage multiplier the clock gives right now. "
      "After 15:00, LIGHT \u00D71 means stored light keeps your strokes in full, and DUSK means it has run out. "
      "LIGHT below is what you have stored."));

  cleric.lightStored = 250;
  expectLines(read(cleric, dayAt(11, 13, 0)),
              {"SUN \u00D71.67", "LIGHT 250", Ink::yellow, Ink::yellow, Ink::yellow, 250.0 / 12000});
  // Dawn is day; dusk is night.
  EXPECT_EQ(read(cleric, dayAt(12, 6, 0)).line1, "SUN \u00D71.2");
  const AbilityMeterReading dusk = read(cleric, dayAt(13, 15, 0));
  expectLines(dusk, {"LIGHT \u00D71", "LIGHT 250", Ink::indigo, Ink::indigo, Ink::indigo, 250.0 / 12000});
  EXPECT_EQ(dusk.icon, "moon.fill");

  cleric.lightStored = 0.5;
  expectLines(read(cleric, dayAt(14, 20, 0)),
              {"DUSK \u00D70.5", "LIGHT 0", Ink::indigo, Ink::indigo, Ink::indigo, 0.5 / 12000});

  ScopedNumberMarks german(germanMarks());
  cleric.lightStored = 12345;
  const AbilityMeterReading inGerman = read(cleric, dayAt(15, 12, 0));
  EXPECT_EQ(inGerman.line1, "SUN \u00D71,8");
  EXPECT_EQ(inGerman.line2, "LIGHT 12.345");
}

TEST_F(AbilityMeterReadingTest, MonkStances) {
  ClassicHero monk("monk");
  const AbilityMeterReading insert = read(monk);
  expectLines(insert, {"-- INSERT --", "ESC TO STRIKE", Ink::gray, Ink::gray, Ink::gray, 0});
  EXPECT_EQ(insert.icon, "figure.mind.and.body");
  EXPECT_EQ(insert.accessibility, "Monk -- INSERT --. ESC TO STRIKE");

  monk.vimMode = Stances::Mode::normal;
  monk.vimFlow = 2;
  expectLines(read(monk), {"-- NORMAL --", "FLOW +30%", Ink::orange, Ink::orange, Ink::orange, 1});
  monk.vimCount = 3;
  monk.vimOperator = "d";
  monk.vimTextObject = true;
  EXPECT_EQ(read(monk).line2, "KATA 3d\u2026");

  monk = ClassicHero("monk");
  monk.vimMode = Stances::Mode::visual;
  EXPECT_EQ(read(monk).line1, "-- VISUAL -- 0");
  monk.vimSelection = 3;
  monk.vimFlow = 9;
  expectLines(read(monk), {"-- VISUAL -- 3", "FLOW +75%", Ink::orange, Ink::orange, Ink::orange, 1});
  monk.vimMode = Stances::Mode::command;
  EXPECT_EQ(read(monk).accessibility, "Monk -- COMMAND --. FLOW +75%");
}

TEST_F(AbilityMeterReadingTest, EngineerHeat) {
  ClassicHero engineer("engineer");
  const AbilityMeterReading cold = read(engineer);
  expectLines(cold, {"TYPE TO IGNITE", "HEAT 0/100 \u00B7 \u00D70.6", Ink::gray, Ink::muted, Ink::yellow, 0});
  EXPECT_EQ(cold.icon, "flame.fill");
  EXPECT_EQ(cold.accessibility, "Engineer heat 0 of 100, damage times 0.6. Gout in 100 strokes.");

  engineer.heatStored = 37.4;
  expectLines(read(engineer),
              {"GOUT IN 63", "HEAT 37/100 \u00B7 \u00D71.0", Ink::yellow, Ink::muted, Ink::yellow, 0.374});
  engineer.heatStored = 80;
  const AbilityMeterReading boiling = read(engineer);
  expectLines(boiling, {"BOILING \u00B7 GOUT IN 20", "HEAT 80/100 \u00B7 \u00D71.6", Ink::orange, Ink::orange,
                        Ink::orange, 0.8});
  EXPECT_EQ(boiling.accessibility, "Engineer heat 80 of 100, damage times 1.6. Gout in 20 strokes.");

  ScopedNumberMarks german(germanMarks());
  engineer.heatStored = 150;
  expectLines(read(engineer),
              {"BOILING \u00B7 GOUT IN 1", "HEAT 100/100 \u00B7 \u00D71,8", Ink::orange, Ink::orange, Ink::orange, 1});
}

TEST_F(AbilityMeterReadingTest, BardSongStates) {
  const Date noon = dayAt(0, 12, 0);
  const int64_t today = dayNumber(noon, berlin());
  ClassicHero bard("bard");
  const AbilityMeterReading idle = read(bard, noon);
  expectLines(idle,
              {"LUTE 80% \u00B7 CALL TO SING", "CALLS 0:00 \u00B7 VOICE 4:00", Ink::gray, Ink::muted, Ink::muted, 0});
  EXPECT_EQ(idle.icon, "music.note");
  EXPECT_EQ(idle.accessibility, "Bard. LUTE 80% \u00B7 CALL TO SING. CALLS 0:00 \u00B7 VOICE 4:00.");

  bard.songState = SongState{.singing = true, .seconds = 150, .day = today, .daySeconds = 3900};
  expectLines(read(bard, noon), {"\u266A SINGING \u00B7 2 MIN", "CALLS 1:05 \u00B7 VOICE 2:55", Ink::yellow,
                                 Ink::yellow, Ink::muted, 65.0 / 240});
  bard.songState->daySeconds = 15000;
  expectLines(read(bard, noon), {"\u266A HOARSE \u00B7 STILL HEALING", "CALLS 4:10 \u00B7 VOICE 0:00", Ink::yellow,
                                 Ink::muted, Ink::muted, 1});
  // A song stamped yesterday counts no call minutes today.
  bard.songState->day = today - 1;
  expectLines(read(bard, noon),
              {"\u266A SINGING \u00B7 2 MIN", "CALLS 0:00 \u00B7 VOICE 4:00", Ink::yellow, Ink::yellow, Ink::muted, 0});

  bard.songState = SongState{.tuning = true, .encore = 2};
  expectLines(read(bard, noon),
              {"\u266A TUNING UP\u2026", "CALLS 0:00 \u00B7 VOICE 4:00", Ink::orange, Ink::muted, Ink::orange, 0});
  bard.songState = SongState{.encore = 0.5};
  EXPECT_EQ(read(bard, noon).line1, "LUTE 80% \u00B7 CALL TO SING");
}

TEST_F(AbilityMeterReadingTest, BardEncoreLinesTurnWithEachWholeMinuteSung) {
  ClassicHero bard("bard");
  bard.songState = SongState{.encore = 3.7};
  const char* lines[] = {"MAGNIFICENT, WASN'T I?", "THEY LOVED ME", "BRAVO! BRAVISSIMO!", "AN ENCORE? IF I MUST",
                         "MAGNIFICENT, WASN'T I?"};
  for (int minute = 0; minute < 5; ++minute) {
    bard.songState->daySeconds = minute * 60 + 59;
    const AbilityMeterReading r = read(bard);
    expectLines(r, {lines[minute], "ENCORE \u00D72.5 \u00B7 3 STROKES", Ink::orange, Ink::yellow, Ink::orange, 0});
  }
  ScopedNumberMarks german(germanMarks());
  EXPECT_EQ(read(bard).line2, "ENCORE \u00D72,5 \u00B7 3 STROKES");
}

TEST_F(AbilityMeterReadingTest, TheDaylightReadoutIsCachedPerMinuteZoneAndKit) {
  const Daylight kit = *RoguelikeHero::lookup("lightbringer").daylight;
  const Date noon = dayAt(30, 12, 0);
  EXPECT_EQ(AbilityMeterReading::sunReadout(kit, noon, berlin()), (AbilityMeterReading::SunReadout{true, "1.8"}));
  {
    // Within the same minute a change of the player's marks is not seen yet.
    ScopedNumberMarks german(germanMarks());
    EXPECT_EQ(AbilityMeterReading::sunReadout(kit, noon.addingSeconds(59), berlin()).factor, "1.8");
    EXPECT_EQ(AbilityMeterReading::sunReadout(kit, noon.addingSeconds(60), berlin()).factor, "1,8");
    // Another zone misses at once: 12:01 in Berlin is 11:01 in UTC.
    EXPECT_EQ(AbilityMeterReading::sunReadout(kit, noon.addingSeconds(60), LocalCalendar::utc()).factor, "1,7");
    // So does another kit.
    Daylight stronger = kit;
    stronger.nightPenalty = 0.25;
    EXPECT_EQ(AbilityMeterReading::sunReadout(stronger, dayAt(30, 22, 0), berlin()),
              (AbilityMeterReading::SunReadout{false, "0,75"}));
  }
}

TEST(AbilityMeterKinds, RawValuesAndInks) {
  const char* names[] = {"knight", "wizard", "evoker", "archer", "cleric", "monk", "engineer", "bard"};
  for (const char* name : names) {
    const auto kind = abilityMeterKindFromRawValue(name);
    ASSERT_TRUE(kind.has_value()) << name;
    EXPECT_EQ(rawValue(*kind), name);
  }
  EXPECT_EQ(abilityMeterKindFromRawValue("Knight"), std::nullopt);
  EXPECT_EQ(abilityMeterKindFromRawValue("barbarian"), std::nullopt);
  EXPECT_EQ(allAbilityMeterInks().size(), 9u);
  EXPECT_EQ(allAbilityMeterInks().front(), AbilityMeterReading::Ink::muted);
  EXPECT_EQ(allAbilityMeterInks().back(), AbilityMeterReading::Ink::orange);
}

TEST(AbilityMeterTexts, MinutesAreWrittenAsHoursAndTwoDigitMinutes) {
  struct Case {
    double minutes;
    const char* text;
  };
  const Case cases[] = {{0, "0:00"}, {59.9, "0:59"}, {60, "1:00"}, {65, "1:05"}, {125, "2:05"}, {3725, "62:05"}};
  for (const Case& c : cases) EXPECT_EQ(formatMinutesSeconds(c.minutes), c.text) << c.minutes;
}

// Without a calendar, a reading asks the system for its zone only for the
// kinds that tell local time, and those read the zone the system has now.
TEST_F(AbilityMeterReadingTest, AReadingWithoutACalendarTellsLocalTimeInTheSystemsZone) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("TZ", "Europe/Berlin", 1);

  ClassicHero cleric("lightbringer");
  cleric.lightStored = 300;
  ClassicHero bard("bard");
  // Half past midnight in Berlin is still yesterday in UTC: the calls sung
  // today count only in the right zone.
  const Date pastMidnight = dayAt(40, 0, 30);
  bard.songState = SongState{.singing = true, .seconds = 150, .day = dayNumber(pastMidnight, berlin()),
                             .daySeconds = 600};
  ClassicHero knight("knight");
  knight.resolveStrokes = 900;
  struct Case {
    const char* name;
    const ClassicHero& hero;
    Date date;
  };
  const Case cases[] = {{"cleric at noon", cleric, dayAt(41, 12, 0)},
                        {"cleric at dusk", cleric, dayAt(42, 16, 40)},
                        {"cleric at night", cleric, dayAt(43, 23, 30)},
                        {"bard past midnight", bard, pastMidnight},
                        {"knight", knight, dayAt(44, 12, 0)}};
  for (const Case& c : cases) {
    for (bool withHelp : {false, true}) {
      EXPECT_EQ(AbilityMeterReading::make(c.hero, c.date, withHelp),
                AbilityMeterReading::make(c.hero, c.date, withHelp, berlin()))
          << c.name << (withHelp ? " with help" : "");
    }
  }

  if (previous) {
    ::setenv("TZ", previous->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
}

}  // namespace
}  // namespace tarnwick
