#include <gtest/gtest.h>

#include <limits>

#include "art/layers/LiveText.h"
#include "art/layers/Palette.h"

namespace tarnwick::layers {
namespace {

TEST(LiveLines, HitPointsRoundDownThenWriteCompactly) {
  struct Case {
    double current, maximum;
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {12.7, 40, "12 / 40", "12 of 40 hit points"},
      {99.99, 100.5, "99 / 100", "99 of 100 hit points"},
      {12345.9, 50000, "12.3K / 50K", "12.3 thousand of 50 thousand hit points"},
      {std::numeric_limits<double>::quiet_NaN(), 40, "0 / 40", "0 of 40 hit points"},
  };
  for (const Case& c : cases) {
    const LiveLine line = healthPointsLine(c.current, c.maximum);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.label, c.label);
  }
}

TEST(LiveLines, RunHealthShowsHealthOverMaximumOrTheBarrierAlone) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.health = 79.5;
  const std::string max = std::to_string(run.maxHealth());
  EXPECT_EQ(runHealthLine(run, false), (LiveLine{"80/" + max, "Health 80 of " + max}));
  // Without a capacity the barrier reads 0 of 0.
  run.barrierStored = 12;
  EXPECT_EQ(runHealthLine(run, true), (LiveLine{"0", "Barrier 0 of 0"}));

  // Values the engine never makes still give whole numbers, never undefined ones.
  run.health = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(runHealthLine(run, false).text, "0/" + max);
  run.health = 1e300;
  EXPECT_EQ(runHealthLine(run, false).text, "9223372036854775807/" + max);
}

TEST(LiveLines, ExperienceReadsTheRunsTwoTexts) {
  RoguelikeRun run;
  run.xp = 12;
  EXPECT_EQ(runExperienceLine(run), (LiveLine{"12 / 72 XP", "Experience 12 of 72 toward level 2."}));
  run.level = 300;
  run.difficultyStored = RaidDifficulty(0);
  EXPECT_EQ(runExperienceLine(run), (LiveLine{"Max level reached", "Maximum level reached."}));
}

TEST(LiveText, AnUnchangedTextLeavesStringAndLabelAlone) {
  LiveText line(runHealthStyle(true));
  EXPECT_FALSE(line.shown());
  EXPECT_TRUE(line.label().empty());
  EXPECT_TRUE(line.layer()->runs().empty());

  line.show("39", "Barrier 39 of 39");
  ASSERT_EQ(line.layer()->runs().size(), 1u);
  const TextRun& run = line.layer()->runs()[0];
  EXPECT_EQ(run.text, "39");
  EXPECT_EQ(run.font, FontKind::monospaced);
  EXPECT_EQ(run.size, 10);
  EXPECT_EQ(run.weight, FontWeight::bold);
  EXPECT_EQ(run.color, systemColor(SystemColor::cyan));
  EXPECT_EQ(line.layer()->alignment(), TextAlignment::right);

  int changes = 0;
  line.layer()->setChangeHandler([&] { ++changes; });
  line.show("39", "Barrier 39 of 40");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(line.label(), "Barrier 39 of 39") << "a new label with the same text is not applied";
  line.show("40", "Barrier 40 of 40");
  EXPECT_EQ(line.label(), "Barrier 40 of 40");
  EXPECT_EQ(line.layer()->runs()[0].text, "40");
}

TEST(LiveText, TheThreeStyles) {
  EXPECT_EQ(healthPointsStyle().size, 12);
  EXPECT_EQ(healthPointsStyle().letterSpacing, 1);
  EXPECT_EQ(healthPointsStyle().color, (Color{0.82, 0.82, 0.82, 1}));
  EXPECT_EQ(healthPointsStyle().alignment, TextAlignment::center);
  EXPECT_EQ(runHealthStyle(false).color, Color::white());
  EXPECT_EQ(runExperienceStyle().weight, FontWeight::medium);
}

}  // namespace
}  // namespace tarnwick::layers
