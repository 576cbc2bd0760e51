#include "ModelFixture.h"

namespace tarnwick::testing_model {
namespace {

using ClassicRulesTest = ModelTest;

TEST_F(ClassicRulesTest, BossHitPointsFollowTheSituation) {
  GameViewModel& m = build();  // a first run in classic mode
  EXPECT_EQ(m.classicBossMaxHP(1), 66);
  EXPECT_EQ(m.classicBossMaxHP(2), 8610);
  m.firstKillPending.set(true);
  EXPECT_EQ(m.classicBossMaxHP(1), 8400);
  m.firstKillPending.set(false);
  m.mode.set(GameMode::roguelike);
  EXPECT_EQ(m.classicBossMaxHP(1), 8400);
  m.mode.set(GameMode::free);
  m.classicTest.set(true);
  EXPECT_EQ(m.classicBossMaxHP(1), 252);
  m.classicTest.set(false);
  m.isFirstRun.set(false);
  EXPECT_EQ(m.classicBossMaxHP(1), 8400);

  GameViewModel::Arguments args = arguments(&store);
  args.shortFirstBoss = false;
  store = CountingStore();
  EXPECT_EQ(build(std::move(args)).bossMaxHP.peek(), 8400);
}

TEST_F(ClassicRulesTest, GuardianPhaseFollowsEveryHitPointWrite) {
  putData("Mirefold.savedGame.v1",
          savedGameText({{"bossLevel", 10}, {"bossCurrentHP", 17850}, {"bossMaxHP", 17850}}));
  GameViewModel& m = build();
  EXPECT_EQ(m.guardianPhase.peek(), GuardianPhase::armored);
  m.bossCurrentHP.set(m.bossMaxHP.peek() * 0.6);
  EXPECT_EQ(m.guardianPhase.peek(), GuardianPhase::unguarded);
  m.bossCurrentHP.set(m.bossMaxHP.peek() * 0.25);
  EXPECT_EQ(m.guardianPhase.peek(), GuardianPhase::exposed);
  m.bossCurrentHP.set(0);
  EXPECT_EQ(m.guardianPhase.peek(), std::nullopt);
  m.bossLevel.set(11);
  m.bossCurrentHP.set(1);
  EXPECT_EQ(m.guardianPhase.peek(), std::nullopt);
}

TEST_F(ClassicRulesTest, AutoBuyBuysTheNextTierWhileGoldLasts) {
  struct Case {
    const char* name;
    std::int64_t gold;
    std::vector<std::string> owned;
    std::int64_t goldAfter;
    std::string equipped;
    double damage;
  };
  const Case cases[] = {
      {"100 gold", 100, {"Rusty Dagger"}, 50, "Iron Sword", 10},
      {"1000 gold", 1000, {"Rusty Dagger"}, 750, "Steel Broadsword", 17},
      {"owns Frostbrand", 12000, {"Rusty Dagger", "Frostbrand"}, 1000, "Infernal Cleaver", 2005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store = CountingStore();
    putData("Mirefold.savedGame.v1",
            savedGameText({{"gold", c.gold}, {"purchasedWeaponIDs", c.owned}, {"bossCurrentHP", 100}}));
    GameViewModel& m = build();
    EXPECT_EQ(m.gold.peek(), c.gold);  // auto-buy is off by default
    m.autoBuyWeaponsEnabled.set(true);
    EXPECT_EQ(m.gold.peek(), c.goldAfter);
    EXPECT_EQ(m.equippedWeaponID.peek(), c.equipped);
    EXPECT_EQ(m.currentDamage.peek(), c.damage);
    EXPECT_EQ(json("Mirefold.savedGame.v1")["gold"], c.goldAfter);
  }
  // Rows below an owned stronger weapon are never bought.
  EXPECT_FALSE(model->purchasedWeaponIDs.peek().contains("Iron Sword"));
}

TEST_F(ClassicRulesTest, AutoBuyWaitsWhileANewGameIsBeingConfirmed) {
  putData("Mirefold.savedGame.v1", savedGameText({{"gold", 1000}}));
  GameViewModel& m = build();
  m.isNewGameConfirmationPresented.set(true);
  m.autoBuyWeaponsEnabled.set(true);
  EXPECT_EQ(m.gold.peek(), 1000);
}

TEST_F(ClassicRulesTest, StoredAutoBuyRunsOnePassAtConstruction) {
  putData("Mirefold.savedGame.v1", savedGameText({{"gold", 100}}));
  store.setBool("Mirefold.autoBuyWeapons", true);
  GameViewModel& m = build();
  EXPECT_EQ(m.equippedWeaponID.peek(), "Iron Sword");
  EXPECT_EQ(m.gold.peek(), 50);
  EXPECT_EQ(json("Mirefold.savedGame.v1")["gold"], 50);
}

TEST_F(ClassicRulesTest, BuyingAndEquipping) {
  putData("Mirefold.savedGame.v1", savedGameText({{"gold", 50}}));
  GameViewModel& m = build();
  const Weapon sword = *Weapon::withID("Iron Sword");

  m.buyWeapon(sword);  // exactly the price
  EXPECT_EQ(m.gold.peek(), 0);
  EXPECT_EQ(m.equippedWeaponID.peek(), "Iron Sword");
  EXPECT_EQ(m.latestAchievement.peek()->id, "weapons-2");
  ASSERT_EQ(captures("weapon_purchased"), 1u);
  for (const auto& call : analytics->calls()) {
    if (call.name == "weapon_purchased") {
      EXPECT_EQ(*call.properties, (Json{{"weapon", "Iron Sword"}, {"cost", 50}, {"level", 1}}));
    }
  }

  m.buyWeapon(sword);  // owned: not even equipped again
  m.equipWeapon(*Weapon::withID("Rusty Dagger"));
  EXPECT_EQ(m.currentDamage.peek(), 7);
  EXPECT_EQ(json("Mirefold.savedGame.v1")["equippedWeaponName"], "Rusty Dagger");
  m.buyWeapon(sword);
  EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");

  m.equipWeapon(*Weapon::withID("Worldbreaker"));  // not owned
  EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");
  Weapon unlisted = sword;
  unlisted.id = "Wooden Spoon";
  m.buyWeapon(unlisted);
  EXPECT_EQ(m.purchasedWeaponIDs.peek().size(), 2u);
}

TEST_F(ClassicRulesTest, AchievementsOfALoadedGameUnlockQuietly) {
  putData("Mirefold.savedGame.v1",
          savedGameText({{"bossLevel", 30},
                         {"bossCurrentHP", 10},
                         {"bossMaxHP", 20},
                         {"totalAttacks", 1500},
                         {"lifetimeKeyCounts", {{"Q", 1000}, {"Space", 20}}}}));
  GameViewModel& m = build();
  const auto& ids = m.unlockedAchievementIDs.peek();
  for (const char* id : {"first-boss", "bosses-10", "bosses-25", "attacks-100", "attacks-1000", "key-q-1000",
                         "keys-1000"})
    EXPECT_TRUE(ids.contains(id)) << id;
  EXPECT_FALSE(ids.contains("bosses-50"));
  EXPECT_FALSE(m.latestAchievement.peek());
  EXPECT_EQ(m.visibleAchievements().size(), 14u);  // 13 always shown, plus Q
}

TEST_F(ClassicRulesTest, OneCheckNamesTheLastUnlockInCatalogueOrder) {
  GameViewModel& m = build();
  m.bossCurrentHP.set(0);  // the first boss just fell
  m.totalAttacks.set(100);
  m.checkAchievements(Achievement::combatGoals(), true);
  EXPECT_TRUE(m.unlockedAchievementIDs.peek().contains("first-boss"));
  EXPECT_EQ(m.latestAchievement.peek()->id, "attacks-100");
  m.totalAttacks.set(0);  // progress may fall; the unlock stays
  m.checkAchievements(std::nullopt, true);
  EXPECT_TRUE(m.unlockedAchievementIDs.peek().contains("attacks-100"));
  EXPECT_EQ(m.progress(*Achievement::withID("attacks-100")), 0);
}

TEST_F(ClassicRulesTest, LadderTexts) {
  GameViewModel& m = build();
  EXPECT_EQ(m.bossesDefeated(), 0);
  m.bossCurrentHP.set(0);
  EXPECT_EQ(m.bossesDefeated(), 1);
  m.bossLevel.set(3);
  EXPECT_EQ(m.classicGoalLine(), "Defeat to enter Original Dungeon");
  m.bossLevel.set(10);
  EXPECT_EQ(m.classicGoalLine(), "Defeat to enter Crystal Cavern");
  m.bossLevel.set(98);
  EXPECT_EQ(m.classicGoalLine(), "Defeat to enter Overgrown Temple");
  EXPECT_EQ(m.nextBossName(), m.encounterNames.peek()[98]);
  m.bossLevel.set(99);
  EXPECT_EQ(m.classicGoalLine(), "Final boss · Complete the rush");
  EXPECT_EQ(m.nextBossName(), std::nullopt);
  m.isComplete.set(true);
  EXPECT_EQ(m.bossesDefeated(), 99);
}

}  // namespace
}  // namespace tarnwick::testing_model
