#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RelicPicks.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/RunPowerSheet.h"

namespace tarnwick {
namespace {

using E = ItemEffect;

RelicItem makeItem(ItemSlot slot, int tier, std::vector<ItemEffect> effects,
                   ItemQuality quality = ItemQuality::standard) {
  RelicItem item;
  item.id = "test-item";
  item.slot = slot;
  item.tier = tier;
  item.baseEffects = std::move(effects);
  item.quality = quality;
  return item;
}

TEST(PowerSheetRunTest, FoldOrderAndGearFactor) {
  const std::vector<ItemEffect> innate{E::flatDamage(1), E::critical(0.05, 2)};
  const std::vector<RelicItem> worn{makeItem(ItemSlot::weapon, 1, {E::damageMultiplier(0.1)}),
                                    makeItem(ItemSlot::armor, 2, {E::maxHealth(10)}, ItemQuality::fine)};
  const std::vector<Boon> boons{{BoonKind::vigor, 2}, {BoonKind::flask, 1}};

  RunPowerInputs inputs;
  inputs.innate = innate;
  inputs.worn = worn;
  inputs.pet = RaidPet::moth;
  inputs.boons = boons;
  inputs.level = 11;

  // Without a difficulty nothing is boosted, and the level adds (11 − 1) × 0.5 health.
  std::vector<ItemEffect> expected = innate;
  for (const RelicItem& item : worn)
    for (const ItemEffect& e : item.effects()) expected.push_back(e);
  for (const ItemEffect& e : effects(RaidPet::moth)) expected.push_back(e);
  for (const Boon& b : boons)
    for (const ItemEffect& e : b.effects()) expected.push_back(e);
  expected.push_back(E::maxHealth(5));
  EXPECT_EQ(runEffects(inputs), expected);

  // With a difficulty, gear and pet effects are boosted by 1 + 0.2 × rank,
  // the innate ones and the boons are not, and the level adds no health.
  inputs.difficulty = RaidDifficulty(2);
  const double g = 1 + 0.2 * 2;
  expected = innate;
  for (const RelicItem& item : worn)
    for (const ItemEffect& e : item.effects()) expected.push_back(e.boosted(g));
  for (const ItemEffect& e : effects(RaidPet::moth)) expected.push_back(e.boosted(g));
  for (const Boon& b : boons)
    for (const ItemEffect& e : b.effects()) expected.push_back(e);
  EXPECT_EQ(runEffects(inputs), expected);

  const PowerSheet sheet = runPowerSheet(inputs);
  EXPECT_EQ(sheet.flat, 1);
  EXPECT_DOUBLE_EQ(sheet.multiplier, 0.1 * g);
  EXPECT_DOUBLE_EQ(sheet.maxHealthBonus, 10 * 2.4 * 1.1 * g + 16 + 4);
  EXPECT_DOUBLE_EQ(sheet.blowSlow, 0.1 * 4.2 * g);
}

TEST(PowerSheetRunTest, LevelHealthOnlyFromLevelTwoWithoutADifficulty) {
  RunPowerInputs inputs;
  inputs.level = 1;
  EXPECT_EQ(runPowerSheet(inputs).maxHealthBonus, 0);
  inputs.level = 2;
  EXPECT_EQ(runPowerSheet(inputs).maxHealthBonus, 0.5);
  inputs.level = 300;
  inputs.difficulty = RaidDifficulty(0);
  EXPECT_EQ(runPowerSheet(inputs).maxHealthBonus, 0);
}

TEST(PowerSheetRunTest, DepthPowerCountsTheRealmsCleared) {
  const std::vector<RelicItem> worn{makeItem(ItemSlot::trinket, 1, {E::depthPower(0.05), E::damageMultiplier(0.1)})};
  RunPowerInputs inputs;
  inputs.worn = worn;
  inputs.realmsCleared = 3;
  EXPECT_DOUBLE_EQ(runPowerSheet(inputs).multiplier, 0.1 + 0.15);
  inputs.realmsCleared = 0;
  EXPECT_DOUBLE_EQ(runPowerSheet(inputs).multiplier, 0.1);
}

PowerKey keyAtLevel(int64_t level) {
  PowerKey key;
  key.heroID = "knight";
  key.level = level;
  return key;
}

TEST(PowerSheetRunTest, TheCacheKeepsTheLastFourKeys) {
  PowerSheetCache cache;
  int builds = 0;
  const auto build = [&builds](int64_t level) {
    return [&builds, level] {
      ++builds;
      RunPowerInputs inputs;
      inputs.level = level;
      return runPowerSheet(inputs);
    };
  };
  const auto first = cache.sheet(keyAtLevel(1), build(1));
  for (int64_t level = 2; level <= 4; ++level) cache.sheet(keyAtLevel(level), build(level));
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(cache.size(), 4u);

  // A hit builds nothing and does not reorder.
  EXPECT_EQ(cache.sheet(keyAtLevel(1), build(1)), first);
  EXPECT_EQ(builds, 4);

  // The fifth key drops the oldest, the first, which is then built again.
  cache.sheet(keyAtLevel(5), build(5));
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_FALSE(cache.contains(keyAtLevel(1)));
  EXPECT_TRUE(cache.contains(keyAtLevel(2)));
  const auto rebuilt = cache.sheet(keyAtLevel(1), build(1));
  EXPECT_EQ(builds, 6);
  EXPECT_NE(rebuilt, first);
  EXPECT_EQ(*rebuilt, *first);
  EXPECT_FALSE(cache.contains(keyAtLevel(2)));
  // A sheet handed out outlives its place in the cache.
  EXPECT_EQ(first->maxHealthBonus, 0);
}

TEST(PowerSheetRunTest, KeysDifferInEveryInput) {
  const PowerKey base = keyAtLevel(5);
  std::vector<PowerKey> changed(13, base);
  changed[0].heroID = "monk";
  changed[1].weaponID = "a";
  changed[2].armorID = "a";
  changed[3].gearID = "a";
  changed[4].trinketID = "a";
  changed[5].relicID = "a";
  changed[6].petID = "wolf";
  changed[7].relicRank = 2;
  changed[8].boons = {Boon{BoonKind::grit, 1}};
  changed[9].level = 6;
  changed[10].realmsCleared = 1;
  changed[11].difficulty = RaidDifficulty(0);
  changed[12].slotQualities[1] = ItemQuality::fine;  // a reforged armor piece
  for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(changed[i], base) << i;
  EXPECT_EQ(keyAtLevel(5), base);
}

// ------------------------------------------------------------ a run's sheet

TEST(PowerSheetRunTest, RealmsClearedByWins) {
  RoguelikeRun run;
  run.wins = 7;
  EXPECT_EQ(run.realmsCleared(), 2);
  run.wins = 2;
  EXPECT_EQ(run.realmsCleared(), 0);
  run.prologueStored = true;
  EXPECT_EQ(run.realmsCleared(), 0);  // not −1
  run.wins = 7;
  EXPECT_EQ(run.realmsCleared(), 1);
}

TEST(PowerSheetRunTest, HealthFigures) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.level = 2;
  EXPECT_EQ(run.unroundedMaxHealth(), 130.5);
  EXPECT_EQ(run.maxHealth(), 131);
  run.heroID = "no-such-hero";  // reads as the knight
  EXPECT_EQ(run.maxHealth(), 131);
  run.heroID = "monk";
  EXPECT_EQ(run.maxHealth(), 111);

  run.level = 11;
  run.difficultyStored = RaidDifficulty(1);
  EXPECT_DOUBLE_EQ(run.unroundedMaxHealth(), 110 * 1.4);  // the difficulty factor, no level health

  // Without barrier regeneration or overheal there is no barrier.
  run.barrierStored = 50;
  EXPECT_EQ(run.barrierCapacity(), 0);
  EXPECT_EQ(run.barrier(), 0);
  run.boons = {Boon{BoonKind::vigor, 1}};
  run.petStored = "turtle";  // no barrier either
  EXPECT_EQ(run.barrier(), 0);

  // The relic with overheal gives a capacity of 0.3 × the unrounded maximum.
  const RelicItem* overheal = testing::overhealTrinket();
  ASSERT_TRUE(overheal);
  run.trinketID = overheal->id;
  const double capacity = run.unroundedMaxHealth() * 0.3;
  EXPECT_DOUBLE_EQ(run.barrierCapacity(), capacity);
  run.barrierStored = 1000;
  EXPECT_EQ(run.barrier(), static_cast<int64_t>(std::floor(capacity + 0.5)));
  run.barrierStored = 12.5;
  EXPECT_EQ(run.barrier(), 13);
  run.barrierStored = -5;
  EXPECT_EQ(run.barrier(), 0);
  run.barrierStored.reset();
  EXPECT_EQ(run.barrier(), 0);

  // Wounded only in a fight, below 30 % of the unrounded maximum.
  run.health = 1;
  EXPECT_FALSE(run.isWounded());
  run.phase = RoguelikeRun::Phase::fighting;
  EXPECT_TRUE(run.isWounded());
  run.health = 0.3 * run.unroundedMaxHealth();
  EXPECT_FALSE(run.isWounded());
}

TEST(PowerSheetRunTest, TheFightKeepsItsStartingCurve) {
  RoguelikeRun run;
  run.level = 21;
  run.fightStartLevel = 20;
  EXPECT_EQ(run.fightLevelCurve(), levelCurve(21).relative);  // not fighting
  run.phase = RoguelikeRun::Phase::fighting;
  EXPECT_EQ(run.fightLevelCurve(), levelCurve(20).relative);
  run.fightStartLevel.reset();
  EXPECT_EQ(run.fightLevelCurve(), levelCurve(21).relative);
  EXPECT_DOUBLE_EQ(run.levelFoeHealth(), foeHealth(21, std::nullopt, std::nullopt) * levelCurve(21).relative);
}

TEST(PowerSheetRunTest, FoeSkillStrength) {
  RoguelikeRun run;
  EXPECT_EQ(run.foeSkillStrength(), (RoguelikeRun::SkillStrength{0.5, 0.5}));
  FoeOffer foe;
  foe.name = "Lich";
  foe.level = 300;
  run.foe = foe;
  EXPECT_EQ(run.foeSkillStrength().strength, 2);
  run.petStored = "hedgehog";  // a skill ward of 0.336
  EXPECT_DOUBLE_EQ(run.foeSkillStrength().untouched, 1 - (1 - 0.08 * 4.2) * 2);
}

TEST(PowerSheetRunTest, TheRunsKeyAndSheet) {
  RoguelikeRun run;
  run.heroID = "rogue";
  run.level = 5;
  run.wins = 4;
  run.petStored = "no-such-pet";
  const RelicItem& weapon = RelicCatalog::weapons().front();
  const RelicItem& relic = RelicCatalog::familylessRelics().front();
  run.weaponID = weapon.id;
  run.ringID = relic.id;
  run.heirloomLedger = RelicLedger{{relic.id}, std::map<std::string, int>{{relic.id, 3}}};
  run.boons = {Boon{BoonKind::might, 2}};
  run.difficultyStored = RaidDifficulty(1);

  const PowerKey key = run.powerKey();
  EXPECT_EQ(key.heroID, "rogue");
  EXPECT_EQ(key.weaponID, weapon.id);
  EXPECT_EQ(key.relicID, relic.id);
  EXPECT_FALSE(key.petID);  // an unknown pet is no pet
  EXPECT_EQ(key.relicRank, 3);
  EXPECT_EQ(key.boons, run.boons);
  EXPECT_EQ(key.level, 5);
  EXPECT_EQ(key.realmsCleared, 1);
  EXPECT_EQ(key.difficulty, RaidDifficulty(1));
  EXPECT_EQ(key.slotQualities[0], ItemQuality::standard);

  const std::vector<RelicItem> worn = run.wornItems();
  RunPowerInputs inputs;
  inputs.innate = RoguelikeHero::lookup("rogue").innate;
  inputs.worn = worn;
  inputs.boons = run.boons;
  inputs.level = 5;
  inputs.realmsCleared = 1;
  inputs.difficulty = RaidDifficulty(1);
  EXPECT_EQ(*run.powerSheet(), runPowerSheet(inputs));
  EXPECT_EQ(worn.back().rank, 3);
}

TEST(PowerSheetRunTest, AReforgeChangesTheKeyAndTheNumbers) {
  RoguelikeRun run;
  run.heroID = "knight";
  const RelicItem* weapon = nullptr;
  for (const RelicItem& item : RelicCatalog::weapons())
    if (item.baseEffects.size() == 1 && item.baseEffects[0].kind() == ItemEffect::Kind::damageMultiplier) {
      weapon = &item;
      break;
    }
  ASSERT_TRUE(weapon);
  run.wearItem(*weapon);
  const PowerKey before = run.powerKey();
  const double multiplier = run.powerSheet()->multiplier;

  RelicItem reforged = *weapon;
  reforged.quality = ItemQuality::masterwork;
  run.wearItem(reforged);  // same id, better quality
  EXPECT_EQ(run.weaponID, weapon->id);
  EXPECT_NE(run.powerKey(), before);
  EXPECT_GT(run.powerSheet()->multiplier, multiplier);
  EXPECT_DOUBLE_EQ(run.powerSheet()->multiplier, weapon->baseEffects[0].value() * 1.3 *
                                                   (weapon->tier == 1 ? 1.0 : weapon->tier == 2 ? 2.4 : 4.2));
}

TEST(PowerSheetRunTest, FiveRunsInTurnRebuildTheFirst) {
  PowerSheetCache& cache = PowerSheetCache::shared();
  std::vector<RoguelikeRun> runs(5);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i].heroID = "knight";
    runs[i].level = 1000 + static_cast<int64_t>(i);  // keys no other test uses
  }
  const auto first = runs[0].powerSheet();
  EXPECT_TRUE(cache.contains(runs[0].powerKey()));
  EXPECT_EQ(runs[0].powerSheet(), first);  // a hit hands out the same sheet
  for (std::size_t i = 1; i < runs.size(); ++i) runs[i].powerSheet();
  EXPECT_FALSE(cache.contains(runs[0].powerKey()));
  EXPECT_EQ(cache.size(), PowerSheetCache::capacity);
  const auto again = runs[0].powerSheet();
  EXPECT_NE(again, first);
  EXPECT_EQ(*again, *first);
  EXPECT_DOUBLE_EQ(first->maxHealthBonus, 499.5);
}

}  // namespace
}  // namespace tarnwick
