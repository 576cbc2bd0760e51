// The Hero tab's pack: its sections, the live stats of a moment (the level
// and damage factors, the pace fallback, the sheet's rows and texts), the
// class section's bonuses by source and the run pet card's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "heroes/HeroClassKit.h"
#include "input/KeyStatistics.h"
#include "raid/RunFightFixture.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/RunPack.h"

namespace tarnwick::screens {
namespace {

using Section = RunPackContent::Section;

constexpr Date kAt705{7 * 3600 + 5 * 60};  // 7:05 UTC

std::vector<std::string> labels(const PackStatsSheet& sheet) {
  std::vector<std::string> out;
  for (const StatRow& row : sheet.rows) out.push_back(row.label);
  return out;
}

const StatRow* rowLabelled(const PackStatsSheet& sheet, const std::string& label) {
  for (const StatRow& row : sheet.rows)
    if (row.label == label) return &row;
  return nullptr;
}

// A knight between fights: nothing worn, no boon, no pace measured.
RoguelikeRun knightBetweenFights() {
  RoguelikeRun run = testing::fightingRun("knight");
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.foe.reset();
  run.health = 100;
  return run;
}

// `count` presses in the 50 seconds before `date`.
void press(KeyStatistics& keys, Date date, int count) {
  for (int i = 0; i < count; ++i) keys.record(std::string("A"), date.addingSeconds(-50 + i));
}

TEST(RunPackSections, RawValuesAndSymbolsInTabOrderAndOnlyExactTextBuildsOne) {
  struct Case {
    Section section;
    const char* raw;
    const char* symbol;
  };
  const Case cases[] = {{Section::equipment, "Equipment", "shield.lefthalf.filled"},
                        {Section::stats, "Stats", "chart.bar.fill"},
                        {Section::heroClass, "Class", "person.crop.circle"},
                        {Section::appearance, "Appearance", "paintbrush.pointed"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(RunPackContent::allSections[i], cases[i].section);
    EXPECT_EQ(RunPackContent::rawValue(cases[i].section), cases[i].raw);
    EXPECT_EQ(RunPackContent::symbol(cases[i].section), cases[i].symbol);
    EXPECT_EQ(RunPackContent::section(cases[i].raw), cases[i].section);
  }
  for (const char* other : {"stats", "Class ", "heroClass", "", "STATS"})
    EXPECT_EQ(RunPackContent::section(other), std::nullopt) << other;
}

TEST(PackStats, LevelFactorCompoundsToOneHundredThenAddsTenthsBitForBit) {
  const double at100 = std::pow(1.1, 99);
  EXPECT_EQ(packLevelFactor(1), 1.0);
  EXPECT_EQ(packLevelFactor(0), 1.0) << "a level below 1 counts as 1";
  EXPECT_EQ(packLevelFactor(-7), 1.0);
  EXPECT_EQ(packLevelFactor(100), at100);
  EXPECT_EQ(packLevelFactor(101), at100 * (1 + (1.1 - 1) * 1));
  EXPECT_EQ(packLevelFactor(200), at100 * (1 + (1.1 - 1) * 100));
  EXPECT_NEAR(packLevelFactor(200), at100 * 11, 1e-9 * at100);
}

TEST(PackStats, OvermatchCountsOnlyAgainstAFoeAboveStandardAndTheDamageFactorHasAFloor) {
  PowerSheet sheet;
  sheet.overmatch = 0.5;
  RoguelikeRun run = testing::fightingRun("knight");
  EXPECT_EQ(packOvermatchFactor(run, sheet), 1.0) << "a standard foe";
  run.foe.reset();
  EXPECT_EQ(packOvermatchFactor(run, sheet), 1.0) << "no foe";
  for (FoeThreat threat : {FoeThreat::elite, FoeThreat::challenge, FoeThreat::guardian}) {
    run.foe = testing::fightOffer("Troll", 1, threat);
    EXPECT_EQ(packOvermatchFactor(run, sheet), 1.5);
  }

  PowerSheet weak;
  weak.flat = 2;
  weak.multiplier = -0.9;
  EXPECT_DOUBLE_EQ(packBase(8, weak, KeyContext::neutral()), 10 * 0.2) << "1 − 0.9 is raised to 0.2";
  weak.multiplier = 0.5;
  EXPECT_DOUBLE_EQ(packBase(8, weak, KeyContext::neutral()), 15);
}

TEST(PackStats, DamageAveragesTheCritsAndOutputCountsTheLastMinutesPresses) {
  RoguelikeRun run = testing::fightingRun("knight");
  KeyStatistics keys;
  press(keys, kAt705, 30);
  const PackStats s = packStats(run, keys, kAt705, LocalCalendar::utc());
  EXPECT_EQ(s.minuteOfDay, 425);
  EXPECT_EQ(s.presses, 30);
  EXPECT_DOUBLE_EQ(s.damagePerHit, s.overmatchFactor * s.base * s.levelFactor * s.curve);
  EXPECT_DOUBLE_EQ(s.averagePerStroke, (s.critChance * (s.critMultiplier - 1) + 1) * s.damagePerHit);
  EXPECT_DOUBLE_EQ(s.damageOutput, s.averagePerStroke * 30);
  EXPECT_GT(s.damagePerHit, 0);

  // Presses older than a minute count for nothing.
  const PackStats later = packStats(run, keys, kAt705.addingSeconds(61), LocalCalendar::utc());
  EXPECT_EQ(later.presses, 0);
  EXPECT_EQ(later.damageOutput, 0);
}

TEST(PackStats, UsualSpeedNeedsFortyStrokesOverBothPaceRecords) {
  RoguelikeRun run = knightBetweenFights();
  EXPECT_EQ(packUsualSpeed(run), std::nullopt) << "nothing measured";
  run.pastPace = CombatPace{.seconds = 30, .strokes = 25, .dealt = 100, .expected = 100};
  run.fightPace = CombatPace{.seconds = 10, .strokes = 14, .dealt = 10, .expected = 10};
  EXPECT_EQ(packUsualSpeed(run), std::nullopt) << "39 strokes";
  run.fightPace->strokes = 15;
  ASSERT_TRUE(packUsualSpeed(run));
  EXPECT_DOUBLE_EQ(*packUsualSpeed(run), 40.0 / 40 * 60);
  run.pastPace->expected = 0;
  run.fightPace->expected = 0;
  EXPECT_EQ(packUsualSpeed(run), std::nullopt) << "no expected damage";

  const PackStatsSheet without = packStatsSheet(knightBetweenFights(), PackStats{.presses = 12}, enUSNumberMarks());
  EXPECT_EQ(rowLabelled(without, "Typing speed")->value, "12/min");
  PackStats usual{.presses = 12};
  usual.usualSpeed = 96.5;
  EXPECT_EQ(rowLabelled(packStatsSheet(knightBetweenFights(), usual, enUSNumberMarks()), "Typing speed")->value,
            "12/min \u00B7 usually 97");
}

TEST(PackStats, WithoutAnEngineEstimateTheForecastDividesTheFoesHealthByTheOutput) {
  RoguelikeRun run = testing::fightingRun("knight");
  ASSERT_FALSE(run.minutesLeft(KeyContext::neutral())) << "no pace measured";
  KeyStatistics keys;
  press(keys, kAt705, 30);
  const PackStats typing = packStats(run, keys, kAt705, LocalCalendar::utc());
  EXPECT_TRUE(typing.modelEstimateMissing);
  ASSERT_TRUE(typing.minutesLeft);
  EXPECT_DOUBLE_EQ(*typing.minutesLeft, run.enemyHP / typing.damageOutput);
  const PackStatsSheet sheet = packStatsSheet(run, typing, enUSNumberMarks());
  const StatRow* forecast = rowLabelled(sheet, run.foeName());
  ASSERT_NE(forecast, nullptr);
  EXPECT_EQ(forecast->icon, "hourglass");
  EXPECT_EQ(forecast->value.rfind("\u2248 ", 0), 0u);
  EXPECT_TRUE(forecast->value.ends_with(" left at this pace")) << forecast->value;

  const PackStats idle = packStats(run, KeyStatistics{}, kAt705, LocalCalendar::utc());
  EXPECT_FALSE(idle.minutesLeft);
  EXPECT_EQ(rowLabelled(packStatsSheet(run, idle, enUSNumberMarks()), run.foeName()), nullptr);

  // The engine's own estimate reads as the recent pace.
  PackStats engine = typing;
  engine.modelEstimateMissing = false;
  engine.minutesLeft = 2.5;
  EXPECT_EQ(rowLabelled(packStatsSheet(run, engine, enUSNumberMarks()), run.foeName())->value,
            "\u2248 3m left at your recent pace");
}

TEST(PackStatsSheet, OutsideAFightTenRowsInOrderWithTheClockInTheFooter) {
  RoguelikeRun run = knightBetweenFights();
  const auto sheet = run.powerSheet();
  ASSERT_EQ(sheet->blowResist, 0);
  ASSERT_EQ(sheet->blowSlow, 0);
  ASSERT_EQ(sheet->skillWard, 0);
  ASSERT_EQ(sheet->xpBonus, 0);
  const PackStats stats = packStats(run, KeyStatistics{}, kAt705, LocalCalendar::utc());
  const PackStatsSheet s = packStatsSheet(run, stats, enUSNumberMarks());
  EXPECT_EQ(s.header, "STATS");
  EXPECT_EQ(labels(s), (std::vector<std::string>{"Level", "Health", "Healing per hit", "Enemy blows",
                                                  "Damage per hit", "Crit chance", "Crit damage",
                                                  "Average per stroke", "Typing speed", "Damage output"}));
  EXPECT_EQ(s.rows[0].icon, "star.fill");
  EXPECT_EQ(s.rows[0].value, "1 \u00B7 damage \u00D7" + formatCompactNumber(stats.curve));
  EXPECT_EQ(s.rows[1].value, "100/" + std::to_string(run.maxHealth()));
  EXPECT_EQ(s.rows[2].value, "0.12 HP + class and crit bonuses") << "exactly two decimals";
  EXPECT_EQ(s.rows[9].value, "0 / min");
  EXPECT_EQ(s.footer,
            "Includes time-of-day effects right now (7:05). Per-stroke figures leave out key bonuses and enemy "
            "skills, which depend on what you type; time left counts them from what your strokes really dealt.");
}

TEST(PackStatsSheet, OptionalRowsComeWithTheirConditionsAndRoundAsWritten) {
  RoguelikeRun run = testing::fightingRun("knight");
  run.health = 20;  // below 30 % of the maximum
  PackStats stats = packStats(run, KeyStatistics{}, kAt705, LocalCalendar::utc());
  stats.critChance = 0.75;
  stats.critMultiplier = 2.26;
  stats.damageOutput = 12345.9;
  const PackStatsSheet s = packStatsSheet(run, stats, NumberMarks{.decimal = ",", .grouping = ".", .minus = "-"});
  ASSERT_NE(rowLabelled(s, "Silence until death"), nullptr) << "fighting";
  EXPECT_EQ(rowLabelled(s, "Silence until death")->icon, "drop.fill");
  EXPECT_TRUE(rowLabelled(s, "Health")->value.ends_with(" \u00B7 wounded"));
  EXPECT_EQ(rowLabelled(s, "Healing per hit")->value, "0,12 HP + class and crit bonuses") << "the locale's marks";
  EXPECT_EQ(rowLabelled(s, "Crit chance")->value, "75% (max)");
  EXPECT_EQ(rowLabelled(s, "Crit damage")->value, "\u00D72,3");
  EXPECT_EQ(rowLabelled(s, "Damage output")->value, "12.345 / min") << "cut, then grouped";
  const std::string blows = rowLabelled(s, "Enemy blows")->value;
  EXPECT_NE(blows.find(" HP every "), std::string::npos) << blows;
  EXPECT_TRUE(blows.ends_with("s"));

  stats.critChance = 0.7449;
  EXPECT_EQ(rowLabelled(packStatsSheet(run, stats, enUSNumberMarks()), "Crit chance")->value, "74%");
}

TEST(PackStatsSheet, AHarmlessFoesSilenceReadsInfinityNeverZero) {
  RoguelikeRun run = testing::fightingRun("knight");
  run.partyBlowScale = 0;  // a foe whose blows do no harm
  ASSERT_FALSE(std::isfinite(run.survivalSeconds().seconds));
  const PackStats stats = packStats(run, KeyStatistics{}, kAt705, LocalCalendar::utc());
  EXPECT_EQ(rowLabelled(packStatsSheet(run, stats, enUSNumberMarks()), "Silence until death")->value, "\u221E");
  EXPECT_EQ(survivalText(std::numeric_limits<double>::infinity()), "\u221E");
  EXPECT_EQ(survivalText(std::numeric_limits<double>::quiet_NaN()), "\u221E");
  EXPECT_EQ(survivalText(90), "2m");
  EXPECT_EQ(survivalText(30), "30s");
}

TEST(ClassSection, AFreshRunWithNothingToShowGivesOnlyTheHint) {
  RoguelikeRun run = knightBetweenFights();
  ASSERT_TRUE(heroDefinition("knight").innate.empty());
  const ClassSection c = classSection(run, kAt705, LocalCalendar::utc());
  EXPECT_EQ(c.heroName, heroDefinition("knight").name);
  EXPECT_FALSE(c.skillLines.empty()) << "the knight's kit lines";
  EXPECT_EQ(c.bonusesHeader, "Active bonuses");
  EXPECT_TRUE(c.bonuses.empty());
  EXPECT_EQ(c.hint, "Equip gear or gain a boon to add bonuses.");
}

TEST(ClassSection, TheLevelRowOnlyWithoutADifficultyThenItemsAndBoonsBySource) {
  RoguelikeRun run = knightBetweenFights();
  run.level = 5;
  ClassSection c = classSection(run, kAt705, LocalCalendar::utc());
  ASSERT_EQ(c.bonuses.size(), 1u);
  EXPECT_EQ(c.bonuses[0].title, "Level 5");
  EXPECT_EQ(c.bonuses[0].effects, std::vector<ItemEffect>{ItemEffect::maxHealth(2)});
  EXPECT_EQ(c.bonuses[0].summary, ItemEffect::listSummary(c.bonuses[0].effects));
  EXPECT_FALSE(c.hint);

  run.difficultyStored = RaidDifficulty(1);
  EXPECT_TRUE(classSection(run, kAt705, LocalCalendar::utc()).bonuses.empty()) << "a difficulty: no level row";

  // A worn weapon by its name with its scaled effects, then each boon by title.
  run.difficultyStored.reset();
  const RelicItem* weapon = nullptr;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::weapon && !item.heroID && !item.baseEffects.empty() && item.tier >= 2) {
      weapon = &item;
      break;
    }
  ASSERT_NE(weapon, nullptr);
  run.weaponID = weapon->id;
  run.boons = {Boon{BoonKind::might, 2}, Boon{BoonKind::vigor, 1}};
  c = classSection(run, kAt705, LocalCalendar::utc());
  ASSERT_EQ(c.bonuses.size(), 4u);
  EXPECT_EQ(c.bonuses[1].title, weapon->name);
  EXPECT_EQ(c.bonuses[1].effects, run.wornItem(ItemSlot::weapon)->effects()) << "tier-scaled, not the base";
  EXPECT_NE(c.bonuses[1].effects, weapon->baseEffects);
  EXPECT_EQ(c.bonuses[2].title, "Might II");
  EXPECT_EQ(c.bonuses[3].title, "Vigor I");
  EXPECT_EQ(c.bonuses[3].effects, (Boon{BoonKind::vigor, 1}.effects()));
}

TEST(RunPetCardFace, WalkingAloneUnknownIdsAndAPetOfTheCatalogue) {
  RoguelikeRun run = knightBetweenFights();
  EXPECT_EQ(petOfRun(run), std::nullopt);
  run.petStored = "dodo";
  EXPECT_EQ(petOfRun(run), std::nullopt) << "an id that names no pet";
  run.petStored = "black-cat";
  EXPECT_EQ(petOfRun(run), RaidPet::blackCat);

  const RunPetCardFace alone = runPetCardFace(std::nullopt, 3);
  EXPECT_EQ(alone.caption, "PET");
  EXPECT_EQ(alone.count, "3 / 19 FOUND");
  EXPECT_TRUE(alone.walkingAlone);
  EXPECT_EQ(alone.name, "Walking alone");
  EXPECT_EQ(alone.description,
            "No companion this run. A Dungeon Boss may be guarding one: found, it is yours for good.");
  EXPECT_TRUE(alone.artworkName.empty());

  const RunPetCardFace cat = runPetCardFace(RaidPet::blackCat, 0);
  EXPECT_FALSE(cat.walkingAlone);
  EXPECT_EQ(cat.count, "0 / 19 FOUND");
  EXPECT_EQ(cat.name, "Black Cat");
  EXPECT_EQ(cat.description, "Crosses every path in the dungeon, and only ever brings bad luck to the enemy.");
  EXPECT_EQ(cat.artworkName, "raid-pet-black-cat");
}

}  // namespace
}  // namespace tarnwick::screens
