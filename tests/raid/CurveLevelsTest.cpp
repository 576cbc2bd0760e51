#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RunCurves.h"
#include "raid/engine/RunValues.h"
#include "support/Random.h"

namespace tarnwick {
namespace {

TEST(CurveLevelsTest, GrowthStepIsTheDoubleDifferenceNotTheLiteral) {
  EXPECT_EQ(kLevelGrowthStep, 0.10000000000000009);
  EXPECT_NE(kLevelGrowthStep, 0.1);
}

TEST(CurveLevelsTest, LevelCurve) {
  EXPECT_EQ(levelCurve(1), (LevelCurve{1, 1}));
  EXPECT_EQ(levelCurve(0), (LevelCurve{1, 1}));
  EXPECT_EQ(levelCurve(-7), (LevelCurve{1, 1}));
  EXPECT_EQ(levelCurve(100).growth, std::pow(1.1, 99));
  EXPECT_EQ(levelCurve(101).growth, std::pow(1.1, 99) * 1.10000000000000009);
  EXPECT_EQ(levelGrowth(101), levelCurve(101).growth);
  // Below level 2 the growth is 1 even where the curve pair is not asked.
  EXPECT_EQ(levelGrowth(0), 1);
  // The pair multiplies out to the cubic level power.
  for (int64_t level : {2, 31, 99, 100, 150, 300}) {
    const LevelCurve c = levelCurve(level);
    const double cubic = std::pow((static_cast<double>(level) - 1) / 30 + 1, 3);
    EXPECT_DOUBLE_EQ(c.relative * c.growth, cubic) << level;
  }
}

TEST(CurveLevelsTest, BandProgressAndFoeHealth) {
  const RaidDifficulty rank0(0), rank2(2), rank4(4);
  // Without a difficulty the progress is not clamped; foe health uses at most 1 of it.
  EXPECT_EQ(bandProgress(100, std::nullopt, std::nullopt), 1);
  EXPECT_EQ(bandProgress(199, std::nullopt, std::nullopt), 2);
  EXPECT_EQ(bandProgress(0, std::nullopt, std::nullopt), 0);
  EXPECT_DOUBLE_EQ(foeHealth(199, std::nullopt, std::nullopt), 7 * levelGrowth(199) * 1.3);
  EXPECT_EQ(foeHealth(1, std::nullopt, std::nullopt), 7);
  EXPECT_EQ(foeHealth(1, rank0, std::nullopt), 7);

  // A run of rank 2 that began at the legacy start 110 ends its band at 150; 115 is no legacy start.
  EXPECT_EQ(bandProgress(130, rank2, 110), 0.5);
  EXPECT_EQ(bandProgress(130, rank2, 115), 15.0 / 65.0);
  EXPECT_EQ(bandProgress(150, rank2, std::nullopt), 0.5);
  EXPECT_EQ(bandProgress(90, rank2, std::nullopt), 0);
  EXPECT_EQ(bandProgress(250, rank2, std::nullopt), 1);
  // A band of width 0 divides by 1.
  EXPECT_EQ(bandProgress(300, rank4, 300), 0);
  EXPECT_DOUBLE_EQ(foeHealth(150, rank2, std::nullopt), 7 * levelGrowth(150) * 1.15);
}

TEST(CurveLevelsTest, FoeHealthMultipliesInItsStatedOrder) {
  // 7 × 1.1^99 first, then the growth above level 100: taken the other way
  // round the last bit moves for some levels.
  int reordered = 0;
  for (int64_t level = 101; level <= 300; ++level) {
    const double above = 1 + kLevelGrowthStep * static_cast<double>(level - 100);
    const double stated = 7 * std::pow(1.1, 99.0) * above * 1.3;
    EXPECT_EQ(foeHealth(level, std::nullopt, std::nullopt), stated) << level;
    if (7 * (std::pow(1.1, 99.0) * above) * 1.3 != stated) ++reordered;
  }
  EXPECT_GT(reordered, 0) << "the levels tell the two orders apart";
}

TEST(CurveLevelsTest, ExperienceNeedAndLevelGap) {
  EXPECT_EQ(experienceNeed(1), 72);
  EXPECT_EQ(experienceNeed(0), 72);
  EXPECT_EQ(experienceNeed(2), 73);
  EXPECT_EQ(experienceNeed(6), 78);
  EXPECT_EQ(experienceNeed(300), 430);

  EXPECT_DOUBLE_EQ(levelGapFactor(10, 16, true), 0.91);
  EXPECT_EQ(levelGapFactor(10, 15, true), 1);
  EXPECT_DOUBLE_EQ(levelGapFactor(10, 30, false), 0.1);
  EXPECT_DOUBLE_EQ(levelGapFactor(20, 10, true), 4.5);
  EXPECT_EQ(levelGapFactor(20, 10, false), 1);
  EXPECT_DOUBLE_EQ(levelGapFactor(12, 10, true), 1.7);
}

TEST(CurveLevelsTest, LevelAlongTheCurve) {
  EXPECT_EQ(levelAlongCurve(1, 60, 0), 1);
  EXPECT_EQ(levelAlongCurve(1, 60, -1), 1);
  EXPECT_EQ(levelAlongCurve(1, 60, 1), 60);
  EXPECT_EQ(levelAlongCurve(1, 60, 3), 60);
  EXPECT_EQ(levelAlongCurve(40, 40, 0.5), 40);
  EXPECT_EQ(levelAlongCurve(40, 10, 0.5), 40);
  // Early levels take fewer fights than late ones, so the middle share is
  // past the middle level.
  const int64_t middle = levelAlongCurve(1, 60, 0.5);
  EXPECT_GT(middle, 30);
  EXPECT_LT(middle, 60);
  // Never goes back as the share grows.
  int64_t previous = 1;
  for (int i = 0; i <= 100; ++i) {
    const int64_t level = levelAlongCurve(1, 58, i / 100.0);
    EXPECT_GE(level, previous);
    previous = level;
  }
}

TEST(CurveLevelsTest, NameHashIsFnv1a) {
  EXPECT_EQ(stableHash(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(stableHash("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(stableHash("foobar"), 0x85944171f73967e8ULL);
  // UTF-8 bytes, not characters: "é" is two bytes.
  EXPECT_EQ(stableHash("\u00e9"), fnv1a64("\xc3\xa9"));
}

TEST(CurveLevelsTest, RollsAreClampedAndFallBackOnTheGoldenStep) {
  const std::vector<double> given{-0.5, 0, 0.3, 1, 2, std::numeric_limits<double>::quiet_NaN()};
  const Rolls rolls(given);
  EXPECT_EQ(rolls[0], 0);
  EXPECT_EQ(rolls[1], 0);
  EXPECT_EQ(rolls[2], 0.3);
  EXPECT_EQ(rolls[3], 0.999999);
  EXPECT_EQ(rolls[4], 0.999999);
  EXPECT_EQ(rolls[5], 0);
  // Past the end: the fractional part of k × 0.618034.
  EXPECT_EQ(rolls.raw(6), std::fmod(6 * 0.618034, 1.0));
  EXPECT_DOUBLE_EQ(rolls[7], 0.326238);
  EXPECT_EQ(Rolls{}.raw(0), 0);
  EXPECT_DOUBLE_EQ(Rolls{}[1], 0.618034);

  EXPECT_EQ(rolls.pick(3, 4), 3u);  // min(n − 1, trunc(n × 0.999999))
  EXPECT_EQ(rolls.pick(2, 10), 3u);
  EXPECT_EQ(rolls.pick(0, 10), 0u);
  EXPECT_EQ(rolls.pick(2, 0), 0u);
  EXPECT_EQ(pickIndex(3, 2.0 / 3.0), 2u);
}

TEST(CurveLevelsTest, PrologueMinutes) {
  EXPECT_DOUBLE_EQ(prologueMinutes(RunLength::full), 6.963582899101407);
  EXPECT_DOUBLE_EQ(prologueMinutes(RunLength::test), 0.5219702839292982);
}

// ------------------------------------------------------------- difficulty

TEST(CurveLevelsTest, DifficultyTables) {
  const auto& all = RaidDifficulty::all();
  ASSERT_EQ(all.size(), 5u);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(all[static_cast<std::size_t>(r)].rank, r);
  EXPECT_EQ(RaidDifficulty(7).rank, 4);
  EXPECT_EQ(RaidDifficulty(-2).rank, 0);
  EXPECT_LT(RaidDifficulty(1), RaidDifficulty(3));
  EXPECT_EQ(RaidDifficulty(2).name(), "Hell");
  EXPECT_EQ(RaidDifficulty(3).gearFactor(), 1 + 0.2 * 3);
  EXPECT_EQ(RaidDifficulty(0).gearFactor(), 1);
  EXPECT_EQ(RaidDifficulty(4).blowFactor(), 0.95);
}

TEST(CurveLevelsTest, BandEndsAndTargetLevels) {
  EXPECT_EQ(RaidDifficulty(2).bandEnd(110), 150);
  EXPECT_EQ(RaidDifficulty(2).bandEnd(120), 180);
  EXPECT_EQ(RaidDifficulty(4).bandEnd(180), 200);
  EXPECT_EQ(RaidDifficulty(1).bandEnd(60), 120);
  EXPECT_EQ(RaidDifficulty(4).bandEnd(240), 300);

  EXPECT_EQ(RaidDifficulty(2).targetLevel(5, 1, 120), 120);
  EXPECT_EQ(RaidDifficulty(2).targetLevel(0, 15, 120), 120);
  for (int64_t i = 0; i < 16; ++i) EXPECT_EQ(RaidDifficulty(4).targetLevel(i, 15, 299), 299);
  for (int64_t i = 1; i < 15; ++i)
    EXPECT_EQ(RaidDifficulty(2).targetLevel(i, 15, 120),
              120 + static_cast<int64_t>(std::floor(static_cast<double>(i) / 14 * 58 + 0.5)))
        << i;
  // Past the last fight the level stays at the top.
  EXPECT_EQ(RaidDifficulty(2).targetLevel(40, 15, 120), 178);
  // A legacy start climbs to its legacy end less two.
  EXPECT_EQ(RaidDifficulty(3).targetLevel(14, 15, 150), 178);
  // Rank 0 follows the fight-weighted curve.
  EXPECT_EQ(RaidDifficulty(0).targetLevel(7, 15, 1), levelAlongCurve(1, 58, 0.5));
  EXPECT_EQ(RaidDifficulty(0).targetLevel(14, 15, 1), 58);
}

TEST(CurveLevelsTest, RatingPoolsAndWindows) {
  for (const RaidDifficulty& d : RaidDifficulty::all()) {
    const auto pool = d.ratingPool();
    ASSERT_FALSE(pool.empty()) << d.rank;
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end())) << d.rank;
    EXPECT_GE(pool.front(), d.ratingLow());
    EXPECT_LT(pool.back(), d.ratingHigh());

    const auto c = static_cast<double>(pool.size());
    const auto at = [&](double share) {
      return pool[std::min(pool.size() - 1, static_cast<std::size_t>(std::max(0.0, std::trunc(c * share))))];
    };
    // At or below the band start the window covers the lowest 30 %.
    EXPECT_EQ(d.ratingWindow(d.bandStart() - 5), (RaidDifficulty::RatingWindow{pool.front(), at(0.3 - 1e-9)}));
    EXPECT_EQ(d.ratingWindow(d.bandStart()).low, pool.front());
    // From the band end on, the top 30 % up to the last entry.
    EXPECT_EQ(d.ratingWindow(d.plainBandEnd()), (RaidDifficulty::RatingWindow{at(0.7), pool.back()}));
  }
  const std::vector<double> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(RaidDifficulty::ratingAt(ten, 0.999999999), 9);
  EXPECT_EQ(RaidDifficulty::ratingAt(ten, 1.3), 9);
  EXPECT_EQ(RaidDifficulty::ratingAt(ten, -0.2), 0);
  EXPECT_EQ(RaidDifficulty::ratingAt(ten, 0.45), 4);
}

TEST(CurveLevelsTest, DifficultyTexts) {
  EXPECT_EQ(RaidDifficulty(0).summary(), "Enemies of levels 1\u201360");
  EXPECT_EQ(RaidDifficulty(1).summary(), "Enemies of levels 60\u2013120, blows \u00d70.8, gear \u00d71.2");
  EXPECT_EQ(RaidDifficulty(2).summary(), "Enemies of levels 120\u2013180, blows \u00d70.8, gear \u00d71.4");
  EXPECT_EQ(RaidDifficulty(4).summary(), "Enemies of levels 240\u2013300, blows \u00d71, gear \u00d71.8");
  const auto bosses = RaidDifficulty(2).dungeonBossNames();
  ASSERT_FALSE(bosses.empty());
  EXPECT_EQ(bosses.front(), "Vampire");
  EXPECT_LE(bosses.size(), 7u);
}

TEST(CurveLevelsTest, CatalogueLookups) {
  const RelicItem& relic = RelicCatalog::familylessRelics().front();
  const auto ranked = RelicCatalog::item(relic.id, std::map<std::string, int>{{relic.id, 7}});
  ASSERT_TRUE(ranked);
  EXPECT_EQ(ranked->rank, 5);
  EXPECT_EQ(ranked->name, relic.name + " +5");
  EXPECT_EQ(RelicCatalog::item(relic.id)->rank, 0);
  EXPECT_EQ(RelicCatalog::item(relic.id, std::map<std::string, int>{{"other", 3}})->rank, 0);
  EXPECT_FALSE(RelicCatalog::item("no-such-item"));

  EXPECT_EQ(RelicCatalog::relicID(relic.id), relic.id);
  EXPECT_FALSE(RelicCatalog::relicID(RelicCatalog::weapons().front().id));
  EXPECT_FALSE(RelicCatalog::relicID("no-such-item"));

  const ItemFamily& first = RelicCatalog::families().front();
  EXPECT_EQ(RelicCatalog::realmFamily(first.realmID)->id, first.id);
  EXPECT_FALSE(RelicCatalog::realmFamily(""));

  const RoguelikeDungeon& fallback = RoguelikeDungeon::named("");
  EXPECT_EQ(fallback.id, "forgotten-catacomb");
  EXPECT_EQ(fallback.title, "Forgotten Catacomb");
  EXPECT_EQ(fallback.subtitle, "The dead keep poor company. Skeletons, wraiths and worse waiting below.");
}

}  // namespace
}  // namespace tarnwick
