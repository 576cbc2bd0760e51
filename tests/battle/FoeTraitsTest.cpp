#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FoeTraits.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/rules/FoeSkill.h"

namespace tarnwick::battle {
namespace {

FoeOffer offer(std::string name, int level, FoeThreat threat = FoeThreat::standard) {
  FoeOffer foe;
  foe.name = std::move(name);
  foe.level = level;
  foe.threat = threat;
  return foe;
}

// A realm the rule table does not know: its foes show their skills alone.
RoguelikeDungeon ruleless() {
  RoguelikeDungeon d = RoguelikeDungeon::named("crystal-caverns");
  d.id = "nowhere";
  return d;
}

// The first catalogue monster dealt `which` among `count` skills, and its position.
std::pair<std::string, std::size_t> foeWith(FoeSkill::Case which, int count) {
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all())
    for (const std::string& name : realm.monsters) {
      const auto& skills = FoeSkill::dealt(name, count);
      for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i].which() == which) return {name, i};
    }
  return {};
}

TEST(FoeTraits, OneIconPerDealtSkillByLevelAndThreat) {
  struct Case {
    int level;
    FoeThreat threat;
    std::size_t skills;
  };
  const std::vector<Case> cases{
      {1, FoeThreat::standard, 1},  {40, FoeThreat::standard, 1},  {41, FoeThreat::standard, 2},
      {80, FoeThreat::standard, 2}, {81, FoeThreat::standard, 3},  {500, FoeThreat::standard, 3},
      {1, FoeThreat::elite, 2},     {41, FoeThreat::guardian, 3},  {81, FoeThreat::elite, 3},
      {41, FoeThreat::challenge, 2}, {0, FoeThreat::standard, 1},  {-5, FoeThreat::elite, 2},
  };
  const RoguelikeDungeon realm = ruleless();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " threat " << int(c.threat));
    const std::vector<FoeTrait> traits = foeTraits(offer("Ghoul", c.level, c.threat), realm, FightStage{}, {});
    ASSERT_EQ(traits.size(), c.skills);
    // The icons show the skills the fight deals, in their order.
    const auto& dealt = FoeSkill::dealt("Ghoul", int(c.skills));
    for (std::size_t i = 0; i < traits.size(); ++i) {
      EXPECT_EQ(traits[i].title, dealt[i].title());
      EXPECT_EQ(traits[i].icon, dealt[i].icon());
      EXPECT_EQ(traits[i].blurb, dealt[i].summary(0));
    }
  }
}

TEST(FoeTraits, TheRealmRuleComesLastAndAWardSoftensTheBlurbs) {
  const RoguelikeDungeon& realm = RoguelikeDungeon::named("crystal-caverns");
  const DungeonRule rule = DungeonRule::byRealm().at(realm.id);
  FightStage stage;
  stage.skillWard = 0.5;
  const std::vector<FoeTrait> traits = foeTraits(offer("Ghoul", 90, FoeThreat::guardian), realm, stage, {});
  ASSERT_EQ(traits.size(), 4u);  // three skills at most, then the rule
  EXPECT_EQ(traits.back(), ruleTrait(rule, realm).front());
  EXPECT_EQ(traits.back().icon, "scroll");
  EXPECT_EQ(traits.back().title, realm.title + ": " + std::string(dungeonRuleName(rule)));
  EXPECT_EQ(traits.back().blurb, rule.summary());
  EXPECT_FALSE(traits.back().active);
  EXPECT_FALSE(traits.back().lit);
  EXPECT_EQ(traits[0].blurb, FoeSkill::dealt("Ghoul", 3)[0].summary(0.5));

  EXPECT_EQ(dungeonRuleName(DungeonRule::hush), "Hush of the Dead");
  EXPECT_EQ(dungeonRuleName(DungeonRule::rot), "Creeping Rot");
  EXPECT_EQ(dungeonRuleName(DungeonRule::heat), "Fever Pitch");
  EXPECT_EQ(dungeonRuleName(DungeonRule::nightfall), "Nightfall");
}

TEST(FoeTraits, LitBitsByPositionWithExploitedWinning) {
  const RoguelikeDungeon realm = ruleless();
  FoeSkillHits hits;
  hits.blunted = 0b011;
  hits.exploited = 0b110;
  const std::vector<FoeTrait> traits = foeTraits(offer("Ghoul", 81), realm, FightStage{}, hits);
  ASSERT_EQ(traits.size(), 3u);
  EXPECT_EQ(traits[0].lit, FoeTrait::Lit::blunted);
  EXPECT_EQ(traits[1].lit, FoeTrait::Lit::exploited);  // both bits set
  EXPECT_EQ(traits[2].lit, FoeTrait::Lit::exploited);
  EXPECT_FALSE(foeTraits(offer("Ghoul", 81), realm, FightStage{}, {})[0].lit);
}

TEST(FoeTraits, MendingAndFrenzyMakeTheirSkillsActive) {
  const RoguelikeDungeon realm = ruleless();
  for (const auto& [which, mending, frenzied] :
       {std::tuple{FoeSkill::Case::regenerating, true, false}, std::tuple{FoeSkill::Case::frenzied, false, true}}) {
    const auto [name, position] = foeWith(which, 3);
    ASSERT_FALSE(name.empty()) << "some catalogue monster has the skill";
    FightStage stage;
    EXPECT_FALSE(foeTraits(offer(name, 81), realm, stage, {})[position].active);
    stage.foeMending = mending;
    stage.foeFrenzied = frenzied;
    const FoeTrait trait = foeTraits(offer(name, 81), realm, stage, {})[position];
    EXPECT_TRUE(trait.active);
    EXPECT_EQ(foeTraitTooltip(trait), trait.title + " (active): " + trait.blurb);
    EXPECT_EQ(foeTraitCardTitle(trait), trait.title + " · active");
    // The other flag leaves it alone.
    std::swap(stage.foeMending, stage.foeFrenzied);
    EXPECT_FALSE(foeTraits(offer(name, 81), realm, stage, {})[position].active);
  }
  FoeTrait quiet;
  quiet.title = "Armored";
  quiet.blurb = "Its armor takes 15% of every stroke.";
  EXPECT_EQ(foeTraitTooltip(quiet), "Armored: Its armor takes 15% of every stroke.");
  EXPECT_EQ(foeTraitCardTitle(quiet), "Armored");
}

}  // namespace
}  // namespace tarnwick::battle
