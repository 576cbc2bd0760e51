#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "RunFightFixture.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {
namespace {

constexpr Date kNow{800000000};

// Eleven fixed rolls, as the model passes them.
const std::vector<double> kRolls{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.3, 0.9, 0.9, 0.5, 0.5};

RoguelikeRun newRun(std::optional<RaidDifficulty> difficulty, bool prologue) {
  return testing::unstartedRun(difficulty, prologue);
}

FoeOffer offerOf(std::string name, int level, FoeThreat threat, std::string realmID = "forgotten-catacomb") {
  FoeOffer offer;
  offer.name = std::move(name);
  offer.level = level;
  offer.threat = threat;
  offer.realmID = std::move(realmID);
  return offer;
}

// A win as the victory leaves it for the next step.
void winAndGoOn(RoguelikeRun& run) {
  run.wins += 1;
  run.phase = RoguelikeRun::Phase::choosingFoe;
  run.nextChoice(kRolls, kNow);
}

TEST(RunRealmsTest, TheRealmPathWithAPrologue) {
  RoguelikeRun run = newRun(RaidDifficulty(2), true);
  run.enterRealm(kRolls);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe);
  EXPECT_EQ(run.news, (std::vector<std::string>{"Entering Scorched Sands"}));
  EXPECT_TRUE(run.realmOffers.empty());
  ASSERT_TRUE(run.heirloomOffers);
  EXPECT_TRUE(run.heirloomOffers->empty());
  EXPECT_EQ(run.offersMade, 1);
  ASSERT_EQ(run.offers.size(), 2u);
  EXPECT_EQ(run.offers[0].prologue, true);  // the prologue's fights
  EXPECT_EQ(run.offers[0].difficulty, 2);
  EXPECT_EQ(run.offers[0].climbFrom, 120);

  int fights = 0;
  while (!run.isOver() && fights < 40) {
    ASSERT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe) << fights;
    ASSERT_FALSE(run.offers.empty());
    // Every third fight of a realm is a lone guardian.
    EXPECT_EQ(run.offers.size() == 1, (run.wins + 1) % 3 == 0) << run.wins;
    run.chooseFoe(0);
    ASSERT_EQ(run.phase, RoguelikeRun::Phase::fighting);
    ++fights;
    winAndGoOn(run);
  }
  EXPECT_EQ(fights, 15);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::cleared);
  EXPECT_EQ(run.realmIDs, (std::vector<std::string>{"scorched-sands", "scorched-sands", "serpent-temple",
                                                     "crystal-caverns", "sunken-depths"}));
  EXPECT_EQ(run.news, (std::vector<std::string>{"Knight clears the dungeon at level 120, in realm 5."}));
  ASSERT_TRUE(run.recapStored);
  EXPECT_EQ(run.recapStored->endedAt, kNow);
  EXPECT_TRUE(run.offers.empty());
}

TEST(RunRealmsTest, TheRealmPathWithoutAPrologue) {
  RoguelikeRun run = newRun(RaidDifficulty(0), false);
  run.enterRealm(kRolls);
  EXPECT_EQ(run.offers[0].prologue, std::nullopt);
  int fights = 0;
  while (!run.isOver() && fights < 40) {
    run.chooseFoe(0);
    ++fights;
    winAndGoOn(run);
  }
  EXPECT_EQ(fights, 12);
  EXPECT_EQ(run.realmIDs,
            (std::vector<std::string>{"goblin-warrens", "cursed-tree", "whispering-savanna", "steaming-jungle"}));
  // The last entry repeats should the path be walked further.
  RoguelikeRun longer = newRun(RaidDifficulty(0), false);
  longer.realmIDs = {"a", "b", "c", "d", "e"};
  longer.enterRealm(kRolls);
  EXPECT_EQ(longer.realmIDs.back(), "steaming-jungle");
}

TEST(RunRealmsTest, RealmOffersNeverRepeatTheRecentOnes) {
  RoguelikeRun run = newRun(std::nullopt, true);
  run.realmsStored = 40;
  run.enterRealm(kRolls);
  ASSERT_EQ(run.phase, RoguelikeRun::Phase::choosingRealm);
  EXPECT_EQ(run.realmOffers.size(), 3u);
  EXPECT_TRUE(run.news.empty());
  EXPECT_TRUE(run.offers.empty());

  std::vector<double> rolls = kRolls;
  for (int realm = 0; realm < 30; ++realm) {
    ASSERT_EQ(run.phase, RoguelikeRun::Phase::choosingRealm);
    // What was recent before these offers were made.
    const std::vector<std::string> before(run.offeredRealmIDs.begin(), run.offeredRealmIDs.end() - 3);
    const std::size_t keep = std::min<std::size_t>(16, before.size());
    std::set<std::string> recent(before.end() - static_cast<std::ptrdiff_t>(keep), before.end());
    if (run.realmIDs.size() > 0) recent.insert(run.realmIDs.back());
    std::set<std::string> distinct(run.realmOffers.begin(), run.realmOffers.end());
    EXPECT_EQ(distinct.size(), run.realmOffers.size());
    for (const std::string& id : run.realmOffers) EXPECT_FALSE(recent.contains(id)) << id << " at realm " << realm;

    run.chooseRealm(static_cast<std::size_t>(realm % 3), rolls, kNow);
    ASSERT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe);
    EXPECT_TRUE(run.realmOffers.empty());
    EXPECT_TRUE(run.news.empty());
    for (int fight = 0; fight < 3; ++fight) {
      run.chooseFoe(0);
      rolls[0] = std::fmod(rolls[0] + 0.37, 1.0);
      rolls[1] = std::fmod(rolls[1] + 0.23, 1.0);
      run.wins += 1;
      run.phase = RoguelikeRun::Phase::choosingFoe;
      run.nextChoice(rolls, kNow);
    }
  }

  // The realm table less sixteen recent offers and the current realm leaves three.
  RoguelikeRun crowded = newRun(std::nullopt, false);
  const auto& table = RoguelikeDungeon::all();
  for (std::size_t i = 0; i < 16; ++i) crowded.offeredRealmIDs.push_back(table[i].id);
  crowded.realmIDs = {table[16].id};
  crowded.enterRealm(kRolls);
  EXPECT_EQ(crowded.realmOffers, (std::vector<std::string>{table[17].id, table[18].id, table[19].id}));

  // Choosing out of phase or out of range changes nothing.
  RoguelikeRun idle = crowded;
  idle.chooseRealm(3, kRolls, kNow);
  EXPECT_EQ(idle, crowded);
  idle.phase = RoguelikeRun::Phase::choosingFoe;
  const RoguelikeRun wrongPhase = idle;
  idle.chooseRealm(0, kRolls, kNow);
  EXPECT_EQ(idle, wrongPhase);
}

TEST(RunRealmsTest, FoeOfferPairs) {
  RoguelikeRun run = newRun(RaidDifficulty(1), false);
  run.realmIDs = {"forgotten-catacomb"};
  run.wins = 1;
  run.level = 64;

  std::vector<double> rolls = kRolls;
  rolls[6] = 0.3;
  run.makeFoeOffers(rolls);
  ASSERT_EQ(run.offers.size(), 2u);
  EXPECT_EQ(run.offers[0].threat, FoeThreat::standard);
  EXPECT_EQ(run.offers[1].threat, FoeThreat::elite);
  EXPECT_NE(run.offers[0].name, run.offers[1].name);
  EXPECT_EQ(run.offers[0].realmID, "forgotten-catacomb");
  EXPECT_TRUE(Bestiary::knownNames().contains(run.offers[0].name));
  EXPECT_EQ(run.offers[0].reward.kind(), FoeReward::Kind::loot);
  EXPECT_EQ(run.offers[1].reward.kind(), FoeReward::Kind::lootAndBoon);
  EXPECT_FALSE(run.offers[0].worldEvent);
  // Roll 9 + i spreads the level between the neighbouring fights' levels.
  const int64_t b = run.baseFoeLevel(1);
  for (const FoeOffer& offer : run.offers) {
    EXPECT_GE(offer.level, (b + run.baseFoeLevel(0) + 1) / 2 - 1);
    EXPECT_LE(offer.level, b + (run.baseFoeLevel(2) - b) / 2);
  }

  rolls[6] = 0.7;
  run.makeFoeOffers(rolls);
  EXPECT_EQ(run.offers[1].threat, FoeThreat::challenge);
  EXPECT_EQ(run.offers[1].level, run.offerLevel(FoeThreat::challenge, run.offers[1].level - 5 - run.baseFoeLevel(1)));

  // An elite's boon is one rank above a challenge foe's.
  const Boon eliteBoon = *rewardForThreat(FoeThreat::elite, 2, 0.5).grantedBoon();
  const Boon challengeBoon = *rewardForThreat(FoeThreat::challenge, 2, 0.5).grantedBoon();
  EXPECT_EQ(eliteBoon.rank, challengeBoon.rank + 1);
}

TEST(RunRealmsTest, UpwardSetsAndNemesesNeedTheirRolls) {
  RoguelikeRun run = newRun(RaidDifficulty(1), false);
  run.realmIDs = {"haunted-moor"};
  run.wins = 1;
  run.level = 64;
  run.nemesesStored = std::vector<std::string>{"Vampire", "Ghoul"};
  run.avengedStored = std::vector<std::string>{"Vampire"};
  run.dungeonBossStored = "Medusa";

  std::vector<double> rolls{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.7, 0.1, 0.2, 0.5, 0.5};
  run.makeFoeOffers(rolls);
  // Roll 7 below 0.25: an upward set, the level a surge above the hero's.
  EXPECT_EQ(run.offers[0].level, run.surgeLevel(FoeThreat::standard, 0.4));
  EXPECT_EQ(run.offers[1].level, run.surgeLevel(FoeThreat::challenge, 0.4));
  EXPECT_GE(run.offers[1].level, run.level + 9);
  // Roll 8 below 0.5: the first open nemesis, and only on the second offer.
  EXPECT_EQ(run.offers[1].name, "Ghoul");
  EXPECT_NE(run.offers[0].name, "Ghoul");

  // With only seven rolls neither happens, whatever they are.
  const std::vector<double> seven{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.7};
  run.makeFoeOffers(seven);
  EXPECT_NE(run.offers[1].name, "Ghoul");
  EXPECT_LT(run.offers[0].level, run.level + 3);
  // Nor in the first fight of a run.
  run.wins = 0;
  run.makeFoeOffers(rolls);
  EXPECT_NE(run.offers[1].name, "Ghoul");
  // A nemesis that is the dungeon boss is passed over.
  run.wins = 1;
  run.nemesesStored = std::vector<std::string>{"Medusa"};
  run.avengedStored.reset();
  run.makeFoeOffers(rolls);
  EXPECT_NE(run.offers[1].name, "Medusa");
}

TEST(RunRealmsTest, EveryThirdFightIsALoneGuardian) {
  RoguelikeRun run = newRun(RaidDifficulty(2), true);
  run.realmIDs = {"scorched-sands"};
  run.wins = 2;
  run.makeFoeOffers(kRolls);
  ASSERT_EQ(run.offers.size(), 1u);
  const FoeOffer prologueGuardian = run.offers[0];
  EXPECT_EQ(prologueGuardian.threat, FoeThreat::guardian);
  EXPECT_TRUE(prologueGuardian.revealed);
  EXPECT_EQ(prologueGuardian.reward, FoeReward::loot(1));
  EXPECT_EQ(prologueGuardian.prologue, true);
  EXPECT_EQ(prologueGuardian.level, run.offerLevel(FoeThreat::guardian, 0));
  EXPECT_EQ(prologueGuardian.level, run.baseFoeLevel(2) + 2);

  // Realm 3 of a four-realm run is reward stage 4: loot of tier 3.
  run.realmIDs = {"scorched-sands", "scorched-sands", "serpent-temple", "crystal-caverns"};
  run.wins = 11;
  run.makeFoeOffers(kRolls);
  ASSERT_EQ(run.offers.size(), 1u);
  EXPECT_EQ(run.offers[0].reward, FoeReward::loot(3));
  EXPECT_EQ(run.offers[0].prologue, std::nullopt);

  // In the last realm the stored dungeon boss is the guardian.
  run.realmIDs.push_back("sunken-depths");
  run.wins = 14;
  run.dungeonBossStored = "Kraken";
  EXPECT_EQ(run.guardianName(), "Kraken");
  EXPECT_TRUE(run.isDungeonBoss(offerOf("Kraken", 250, FoeThreat::guardian)));
}

TEST(RunRealmsTest, GuardiansWithoutADifficulty) {
  RoguelikeRun run = newRun(std::nullopt, false);
  run.realmIDs = {"forgotten-catacomb"};
  run.wins = 2;
  run.level = 1;
  EXPECT_EQ(run.guardianName(), "Revenant");
  run.level = 60;  // further down the list: index 3 × 59 / 100 = 1
  EXPECT_EQ(run.guardianName(), "Vampire");
  run.metNames = {"Vampire"};
  EXPECT_EQ(run.guardianName(), "Lich");  // of the unmet ones, index 2 × 59 / 100 = 1

  // The last realm: the last boss of the list, at least level 100.
  run.realmIDs = {"a", "b", "c", "forgotten-catacomb"};
  run.level = 5;
  run.metNames.clear();
  EXPECT_EQ(run.guardianName(), "Lich");
  EXPECT_GE(run.offerLevel(FoeThreat::guardian, 0), 100);
  run.makeFoeOffers(kRolls);
  ASSERT_EQ(run.offers.size(), 1u);
  EXPECT_EQ(run.offers[0].name, "Lich");
  EXPECT_FALSE(run.offers[0].difficulty);
  EXPECT_FALSE(run.offers[0].climbFrom);
}

TEST(RunRealmsTest, EveryThirdBatchIsRevealed) {
  RoguelikeRun run = newRun(std::nullopt, false);
  run.realmIDs = {"goblin-warrens"};
  std::vector<bool> revealed;
  for (int batch = 0; batch < 6; ++batch) {
    run.makeFoeOffers(kRolls);
    revealed.push_back(run.offers[0].revealed);
  }
  EXPECT_EQ(revealed, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(run.offersMade, 6);
  // A scouting pet reveals every batch.
  run.petStored = "wisp";
  run.makeFoeOffers(kRolls);
  EXPECT_TRUE(run.offers[0].revealed);
}

TEST(RunRealmsTest, ChoosingAFoeSetsUpTheFight) {
  RoguelikeRun run = newRun(RaidDifficulty(1), false);
  run.length = RunLength::test;
  run.enterRealm(kRolls);
  run.offers[1].worldEvent.reset();
  run.news = {"old line"};
  run.barrierStored = 5;
  run.blowClock = 2;
  run.fightPace = CombatPace{1, 2, 3, 4};
  run.idleSeconds = 40;
  run.lastStandUsed = true;
  run.rageStored = 30;
  run.recentApps = {"Terminal"};
  run.lightStored = 2;
  run.eventPendingOffers = std::vector<FoeOffer>{};
  const FoeOffer chosen = run.offers[1];

  RoguelikeRun unchanged = run;
  unchanged.chooseFoe(2);
  EXPECT_EQ(unchanged, run);

  run.chooseFoe(1);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::fighting);
  EXPECT_EQ(run.foe, chosen);
  EXPECT_TRUE(run.offers.empty());
  EXPECT_TRUE(run.news.empty());
  EXPECT_EQ(run.metNames, (std::vector<std::string>{chosen.name}));
  const double expectedHP =
      std::max(1.0, std::floor(chosen.maxHealth(RunLength::test) * levelCurve(run.level).relative + 0.5));
  EXPECT_EQ(run.enemyMaxHP, expectedHP);
  EXPECT_EQ(run.enemyHP, expectedHP);
  EXPECT_GE(run.enemyMaxHP, 1);
  EXPECT_DOUBLE_EQ(run.health, 130 * (1 + 0.04 * 59));
  EXPECT_FALSE(run.barrierStored || run.blowClock || run.petClock || run.partyBlowScale || run.fightPace);
  EXPECT_FALSE(run.eventPendingOffers || run.eventContributionStored);
  EXPECT_EQ(run.idleSeconds, 0);
  EXPECT_FALSE(run.lastStandUsed);
  EXPECT_EQ(run.fightStrokes, 0);
  EXPECT_EQ(run.fightXP, 0);
  EXPECT_EQ(run.fightStartLevel, run.level);
  EXPECT_EQ(run.healthCurve, 3);
  EXPECT_FALSE(run.rageStored);
  EXPECT_TRUE(run.recentApps.empty());
  EXPECT_EQ(run.lightStored, 2);  // light carries over between fights

  // A second choice in the fight does nothing.
  const RoguelikeRun fighting = run;
  run.chooseFoe(0);
  EXPECT_EQ(run, fighting);
}

TEST(RunRealmsTest, ChoosingAWorldEventFoeSetsTheOrdinaryOffersAside) {
  RoguelikeRun run = newRun(RaidDifficulty(1), false);
  run.enterRealm(kRolls);
  const std::vector<FoeOffer> ordinary = run.offers;
  FoeOffer event = offerOf("Tarrasque", 70, FoeThreat::guardian);
  event.worldEvent = WorldEventTag{"ev-1", Date{900000000}};
  run.offers.push_back(event);
  run.chooseFoe(2);
  EXPECT_EQ(run.eventPendingOffers, ordinary);
  EXPECT_EQ(run.eventContributionStored, 0);
  EXPECT_EQ(run.worldEventMetID, "ev-1");
  EXPECT_EQ(run.enemyMaxHP, std::max(1.0, run.levelFoeHealth() * 43200));
  EXPECT_EQ(run.enemyHP, run.enemyMaxHP);

  // After the event's fight the ordinary offers come back.
  run.nextChoice(kRolls, kNow);
  EXPECT_EQ(run.phase, RoguelikeRun::Phase::choosingFoe);
  EXPECT_EQ(run.offers, ordinary);
  EXPECT_FALSE(run.eventPendingOffers || run.eventContributionStored);
  // An empty set-aside list draws new offers.
  run.eventPendingOffers = std::vector<FoeOffer>{};
  const int64_t made = run.offersMade;
  run.restorePendingOffers(kRolls);
  EXPECT_EQ(run.offers.size(), 2u);
  EXPECT_EQ(run.offersMade, made + 1);
}

TEST(RunRealmsTest, LevelsOfARunWithoutADifficulty) {
  RoguelikeRun run = newRun(std::nullopt, true);
  EXPECT_EQ(run.projectedLevel(0), 1);
  EXPECT_EQ(run.projectedLevel(-3), 1);
  // Three prologue fights: 113 + 113 + 244 experience (× 0.15 × 5 / 4,
  // rounded each), six levels' worth from level 1.
  EXPECT_EQ(run.projectedLevel(1), 2);
  EXPECT_EQ(run.projectedLevel(3), 7);
  EXPECT_GT(run.projectedLevel(15), run.projectedLevel(6));
  EXPECT_EQ(run.baseFoeLevel(7), run.projectedLevel(7));
  run.wins = 4;
  EXPECT_EQ(run.offerLevel(FoeThreat::challenge, 2), run.baseFoeLevel(4) + 2 + 8);
  EXPECT_EQ(run.offerLevel(FoeThreat::guardian, 2), run.baseFoeLevel(4) + 4);
  EXPECT_EQ(run.offerLevel(FoeThreat::elite, -1), run.baseFoeLevel(4) - 1);
  run.level = 10;
  EXPECT_EQ(run.surgeLevel(FoeThreat::standard, 0.4), std::max<int64_t>(run.offerLevel(FoeThreat::standard, 0), 13));
  EXPECT_EQ(run.surgeLevel(FoeThreat::standard, 0.6), std::max<int64_t>(run.offerLevel(FoeThreat::standard, 0), 14));
  EXPECT_EQ(run.surgeLevel(FoeThreat::challenge, -1), std::max<int64_t>(run.offerLevel(FoeThreat::challenge, 0), 19));
}

TEST(RunRealmsTest, RewardsStagesAndQualities) {
  EXPECT_EQ(rewardForThreat(FoeThreat::guardian, 5, 0), FoeReward::loot(3));
  EXPECT_EQ(rewardForThreat(FoeThreat::elite, 0, 0.99), FoeReward::lootAndBoon(1, Boon{BoonKind::flask, 2}));
  EXPECT_EQ(rewardForThreat(FoeThreat::standard, 3, 0.5), FoeReward::loot(2));
  EXPECT_EQ(rewardForThreat(FoeThreat::challenge, 2, 0), FoeReward::lootAndBoon(1, Boon{BoonKind::might, 2}));
  EXPECT_EQ(rewardForThreat(FoeThreat::guardian, 9, 0), FoeReward::loot(3));
  EXPECT_EQ(lootTierRange(4), (LootTierRange{2, 3}));
  EXPECT_EQ(lootTierRange(-1), (LootTierRange{1, 1}));

  RoguelikeRun four;
  four.realmsStored = 5;
  EXPECT_EQ(four.rewardStage(3), 4);
  EXPECT_EQ(four.rewardStage(4), 5);
  EXPECT_EQ(four.rewardStage(5), 5);
  RoguelikeRun five;  // realmsStored absent: five realms after the prologue
  for (int64_t i = 0; i < 6; ++i) EXPECT_EQ(five.rewardStage(i), i);

  for (FoeThreat threat : allFoeThreats) {
    EXPECT_EQ(rollItemQuality(threat, 0, 1).quality, ItemQuality::crude);
    EXPECT_EQ(rollItemQuality(threat, 0.999999, 0).quality, ItemQuality::masterwork);
  }
  EXPECT_EQ(rollItemQuality(FoeThreat::standard, 0.5, 0).quality, ItemQuality::standard);
  // A guardian lifts the same roll: 0.5^(1 / 1.4) = 0.61, still standard; progress lifts it to fine.
  EXPECT_EQ(rollItemQuality(FoeThreat::guardian, 0.5, 0).quality, ItemQuality::standard);
  EXPECT_EQ(rollItemQuality(FoeThreat::guardian, 0.5, 1).quality, ItemQuality::fine);
  EXPECT_DOUBLE_EQ(rollItemQuality(FoeThreat::elite, 0.25, 0).value, std::pow(0.25, 1 / 1.25));
}

TEST(RunRealmsTest, QueriesOfTheCurrentFight) {
  RoguelikeRun run = newRun(RaidDifficulty(0), false);
  EXPECT_EQ(run.foeName(), "");
  EXPECT_FALSE(run.awaitsChoice());  // choosing the first realm
  run.enterRealm(kRolls);
  EXPECT_FALSE(run.awaitsChoice());  // the first foe: no win yet
  EXPECT_EQ(run.foeName(), run.offers[0].name);
  EXPECT_EQ(run.foeClassicLevel(), Bestiary::classicLevel(run.offers[0].name));
  EXPECT_EQ(run.currentDungeon().id, "goblin-warrens");
  run.wins = 1;
  EXPECT_TRUE(run.awaitsChoice());
  run.chooseFoe(0);
  EXPECT_FALSE(run.awaitsChoice());
  run.phase = RoguelikeRun::Phase::looting;
  EXPECT_TRUE(run.awaitsChoice());
  run.phase = RoguelikeRun::Phase::dead;
  EXPECT_FALSE(run.awaitsChoice());
  EXPECT_TRUE(run.isOver());
  EXPECT_EQ(RoguelikeRun{}.currentDungeon().id, "forgotten-catacomb");

  // Pace estimates wait for 40 measured strokes.
  RoguelikeRun pace = newRun(RaidDifficulty(0), false);
  pace.enterRealm(kRolls);
  const KeyContext noon;
  pace.pastPace = CombatPace{10, 39, 100, 100};
  EXPECT_FALSE(pace.minutesToBeat(pace.offers[0], noon));
  pace.fightPace = CombatPace{1, 1, 10, 10};
  ASSERT_TRUE(pace.minutesToBeat(pace.offers[0], noon));
  EXPECT_GT(*pace.minutesToBeat(pace.offers[0], noon), 0);
  EXPECT_FALSE(pace.minutesLeft(noon));  // not fighting
  pace.chooseFoe(0);
  pace.fightPace = CombatPace{1, 1, 10, 10};
  const auto left = pace.minutesLeft(noon);
  ASSERT_TRUE(left);
  // 40 strokes in 11 s at the stroke damage, dealt as expected.
  const double perStroke = RoguelikeHero::lookup("knight").baseDamage * pace.fightLevelCurve() * levelGrowth(pace.level);
  EXPECT_NEAR(*left, pace.enemyHP / (40.0 / 11 * 60 * perStroke), 1e-9);

  // Forty strokes that dealt nothing yet measure no pace: no estimate
  // rather than an endless one.
  RoguelikeRun idle = newRun(RaidDifficulty(0), false);
  idle.enterRealm(kRolls);
  idle.pastPace = CombatPace{10, 40, 0, 100};
  EXPECT_FALSE(idle.minutesToBeat(idle.offers[0], noon));
  idle.chooseFoe(0);
  idle.fightPace = CombatPace{10, 40, 0, 100};
  EXPECT_FALSE(idle.minutesLeft(noon));
}

TEST(RunRealmsTest, FrenzyAndMending) {
  // Find a regenerating and a frenzied foe among the catalogue's first monsters.
  std::optional<std::string> mender, frenzied;
  for (const auto& monster : Bestiary::monsters()) {
    for (const FoeSkill& skill : FoeSkill::dealt(monster.name, FoeSkill::count(1, FoeThreat::standard))) {
      if (skill.which() == FoeSkill::Case::regenerating && !mender) mender = monster.name;
      if (skill.which() == FoeSkill::Case::frenzied && !frenzied) frenzied = monster.name;
    }
    if (mender && frenzied) break;
  }
  ASSERT_TRUE(mender && frenzied);

  RoguelikeRun run;
  run.phase = RoguelikeRun::Phase::fighting;
  run.foe = offerOf(*frenzied, 1, FoeThreat::standard);
  run.enemyMaxHP = 100;
  run.enemyHP = 50;
  EXPECT_FALSE(run.isFoeFrenzied());
  run.enemyHP = 49;
  EXPECT_TRUE(run.isFoeFrenzied());

  run.foe = offerOf(*mender, 1, FoeThreat::standard);
  run.enemyHP = 90;
  run.idleSeconds = 60;
  EXPECT_FALSE(run.isFoeRegenerating());  // not started
  run.idleSeconds = 70;
  EXPECT_TRUE(run.isFoeRegenerating());
  run.idleSeconds = 1000;
  EXPECT_FALSE(run.isFoeRegenerating());  // at its cap
  run.idleSeconds = 70;
  run.enemyHP = 100;
  EXPECT_FALSE(run.isFoeRegenerating());  // nothing to mend
}

TEST(RunRealmsTest, WearingItemsAndLoot) {
  const RelicItem& weapon = RelicCatalog::weapons().front();
  RelicItem fine = weapon;
  fine.quality = ItemQuality::fine;
  RoguelikeRun run;
  run.wearItem(fine);
  EXPECT_EQ(run.weaponID, weapon.id);
  EXPECT_EQ(run.gearQualityStored, (std::map<std::string, ItemQuality>{{"weapon", ItemQuality::fine}}));
  EXPECT_EQ(run.wornItem(ItemSlot::weapon)->quality, ItemQuality::fine);
  run.wearItem(weapon);  // standard over fine: the entry goes, and with it the map
  EXPECT_FALSE(run.gearQualityStored);

  const RelicItem& relic = RelicCatalog::familylessRelics().front();
  run.wearItem(relic);
  EXPECT_EQ(run.ringID, relic.id);
  EXPECT_FALSE(run.gearQualityStored);

  // Loot at its rolled qualities; relics always standard; unknown ids left out.
  const RelicItem& trinket = RelicCatalog::trinkets().front();
  run.lootIDs = {trinket.id, "no-such-item", relic.id};
  run.lootQualityStored = std::map<std::string, ItemQuality>{{trinket.id, ItemQuality::superior},
                                                             {relic.id, ItemQuality::masterwork}};
  const auto loot = run.lootItems();
  ASSERT_EQ(loot.size(), 2u);
  EXPECT_EQ(loot[0].quality, ItemQuality::superior);
  EXPECT_EQ(loot[1].quality, ItemQuality::standard);
  EXPECT_FALSE(run.lootItem(weapon.id));

  // An upgrade needs a worn item in the slot, even when marked.
  run.lootUpgradesStored = std::vector<std::string>{trinket.id};
  EXPECT_FALSE(run.isLootUpgrade(trinket.id));
  run.trinketID = RelicCatalog::trinkets().back().id;
  EXPECT_TRUE(run.isLootUpgrade(trinket.id));
  run.lootUpgradesStored.reset();
  EXPECT_FALSE(run.isLootUpgrade(trinket.id));  // another kind of item
  run.lootUpgradeStored = trinket.id;
  EXPECT_TRUE(run.isLootUpgrade(trinket.id));
  EXPECT_FALSE(run.isLootUpgrade("no-such-item"));
}

TEST(RunRealmsTest, TheGuardedPet) {
  RoguelikeRun run = newRun(RaidDifficulty(0), false);
  run.realmIDs = {"a", "b", "c", "d"};
  run.wins = 12;
  run.petDropStored = "moon-owl";
  run.petWinStored = 12;
  const FoeOffer guardian = offerOf("Troll", 40, FoeThreat::guardian);

  RoguelikeRun notYet = run;
  notYet.petWinStored = 13;
  notYet.findGuardedPet(guardian);
  EXPECT_FALSE(notYet.petFoundStored);
  RoguelikeRun notLast = run;
  notLast.realmIDs.pop_back();
  notLast.findGuardedPet(guardian);
  EXPECT_FALSE(notLast.petFoundStored);
  RoguelikeRun unknown = run;
  unknown.petDropStored = "dragon";
  unknown.findGuardedPet(guardian);
  EXPECT_FALSE(unknown.petFoundStored);
  RoguelikeRun ordinary = run;
  ordinary.findGuardedPet(offerOf("Troll", 40, FoeThreat::elite));
  EXPECT_FALSE(ordinary.petFoundStored);

  run.findGuardedPet(guardian);
  EXPECT_EQ(run.petFoundStored, "moon-owl");
  EXPECT_EQ(run.petStored, "moon-owl");
  EXPECT_EQ(run.news.back(),
            "Troll was guarding a Moon Owl! It is yours for good: it can walk beside any hero, in any run.");
  // Found once; a pet already walking along stays.
  RoguelikeRun walking = run;
  walking.petFoundStored.reset();
  walking.petStored = "wolf";
  walking.findGuardedPet(guardian);
  EXPECT_EQ(walking.petStored, "wolf");
  const RoguelikeRun once = run;
  run.findGuardedPet(guardian);
  EXPECT_EQ(run, once);
}

}  // namespace
}  // namespace tarnwick
