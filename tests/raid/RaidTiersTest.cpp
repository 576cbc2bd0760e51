#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "raid/screens/RaidPalette.h"
#include "raid/screens/RaidTiers.h"

namespace tarnwick::screens {
namespace {

HeroRunRecord record(std::optional<int64_t> level, std::optional<int64_t> cleared, int64_t clears = 0) {
  HeroRunRecord r;
  r.level = level;
  r.clearedDifficulty = cleared;
  r.clears = clears;
  return r;
}

TEST(RaidTiersTest, EachRowReadsTheHerosStandingInItsTier) {
  struct Case {
    const char* hero;
    HeroRunRecord record;
    int rank;
    RaidTierStanding standing;
    std::string text;
  };
  const Case cases[] = {
      // An empty record: level 1, nothing cleared.
      {"empty", record(std::nullopt, std::nullopt), 0, RaidTierStanding::inBand, "LV 1"},
      {"empty", record(std::nullopt, std::nullopt), 1, RaidTierStanding::locked, "CLEAR NORMAL AND REACH LEVEL 60"},
      {"empty", record(std::nullopt, std::nullopt), 4, RaidTierStanding::locked, "CLEAR INFERNO AND REACH LEVEL 240"},
      // Level 65 with Normal cleared: the cleared tier wins, the next is in band.
      {"65, Normal cleared", record(65, 0), 0, RaidTierStanding::cleared, "CLEARED"},
      {"65, Normal cleared", record(65, 0), 1, RaidTierStanding::inBand, "LV 65"},
      {"65, Normal cleared", record(65, 0), 2, RaidTierStanding::locked, "CLEAR NIGHTMARE AND REACH LEVEL 120"},
      {"65, Nightmare cleared", record(65, 1), 2, RaidTierStanding::locked, "REACH LEVEL 120"},
      // Level 65 with nothing cleared: Normal is open, Nightmare locked but in band.
      {"65, nothing cleared", record(65, std::nullopt), 0, RaidTierStanding::open, "OPEN"},
      {"65, nothing cleared", record(65, std::nullopt), 1, RaidTierStanding::inBand, "LV 65"},
      // Above 300 the last band has no upper end.
      {"above 300", record(320, 3), 4, RaidTierStanding::inBand, "LV 320"},
      // An old record without a level but with a clear counts as level 60.
      {"old, one clear", record(std::nullopt, std::nullopt, 1), 1, RaidTierStanding::inBand, "LV 60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hero) + ", rank " + std::to_string(c.rank));
    const RaidTierLine line = raidTierLine(RaidDifficulty(c.rank), c.record);
    EXPECT_EQ(line.status.standing, c.standing);
    EXPECT_EQ(line.status.text, c.text);
  }
  const RaidTierLine abyss = raidTierLine(RaidDifficulty(4), record(320, 3));
  EXPECT_EQ(abyss.band, "240\u2013300");
  EXPECT_EQ(abyss.name, "ABYSS");
  const RaidTierLine inBand = raidTierLine(RaidDifficulty(1), record(65, 0));
  EXPECT_EQ(inBand.status.colour, raidDifficultyArt(RaidDifficulty(1)).tint);
  EXPECT_EQ(inBand.status.symbol, "arrowtriangle.left.fill");
  EXPECT_EQ(raidTierLine(RaidDifficulty(0), record(65, 0)).status.colour, paletteGold());
}

TEST(RaidTiersTest, TheRowsColoursFollowSelectionBandAndLock) {
  const RaidDifficulty nightmare(1);
  const layers::Color& tint = raidDifficultyArt(nightmare).tint;
  const RaidTierLine open = raidTierLine(nightmare, record(65, 0));  // unlocked, in band
  EXPECT_EQ(raidTierRowLook(nightmare, open, false, true).fill, (ShadedColour{tint, 0.12}));
  EXPECT_EQ(raidTierRowLook(nightmare, open, false, true).outline, (ShadedColour{tint, 0.6}));
  // A full-size row marks its band with its status alone.
  EXPECT_EQ(raidTierRowLook(nightmare, open, false, false).fill, (ShadedColour{paletteNight(), 1}));
  EXPECT_EQ(raidTierRowLook(nightmare, open, false, false).outline, (ShadedColour{paletteSteel(), 0.6}));

  const RaidTierLine locked = raidTierLine(nightmare, record(65, std::nullopt));
  ASSERT_FALSE(locked.unlocked);
  const RaidTierRowLook dim = raidTierRowLook(nightmare, locked, false, false);
  EXPECT_EQ(dim.fill, (ShadedColour{paletteDeep(), 1}));
  EXPECT_EQ(dim.outline, (ShadedColour{paletteSteel(), 0.3}));
  EXPECT_EQ(dim.iconOpacity, 0.4);
  EXPECT_EQ(dim.nameColour, (ShadedColour{paletteMuted(), 1}));
  // Selected and locked: the tint frames it, the icon and name stay dim.
  const RaidTierRowLook chosen = raidTierRowLook(nightmare, locked, true, false);
  EXPECT_EQ(chosen.fill, (ShadedColour{tint, 0.16}));
  EXPECT_EQ(chosen.outline, (ShadedColour{tint, 1}));
  EXPECT_EQ(chosen.iconOpacity, 0.4);
  EXPECT_EQ(chosen.nameColour, (ShadedColour{paletteMuted(), 1}));
}

TEST(RaidTiersTest, EveryTierHasItsOwnEmblemAndTint) {
  std::vector<std::string> names;
  for (const RaidDifficulty& d : RaidDifficulty::all()) names.push_back(raidDifficultyArt(d).artworkName);
  EXPECT_EQ(names, (std::vector<std::string>{"raid_difficulty_normal", "raid_difficulty_nightmare",
                                             "raid_difficulty_hell", "raid_difficulty_inferno",
                                             "raid_difficulty_abyss"}));
  EXPECT_EQ(raidDifficultyArt(RaidDifficulty(3)).tint, paletteGold());
}

}  // namespace
}  // namespace tarnwick::screens
