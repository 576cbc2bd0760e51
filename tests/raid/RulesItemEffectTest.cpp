#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/ScopedNumberMarks.h"
#include "heroes/ItemEffect.h"
#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"
#include "heroes/PowerSheet.h"
#include "heroes/RunTexts.h"

namespace tarnwick {
namespace {

using E = ItemEffect;
using KC = KeyCondition;

using tarnwick::testing::ScopedNumberMarks;

class RulesItemEffectTest : public ::testing::Test {
 protected:
  ScopedNumberMarks english_{enUSNumberMarks()};
};

KeyContext keyStroke(std::string key) {
  KeyContext context;
  context.key = std::move(key);
  return context;
}

TEST_F(RulesItemEffectTest, EveryCaseHasItsText) {
  const struct {
    ItemEffect effect;
    const char* text;
  } cases[] = {
      {E::flatDamage(2), "+2 damage per hit"},
      {E::flatDamage(2.25), "+2.2 damage per hit"},  // a tie keeps the even tenth
      {E::damageMultiplier(0.15), "+15% damage"},
      {E::damageMultiplier(-0.1), "\u221210% damage"},
      {E::damageMultiplier(0.004), "+0% damage"},
      {E::overmatch(0.2), "+20% damage vs elites, challengers and realm bosses"},
      {E::thorns(0.1), "Thorns: return 10% base damage after an enemy blow"},
      {E::critical(0.05, 2), "+5% crit chance · crits ×2"},
      {E::critical(0.05, 2.25), "+5% crit chance · crits ×2.2"},
      {E::critical(0.05, 1), "+5% crit chance"},
      {E::critical(0, 2), "+0% crit chance"},
      {E::keyedDamage(KC::vowels(), 0.1), "+10% damage on vowels"},
      {E::keyedDamage(KC::wounded(35), 0.1), "+10% damage while you are below 35% health"},
      {E::keyedCritical(KC::homeRow(), 0.1, 2.5), "+10% crit chance on home-row letters · crits ×2.5 there"},
      {E::keyedCritical(KC::clock(1200, 360), 0.05, 3), "+5% crit chance from 20:00 to 6:00 · crits ×3 there"},
      {E::blowSlow(0.1), "Enemies strike 10% less often"},
      {E::blowSlow(-0.2), "Enemies strike 20% more often"},
      {E::blowResist(0), "Enemy blows hurt 0% less"},
      {E::blowResist(-0.15), "Enemy blows hurt 15% more"},
      {E::maxHealth(12.5), "+13 max health"},
      {E::barrierRegen(40), "Barrier: gain 40 per 1,000 attacks"},
      {E::overheal(0.25), "Overheal: convert 25% excess healing into Barrier"},
      {E::strokeRegen(4.5), "Heal 4.5 per 1,000 keys"},
      {E::critHeal(0.5), "Heal 0.5 on every crit"},
      {E::lastStand(10), "Once a fight, survive a killing blow with 10 health"},
      {E::skillWard(0.2), "Enemy skills 20% weaker"},
      {E::burstPower(0.2), "+20% burst damage"},
      {E::chargeSpeed(0.15), "Charge fills 15% sooner"},
      {E::spellPower(0.1), "+10% spell damage (clicks and gestures)"},
      {E::swapRecovery(0.2), "Swap re-arms 20% sooner"},
      {E::varietyPower(0.3), "+30% burst on new doors"},
      {E::rageCapacity(5), "+5 max rage"},
      {E::heatGain(0.3), "+0.3 heat per key"},
      {E::burnerGrace(1.5), "Burner cools 1.5s later"},
      {E::insulation(0.25), "Burner cools 25% slower"},
      {E::aimGain(0.2), "Aim builds 20% faster"},
      {E::aimCapacity(0.05), "+5% max aim"},
      {E::steadyHand(0.3), "Delete costs 30% less aim"},
      {E::longShotReach(10), "Long shots start 10 enemy health points sooner"},
      {E::sunPower(0.1), "+10% to the sun's bonuses"},
      {E::lateDusk(30), "Dusk falls 30 min later"},
      {E::lightCapacity(2500), "+2,500 max light"},
      {E::nightWard(0.1), "After dusk, keys lose 10% less"},
      {E::insertPower(0.1), "+10% damage in insert mode"},
      {E::flowPower(0.05), "+5% flow per kata"},
      {E::saveMend(2), ":w heals 2 more"},
      {E::meditationGrace(0.2), "Meditation slows the enemy 20% more"},
      {E::songPower(0.15), "+15% song damage"},
      {E::quickTuning(10), "Song starts 10s sooner on a call"},
      {E::lutePower(0.1), "+10% damage on typed keys"},
      {E::encoreLength(5), "+5 encore keys per call minute"},
      {E::xpBonus(0.1), "+10% experience"},
      {E::lootLuck(0.05), "5% chance of a richer chest"},
      {E::depthPower(0.015), "+1.5% damage per realm cleared"},
      {E::scouting(), "See every enemy's reward in advance"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.effect.summary(), c.text);
}

TEST_F(RulesItemEffectTest, GainTextsOfNegativePayloadsUseTheMinusSign) {
  EXPECT_EQ(E::maxHealth(-5).summary(), "\u22125 max health");
  EXPECT_EQ(E::flatDamage(-1.5).summary(), "\u22121.5 damage per hit");
  EXPECT_EQ(E::flatDamage(-0.01).summary(), "+0 damage per hit");
  EXPECT_EQ(E::lightCapacity(-1200).summary(), "\u22121,200 max light");
  EXPECT_EQ(E::depthPower(-0.01).summary(), "\u22121% damage per realm cleared");
}

TEST_F(RulesItemEffectTest, TextsFollowThePlayersLocale) {
  ScopedNumberMarks german({",", ".", "-"});
  EXPECT_EQ(E::strokeRegen(4.5).summary(), "Heal 4,5 per 1,000 keys");
  EXPECT_EQ(E::lightCapacity(2500).summary(), "+2.500 max light");
  EXPECT_EQ(E::damageMultiplier(12.5).summary(), "+1.250% damage");
}

TEST_F(RulesItemEffectTest, ListSummaryJoinsInOrder) {
  const std::vector<ItemEffect> effects{E::flatDamage(2), E::critical(0.05, 2), E::scouting()};
  EXPECT_EQ(E::listSummary(effects),
            "+2 damage per hit, +5% crit chance · crits ×2, See every enemy's reward in advance");
  EXPECT_EQ(E::listSummary({}), "");
}

TEST_F(RulesItemEffectTest, ScalingUsesTheFactorOfThePayloadsSign) {
  const double u = 2.4, w = 1.3;
  EXPECT_DOUBLE_EQ(E::thorns(0.1).scaled(u, w).value(), 0.24);
  EXPECT_DOUBLE_EQ(E::damageMultiplier(-0.1).scaled(u, w).value(), -0.13);
  EXPECT_DOUBLE_EQ(E::damageMultiplier(0).scaled(u, w).value(), 0);
  EXPECT_EQ(E::overheal(0.5).scaled(u, w).value(), 1 - std::pow(0.5, 2.4));
  EXPECT_EQ(E::overheal(1.5).scaled(u, w).value(), 1);
  EXPECT_EQ(E::overheal(-0.5).scaled(u, w).value(), 0);
  EXPECT_DOUBLE_EQ(E::critHeal(-1).scaled(u, w).value(), -2.4);
  EXPECT_DOUBLE_EQ(E::burstPower(-0.1).scaled(u, w).value(), -0.13);
  EXPECT_EQ(E::critical(0.05, 2).scaled(u, w), E::critical(0.05, 2));
  EXPECT_EQ(E::keyedCritical(KC::vowels(), 0.05, 2).scaled(u, w), E::keyedCritical(KC::vowels(), 0.05, 2));
  EXPECT_EQ(E::scouting().scaled(u, w), E::scouting());
  const ItemEffect keyed = E::keyedDamage(KC::vowels(), -0.1).scaled(u, w);
  EXPECT_EQ(keyed.kind(), ItemEffect::Kind::keyedDamage);
  EXPECT_EQ(*keyed.condition(), KC::vowels());
  EXPECT_DOUBLE_EQ(keyed.value(), -0.13);
}

TEST_F(RulesItemEffectTest, BoostingCompoundsChancesAndDampensMechanics) {
  const double k = 1.3;
  const ItemEffect crit = E::critical(0.1, 2).boosted(k);
  EXPECT_EQ(crit.chance(), 1 - std::pow(0.9, 1.3));
  EXPECT_EQ(crit.multiplier(), 2);
  const ItemEffect keyedCrit = E::keyedCritical(KC::digits(), 0.1, 3).boosted(k);
  EXPECT_EQ(keyedCrit.chance(), 1 - std::pow(0.9, 1.3));
  EXPECT_EQ(keyedCrit.multiplier(), 3);
  EXPECT_EQ(*keyedCrit.condition(), KC::digits());
  EXPECT_DOUBLE_EQ(E::critical(-0.1, 2).boosted(k).chance(), -0.13);
  EXPECT_EQ(E::burstPower(0.2).boosted(k).value(), 0.2 * std::pow(1.3, 0.75));
  EXPECT_EQ(E::encoreLength(-2).boosted(k).value(), -2 * std::pow(1.3, 0.75));
  EXPECT_EQ(E::maxHealth(-5).boosted(k), E::maxHealth(-5));
  EXPECT_DOUBLE_EQ(E::maxHealth(10).boosted(k).value(), 13);
  EXPECT_EQ(E::blowSlow(-0.2).boosted(k), E::blowSlow(-0.2));
  EXPECT_EQ(E::blowResist(-0.2).boosted(k), E::blowResist(-0.2));
  EXPECT_EQ(E::blowResist(0.2).boosted(k).value(), 1 - std::pow(0.8, 1.3));
  EXPECT_EQ(E::blowResist(0).boosted(k).value(), 0);
  EXPECT_EQ(E::overheal(0.3).boosted(k).value(), 1 - std::pow(0.7, 1.3));
  EXPECT_DOUBLE_EQ(E::skillWard(-0.1).boosted(k).value(), -0.13);
  EXPECT_EQ(E::xpBonus(0.1).boosted(k), E::xpBonus(0.1));
  EXPECT_EQ(E::lootLuck(0.1).boosted(k), E::lootLuck(0.1));
  EXPECT_EQ(E::depthPower(0.02).boosted(k), E::depthPower(0.02));
  EXPECT_EQ(E::scouting().boosted(k), E::scouting());
  EXPECT_DOUBLE_EQ(E::keyedDamage(KC::vowels(), 0.1).boosted(k).value(), 0.13);
  EXPECT_DOUBLE_EQ(E::thorns(-0.1).boosted(k).value(), -0.13);
  // A factor of exactly 1 leaves every effect alone.
  EXPECT_EQ(E::critical(0.1, 2).boosted(1), E::critical(0.1, 2));
  EXPECT_EQ(E::burstPower(0.2).boosted(1), E::burstPower(0.2));
}

TEST_F(RulesItemEffectTest, CompoundedSharesAboveOneStayWhole) {
  // A share beyond 1 would raise a negative base to a fractional power.
  EXPECT_EQ(E::overheal(1.5).boosted(1.3).value(), 1);
  EXPECT_EQ(E::skillWard(1.2).boosted(1.3).value(), 1);
  EXPECT_EQ(E::blowResist(1.1).boosted(1.3).value(), 1);
  EXPECT_EQ(E::critical(1.2, 2).boosted(1.3).chance(), 1);
}

TEST_F(RulesItemEffectTest, Categories) {
  using C = ItemCategory;
  const struct {
    ItemEffect effect;
    ItemCategory category;
  } cases[] = {
      {E::flatDamage(1), C::power},        {E::damageMultiplier(0.1), C::power},
      {E::overmatch(0.1), C::power},       {E::thorns(0.1), C::power},
      {E::critical(0.1, 2), C::crit},      {E::keyedDamage(KC::vowels(), 0.1), C::typing},
      {E::keyedDamage(KC::flowing(0.2), 0.1), C::tempo},
      {E::keyedDamage(KC::wounded(35), 0.1), C::power},
      {E::keyedCritical(KC::vowels(), 0.1, 2), C::crit},
      {E::keyedCritical(KC::afterPause(3), 0.1, 2), C::tempo},
      {E::keyedCritical(KC::finishing(20), 0.1, 2), C::power},
      {E::blowSlow(0.1), C::guarding},     {E::blowResist(0.1), C::guarding},
      {E::barrierRegen(1), C::guarding},   {E::overheal(0.1), C::guarding},
      {E::skillWard(0.1), C::guarding},    {E::maxHealth(1), C::vitality},
      {E::strokeRegen(1), C::vitality},    {E::critHeal(1), C::vitality},
      {E::lastStand(1), C::vitality},      {E::xpBonus(0.1), C::journey},
      {E::lootLuck(0.1), C::journey},      {E::depthPower(0.1), C::journey},
      {E::scouting(), C::journey},         {E::burstPower(0.1), C::mechanic},
      {E::lateDusk(10), C::mechanic},      {E::encoreLength(1), C::mechanic},
  };
  for (const auto& c : cases) EXPECT_EQ(c.effect.category(), c.category) << c.effect.summary();
  EXPECT_FALSE(E::isClassMechanic(ItemEffect::Kind::skillWard));
  EXPECT_TRUE(E::isClassMechanic(ItemEffect::Kind::burstPower));
  EXPECT_TRUE(E::isClassMechanic(ItemEffect::Kind::encoreLength));
  EXPECT_FALSE(E::isClassMechanic(ItemEffect::Kind::xpBonus));
}

TEST_F(RulesItemEffectTest, EqualityComparesCaseAndPayload) {
  EXPECT_EQ(E::keyedDamage(KC::anyOf({KC::vowels(), KC::digits()}), 0.1),
            E::keyedDamage(KC::anyOf({KC::vowels(), KC::digits()}), 0.1));
  EXPECT_NE(E::keyedDamage(KC::anyOf({KC::vowels(), KC::digits()}), 0.1),
            E::keyedDamage(KC::anyOf({KC::digits(), KC::vowels()}), 0.1));
  EXPECT_NE(E::flatDamage(1), E::maxHealth(1));
  EXPECT_NE(E::critical(0.1, 2), E::critical(0.1, 3));
}

TEST_F(RulesItemEffectTest, TheSheetFoldsSumsMaximaAndCaps) {
  const PowerSheet empty(std::vector<ItemEffect>{}, 0);
  EXPECT_EQ(empty, PowerSheet{});
  EXPECT_EQ(empty.criticalMultiplier, 1);
  EXPECT_FALSE(empty.scouting);
  EXPECT_TRUE(empty.keyedDamage.empty() && empty.keyedCritical.empty());

  const std::vector<ItemEffect> effects{
      E::blowSlow(1.5), E::blowSlow(1.0), E::blowSlow(-0.5),            // capped at 2, then lowered
      E::overheal(0.5), E::overheal(0.5), E::overheal(-0.2),            // 0.75
      E::xpBonus(0.3), E::xpBonus(0.3),                                 // 0.4 at the end
      E::critical(0.1, 2.5), E::critical(0.05, 1.5), E::critical(0, 0.5),
      E::thorns(-3), E::thorns(0.1), E::barrierRegen(-3), E::barrierRegen(20),
      E::lastStand(5), E::lastStand(12), E::lastStand(8),
      E::damageMultiplier(0.1), E::depthPower(0.05),
      E::skillWard(0.5), E::skillWard(0.5), E::chargeSpeed(0.9), E::longShotReach(30),
      E::keyedDamage(KC::vowels(), 0.2), E::keyedCritical(KC::digits(), 0.1, 3), E::scouting(),
  };
  const PowerSheet sheet(effects, 3);
  EXPECT_DOUBLE_EQ(sheet.blowSlow, 1.5);
  EXPECT_DOUBLE_EQ(sheet.overheal, 0.75);
  EXPECT_DOUBLE_EQ(sheet.xpBonus, 0.4);
  EXPECT_DOUBLE_EQ(sheet.rawCriticalChance, 0.15);
  EXPECT_EQ(sheet.criticalMultiplier, 2.5);
  EXPECT_DOUBLE_EQ(sheet.thorns, 0.1);
  EXPECT_DOUBLE_EQ(sheet.barrierPer1000, 20);
  EXPECT_EQ(sheet.lastStand, 12);
  EXPECT_DOUBLE_EQ(sheet.multiplier, 0.1 + 3 * 0.05);
  EXPECT_DOUBLE_EQ(sheet.depthPower, 0.05);
  EXPECT_DOUBLE_EQ(sheet.skillWard, 0.8);
  EXPECT_DOUBLE_EQ(sheet.chargeSpeed, 0.7);
  EXPECT_DOUBLE_EQ(sheet.longShotReach, 25);
  EXPECT_TRUE(sheet.scouting);
  ASSERT_EQ(sheet.keyedDamage.size(), 1u);
  EXPECT_EQ(sheet.keyedDamage[0].condition, KC::vowels());
  ASSERT_EQ(sheet.keyedCritical.size(), 1u);
  EXPECT_EQ(sheet.keyedCritical[0].multiplier, 3);

  EXPECT_EQ(PowerSheet(std::vector<ItemEffect>{E::overheal(1.4)}, 0).overheal, 1);
  EXPECT_EQ(PowerSheet(std::vector<ItemEffect>{E::critical(0.1, 0.5)}, 0).criticalMultiplier, 1);
}

TEST_F(RulesItemEffectTest, KeyedDamageAddsTheSharesOfTheConditionsMet) {
  const std::vector<ItemEffect> effects{
      E::damageMultiplier(0.1),
      E::keyedDamage(KC::vowels(), 0.2),
      E::keyedDamage(KC::homeRow(), 0.05),
      E::keyedDamage(KC::wounded(35), -0.9),
  };
  const PowerSheet sheet(effects, 0);
  EXPECT_DOUBLE_EQ(sheet.keyedMultiplier(keyStroke("A")), 0.1 + 0.2 + 0.05);
  EXPECT_DOUBLE_EQ(sheet.keyedMultiplier(keyStroke("E")), 0.1 + 0.2);
  EXPECT_DOUBLE_EQ(sheet.keyedMultiplier(keyStroke("B")), 0.1);
  EXPECT_DOUBLE_EQ(sheet.keyedMultiplier(KeyContext::neutral()), 0.1);
  KeyContext wounded = keyStroke("B");
  wounded.healthPercent = 20;
  EXPECT_DOUBLE_EQ(sheet.keyedMultiplier(wounded), 0.1 - 0.9);
}

TEST_F(RulesItemEffectTest, KeyedCriticalChanceIsClampedAndTheMultiplierIsTheLargest) {
  const std::vector<ItemEffect> effects{
      E::critical(0.7, 2),
      E::keyedCritical(KC::vowels(), 0.1, 3),
      E::keyedCritical(KC::topRow(), 0.1, 2.5),
      E::keyedCritical(KC::digits(), 0.02, 1.5),
  };
  const PowerSheet sheet(effects, 0);
  EXPECT_EQ(sheet.keyedCriticalChance(keyStroke("E")), 0.75);  // 0.7 + 0.1 + 0.1
  EXPECT_EQ(sheet.keyedCriticalMultiplier(keyStroke("E")), 3);
  EXPECT_EQ(sheet.keyedCriticalMultiplier(keyStroke("T")), 2.5);
  EXPECT_DOUBLE_EQ(sheet.keyedCriticalChance(keyStroke("7")), 0.72);
  EXPECT_EQ(sheet.keyedCriticalMultiplier(keyStroke("7")), 2);  // 1.5 does not lower the sheet's 2
  EXPECT_DOUBLE_EQ(sheet.keyedCriticalChance(KeyContext::neutral()), 0.7);
  EXPECT_EQ(sheet.keyedCriticalMultiplier(KeyContext::neutral()), 2);

  const PowerSheet negative(std::vector<ItemEffect>{E::critical(-0.2, 1)}, 0);
  EXPECT_EQ(negative.keyedCriticalChance(keyStroke("A")), 0);
}

TEST_F(RulesItemEffectTest, CriticalPerConditionCountsOnlyEqualConditions) {
  const KeyCondition vowelsOrDigits = KC::anyOf({KC::vowels(), KC::digits()});
  const std::vector<ItemEffect> effects{
      E::critical(0.05, 2),
      E::keyedCritical(vowelsOrDigits, 0.1, 3),
      E::keyedCritical(KC::vowels(), 0.2, 4),
      E::keyedCritical(KC::anyOf({KC::digits(), KC::vowels()}), 0.3, 5),
      E::keyedCritical(vowelsOrDigits, 0.05, 2.5),
  };
  const PowerSheet sheet(effects, 0);
  const PowerSheet::Critical figures = sheet.criticalForCondition(vowelsOrDigits);
  EXPECT_DOUBLE_EQ(figures.chance, 0.05 + 0.1 + 0.05);
  EXPECT_EQ(figures.multiplier, 3);
  const PowerSheet::Critical none = sheet.criticalForCondition(KC::punctuation());
  EXPECT_DOUBLE_EQ(none.chance, 0.05);
  EXPECT_EQ(none.multiplier, 2);
  const std::vector<KeyCondition> expected{vowelsOrDigits, KC::vowels(), KC::anyOf({KC::digits(), KC::vowels()})};
  EXPECT_EQ(sheet.keyedCriticalConditions(), expected);
}

}  // namespace
}  // namespace tarnwick
