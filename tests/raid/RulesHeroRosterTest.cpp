#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ScopedNumberMarks.h"
#include "heroes/RoguelikeHero.h"
#include "heroes/RunTexts.h"

namespace tarnwick {
namespace {

using Lines = std::vector<std::string>;

using tarnwick::testing::ScopedNumberMarks;

class RulesHeroRosterTest : public ::testing::Test {
 protected:
  ScopedNumberMarks english_{enUSNumberMarks()};
};

// Which kit a hero carries, by its record field.
std::vector<std::string> kitsOf(const RoguelikeHero& h) {
  std::vector<std::string> kits;
  if (h.chivalry) kits.push_back("chivalry");
  if (h.marksmanship) kits.push_back("marksmanship");
  if (h.daylight) kits.push_back("daylight");
  if (h.stances) kits.push_back("stances");
  if (h.arcane) kits.push_back("arcane");
  if (h.evocation) kits.push_back("evocation");
  if (h.fury) kits.push_back("fury");
  if (h.flame) kits.push_back("flame");
  if (h.ballad) kits.push_back("ballad");
  return kits;
}

TEST_F(RulesHeroRosterTest, TheTenHeroesInRosterOrder) {
  const struct {
    const char* id;
    const char* name;
    const char* gear;
    double baseDamage;
    double blowTaken;
    double baseHealth;
    const char* kit;  // "" for none
  } expected[] = {
      {"knight", "Knight", "Shield", 6, 0.75, 130, "chivalry"},
      {"rogue", "Rogue", "Toolkit", 5, 1, 100, ""},
      {"wizard", "Wizard", "Grimoire", 5, 1, 100, "arcane"},
      {"evoker", "Evoker", "Sigil", 5, 0.86, 100, "evocation"},
      {"barbarian", "Berserker", "Totem", 5, 1, 125, "fury"},
      {"bard", "Bard", "Lute", 5, 1, 100, "ballad"},
      {"archer", "Elven Archer", "Quiver", 5, 1, 100, "marksmanship"},
      {"lightbringer", "Cleric", "Sunstone", 5, 1, 110, "daylight"},
      {"monk", "Monk", "Beads", 6, 1, 110, "stances"},
      {"engineer", "Engineer", "Fuel Tank", 5, 1, 125, "flame"},
  };
  const auto& roster = RoguelikeHero::roster();
  ASSERT_EQ(roster.size(), 10u);
  ASSERT_EQ(RoguelikeHero::byID().size(), 10u);
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const auto& e = expected[i];
    const RoguelikeHero& h = roster[i];
    EXPECT_EQ(h.id, e.id);
    EXPECT_EQ(h.name, e.name);
    EXPECT_EQ(h.gearName, e.gear) << e.id;
    EXPECT_EQ(h.baseDamage, e.baseDamage) << e.id;
    EXPECT_EQ(h.blowTaken, e.blowTaken) << e.id;
    EXPECT_EQ(RoguelikeHero::baseHealth(e.id), e.baseHealth) << e.id;
    EXPECT_EQ(kitsOf(h), std::string(e.kit).empty() ? Lines{} : Lines{e.kit}) << e.id;
    EXPECT_EQ(&RoguelikeHero::lookup(e.id), &RoguelikeHero::byID().at(e.id));
    EXPECT_FALSE(h.blurb.empty());
  }
  EXPECT_EQ(RoguelikeHero::baseHealth("paladin"), 100);
  EXPECT_EQ(RoguelikeHero::knight().id, "knight");
}

TEST_F(RulesHeroRosterTest, InnateEffectsAndTheirSheets) {
  EXPECT_EQ(RoguelikeHero::lookup("rogue").innate, std::vector<ItemEffect>{ItemEffect::critical(0.2, 3)});
  EXPECT_EQ(RoguelikeHero::lookup("archer").innate, std::vector<ItemEffect>{ItemEffect::critical(0.05, 3)});
  const auto& sheets = RoguelikeHero::innateSheets();
  ASSERT_EQ(sheets.size(), 10u);
  EXPECT_EQ(sheets.at("rogue").rawCriticalChance, 0.2);
  EXPECT_EQ(sheets.at("rogue").criticalMultiplier, 3);
  EXPECT_EQ(sheets.at("archer").rawCriticalChance, 0.05);
  EXPECT_EQ(sheets.at("knight"), PowerSheet{});
  for (const auto& hero : RoguelikeHero::roster()) {
    if (hero.id != "rogue" && hero.id != "archer") {
      EXPECT_TRUE(hero.innate.empty()) << hero.id;
    }
  }
}

TEST_F(RulesHeroRosterTest, AnUnknownIdGivesTheKnight) {
  for (const char* id : {"paladin", "", "Knight", "knight "}) {
    const RoguelikeHero& h = RoguelikeHero::lookup(id);
    EXPECT_EQ(h.id, "knight") << id;
    EXPECT_TRUE(h.chivalry.has_value());
    EXPECT_EQ(h.baseDamage, 6);
  }
}

TEST_F(RulesHeroRosterTest, HeldBackHeroesStayInTheRosterButAreNotOffered) {
  std::vector<std::string> offered;
  for (const auto& hero : RoguelikeHero::selectable()) offered.push_back(hero.id);
  EXPECT_EQ(offered, (Lines{"knight", "rogue", "wizard", "barbarian", "bard", "archer", "monk", "engineer"}));
  EXPECT_EQ(RoguelikeHero::heldBackIDs().size(), 2u);
  EXPECT_EQ(RoguelikeHero::lookup("evoker").id, "evoker");
  EXPECT_EQ(RoguelikeHero::lookup("lightbringer").name, "Cleric");
}

TEST_F(RulesHeroRosterTest, OnlyTheBardCarriesAPrivacyNote) {
  for (const auto& hero : RoguelikeHero::roster()) {
    if (hero.id == "bard") {
      EXPECT_EQ(hero.privacyNote(),
                "Privacy: Tarnwick only checks whether one app is using both the microphone and the speakers. It "
                "never hears, records or stores any audio.");
    } else {
      EXPECT_FALSE(hero.privacyNote()) << hero.id;
    }
  }
}

TEST_F(RulesHeroRosterTest, HowToPlayHints) {
  EXPECT_EQ(RoguelikeHero::lookup("knight").howToPlay(),
            "Gets stronger the longer a fight lasts. End each line with Return for a bonus blow.");
  EXPECT_EQ(RoguelikeHero::lookup("barbarian").howToPlay(),
            "Type to build rage, then press Delete, Ctrl+Z or Esc to unleash all of it.");
  EXPECT_EQ(RoguelikeHero::lookup("bard").howToPlay(),
            "Sing through your calls, then type after them for an encore. Typing alone hits a little softer.");
  for (const auto& hero : RoguelikeHero::roster()) EXPECT_NE(hero.howToPlay(), hero.blurb) << hero.id;
  RoguelikeHero stranger = RoguelikeHero::knight();
  stranger.id = "paladin";
  stranger.blurb = "A wanderer.";
  EXPECT_EQ(stranger.howToPlay(), "A wanderer.");
}

TEST_F(RulesHeroRosterTest, SkillLinesListInnateEffectsThenKits) {
  EXPECT_EQ(RoguelikeHero::lookup("rogue").skillLines(), (Lines{"Crit: +20% chance, crits ×3"}));
  EXPECT_EQ(RoguelikeHero::lookup("archer").skillLines(),
            (Lines{"Crit: +5% chance, crits ×3",
                   "Aim: +0.4% crit chance per stroke this fight, up to +20%; Delete takes 6% back",
                   "Long shot: crits ×4 while the enemy is above 75% health"}));
  EXPECT_EQ(RoguelikeHero::lookup("knight").skillLines(),
            (Lines{"Resolve: +3% damage every 1,000 strokes of a fight, up to +30%; halved below 30% health",
                   "Measured blow: 1 hit for every 5 strokes of the line, up to 12 hits"}));
  EXPECT_EQ(RoguelikeHero::lookup("monk").skillLines().size(), 6u);

  // Other innate effects read as their effect text; kits follow in fixed order.
  RoguelikeHero mixed = RoguelikeHero::lookup("barbarian");
  mixed.innate = {ItemEffect::critical(0.125, 2.25), ItemEffect::damageMultiplier(0.1)};
  mixed.chivalry = RoguelikeHero::knight().chivalry;
  EXPECT_EQ(mixed.skillLines(),
            (Lines{"Crit: +12.5% chance, crits ×2.2", "+10% damage",
                   "Resolve: +3% damage every 1,000 strokes of a fight, up to +30%; halved below 30% health",
                   "Measured blow: 1 hit for every 5 strokes of the line, up to 12 hits",
                   "Rage: +1 per stroke, up to 30", "Smash: 0.5 hits per point of rage (15 when full)"}));

  RoguelikeHero bare = RoguelikeHero::lookup("rogue");
  bare.innate.clear();
  EXPECT_TRUE(bare.skillLines().empty());
}

TEST_F(RulesHeroRosterTest, EmptyKitLinesAreDroppedAndTheRestKeepTheirOrder) {
  RoguelikeHero monk = RoguelikeHero::lookup("monk");
  monk.stances->saveHeal = 0;
  monk.stances->meditation = 1;
  const Lines lines = monk.skillLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.front().rfind("Insert mode:", 0), 0u);
  EXPECT_EQ(lines.back().rfind("Visual:", 0), 0u);

  RoguelikeHero saver = RoguelikeHero::lookup("monk");
  saver.stances->meditation = 1;  // only the last line goes
  const Lines saverLines = saver.skillLines();
  ASSERT_EQ(saverLines.size(), 5u);
  EXPECT_EQ(saverLines.back(), "Save: :w then Return mends 3 health");

  // The roster's own monk is untouched by the copies.
  EXPECT_EQ(RoguelikeHero::lookup("monk").skillLines().size(), 6u);
}

}  // namespace
}  // namespace tarnwick
