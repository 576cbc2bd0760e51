// The first-kill card's rules over a real model: which body it shows and in
// what order, what its inputs read (a flag on only as the Boolean true), the
// weapon offer's figures and texts, the purchase that ends the first run
// whether or not the weapon can still be paid for, and the card coming back
// from its keyboard part after a restart.
#include <gtest/gtest.h>

#include "leaderboard/LeaderboardGroups.h"
#include "model/ModelFixture.h"
#include "onboarding/FirstKillRules.h"
#include "server/FeatureFlags.h"

namespace tarnwick::onboarding {
namespace {

class FirstKillRulesTest : public testing_model::ModelTest {
 protected:
  // A fresh install whose first classic boss has just fallen.
  GameViewModel& afterFirstKill() {
    GameViewModel& m = build();
    m.startClassicRush(RoguelikeHero::knight(), false);
    m.bossCurrentHP.set(1);
    clock.advance(0.06);
    m.registerAttack(false, "A", false, false, clock.uptime());
    return m;
  }
};

TEST(FirstKillBodyTest, TheKeyboardComesFirstThenTheInvitationOrTheWeapon) {
  struct Case {
    const char* what;
    FirstKillInputs in;
    FirstKillBody body;
  };
  const std::optional<std::string> code = "K7M2QX9P";
  const Case cases[] = {
      {"nothing done yet", {false, false, true, code, false}, FirstKillBody::keyboardRequest},
      {"ready before the kill", {false, true, false, std::nullopt, false}, FirstKillBody::allSet},
      {"an invitation waits for the keyboard part", {false, true, true, code, false}, FirstKillBody::allSet},
      {"resolved with an invitation", {true, false, true, code, false}, FirstKillBody::invitation},
      {"the flag off ignores the invitation", {true, true, false, code, false}, FirstKillBody::weaponOffer},
      {"a deferred invitation", {true, true, true, code, true}, FirstKillBody::weaponOffer},
      {"no code", {true, true, true, std::nullopt, false}, FirstKillBody::weaponOffer},
  };
  for (const Case& c : cases) EXPECT_EQ(firstKillBody(c.in), c.body) << c.what;
}

TEST_F(FirstKillRulesTest, TheInputsCountTheFlagOnlyAsTheBooleanTrue) {
  GameViewModel& m = build();
  m.leaderboardGroups->pendingJoinCode.set("K7M2QX9P");
  m.firstKillKeyboardResolved.set(true);
  for (const FlagValue& value : {FlagValue(1), FlagValue("true"), FlagValue(false)}) {
    m.featureFlags->values.set({{"workspaces", value}});
    EXPECT_FALSE(FirstKillInputs::of(m).workspacesOn);
    EXPECT_EQ(firstKillBody(FirstKillInputs::of(m)), FirstKillBody::weaponOffer);
  }
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}});
  EXPECT_EQ(firstKillBody(FirstKillInputs::of(m)), FirstKillBody::invitation);

  // Ready needs all three: access, the running monitor and a verified key.
  m.firstKillKeyboardResolved.set(false);
  m.hasKeyboardAccess.set(true);
  m.keyboardMonitorRunning.set(true);
  EXPECT_FALSE(FirstKillInputs::of(m).keyboardReady);
  m.hasVerifiedBackgroundInput.set(true);
  EXPECT_TRUE(FirstKillInputs::of(m).keyboardReady);
}

TEST(WeaponOfferTest, TheFiguresTruncateTowardZeroAndSwapTheEquippedDamage) {
  const std::vector<Weapon> shop = {{"dagger", "Rusty Dagger", 2.5, 0, std::nullopt},
                                    {"sword", "Iron Sword", 5.9, 50, std::nullopt}};
  const WeaponOffer offer = weaponOffer(shop[1], 7.9, shop, "dagger", 75);
  EXPECT_EQ(offer.currentDamage, 7);
  EXPECT_EQ(offer.newDamage, 11) << "7.9 - 2.5 + 5.9 = 11.3";
  EXPECT_EQ(offer.damageText, "7 \u2192 11 damage per hit");
  EXPECT_EQ(offer.costText, "50");
  EXPECT_EQ(offer.costLabel, "50 gold");
  EXPECT_EQ(offer.buyTitle, "Buy Iron Sword");
  EXPECT_EQ(offer.goldText, "75 to spend");

  // An equipped id the shop does not know counts as no weapon at all.
  EXPECT_EQ(weaponOffer(shop[1], 5, shop, "lost", 75).newDamage, 10);
  // A negative damage truncates toward zero, not down.
  EXPECT_EQ(weaponOffer(shop[0], -0.5, shop, "sword", 0).currentDamage, 0);
}

TEST_F(FirstKillRulesTest, BuyingEquipsTheWeaponThenEndsTheFirstRun) {
  GameViewModel& m = afterFirstKill();
  ASSERT_TRUE(m.firstKillPending.peek());
  const std::optional<WeaponOffer> offer = weaponOffer(m);
  ASSERT_TRUE(offer);
  const std::int64_t gold = m.gold.peek();
  buyFirstWeapon(m, offer->weapon);
  EXPECT_EQ(m.equippedWeaponID.peek(), offer->weapon.id);
  EXPECT_EQ(m.gold.peek(), gold - offer->weapon.cost);
  EXPECT_FALSE(m.firstKillPending.peek());
  EXPECT_FALSE(m.isFirstRun.peek());
}

TEST_F(FirstKillRulesTest, AWeaponNoLongerAffordableIsNotBoughtAndTheCardEndsAllTheSame) {
  GameViewModel& poorer = afterFirstKill();
  const std::optional<WeaponOffer> shown = weaponOffer(poorer);
  ASSERT_TRUE(shown);
  poorer.gold.set(shown->weapon.cost - 1);  // spent meanwhile
  const std::string equipped = poorer.equippedWeaponID.peek();
  buyFirstWeapon(poorer, shown->weapon);
  EXPECT_EQ(poorer.equippedWeaponID.peek(), equipped);
  EXPECT_FALSE(poorer.purchasedWeaponIDs.peek().contains(shown->weapon.id));
  EXPECT_FALSE(poorer.firstKillPending.peek()) << "acknowledged all the same";
}

TEST_F(FirstKillRulesTest, ARestartWithTheCardPendingStartsAgainFromTheKeyboardPart) {
  GameViewModel& m = afterFirstKill();
  m.firstKillKeyboardResolved.set(true);
  ASSERT_EQ(firstKillBody(FirstKillInputs::of(m)), FirstKillBody::weaponOffer);

  GameViewModel& again = build();
  EXPECT_TRUE(again.firstKillPending.peek());
  EXPECT_EQ(firstKillBody(FirstKillInputs::of(again)), FirstKillBody::keyboardRequest);
}

}  // namespace
}  // namespace tarnwick::onboarding
