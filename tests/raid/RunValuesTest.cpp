#include <gtest/gtest.h>

#include <string>

#include "raid/engine/RunValues.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

TEST(RunValuesTest, DifficultyIsABareClampedRank) {
  EXPECT_EQ(*encodeJsonText(RaidDifficulty(3)), "3");
  EXPECT_EQ(decodeJsonText<RaidDifficulty>("7")->rank, 4);
  EXPECT_EQ(decodeJsonText<RaidDifficulty>("-2")->rank, 0);
  EXPECT_EQ(decodeJsonText<RaidDifficulty>("0")->rank, 0);
  EXPECT_EQ(decodeJsonText<RaidDifficulty>("2.0")->rank, 2);
  EXPECT_FALSE(decodeJsonText<RaidDifficulty>("2.5"));
  EXPECT_FALSE(decodeJsonText<RaidDifficulty>("\"2\""));
}

TEST(RunValuesTest, ModesAndLengthsAreTheirNames) {
  EXPECT_EQ(rawValue(GameMode::free), "free");
  EXPECT_EQ(rawValue(GameMode::roguelike), "roguelike");
  EXPECT_EQ(gameModeFromRawValue("roguelike"), GameMode::roguelike);
  EXPECT_EQ(gameModeFromRawValue("raid"), std::nullopt);
  EXPECT_EQ(*encodeJsonText(RunLength::test), "\"test\"");
  EXPECT_FALSE(decodeJsonText<RunLength>("\"short\""));
}

TEST(RunValuesTest, AFreshDraftAndItsJson) {
  const AdventureSetupDraft fresh;
  EXPECT_EQ(fresh.raidHeroID, "knight");
  EXPECT_EQ(fresh.classicHeroID, "knight");
  EXPECT_EQ(fresh.raidStep, AdventureSetupDraft::RaidStep::hero);
  EXPECT_EQ(fresh.length, RunLength::full);
  EXPECT_FALSE(fresh.selectedMode || fresh.raidPet || fresh.difficulty || fresh.choosingMode ||
               fresh.hasPetSelection || fresh.classicTest);
  EXPECT_EQ(*encodeJsonText(fresh),
            R"({"choosingMode":false,"raidHeroID":"knight","raidStep":1,"hasPetSelection":false,"length":"full",)"
            R"("classicHeroID":"knight","classicTest":false})");

  AdventureSetupDraft chosen;
  chosen.selectedMode = GameMode::roguelike;
  chosen.raidHeroID = "monk";
  chosen.raidStep = AdventureSetupDraft::RaidStep::prepare;
  chosen.raidPet = RaidPet::moonOwl;
  chosen.hasPetSelection = true;
  chosen.length = RunLength::test;
  chosen.difficulty = RaidDifficulty(2);
  chosen.classicTest = true;
  const std::string text = *encodeJsonText(chosen);
  EXPECT_EQ(text,
            R"({"selectedMode":"roguelike","choosingMode":false,"raidHeroID":"monk","raidStep":3,)"
            R"("raidPet":"moon-owl","hasPetSelection":true,"length":"test","difficulty":2,)"
            R"("classicHeroID":"knight","classicTest":true})");
  EXPECT_EQ(*decodeJsonText<AdventureSetupDraft>(text), chosen);
  EXPECT_NE(chosen, fresh);
}

TEST(RunValuesTest, DraftDecodeTable) {
  const std::string base =
      R"("choosingMode":true,"raidHeroID":"bard","raidStep":2,"hasPetSelection":false,"length":"full","classicHeroID":"monk")";
  // Without the three optional keys the draft reads with all three absent.
  auto plain = decodeJsonText<AdventureSetupDraft>("{" + base + R"(,"classicTest":false})");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->selectedMode || plain->raidPet || plain->difficulty);
  EXPECT_EQ(plain->raidStep, AdventureSetupDraft::RaidStep::pet);
  // Nulls read as absent; the difficulty is clamped.
  auto nulls = decodeJsonText<AdventureSetupDraft>(
      "{" + base + R"(,"classicTest":false,"selectedMode":null,"raidPet":null,"difficulty":9})");
  ASSERT_TRUE(nulls);
  EXPECT_FALSE(nulls->selectedMode || nulls->raidPet);
  EXPECT_EQ(nulls->difficulty, RaidDifficulty(4));

  const char* failing[] = {
      "{ BASE }",                                // classicTest missing
      "{ BASE ,\"classicTest\":1}",              // wrong type
      "{ BASE ,\"classicTest\":false,\"raidPet\":\"dragon\"}",
      "{ BASE ,\"classicTest\":false,\"length\":\"short\"}",
      "{ BASE ,\"classicTest\":false,\"difficulty\":1.5}",
  };
  for (std::string text : failing) {
    text.replace(text.find("BASE"), 4, base);
    EXPECT_FALSE(decodeJsonText<AdventureSetupDraft>(text)) << text;
  }
  for (const char* step : {"0", "4", "2.5"}) {
    std::string text = "{" + base + R"(,"classicTest":false})";
    text.replace(text.find("\"raidStep\":2"), 12, std::string("\"raidStep\":") + step);
    EXPECT_FALSE(decodeJsonText<AdventureSetupDraft>(text)) << text;
  }
}

TEST(RunValuesTest, RecapCauseIsStoredAsBleeding) {
  RunRecap recap{1234.5, 7, 99.25, 40, RunRecap::Cause::foeBlows, Date{700000000.5}};
  const std::string text = *encodeJsonText(recap);
  EXPECT_EQ(text,
            R"({"damageDealt":1234.5,"criticalHits":7,"biggestHit":99.25,"healthLost":40.0,"cause":"bleeding",)"
            R"("endedAt":700000000.5})");
  EXPECT_EQ(*decodeJsonText<RunRecap>(text), recap);
  EXPECT_FALSE(decodeJsonText<RunRecap>(
      R"({"damageDealt":1,"criticalHits":0,"biggestHit":1,"healthLost":0,"cause":"foeBlows"})"));
  EXPECT_FALSE(decodeJsonText<RunRecap>(R"({"damageDealt":1,"criticalHits":0.5,"biggestHit":1,"healthLost":0})"));
  auto empty = decodeJsonText<RunRecap>(R"({"damageDealt":0,"criticalHits":0,"biggestHit":0,"healthLost":0})");
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, RunRecap{});
}

TEST(RunValuesTest, PaceNeedsAllFourTotals) {
  const CombatPace pace{60.5, 240, 1000, 900};
  EXPECT_EQ(*decodeJsonText<CombatPace>(*encodeJsonText(pace)), pace);
  EXPECT_FALSE(decodeJsonText<CombatPace>(R"({"seconds":1,"strokes":2,"dealt":3})"));
  EXPECT_NE((FoeSkillHits{1, 0}), (FoeSkillHits{0, 1}));
}

}  // namespace
}  // namespace tarnwick
