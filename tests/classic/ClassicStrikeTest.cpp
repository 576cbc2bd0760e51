#include <gtest/gtest.h>

#include "classic/ClassTestSupport.h"
#include "classic/ClassicHero.h"

namespace tarnwick {
namespace {

using classtest::click;
using classtest::key;

KeyContext foeAt(KeyContext context, double foePercent) {
  context.foePercent = foePercent;
  return context;
}

TEST(ClassicStrike, ACriticalHitMultipliesTheKitExtraButNotTheBurst) {
  // The rogue's innate critical: 20% chance, ×3.
  ClassicHero rogue("rogue");
  EXPECT_EQ(rogue.strike(key("A"), 5, 0.1999), (ClassicStrike{15, 0, true}));
  EXPECT_EQ(rogue.strike(key("A"), 5, 0.2), (ClassicStrike{5, 0, false}));

  ClassicHero knight("knight");
  for (int i = 0; i < 10; ++i) knight.strike(key("A"), 6, 0.9);
  EXPECT_EQ(knight.strike(key("Return"), 6, 0.9), (ClassicStrike{6 + 10 * 0.2 * 6, 10 * 0.2 * 6, false}));

  // The wizard's charge lands after any critical factor, as burst.
  ClassicHero wizard("wizard");
  wizard.idleSeconds = 40;
  const ClassicStrike spell = wizard.strike(click(), 5, 0);
  EXPECT_EQ(spell, (ClassicStrike{5 * 5 + 20 * 5, 20 * 5, false}));
  EXPECT_EQ(wizard.idleSeconds, 0);
  EXPECT_EQ(wizard.strike(click(), 5, 0).classBonus, 0);
}

TEST(ClassicStrike, TheAimCountsAsItStoodBeforeTheStroke) {
  // The archer's innate critical: 5% chance, ×3.
  ClassicHero archer("archer");
  EXPECT_FALSE(archer.strike(foeAt(key("A"), 50), 5, 0.052).critical);
  EXPECT_DOUBLE_EQ(*archer.aimStored, 0.004);
  EXPECT_TRUE(archer.strike(foeAt(key("A"), 50), 5, 0.052).critical);

  archer.aimStored = 0.2;
  EXPECT_TRUE(archer.strike(foeAt(key("Delete"), 50), 5, 0.2499).critical);
  EXPECT_FALSE(archer.strike(foeAt(key("A"), 50), 5, 0.2499).critical);  // Delete shook it to 0.14
}

TEST(ClassicStrike, TheLongShotRaisesTheCriticalMultiplierAboveItsThreshold) {
  ClassicHero archer("archer");
  EXPECT_EQ(archer.strike(foeAt(key("A"), 80), 5, 0).damage, 5 * 4);
  EXPECT_EQ(archer.strike(foeAt(key("A"), 75), 5, 0).damage, 5 * 3);
  EXPECT_EQ(archer.strike(foeAt(key("A"), 80), 5, 0.9).damage, 5);
}

TEST(ClassicStrike, EveryStrikeEndsTheSilence) {
  for (const RoguelikeHero& definition : RoguelikeHero::roster()) {
    ClassicHero hero(definition.id);
    hero.idleSeconds = 12;
    hero.strike(key("A"), 5, 0.5);
    EXPECT_EQ(hero.idleSeconds, 0) << definition.id;
  }
}

}  // namespace
}  // namespace tarnwick
