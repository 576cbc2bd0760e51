#include <gtest/gtest.h>

#include <vector>

#include "raid/engine/StrokeOutcome.h"
#include "RunFightFixture.h"

namespace tarnwick {
namespace {

KeyContext keyed(std::string key) {
  KeyContext context;
  context.key = std::move(key);
  return context;
}

TEST(RunSkillFactorTest, StrokeFactorTable) {
  const KeyContext vowel = keyed("A");
  const KeyContext consonant = keyed("K");
  KeyContext quick = keyed("K");
  quick.secondsSincePrevious = 0.1;
  struct Case {
    const char* what;
    std::vector<FoeSkill> skills;
    KeyContext context;
    bool critical;
    double x;
    double factor;
    uint8_t blunted;
    uint8_t exploited;
  };
  const std::vector<Case> cases{
      {"armored at 0.5", {FoeSkill::armored()}, consonant, false, 0.5, 0.925, 1, 0},
      {"ironhide not critical", {FoeSkill::ironhide()}, consonant, false, 0.5, 0.95, 1, 0},
      {"ironhide critical", {FoeSkill::ironhide()}, consonant, true, 0.5, 1, 0, 0},
      {"brittle met", {FoeSkill::brittle(KeyCondition::vowels())}, vowel, false, 0.5, 1.5, 0, 1},
      {"brittle missed", {FoeSkill::brittle(KeyCondition::vowels())}, consonant, false, 1, 0.95, 1, 0},
      {"warded not met", {FoeSkill::warded(KeyCondition::vowels())}, consonant, false, 1, 1, 0, 0},
      {"evasive slow stroke", {FoeSkill::evasive()}, consonant, false, 1, 1, 0, 0},
      {"evasive quick stroke", {FoeSkill::evasive()}, quick, false, 1, 0.85, 1, 0},
      {"floor at 0.7",
       {FoeSkill::armored(), FoeSkill::warded(KeyCondition::vowels()), FoeSkill::ironhide()},
       vowel,
       false,
       2,
       0.7,
       0b111,
       0},
      {"ward 0.8 still blunts", {FoeSkill::armored()}, consonant, false, 0.1, 0.985, 1, 0},
      {"skills without stroke effect", {FoeSkill::hexing(), FoeSkill::venomous()}, consonant, false, 1, 1, 0, 0},
      {"second position", {FoeSkill::regenerating(), FoeSkill::armored()}, consonant, false, 1, 0.85, 0b10, 0},
  };
  for (const Case& c : cases) {
    const SkillStrokeFactor result = foeSkillStrokeFactor(c.skills, c.context, c.critical, c.x);
    EXPECT_NEAR(result.factor, c.factor, 1e-12) << c.what;
    EXPECT_EQ(result.hits.blunted, c.blunted) << c.what;
    EXPECT_EQ(result.hits.exploited, c.exploited) << c.what;
  }
}

TEST(RunSkillFactorTest, TinyDrawbacksSetNoBit) {
  const SkillStrokeFactor result = foeSkillStrokeFactor(std::vector{FoeSkill::armored()}, KeyContext{}, false, 0.005);
  EXPECT_LT(result.factor, 1);
  EXPECT_EQ(result.hits.blunted, 0);
}

TEST(RunSkillFactorTest, HexingFoeSpoilsHealing) {
  // The same stroke of a wounded rogue, against a hexing foe and a plain one.
  const auto hasHex = [](const RoguelikeRun& run) {
    for (const FoeSkill& skill : run.foeSkills())
      if (skill.which() == FoeSkill::Case::hexing) return true;
    return false;
  };
  const auto healed = [](RoguelikeRun run) {
    run.health = 10;
    const double before = run.health;
    EXPECT_TRUE(run.hit(keyed("K"), testing::kFightRolls, 0.99, testing::kFightNow));
    return run.health - before;
  };
  RoguelikeRun hexed = testing::fightingRun("rogue", testing::fightOffer("Night Hag"));
  RoguelikeRun plain = testing::fightingRun("rogue", testing::fightOffer("Troll"));
  ASSERT_TRUE(hasHex(hexed));
  ASSERT_FALSE(hasHex(plain));
  ASSERT_LT(hexed.hexFactor(), 1);
  EXPECT_EQ(plain.hexFactor(), 1);

  const double spoiled = healed(hexed);
  const double full = healed(plain);
  EXPECT_GT(full, 0);
  EXPECT_LT(spoiled, full);
  EXPECT_NEAR(spoiled, full * hexed.hexFactor(), 1e-12 * full);

  hexed.foe.reset();
  EXPECT_EQ(hexed.hexFactor(), 1);
}

}  // namespace
}  // namespace tarnwick
