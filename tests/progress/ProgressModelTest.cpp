// The game model's missions and bestiary records, over a memory store in
// virtual time.
#include "model/ModelFixture.h"
#include "progress/CreatureBestiary.h"
#include "progress/MissionBoard.h"

namespace tarnwick::testing_model {
namespace {

constexpr std::string_view kSavedGame = "Mirefold.savedGame.v1";
constexpr std::string_view kBestiary = "Mirefold.creatureBestiary.v1";

class MissionModelTest : public ModelTest {
 protected:
  // Finishes the daily mission at `index` and returns its id.
  std::string finishDaily(GameViewModel& m, std::size_t index) {
    std::string id;
    m.missions.modify([&](MissionBoard& board) {
      Mission& mission = board.daily.missions.at(index);
      mission.progress = mission.target;
      id = mission.id;
    });
    return id;
  }
};

TEST_F(MissionModelTest, RefreshingACurrentBoardChangesAndWritesNothing) {
  GameViewModel& m = build();
  const MissionBoard board = m.missions.peek();
  ASSERT_EQ(board.balanceVersion, 2);
  ASSERT_EQ(board.daily.missions.size(), 3u);
  store.resetCounts();
  m.refreshMissions();
  EXPECT_EQ(m.missions.peek(), board);
  EXPECT_EQ(store.writesOf(kSavedGame), 0);
}

TEST_F(MissionModelTest, RefreshingAfterTheDayRenewsTheDailyPeriodOnlyAndSaves) {
  GameViewModel& m = build();
  const MissionBoard before = m.missions.peek();
  clock.advance(before.daily.expiresAt.secondsSince(clock.now()) + 1);
  // The fixture's clock starts on a Friday or Saturday: the week goes on.
  ASSERT_LT(clock.now(), before.weekly.expiresAt);
  store.resetCounts();
  m.refreshMissions();
  EXPECT_EQ(m.missions.peek().daily.startsAt, before.daily.expiresAt);
  EXPECT_EQ(m.missions.peek().weekly, before.weekly);
  EXPECT_EQ(store.writesOf(kSavedGame), 1);
  EXPECT_EQ(json(kSavedGame)["missions"]["daily"]["startsAt"], before.daily.expiresAt.secondsSinceReference);
}

TEST_F(MissionModelTest, AStoredBoardOfAnOlderBalanceIsRebalancedOnce) {
  // Periods around the fixture's clock, holding a mission of the earlier
  // balance, without a balance version.
  const double now = clock.now().secondsSinceReference;
  const Json period = {{"startsAt", now - 3600},
                       {"expiresAt", now + 3600},
                       {"missions",
                        {{{"id", "d-1-long-watch"},
                          {"goal", "activeMinutes"},
                          {"target", 360},
                          {"reward", 5},
                          {"progress", 200},
                          {"claimed", false}}}},
                       {"damageRemainder", 0}};
  putData(kSavedGame, savedGameText(Json{{"missions", {{"daily", period}, {"weekly", period}}}}));
  GameViewModel& m = build();
  EXPECT_EQ(m.missions.peek().balanceVersion, 2);
  EXPECT_EQ(m.missions.peek().daily.missions[0].target, 30);
  EXPECT_EQ(m.missions.peek().weekly.missions[0].target, 150);
  EXPECT_EQ(m.missionsReady.peek(), 2) << "30 of 30 and 150 of 150";
  EXPECT_EQ(json(kSavedGame)["missions"]["balanceVersion"], 2);

  store.resetCounts();
  m.refreshMissions();
  EXPECT_EQ(store.writesOf(kSavedGame), 0) << "once only";
}

// A stored mission whose target play could never need (0 or below) would
// count as done at once: like any field that makes no sense, it fails the
// saved game, which is kept aside and never paid out.
TEST_F(MissionModelTest, AStoredMissionWithAnImpossibleTargetIsRefusedWithItsSavedGame) {
  const double now = clock.now().secondsSinceReference;
  const auto period = [&](std::int64_t target) {
    return Json{{"startsAt", now - 3600},
                {"expiresAt", now + 3600},
                {"missions",
                 {{{"id", "d-1-relentless"},
                   {"goal", "attacks"},
                   {"target", target},
                   {"reward", 500},
                   {"progress", 0},
                   {"claimed", false}}}},
                {"damageRemainder", 0}};
  };
  for (const std::int64_t target : {std::int64_t{-5}, std::int64_t{0}}) {
    SCOPED_TRACE(target);
    store = CountingStore();
    analytics->clear();
    const std::string stored = savedGameText(
        Json{{"bossLevel", 6}, {"bossCurrentHP", 800}, {"gold", 420},
             {"missions", {{"balanceVersion", 2}, {"daily", period(target)}, {"weekly", period(50)}}}});
    putData(kSavedGame, stored);
    GameViewModel& m = build();
    EXPECT_EQ(m.missionsReady.peek(), 0);
    for (const Mission& mission : m.missions.peek().daily.missions) EXPECT_GE(mission.target, 1);
    EXPECT_EQ(errorCaptures("save_decode"), 1u);
    EXPECT_EQ(data(std::string(kSavedGame) + ".unreadable"), stored);
  }
}

TEST_F(MissionModelTest, AClaimPaysSendsRunsAutoBuyAndSaves) {
  GameViewModel& m = build();
  m.gold.set(195);
  m.autoBuyWeaponsEnabled.set(true);  // Iron Sword for 50 now
  ASSERT_EQ(m.gold.peek(), 145);
  m.gold.set(195);
  const std::string id = finishDaily(m, 0);
  ASSERT_EQ(m.missionsReady.peek(), 1);
  const std::int64_t reward = m.missions.peek().daily.missions[0].reward;
  ASSERT_EQ(reward, 5);
  store.resetCounts();

  m.claimMission(id);
  EXPECT_TRUE(m.missions.peek().daily.missions[0].claimed);
  EXPECT_EQ(m.missionsReady.peek(), 0);
  EXPECT_TRUE(m.purchasedWeaponIDs.peek().contains("Steel Broadsword")) << "200 gold after the reward";
  EXPECT_EQ(m.gold.peek(), 0);
  ASSERT_EQ(captures("mission_claimed"), 1u);
  for (const auto& call : analytics->calls()) {
    if (call.name == "mission_claimed") {
      EXPECT_EQ(call.properties, Json({{"reward", 5}}));
    }
  }
  EXPECT_EQ(store.writesOf(kSavedGame), 1);
  EXPECT_EQ(json(kSavedGame)["missions"]["daily"]["missions"][0]["claimed"], true);

  // The second claim pays nothing and still saves.
  m.gold.set(10);
  m.claimMission(id);
  EXPECT_EQ(m.gold.peek(), 10);
  EXPECT_EQ(captures("mission_claimed"), 1u);
  EXPECT_EQ(store.writesOf(kSavedGame), 2);
  m.claimMission("d-0-nothing");
  EXPECT_EQ(m.gold.peek(), 10);
}

TEST_F(MissionModelTest, NoClaimWhileTheNewGameConfirmationShows) {
  GameViewModel& m = build();
  const std::string id = finishDaily(m, 1);
  m.isNewGameConfirmationPresented.set(true);
  store.resetCounts();
  m.claimMission(id);
  EXPECT_EQ(m.gold.peek(), 100);
  EXPECT_FALSE(m.missions.peek().daily.missions[1].claimed);
  EXPECT_EQ(m.missionsReady.peek(), 1);
  EXPECT_EQ(store.writesOf(kSavedGame), 0);
  EXPECT_EQ(captures("mission_claimed"), 0u);
}

TEST_F(MissionModelTest, AClaimJustAfterExpiryRenewsThePeriodAndPaysNothing) {
  GameViewModel& m = build();
  const std::string id = finishDaily(m, 2);
  const Date expiry = m.missions.peek().daily.expiresAt;
  clock.advance(expiry.secondsSince(clock.now()));
  m.claimMission(id);
  EXPECT_EQ(m.gold.peek(), 100);
  EXPECT_EQ(m.missions.peek().daily.startsAt, expiry);
  EXPECT_EQ(m.missionsReady.peek(), 0);
  EXPECT_EQ(captures("mission_claimed"), 0u);
  EXPECT_EQ(json(kSavedGame)["missions"]["daily"]["startsAt"], expiry.secondsSinceReference);
}

TEST_F(MissionModelTest, AttacksCountIntoBothPeriodsAfterTheUpkeep) {
  GameViewModel& m = build();
  m.missions.modify([](MissionBoard& board) {
    board.daily.missions[2].goal = Mission::Goal::damage;
    board.weekly.missions[2].goal = Mission::Goal::damage;
  });
  m.recordMissionAttack("A", 12.5);
  EXPECT_EQ(m.missions.peek().daily.missions[2].progress, 12);
  EXPECT_EQ(m.missions.peek().weekly.missions[2].progress, 12);
  EXPECT_EQ(m.missions.peek().daily.damageRemainder, 0.5);

  const Date expiry = m.missions.peek().daily.expiresAt;
  clock.advance(expiry.secondsSince(clock.now()) + 5);
  m.recordMissionAttack(std::nullopt, 3);
  EXPECT_EQ(m.missions.peek().daily.startsAt, expiry) << "renewed before counting";
  EXPECT_EQ(m.missions.peek().weekly.missions[2].progress, 15);
  EXPECT_EQ(m.missions.peek().weekly.damageRemainder, 0.5);
}

// ---------------------------------------------------------------- bestiary

TEST_F(ModelTest, TheClassicBossOnStageIsNotedInItsLevelBand) {
  store.setString("Mirefold.mode", "free");
  GameViewModel& m = build();
  const std::string boss = m.currentEncounterName();
  const auto& discoveries = m.creatureBestiary.peek().discoveries;
  ASSERT_TRUE(discoveries.contains(boss));
  EXPECT_EQ(discoveries.at(boss).biomeIDs, (std::set<std::string>{"classic-1"}));
  EXPECT_EQ(discoveries.at(boss).highestHP, m.bossMaxHP.peek());
  EXPECT_EQ(discoveries.at(boss).firstEncountered, clock.now());
  const auto stored = CreatureBestiary::load(data(kBestiary).value_or(""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, m.creatureBestiary.peek());

  // A defeat writes the bestiary; a repeated encounter does not.
  store.resetCounts();
  EXPECT_TRUE(m.recordCreatureDefeat(boss));
  EXPECT_EQ(store.writesOf(kBestiary), 1);
  EXPECT_FALSE(m.recordCreatureEncounter(boss, "classic-1", m.bossMaxHP.peek()));
  EXPECT_FALSE(m.recordCreatureDefeat("Nobody At All"));
  EXPECT_EQ(store.writesOf(kBestiary), 1);
  EXPECT_EQ(m.creatureBestiary.peek().discoveries.at(boss).defeats, 1);
}

TEST_F(ModelTest, NothingIsNotedBeforeAModeIsChosen) {
  GameViewModel& m = build();
  ASSERT_TRUE(m.needsModeSelection.peek());
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.empty());
  EXPECT_FALSE(store.contains(kBestiary));
}

TEST_F(ModelTest, AStoredBestiaryLoadsWithRenamesAndValidEntriesOnly) {
  putData(kBestiary,
          R"({"discoveries":{"Yeenoghu":{"name":"Yeenoghu","firstEncountered":1,"lowestHP":40,"highestHP":50,)"
          R"("biomeIDs":["classic-3"],"defeats":1},"Goblin":{"name":"Goblin","firstEncountered":1,)"
          R"("lowestHP":9,"highestHP":5,"biomeIDs":["classic-1"],"defeats":0}}})");
  GameViewModel& m = build();
  const auto& discoveries = m.creatureBestiary.peek().discoveries;
  ASSERT_EQ(discoveries.size(), 1u);
  EXPECT_TRUE(discoveries.contains("Hyena Lord"));
}

TEST_F(ModelTest, AnUndecodableBestiaryIsKeptAsideBeforeTheFirstWrite) {
  const std::string broken = R"({"discoveries":{"Goblin":{"name":"Goblin"}}})";
  putData(kBestiary, broken);
  GameViewModel& first = build();
  EXPECT_TRUE(first.creatureBestiary.peek().discoveries.empty());
  EXPECT_EQ(data(kBestiary), broken) << "not written over while nothing is recorded";
  EXPECT_FALSE(store.contains("Mirefold.creatureBestiary.v1.unreadable"));

  // The next launch in classic mode notes the boss and writes the bestiary:
  // the unreadable bytes go aside first.
  store.setString("Mirefold.mode", "free");
  GameViewModel& m = build();
  EXPECT_EQ(m.creatureBestiary.peek().discoveries.size(), 1u);
  EXPECT_EQ(data("Mirefold.creatureBestiary.v1.unreadable"), broken);
  const auto stored = CreatureBestiary::load(data(kBestiary).value_or(""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, m.creatureBestiary.peek());
}

}  // namespace
}  // namespace tarnwick::testing_model
