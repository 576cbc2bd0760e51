#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raid/engine/PowerSheet.h"
#include "raid/rules/RoguelikeHero.h"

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

}  // namespace
}  // namespace tarnwick
