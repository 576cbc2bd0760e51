#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/ScopedNumberMarks.h"
#include "heroes/RoguelikeHero.h"
#include "heroes/RunTexts.h"
#include "raid/engine/RoguelikeRun.h"
#include "support/Calendar.h"

namespace tarnwick {
namespace {

// Sets the player's number marks for one test and puts the previous ones back.
using tarnwick::testing::ScopedNumberMarks;

const NumberMarks kGerman{",", ".", "-"};

struct DecimalCase {
  double value;
  const char* text;
};

TEST(RunTextsTest, OneDecimalRoundsTheShortestDecimalHalfToEven) {
  const DecimalCase cases[] = {
      {0, "0"},
      {1, "1"},
      {1.26, "1.3"},
      {1234.5, "1,234.5"},
      {1000, "1,000"},
      {0.4, "0.4"},
      {12.000000000000002, "12"},  // 60 × 0.2 in doubles
      {6.000000000000001, "6"},    // 0.06 × 100 in doubles
      // Ties on the shortest decimal go to the even neighbour.
      {0.25, "0.2"},
      {0.75, "0.8"},
      {0.35, "0.4"},
      {0.45, "0.4"},  // stored as 0.45000000000000001..., still a tie
      {2.25, "2.2"},
      {2.35, "2.4"},
      {0.05, "0"},
      {0.15, "0.2"},
      // Beyond the half rounds up; a carry runs into the whole part.
      {0.2500001, "0.3"},
      {0.96, "1"},
      {9.96, "10"},
      {999.95, "1,000"},  // tie, 9 odd: up
      {999.85, "999.8"},
      {-0.25, "-0.2"},
      {-1234.56, "-1,234.6"},
      {-0.04, "0"},  // nothing left to carry a minus
      {1e21, "1,000,000,000,000,000,000,000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatOneDecimal(c.value), c.text) << c.value;
}

TEST(RunTextsTest, WholeNumberTiesAlsoGoToEven) {
  EXPECT_EQ(formatDecimal(2.5, 0, enUSNumberMarks()), "2");
  EXPECT_EQ(formatDecimal(3.5, 0, enUSNumberMarks()), "4");
  EXPECT_EQ(formatDecimal(0.125, 2, enUSNumberMarks()), "0.12");
  EXPECT_EQ(formatDecimal(0.1255, 3, enUSNumberMarks()), "0.126");
  EXPECT_EQ(formatDecimal(0.15, 3, enUSNumberMarks()), "0.15");
}

TEST(RunTextsTest, OneDecimalIgnoresThePlayersLocaleWhileTheCurrentLocaleFormFollowsIt) {
  ScopedNumberMarks german(kGerman);
  EXPECT_EQ(formatOneDecimal(1.5), "1.5");
  EXPECT_EQ(formatOneDecimal(1234.5), "1,234.5");
  EXPECT_EQ(formatOneDecimalCurrentLocale(1.5), "1,5");
  EXPECT_EQ(formatOneDecimalCurrentLocale(1234.5), "1.234,5");
  EXPECT_EQ(formatOneDecimalCurrentLocale(2), "2");
  EXPECT_EQ(formatSignedPercent(12.345), "+1.235%");
  EXPECT_EQ(formatPercent(-12.345), "-1.235%");
}

TEST(RunTextsTest, PercentsRoundHalvesAwayFromZero) {
  ScopedNumberMarks english(enUSNumberMarks());
  const struct {
    double share;
    const char* signedText;
    const char* plainText;
  } cases[] = {
      {0.125, "+13%", "13%"},
      {-0.125, "\u221213%", "-13%"},
      {-0.05, "\u22125%", "-5%"},
      {0, "+0%", "0%"},
      {0.004, "+0%", "0%"},
      {-0.004, "+0%", "0%"},
      {0.15, "+15%", "15%"},
      {0.005, "+1%", "1%"},
      {12.345, "+1,235%", "1,235%"},
      {std::numeric_limits<double>::quiet_NaN(), "+0%", "0%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatSignedPercent(c.share), c.signedText) << c.share;
    EXPECT_EQ(formatPercent(c.share), c.plainText) << c.share;
  }
}

TEST(RunTextsTest, ClockTimes) {
  const struct {
    int64_t minutes;
    const char* text;
  } cases[] = {
      {0, "0:00"}, {425, "7:05"}, {720, "12:00"}, {900, "15:00"}, {1439, "23:59"},
      {1440, "0:00"}, {1500, "1:00"}, {-5, "23:55"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatClockTime(c.minutes), c.text) << c.minutes;
}

TEST(RunTextsTest, TruncationSaturatesAndDropsNonFiniteValues) {
  EXPECT_EQ(truncateToInt64(35.9), 35);
  EXPECT_EQ(truncateToInt64(-35.9), -35);
  EXPECT_EQ(truncateToInt64(1e300), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(truncateToInt64(-1e300), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(truncateToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(formatGroupedInteger(std::numeric_limits<int64_t>::min(), enUSNumberMarks()),
            "-9,223,372,036,854,775,808");
}

TEST(RunTextsTest, ClassDescriptionBlocks) {
  RoguelikeHero plain;
  plain.name = "Nobody";
  EXPECT_EQ(classDescription(plain, std::nullopt), "Nobody\n\n");
  EXPECT_EQ(classDescription(plain, ""), "Nobody\n\n\n\nOn the meter: ");

  const RoguelikeHero& knight = RoguelikeHero::lookup("knight");
  const auto lines = knight.skillLines();
  ASSERT_GE(lines.size(), 2u);
  std::string bullets;
  for (const std::string& line : lines) bullets += (bullets.empty() ? "" : "\n") + std::string("\u2022 ") + line;
  EXPECT_EQ(classDescription(knight, std::nullopt), knight.name + "\n\n" + bullets);
  EXPECT_EQ(classDescription(knight, "Resolve 3 of 10"),
            knight.name + "\n\n" + bullets + "\n\nOn the meter: Resolve 3 of 10");
}

TEST(RunTextsTest, RealmLabels) {
  RoguelikeRun run;
  run.realmsStored = 5;
  run.prologueStored = true;
  EXPECT_EQ(run.realmLabel(), "Prologue");
  run.realmIDs = {"a"};
  EXPECT_EQ(run.realmLabel(), "Prologue");
  const char* labels[] = {"Realm 1 of 4", "Realm 2 of 4", "Realm 3 of 4", "Realm 4 of 4"};
  for (const char* label : labels) {
    run.realmIDs.push_back("r");
    EXPECT_EQ(run.realmLabel(), label);
  }
  RoguelikeRun plain;  // no prologue, no realm yet, realmsStored absent
  EXPECT_EQ(plain.realmLabel(), "Realm 1 of 5");
  plain.realmIDs = {"a", "b"};
  EXPECT_EQ(plain.realmLabel(), "Realm 2 of 5");
}

TEST(RunTextsTest, ExperienceTexts) {
  RoguelikeRun run;
  run.xp = 12;
  EXPECT_EQ(run.experienceShort(), "12 / 72 XP");
  EXPECT_EQ(run.experienceLine(), "Experience 12 of 72 toward level 2.");
  EXPECT_DOUBLE_EQ(run.experienceFraction(), 12.0 / 72);

  // Without a difficulty there is no cap.
  run.level = 300;
  run.xp = 1234;
  EXPECT_EQ(run.experienceLine(), "Experience 1234 of 430 toward level 301.");
  EXPECT_GT(run.experienceFraction(), 1);

  run.difficultyStored = RaidDifficulty(4);
  run.level = 299;
  run.xp = 5;
  EXPECT_EQ(run.experienceShort(), "5 / 429 XP");
  EXPECT_EQ(run.experienceLine(), "Experience 5 of 429 toward level 300.");
  run.level = 300;
  EXPECT_EQ(run.experienceShort(), "Max level reached");
  EXPECT_EQ(run.experienceLine(), "Maximum level reached.");
  EXPECT_EQ(run.experienceFraction(), 1);
}

TEST(RunTextsTest, KeylessContextOfAMoment) {
  const LocalCalendar utc = LocalCalendar::utc();
  const KeyContext at = KeyContext::atTime(Date{7 * 3600 + 5 * 60}, utc);
  KeyContext expected;
  expected.minuteOfDay = 425;
  EXPECT_EQ(at, expected);
  EXPECT_EQ(formatClockTime(at.minuteOfDay), "7:05");
  // A date the calendar cannot place reads as noon.
  EXPECT_EQ(KeyContext::atTime(Date{std::numeric_limits<double>::infinity()}, utc), KeyContext{});
}

}  // namespace
}  // namespace tarnwick
