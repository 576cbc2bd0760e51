#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/ItemEffect.h"
#include "heroes/KeyCondition.h"
#include "raid/catalogue/RelicItem.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

using E = ItemEffect;

RelicItem makeItem(ItemSlot slot, int tier, std::vector<ItemEffect> effects) {
  RelicItem item;
  item.id = "test-item";
  item.name = "Test Item";
  item.slot = slot;
  item.tier = tier;
  item.baseEffects = std::move(effects);
  return item;
}

// ------------------------------------------------------------ slots

TEST(ItemModelTest, SlotsStoreTheRelicSlotAsRing) {
  std::vector<std::string> names;
  for (auto slot : allItemSlots) names.emplace_back(rawValue(slot));
  EXPECT_EQ(names, (std::vector<std::string>{"weapon", "armor", "gear", "trinket", "ring"}));

  EXPECT_EQ(*encodeJsonText(ItemSlot::relic), "\"ring\"");
  auto ring = decodeJsonText<ItemSlot>("\"ring\"");
  ASSERT_TRUE(ring);
  EXPECT_EQ(*ring, ItemSlot::relic);
  EXPECT_FALSE(decodeJsonText<ItemSlot>("\"relic\""));
  EXPECT_FALSE(decodeJsonText<ItemSlot>("\"Weapon\""));
  EXPECT_FALSE(itemSlotFromRawValue("relic"));
  EXPECT_EQ(itemSlotFromRawValue("trinket"), ItemSlot::trinket);

  EXPECT_EQ(std::hash<ItemSlot>{}(ItemSlot::relic), std::hash<std::string_view>{}("ring"));
}

// ---------------------------------------------------------- qualities

TEST(ItemModelTest, QualitiesAreOrderedIntegersWithNamesAndFactors) {
  const struct {
    ItemQuality quality;
    int raw;
    const char* name;
    double factor;
  } cases[] = {
      {ItemQuality::crude, 0, "Crude", 0.85},          {ItemQuality::standard, 1, "Standard", 1.0},
      {ItemQuality::fine, 2, "Fine", 1.1},             {ItemQuality::superior, 3, "Superior", 1.2},
      {ItemQuality::masterwork, 4, "Masterwork", 1.3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rawValue(c.quality), c.raw);
    EXPECT_EQ(displayName(c.quality), c.name);
    EXPECT_EQ(effectFactor(c.quality), c.factor);
    EXPECT_EQ(*encodeJsonText(c.quality), std::to_string(c.raw));
    auto decoded = decodeJsonText<ItemQuality>(std::to_string(c.raw));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, c.quality);
  }
  EXPECT_LT(ItemQuality::crude, ItemQuality::standard);
  EXPECT_LT(ItemQuality::superior, ItemQuality::masterwork);

  EXPECT_EQ(*decodeJsonText<ItemQuality>("2.0"), ItemQuality::fine);
  for (const char* bad : {"5", "-1", "1.5", "\"fine\"", "null"})
    EXPECT_FALSE(decodeJsonText<ItemQuality>(bad)) << bad;
}

// ------------------------------------------------------------ effects

TEST(ItemModelTest, TierAndRankAreClampedWhenEffectsAreComputed) {
  const std::vector<ItemEffect> base{E::flatDamage(1), E::blowResist(-0.05)};
  auto at = [&](int tier, int rank) {
    auto item = makeItem(ItemSlot::relic, tier, base);
    item.rank = rank;
    return item.effects();
  };
  EXPECT_EQ(at(0, 0), at(1, 0));
  EXPECT_EQ(at(-3, 0), at(1, 0));
  EXPECT_EQ(at(4, 0), at(3, 0));
  EXPECT_EQ(at(9, 0), at(3, 0));
  EXPECT_EQ(at(2, -1), at(2, 0));
  EXPECT_EQ(at(2, 6), at(2, 5));
  EXPECT_NE(at(2, 5), at(2, 4));
}

TEST(ItemModelTest, AStandardItemOfRankZeroYieldsItsTierScaledEffectsOnly) {
  const std::vector<ItemEffect> base{E::flatDamage(1), E::blowResist(-0.05), E::xpBonus(0.1), E::burstPower(0.5)};
  const struct {
    int tier;
    double up;
    double down;
  } tiers[] = {{1, 1.0, 1.0}, {2, 2.4, 1.3}, {3, 4.2, 1.6}};
  for (const auto& t : tiers) {
    auto effects = makeItem(ItemSlot::trinket, t.tier, base).effects();
    ASSERT_EQ(effects.size(), base.size());
    for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(effects[i], base[i].scaled(t.up, t.down));
  }
  auto tier3 = makeItem(ItemSlot::trinket, 3, base).effects();
  EXPECT_DOUBLE_EQ(tier3[0].value(), 4.2);
  EXPECT_DOUBLE_EQ(tier3[1].value(), -0.08);  // drawbacks grow by the tier factor only
}

TEST(ItemModelTest, QualityAndRankRaiseEffectsByOneFactor) {
  auto crude = makeItem(ItemSlot::weapon, 1, {E::flatDamage(1)});
  crude.quality = ItemQuality::crude;
  EXPECT_DOUBLE_EQ(crude.effects()[0].value(), 0.85);

  auto masterwork = makeItem(ItemSlot::trinket, 1,
                             {E::xpBonus(-0.1), E::xpBonus(0.1), E::lootLuck(0.2), E::depthPower(0), E::flatDamage(1)});
  masterwork.quality = ItemQuality::masterwork;
  auto effects = masterwork.effects();
  EXPECT_DOUBLE_EQ(effects[0].value(), -0.1);
  EXPECT_DOUBLE_EQ(effects[1].value(), 0.13);
  EXPECT_DOUBLE_EQ(effects[2].value(), 0.26);
  EXPECT_DOUBLE_EQ(effects[3].value(), 0);
  EXPECT_DOUBLE_EQ(effects[4].value(), 1.3);

  // A masterwork relic of rank 5: f = 1.75 × 1.3.
  auto relic = makeItem(ItemSlot::relic, 1, {E::flatDamage(1), E::burstPower(1), E::xpBonus(0.1)});
  relic.quality = ItemQuality::masterwork;
  relic.rank = 5;
  effects = relic.effects();
  EXPECT_DOUBLE_EQ(effects[0].value(), 2.275);
  EXPECT_EQ(effects[1], E::burstPower(1).boosted(1.75 * 1.3));
  EXPECT_DOUBLE_EQ(effects[2].value(), 0.1 * 2.275);

  // Scaling comes first, then the boost: a tier-2 fine item.
  auto fine = makeItem(ItemSlot::armor, 2, {E::maxHealth(10)});
  fine.quality = ItemQuality::fine;
  EXPECT_DOUBLE_EQ(fine.effects()[0].value(), 10 * 2.4 * 1.1);

  EXPECT_TRUE(makeItem(ItemSlot::armor, 2, {}).effects().empty());
}

// -------------------------------------------------------- hero binding

TEST(ItemModelTest, SuitsHeroFollowsTheRestrictionAndTheClassMechanics) {
  auto restricted = makeItem(ItemSlot::gear, 1, {E::maxHealth(5)});
  restricted.heroID = "knight";
  EXPECT_TRUE(restricted.suitsHero("knight"));
  EXPECT_FALSE(restricted.suitsHero("rogue"));

  const std::vector<std::string> roster{"knight", "rogue",        "wizard", "evoker",   "barbarian",
                                        "archer", "lightbringer", "monk",   "engineer", "bard"};
  auto suitedBy = [&](const RelicItem& item) {
    std::vector<std::string> out;
    for (const auto& hero : roster)
      if (item.suitsHero(hero)) out.push_back(hero);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::rageCapacity(10)})), V{"barbarian"});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::burstPower(0.1), E::damageMultiplier(0.05)})),
            (V{"knight", "wizard", "evoker", "barbarian", "monk", "engineer", "bard"}));
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::songPower(0.1), E::burstPower(0.1)})), V{"bard"});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::chargeSpeed(0.1), E::varietyPower(1)})), V{});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::lateDusk(20)})), V{"lightbringer"});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::aimGain(0.2)})), V{"archer"});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::saveMend(1)})), V{"monk"});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::insulation(0.1)})), V{"engineer"});
  EXPECT_EQ(suitedBy(makeItem(ItemSlot::trinket, 1, {E::swapRecovery(0.1)})), V{"evoker"});

  auto open = makeItem(ItemSlot::trinket, 1, {E::critical(0.05, 3), E::xpBonus(0.1)});
  EXPECT_EQ(suitedBy(open), roster);
  EXPECT_TRUE(open.suitsHero("someone-new"));
  EXPECT_FALSE(makeItem(ItemSlot::trinket, 1, {E::burstPower(0.1)}).suitsHero("someone-new"));
}

// ---------------------------------------------------- kinds and ranks

TEST(ItemModelTest, MatchingComparesSlotHeroAndEffectsInOrder) {
  auto a = makeItem(ItemSlot::trinket, 1, {E::burstPower(0.1), E::damageMultiplier(0.048)});
  auto b = a;
  b.id = "other";
  b.name = "Other";
  b.tier = 3;
  b.familyID = "brass-foundry";
  b.quality = ItemQuality::crude;
  b.rank = 2;
  EXPECT_TRUE(a.matches(b));

  auto reordered = a;
  reordered.baseEffects = {E::damageMultiplier(0.048), E::burstPower(0.1)};
  EXPECT_FALSE(a.matches(reordered));

  auto otherSlot = a;
  otherSlot.slot = ItemSlot::relic;
  EXPECT_FALSE(a.matches(otherSlot));

  auto bound = a;
  bound.heroID = "wizard";
  EXPECT_FALSE(a.matches(bound));
  auto boundToo = bound;
  EXPECT_TRUE(bound.matches(boundToo));
  boundToo.heroID = "bard";
  EXPECT_FALSE(bound.matches(boundToo));

  auto keyed = makeItem(ItemSlot::weapon, 1, {E::keyedDamage(KeyCondition::keys({"Space"}), 0.5)});
  auto otherKeys = makeItem(ItemSlot::weapon, 1, {E::keyedDamage(KeyCondition::keys({"Return"}), 0.5)});
  EXPECT_FALSE(keyed.matches(otherKeys));
}

TEST(ItemModelTest, AtRankNamesAndRanksRelicsOnly) {
  auto relic = makeItem(ItemSlot::relic, 3, {E::thorns(0.6)});
  relic.name = "Heart of the Briar";

  auto capped = relic.atRank(7);
  EXPECT_EQ(capped.rank, 5);
  EXPECT_EQ(capped.name, "Heart of the Briar +5");
  EXPECT_EQ(capped.id, relic.id);

  auto second = relic.atRank(2);
  EXPECT_EQ(second.rank, 2);
  EXPECT_EQ(second.name, "Heart of the Briar +2");

  for (int rank : {0, -1}) {
    auto unchanged = relic.atRank(rank);
    EXPECT_EQ(unchanged.rank, 0);
    EXPECT_EQ(unchanged.name, "Heart of the Briar");
  }

  auto weapon = makeItem(ItemSlot::weapon, 1, {E::flatDamage(1)});
  auto same = weapon.atRank(3);
  EXPECT_EQ(same.rank, 0);
  EXPECT_EQ(same.name, weapon.name);
}

}  // namespace
}  // namespace tarnwick
