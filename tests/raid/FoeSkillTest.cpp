#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heroes/RunTexts.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/rules/FoeSkill.h"
#include "raid/rules/FoeSkillAffinity.h"

namespace tarnwick {
namespace {

using K = FoeSkillAffinity::Kind;
using Kinds = std::vector<K>;
using S = FoeSkill;
using Skills = std::vector<FoeSkill>;

TEST(FoeSkillTest, CountGrowsEveryFortyLevelsUpToThree) {
  const struct {
    int64_t level;
    FoeThreat threat;
    int count;
  } cases[] = {
      {1, FoeThreat::standard, 1},   {40, FoeThreat::standard, 1},  {41, FoeThreat::standard, 2},
      {80, FoeThreat::standard, 2},  {81, FoeThreat::standard, 3},  {500, FoeThreat::standard, 3},
      {0, FoeThreat::standard, 1},   {-7, FoeThreat::standard, 1},  {1, FoeThreat::elite, 2},
      {1, FoeThreat::guardian, 2},   {41, FoeThreat::guardian, 3},  {200, FoeThreat::elite, 3},
      {200, FoeThreat::guardian, 3}, {1, FoeThreat::challenge, 1},  {41, FoeThreat::challenge, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(FoeSkill::count(c.level, c.threat), c.count) << c.level;
}

TEST(FoeSkillTest, TitlesAndIcons) {
  const struct {
    FoeSkill skill;
    const char* title;
    const char* icon;
  } cases[] = {
      {S::brittle(KeyCondition::vowels()), "Brittle", "bolt.trianglebadge.exclamationmark"},
      {S::warded(KeyCondition::topRow()), "Warded", "hand.raised.fill"},
      {S::armored(), "Armored", "shield.lefthalf.filled"},
      {S::regenerating(), "Regenerating", "arrow.triangle.2.circlepath"},
      {S::frenzied(), "Frenzied", "flame.fill"},
      {S::venomous(), "Venomous", "drop.triangle.fill"},
      {S::evasive(), "Evasive", "wind"},
      {S::hexing(), "Hexing", "eye.trianglebadge.exclamationmark"},
      {S::ironhide(), "Ironhide", "shield.fill"},
      {S::relentless(), "Relentless", "drop.fill"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.skill.title(), c.title);
    EXPECT_EQ(c.skill.icon(), c.icon);
  }
}

TEST(FoeSkillTest, EqualityLooksAtConditionsOfBrittleAndWarded) {
  EXPECT_EQ(S::brittle(KeyCondition::vowels()), S::brittle(KeyCondition::vowels()));
  EXPECT_NE(S::brittle(KeyCondition::vowels()), S::brittle(KeyCondition::homeRow()));
  EXPECT_NE(S::brittle(KeyCondition::vowels()), S::warded(KeyCondition::vowels()));
  EXPECT_EQ(S::armored(), S::armored());
  EXPECT_NE(S::armored(), S::ironhide());
  EXPECT_EQ(S::armored().condition(), nullptr);
  ASSERT_NE(S::warded(KeyCondition::topRow()).condition(), nullptr);
  EXPECT_EQ(*S::warded(KeyCondition::topRow()).condition(), KeyCondition::topRow());
}

TEST(FoeSkillTest, SummariesAtFullStrength) {
  const Skills skills = {S::brittle(KeyCondition::vowels()), S::warded(KeyCondition::homeRow()), S::armored(),
                         S::regenerating(), S::frenzied(), S::venomous(), S::evasive(), S::hexing(),
                         S::ironhide(), S::relentless()};
  const std::string vowels = KeyCondition::vowels().phrase();
  const std::string homeRow = KeyCondition::homeRow().phrase();
  const std::vector<std::string> texts = {
      "Takes +50% from " + vowels + ", but \u22125% from everything else.",
      "Takes 20% less damage from " + homeRow + ".",
      "Its armor takes 15% of every stroke.",
      "After 60s of silence, mends 6% of its health a minute, up to 5%.",
      "Below half health, its blows hurt 50% more.",
      "Strikes 30% more often.",
      "Strokes under 0.15s apart do 15% less damage.",
      "Healing from attacks is reduced by 25%.",
      "Non-critical strokes do 10% less damage.",
      "Its blows hurt 30% more.",
  };
  for (std::size_t i = 0; i < skills.size(); ++i) EXPECT_EQ(skills[i].summary(0), texts[i]);
}

TEST(FoeSkillTest, SummariesFollowTheWard) {
  EXPECT_EQ(S::armored().summary(1), "Its armor takes 0% of every stroke.");
  EXPECT_EQ(S::armored().summary(-1), "Its armor takes 30% of every stroke.");
  // 1 − 0.925 is 0.07499999999999996 in double precision: 7, not 8.
  EXPECT_EQ(S::armored().summary(0.5), "Its armor takes 7% of every stroke.");
  EXPECT_EQ(S::relentless().summary(-1), "Its blows hurt 60% more.");
  EXPECT_EQ(S::brittle(KeyCondition::vowels()).summary(1),
            "Takes +50% from " + KeyCondition::vowels().phrase() + ", but \u22120% from everything else.");
  EXPECT_EQ(S::regenerating().summary(-1), "After 60s of silence, mends 12% of its health a minute, up to 10%.");

  const NumberMarks saved = currentNumberMarks();
  setCurrentNumberMarks(NumberMarks{",", ".", "-"});
  EXPECT_EQ(S::regenerating().summary(0.5), "After 60s of silence, mends 3% of its health a minute, up to 2,5%.");
  EXPECT_EQ(S::evasive().summary(0), "Strokes under 0,15s apart do 15% less damage.");
  setCurrentNumberMarks(saved);
}

TEST(FoeSkillTest, DealingConditions) {
  const auto warded = FoeSkill::wardedConditions();
  EXPECT_EQ((std::vector<KeyCondition>(warded.begin(), warded.end())),
            (std::vector<KeyCondition>{KeyCondition::vowels(), KeyCondition::homeRow(), KeyCondition::topRow(),
                                       KeyCondition::keys({"Space"})}));
  const auto brittle = FoeSkill::brittleConditions();
  EXPECT_EQ((std::vector<KeyCondition>(brittle.begin(), brittle.end())),
            (std::vector<KeyCondition>{KeyCondition::vowels(), KeyCondition::homeRow(), KeyCondition::topRow(),
                                       KeyCondition::bottomRow(), KeyCondition::consonants()}));
}

// ---------------------------------------------------------------- affinities

TEST(FoeSkillAffinityTest, KindsAndTables) {
  for (int raw = 0; raw < 10; ++raw) {
    ASSERT_TRUE(FoeSkillAffinity::kindFromRawValue(raw));
    EXPECT_EQ(FoeSkillAffinity::rawValue(*FoeSkillAffinity::kindFromRawValue(raw)), raw);
    EXPECT_EQ(FoeSkillAffinity::allKinds[static_cast<std::size_t>(raw)], *FoeSkillAffinity::kindFromRawValue(raw));
  }
  EXPECT_EQ(FoeSkillAffinity::kindFromRawValue(10), std::nullopt);
  EXPECT_EQ(FoeSkillAffinity::kindFromRawValue(-1), std::nullopt);
  EXPECT_EQ(FoeSkillAffinity::allKinds.front(), K::armored);
  EXPECT_EQ(FoeSkillAffinity::allKinds.back(), K::relentless);

  const std::size_t counts[] = {63, 24, 64, 50, 72, 48, 84, 54, 29, 44};
  for (K kind : FoeSkillAffinity::allKinds)
    EXPECT_EQ(FoeSkillAffinity::keywords(kind).size(), counts[FoeSkillAffinity::rawValue(kind)]);
  EXPECT_EQ(FoeSkillAffinity::keywords(K::armored).front(), "android");
  EXPECT_EQ(FoeSkillAffinity::keywords(K::armored).back(), "xorn");
  EXPECT_EQ(FoeSkillAffinity::keywords(K::relentless).back(), "zombie");
  const auto warded = FoeSkillAffinity::keywords(K::warded);
  EXPECT_NE(std::find(warded.begin(), warded.end(), "mi-go"), warded.end());

  ASSERT_EQ(FoeSkillAffinity::fragments().size(), 22u);
  EXPECT_EQ(FoeSkillAffinity::fragments().front().text, "air elemental");
  EXPECT_EQ(FoeSkillAffinity::fragments().back().text, "will-o-wisp");
  EXPECT_EQ(FoeSkillAffinity::fragments().back().kind, K::evasive);

  const auto& realms = FoeSkillAffinity::realmTable();
  EXPECT_EQ(realms.size(), 20u);
  for (const auto& realm : RoguelikeDungeon::all()) EXPECT_TRUE(realms.contains(realm.id)) << realm.id;
  EXPECT_EQ(realms.at("dragons-volcano"), (Kinds{K::ironhide, K::frenzied, K::relentless}));
  EXPECT_EQ(realms.at("starless-void"), (Kinds{K::warded, K::hexing, K::regenerating}));
}

TEST(FoeSkillAffinityTest, NameKinds) {
  const struct {
    const char* name;
    Kinds kinds;
  } cases[] = {
      {"Ratatosk", {}},                                  // rat and rats match whole words only
      {"Giant Rat", {K::frenzied}},                      // giant is not its last word
      {"Swarm of Rats", {K::frenzied, K::evasive}},
      {"Frost Giant", {K::brittle, K::relentless}},
      {"Hill Giants", {K::relentless}},
      {"FROST GIANT", {K::brittle, K::relentless}},      // lower-cased first
      {"Giant Crab", {K::armored}},
      {"Werewolf", {K::regenerating, K::frenzied}},      // were is a prefix of werewolf
      {"Fire Giant", {K::frenzied, K::relentless}},
      {"Will-o-wisp", {K::evasive}},
      {"Skeleton Warrior", {K::armored, K::brittle}},
      {"Mi-Go", {K::warded}},                            // a hyphenated keyword
      {"Wind-up Drone", {K::armored}},
      {"Star-Spawn of Cthulhu", {K::hexing}},            // by its fragment
      {"Night Hag", {K::hexing}},
      {"Rust Monster", {K::armored}},
      {"Purple Worm", {K::regenerating, K::ironhide}},
      {"Mummy Lord", {K::hexing, K::relentless}},
      {"Iron Golem", {K::armored, K::relentless}},
      {"Ice", {K::brittle}},                             // a short keyword as a whole word
      {"Icebound", {}},                                  // ... but never as a prefix
      {"1234 ...", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FoeSkillAffinity::nameKinds(c.name), c.kinds) << c.name;
}

TEST(FoeSkillAffinityTest, RealmKinds) {
  EXPECT_EQ(FoeSkillAffinity::realmKinds("Mummy"),
            (Kinds{K::armored, K::venomous, K::evasive, K::hexing, K::relentless}));
  EXPECT_EQ(FoeSkillAffinity::realmKinds("Giant Rat"), (Kinds{K::frenzied, K::evasive}));
  EXPECT_EQ(FoeSkillAffinity::realmKinds("mummy"), Kinds{});  // names compare exactly
  EXPECT_EQ(FoeSkillAffinity::realmKinds("Ratatosk"), Kinds{});
  EXPECT_EQ(FoeSkillAffinity::realmKinds(""), Kinds{});
}

// ------------------------------------------------------------------ the draw

std::string describe(const Skills& skills) {
  std::string text;
  for (const FoeSkill& skill : skills) {
    if (!text.empty()) text += ", ";
    text += skill.title();
    if (const KeyCondition* condition = skill.condition()) text += " (" + condition->phrase() + ")";
  }
  return text;
}

TEST(FoeSkillTest, GoldenDraws) {
  const KeyCondition vowels = KeyCondition::vowels();
  const KeyCondition homeRow = KeyCondition::homeRow();
  const struct {
    const char* name;
    Skills skills;  // for a count of 3
  } cases[] = {
      {"Giant Rat", {S::frenzied(), S::evasive(), S::relentless()}},
      {"Frost Giant", {S::relentless(), S::brittle(homeRow), S::frenzied()}},
      {"Mummy", {S::hexing(), S::relentless(), S::venomous()}},
      {"Lich", {S::warded(homeRow), S::hexing(), S::frenzied()}},
      {"Skeleton", {S::brittle(vowels), S::relentless(), S::hexing()}},
      {"Kraken", {S::ironhide(), S::relentless(), S::evasive()}},
      {"Will-o-wisp", {S::evasive(), S::hexing(), S::warded(vowels)}},
      {"Werewolf", {S::frenzied(), S::regenerating(), S::hexing()}},
      {"Iron Golem", {S::relentless(), S::armored(), S::ironhide()}},
      {"Ratatosk", {S::frenzied(), S::relentless(), S::hexing()}},
      {"Crypt King", {S::relentless(), S::hexing(), S::frenzied()}},
      {"", {S::relentless(), S::frenzied(), S::ironhide()}},
  };
  for (const auto& c : cases) {
    const Skills dealt = FoeSkill::skills(c.name, 3);
    EXPECT_EQ(dealt, c.skills) << c.name << ": " << describe(dealt);
  }
}

TEST(FoeSkillTest, AffinitiesLeadTheDraw) {
  // Giant Rat's one name kind comes first; Frost Giant's two fill its first two.
  for (int count = 1; count <= 3; ++count) EXPECT_EQ(FoeSkill::skills("Giant Rat", count).front(), S::frenzied());
  const Skills frost = FoeSkill::skills("Frost Giant", 2);
  ASSERT_EQ(frost.size(), 2u);
  EXPECT_TRUE(std::any_of(frost.begin(), frost.end(), [](const FoeSkill& s) { return s.which() == S::Case::brittle; }));
  EXPECT_TRUE(std::any_of(frost.begin(), frost.end(), [](const FoeSkill& s) { return s == S::relentless(); }));
  // Without any affinity the fixed pair comes next.
  const Skills plain = FoeSkill::skills("Ratatosk", 2);
  EXPECT_TRUE(std::is_permutation(plain.begin(), plain.end(), Skills{S::frenzied(), S::relentless()}.begin()));
}

TEST(FoeSkillTest, EveryCatalogueNameGetsDistinctSkillsGrowingByPrefix) {
  std::vector<std::string> names(Bestiary::allNames().begin(), Bestiary::allNames().end());
  for (const auto& [former, current] : Bestiary::nameChanges()) names.push_back(former);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(FoeSkill::skills(name, 0).empty());
    EXPECT_TRUE(FoeSkill::skills(name, -2).empty());
    const Skills three = FoeSkill::skills(name, 3);
    ASSERT_EQ(three.size(), 3u);
    for (int count = 1; count < 3; ++count)
      EXPECT_EQ(FoeSkill::skills(name, count), Skills(three.begin(), three.begin() + count));
    bool brittle = false, warded = false;
    for (std::size_t i = 0; i < three.size(); ++i) {
      brittle |= three[i].which() == S::Case::brittle;
      warded |= three[i].which() == S::Case::warded;
      for (std::size_t j = i + 1; j < three.size(); ++j) EXPECT_NE(three[i].which(), three[j].which());
    }
    EXPECT_FALSE(brittle && warded);
  }
}

TEST(FoeSkillTest, RenamedMonstersKeepTheirSkills) {
  ASSERT_EQ(Bestiary::originalName("Crypt King"), "Acererak");
  for (const auto& [former, current] : Bestiary::nameChanges())
    EXPECT_EQ(FoeSkill::skills(former, 3), FoeSkill::skills(current, 3)) << former << " / " << current;
}

TEST(FoeSkillTest, LargeCountsStopAtNineSkills) {
  // Of the ten kinds, brittle and warded exclude each other.
  const Skills all = FoeSkill::skills("Lich", 12);
  EXPECT_EQ(all.size(), 9u);
  EXPECT_EQ(Skills(all.begin(), all.begin() + 3), FoeSkill::skills("Lich", 3));
}

TEST(FoeSkillTest, DealtSkillsComeFromTheCache) {
  const auto& first = FoeSkill::dealt("Frost Giant", 2);
  const auto& again = FoeSkill::dealt("Frost Giant", 2);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first, FoeSkill::skills("Frost Giant", 2));
  const auto& three = FoeSkill::dealt("Frost Giant", 3);
  EXPECT_NE(&first, &three);  // one entry per name and count
  EXPECT_EQ(three.size(), 3u);
  EXPECT_EQ(first.size(), 2u);  // the earlier list is untouched
}

}  // namespace
}  // namespace tarnwick
