#include <cmath>
#include <deque>
#include <functional>
#include <limits>

#include "ModelFixture.h"
#include "WorldEventScript.h"
#include "cloudsave/SaveSyncService.h"
#include "progress/CreatureBestiary.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/orchestration/RaidAnalytics.h"

namespace tarnwick::testing_model {
namespace {

using Phase = RoguelikeRun::Phase;

class RaidFlowTest : public ModelTest {
 protected:
  // A model in raid mode whose rolls come from `rolls` (then 0.5 each).
  GameViewModel& raidModel() {
    model.reset();
    store = CountingStore();
    store.setString("Mirefold.mode", "roguelike");
    store.setBool("Mirefold.firstRunComplete", true);
    GameViewModel& m = build();
    useQueuedRolls(m);
    return m;
  }
  void useQueuedRolls(GameViewModel& m) {
    m.roguelikeRoll = [this] {
      if (rolls.empty()) return 0.5;
      const double r = rolls.front();
      rolls.pop_front();
      return r;
    };
  }
  // The 16 start rolls at 0.5 but the given ones, then the boss roll.
  void queueStart(std::map<int, double> overrides = {}, double bossRoll = 0.5) {
    rolls.clear();
    for (int i = 0; i < 16; ++i) rolls.push_back(overrides.count(i) ? overrides[i] : 0.5);
    rolls.push_back(bossRoll);
  }
  void setRecord(GameViewModel& m, const std::string& heroID, HeroRunRecord record) {
    m.legacy.modify([&](RoguelikeLegacy& legacy) {
      if (!legacy.heroRecords) legacy.heroRecords.emplace();
      (*legacy.heroRecords)[heroID] = std::move(record);
    });
  }
  static const RoguelikeHero& knight() { return RoguelikeHero::lookup("knight"); }
  // A fresh full run at rank 0 in its first fight choice.
  void startRankZero(GameViewModel& m) {
    queueStart();
    m.startRaidRun(knight(), RunLength::full, RaidDifficulty(0));
    ASSERT_EQ(m.runStorage->phase, Phase::choosingFoe);
    ASSERT_FALSE(m.runStorage->offers.empty());
  }
  std::vector<RecordingAnalyticsClient::Call> captured() const {
    std::vector<RecordingAnalyticsClient::Call> out;
    for (const auto& call : analytics->calls())
      if (call.kind == RecordingAnalyticsClient::Call::Kind::capture) out.push_back(call);
    return out;
  }
  std::optional<Json> lastProperties(std::string_view event) const {
    std::optional<Json> found;
    for (const auto& call : captured())
      if (call.name == event) found = call.properties;
    return found;
  }

  std::deque<double> rolls;
};

// ------------------------------------------------------------ run start

TEST_F(RaidFlowTest, StartRaidRunBuildsTheRunFromTheHeroRecord) {
  HeroRunRecord cleared;
  cleared.clears = 1;
  HeroRunRecord levelled;
  levelled.level = 75;
  levelled.xp = 40;
  HeroRunRecord nightmare;
  nightmare.clears = 2;
  nightmare.level = 64;
  nightmare.xp = 9;
  nightmare.clearedDifficulty = 0;
  nightmare.nemeses = std::vector<HeroRunRecord::Nemesis>{{"Goblin", 1}, {"Orc", 0}};

  struct Case {
    const char* what;
    std::optional<HeroRunRecord> record;
    RunLength length;
    std::optional<int> rank;
    // expected
    std::optional<int> difficulty;
    bool prologue;
    int64_t level, xp;
    Phase phase;
  };
  const std::vector<Case> cases = {
      {"no record, rank 0", std::nullopt, RunLength::full, 0, 0, true, 1, 0, Phase::choosingFoe},
      {"one clear, no level", cleared, RunLength::full, 0, 0, false, 60, 0, Phase::choosingFoe},
      {"stored level and experience", levelled, RunLength::full, 0, 0, false, 75, 40, Phase::choosingFoe},
      {"rank 1 unlocked", nightmare, RunLength::full, 1, 1, false, 64, 9, Phase::choosingFoe},
      {"rank not unlocked", std::nullopt, RunLength::full, 3, std::nullopt, true, 1, 0, Phase::choosingRealm},
      {"rank 1 before clearing rank 0", levelled, RunLength::full, 1, std::nullopt, true, 1, 0, Phase::choosingRealm},
      {"no difficulty", levelled, RunLength::full, std::nullopt, std::nullopt, true, 1, 0, Phase::choosingRealm},
      {"test run ignores the rank", std::nullopt, RunLength::test, 0, std::nullopt, true, 1, 0, Phase::choosingRealm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameViewModel& m = raidModel();
    if (c.record) setRecord(m, "knight", *c.record);
    clock.advance(10);
    queueStart({{15, 0.25}});
    m.startRaidRun(knight(), c.length, c.rank ? std::optional(RaidDifficulty(*c.rank)) : std::nullopt);
    ASSERT_TRUE(m.runStorage);
    const RoguelikeRun& run = *m.runStorage;
    EXPECT_EQ(run.heroID, "knight");
    EXPECT_EQ(run.length, c.length);
    EXPECT_EQ(run.startedAt, clock.now());
    EXPECT_EQ(run.difficultyStored ? std::optional(run.difficultyStored->rank) : std::nullopt, c.difficulty);
    EXPECT_EQ(run.prologueStored, std::optional(c.prologue));
    EXPECT_EQ(run.level, c.level);
    EXPECT_EQ(run.xp, c.xp);
    EXPECT_EQ(run.phase, c.phase);
    EXPECT_EQ(run.realmsStored, 5);
    EXPECT_EQ(run.health, run.unroundedMaxHealth());
    if (c.difficulty) {
      EXPECT_EQ(run.climbStored, RaidDifficulty(*c.difficulty).bandStart());
      EXPECT_EQ(run.foeSeedStored, 0.25);
      EXPECT_TRUE(run.dungeonBossStored);
      EXPECT_EQ(run.realmIDs.size(), 1u);
    } else {
      EXPECT_FALSE(run.climbStored);
      EXPECT_FALSE(run.foeSeedStored);
      EXPECT_FALSE(run.dungeonBossStored);
      EXPECT_TRUE(run.realmIDs.empty());
      EXPECT_FALSE(run.realmOffers.empty());
    }
    EXPECT_EQ(m.hasRun.peek(), true);
    EXPECT_TRUE(json("Mirefold.roguelike.run.v2").is_object());  // persisted
  }
}

TEST_F(RaidFlowTest, StartCarriesNemesesStaleFoesAndTheBossRoll) {
  GameViewModel& m = raidModel();
  HeroRunRecord record;
  record.clears = 1;
  record.level = 61;
  record.clearedDifficulty = 0;
  record.nemeses = std::vector<HeroRunRecord::Nemesis>{{"Goblin", 1}, {"Orc", 0}};
  setRecord(m, "knight", record);
  queueStart({}, 0.0);
  m.startRaidRun(knight(), RunLength::full, RaidDifficulty(1));
  EXPECT_EQ(m.runStorage->nemesesStored, std::optional(std::vector<std::string>{"Goblin"}));
  EXPECT_EQ(m.runStorage->dungeonBossStored, RaidDifficulty(1).dungeonBossNames().front());
  EXPECT_FALSE(m.runStorage->staleStored);  // nothing met at rank 1 yet
}

TEST_F(RaidFlowTest, RelicWinAndPetDrop) {
  const auto& pets = allRaidPets();
  std::vector<std::string> allOwned;
  for (RaidPet pet : pets) allOwned.emplace_back(rawValue(pet));

  struct Case {
    const char* what;
    RunLength length;
    std::optional<int> rank;
    std::vector<std::string> owned;
    double r2, r13, r14;
    int64_t relicWin;
    std::optional<std::string> petDrop;
    std::optional<int64_t> petWin;
  };
  const std::vector<Case> cases = {
      {"lowest relic roll",
       RunLength::full,
       std::nullopt,
       {},
       0.0,
       0.0,
       0.0,
       6,
       std::string(rawValue(pets.front())),
       15},
      {"top rolls pick the last pet",
       RunLength::full,
       std::nullopt,
       {},
       0.9999999,
       0.0,
       0.9999999,
       15,
       std::string(rawValue(pets.back())),
       15},
      {"owned pets leave the pool",
       RunLength::full,
       std::nullopt,
       {std::string(rawValue(pets.back()))},
       0.5,
       0.0,
       0.9999999,
       11,
       std::string(rawValue(pets[pets.size() - 2])),
       15},
      {"chance not above the roll", RunLength::full, std::nullopt, {}, 0.5, 0.9, 0.0, 11, std::nullopt, std::nullopt},
      {"every pet owned", RunLength::full, std::nullopt, allOwned, 0.5, 0.0, 0.0, 11, std::nullopt, std::nullopt},
      {"test run", RunLength::test, std::nullopt, {}, 0.9999999, 0.0, 0.0, 15, std::nullopt, std::nullopt},
      // No prologue: the win cap is 12.
      {"without a prologue", RunLength::full, 0, {}, 0.9999999, 0.0, 0.0, 12, std::string(rawValue(pets.front())), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameViewModel& m = raidModel();
    m.legacy.modify([&](RoguelikeLegacy& legacy) { legacy.petIDs = c.owned; });
    if (c.rank) {
      HeroRunRecord record;
      record.clears = 1;
      setRecord(m, "knight", record);
    }
    queueStart({{2, c.r2}, {13, c.r13}, {14, c.r14}});
    m.startRaidRun(knight(), c.length, c.rank ? std::optional(RaidDifficulty(*c.rank)) : std::nullopt);
    EXPECT_EQ(m.runStorage->relicWinStored, c.relicWin);
    EXPECT_EQ(m.runStorage->petDropStored, c.petDrop);
    EXPECT_EQ(m.runStorage->petWinStored, c.petWin);
  }
}

TEST_F(RaidFlowTest, StartTakesTheLegacyRelicPetAndLedger) {
  GameViewModel& m = raidModel();
  m.legacy.modify([](RoguelikeLegacy& legacy) {
    legacy.unlockedIDs = {"bastion-lantern"};
    legacy.relicRanks = std::map<std::string, int>{{"bastion-lantern", 2}};
    legacy.ringID = "bastion-lantern";
    legacy.petIDs = std::vector<std::string>{"fox"};
    legacy.petChoice = "fox";
  });
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  const RoguelikeRun& run = *m.runStorage;
  EXPECT_EQ(run.ringID, "bastion-lantern");
  EXPECT_EQ(run.petStored, "fox");
  EXPECT_EQ(run.heirloomLedger, (RelicLedger{{"bastion-lantern"}, std::map<std::string, int>{{"bastion-lantern", 2}}}));
  EXPECT_EQ(run.health, run.unroundedMaxHealth());

  // A worn id that is not a relic (any more) is not worn into the run.
  m.legacy.modify([](RoguelikeLegacy& legacy) { legacy.ringID = "whetstone-blade"; });
  clock.advance(5);
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  EXPECT_FALSE(m.runStorage->ringID);
}

TEST_F(RaidFlowTest, StartResetsTheDraftsRaidSideAndClearsTheCues) {
  GameViewModel& m = raidModel();
  m.setupDraft.modify([](AdventureSetupDraft& d) {
    d.selectedMode = GameMode::roguelike;
    d.raidHeroID = "bard";
    d.raidStep = AdventureSetupDraft::RaidStep::prepare;
    d.raidPet = RaidPet::fox;
    d.hasPetSelection = true;
    d.length = RunLength::test;
    d.difficulty = RaidDifficulty(2);
    d.classicHeroID = "monk";
  });
  m.petFind.set(PetFind{});
  m.bossFall.set(BossFall{});
  m.swingEnd = 12;
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  AdventureSetupDraft expected;
  expected.selectedMode = GameMode::roguelike;
  expected.classicHeroID = "monk";
  EXPECT_EQ(m.setupDraft.peek(), expected);
  EXPECT_EQ(json("Mirefold.adventureSetup.v1")["raidHeroID"], "knight");
  EXPECT_FALSE(m.petFind.peek());
  EXPECT_FALSE(m.bossFall.peek());
  EXPECT_EQ(m.swingEnd, -std::numeric_limits<double>::infinity());
}

// --------------------------------------------------------------- guards

TEST_F(RaidFlowTest, FailedGuardsLeaveTheModelUntouched) {
  struct Case {
    const char* what;
    std::optional<Phase> phase;  // none: no stored run
    RunLength length;
    std::function<void(GameViewModel&)> act;
  };
  const std::vector<Case> cases = {
      {"realm without a run", std::nullopt, RunLength::full, [](GameViewModel& m) { m.chooseRealm(0); }},
      {"realm while choosing a foe", Phase::choosingFoe, RunLength::full, [](GameViewModel& m) { m.chooseRealm(0); }},
      {"foe offer while choosing a realm", Phase::choosingRealm, RunLength::full,
       [](GameViewModel& m) { m.chooseFoeOffer(0); }},
      {"foe while fighting", Phase::fighting, RunLength::full, [](GameViewModel& m) { m.chooseFoe(0); }},
      {"foe without a run", std::nullopt, RunLength::full, [](GameViewModel& m) { m.chooseFoe(0); }},
      {"loot while fighting", Phase::fighting, RunLength::full,
       [](GameViewModel& m) { m.chooseLoot(std::nullopt, false); }},
      {"loot after the end", Phase::dead, RunLength::full, [](GameViewModel& m) { m.chooseLoot("x", true); }},
      {"relic without a run", std::nullopt, RunLength::full,
       [](GameViewModel& m) { m.keepOfferedRelic("bastion-lantern", true); }},
      {"relic not on offer", Phase::choosingFoe, RunLength::full,
       [](GameViewModel& m) { m.keepOfferedRelic("bastion-lantern", true); }},
      {"leaving relics when none are offered", Phase::choosingFoe, RunLength::full,
       [](GameViewModel& m) { m.leaveOfferedRelics(); }},
      {"leaving relics without a run", std::nullopt, RunLength::full, [](GameViewModel& m) { m.leaveOfferedRelics(); }},
      {"conclusion without a run", std::nullopt, RunLength::full, [](GameViewModel& m) { m.concludeRun(); }},
      {"fight report without a run", std::nullopt, RunLength::full, [](GameViewModel& m) { m.reportRaidFightWon(1); }},
      {"fight report of a test run", Phase::looting, RunLength::test,
       [](GameViewModel& m) { m.reportRaidFightWon(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameViewModel& m = raidModel();
    if (c.phase) {
      clock.advance(10);
      queueStart();
      m.startRaidRun(knight(), c.length, c.length == RunLength::full ? std::optional(RaidDifficulty(0)) : std::nullopt);
      m.runStorage->phase = *c.phase;
      if (!m.runStorage->offers.empty()) m.runStorage->foe = m.runStorage->offers.front();
      m.runChanged();
    }
    m.raidFightStartedAt = Date{5};
    m.raidFightLowestHealth = 0.5;
    const std::optional<RoguelikeRun> run = m.runStorage;
    const RoguelikeLegacy legacy = m.legacy.peek();
    const auto concluded = m.concludedRunStart.peek();
    const auto pulse = m.runPulse.peek();
    store.resetCounts();
    analytics->clear();
    rolls = {0.1, 0.2, 0.3};

    c.act(m);
    clock.runUntilIdle();

    EXPECT_EQ(m.runStorage, run);
    EXPECT_EQ(m.legacy.peek(), legacy);
    EXPECT_EQ(m.concludedRunStart.peek(), concluded);
    EXPECT_EQ(m.runPulse.peek(), pulse);
    EXPECT_EQ(m.raidFightStartedAt, std::optional(Date{5}));
    EXPECT_EQ(m.raidFightLowestHealth, 0.5);
    EXPECT_TRUE(store.writes.empty()) << store.writes.begin()->first;
    EXPECT_TRUE(store.removals.empty());
    EXPECT_TRUE(captured().empty());
    EXPECT_EQ(rolls.size(), 3u);  // no roll drawn
  }
}

// ----------------------------------------------------------- conclusion

TEST_F(RaidFlowTest, AnEndedRunIsConcludedOnceWhoeverCallsAndAcrossAReload) {
  GameViewModel& m = raidModel();
  startRankZero(m);
  m.chooseFoe(0);
  ASSERT_TRUE(m.raidFightStartedAt);
  m.runStorage->phase = Phase::dead;
  m.runChanged();
  const Date started = m.runStorage->startedAt;

  m.concludeRun();  // the strike's call
  m.concludeRun();  // the idle tick's call
  EXPECT_EQ(m.legacy.peek().runs, 1);
  EXPECT_EQ(captures("raid_run_ended"), 1u);
  EXPECT_EQ(m.concludedRunStart.peek(), started);
  EXPECT_FALSE(m.raidFightStartedAt);
  EXPECT_FALSE(m.raidFightLowestHealth);
  EXPECT_TRUE(m.runStorage);  // stays stored, ended
  m.persistRaidState();

  GameViewModel& again = build();
  ASSERT_TRUE(again.runStorage);
  again.concludeRun();
  EXPECT_EQ(again.legacy.peek().runs, 1);
  EXPECT_EQ(captures("raid_run_ended"), 1u);

  // A new start replaces the ended run without counting it again.
  useQueuedRolls(again);
  clock.advance(60);
  queueStart();
  again.startRaidRun(knight(), RunLength::full, std::nullopt);
  EXPECT_EQ(again.legacy.peek().runs, 1);
}

TEST_F(RaidFlowTest, AbandonConcludesARunInProgressAndStoresNone) {
  GameViewModel& m = raidModel();
  startRankZero(m);
  const Date started = m.runStorage->startedAt;
  m.abandonRun();
  EXPECT_FALSE(m.runStorage);
  EXPECT_FALSE(m.hasRun.peek());
  EXPECT_EQ(m.concludedRunStart.peek(), started);
  EXPECT_EQ(m.legacy.peek().runs, 1);
  const auto ended = lastProperties("raid_run_ended");
  ASSERT_TRUE(ended);
  EXPECT_EQ((*ended)["outcome"], "abandoned");
  EXPECT_EQ((*ended)["phase"], "choosingFoe");
  EXPECT_FALSE(data("Mirefold.roguelike.run.v2"));
  EXPECT_EQ(store.doubleValue("Mirefold.roguelike.legacy.v1.concluded"), started.secondsSinceReference);
}

TEST_F(RaidFlowTest, TestRunIsConcludedButSendsNothing) {
  GameViewModel& m = raidModel();
  queueStart();
  m.startRaidRun(knight(), RunLength::test, std::nullopt);
  m.chooseRealm(0);
  ASSERT_EQ(m.runStorage->phase, Phase::choosingFoe);
  m.chooseFoe(0);
  ASSERT_EQ(m.runStorage->phase, Phase::fighting);
  m.reportRaidFightWon(1);
  EXPECT_TRUE(m.raidFightStartedAt);  // the failed report clears nothing
  m.runStorage->phase = Phase::dead;
  m.concludeRun();
  EXPECT_EQ(m.concludedRunStart.peek(), m.runStorage->startedAt);
  EXPECT_FALSE(m.raidFightStartedAt);
  EXPECT_FALSE(m.raidFightLowestHealth);
  EXPECT_TRUE(captured().empty());
  EXPECT_EQ(m.legacy.peek().runs, 0);
}

TEST_F(RaidFlowTest, RunEndedStartLevelFollowsTheRecordBeforeTheRun) {
  GameViewModel& m = raidModel();
  HeroRunRecord record;
  record.clears = 3;
  setRecord(m, "knight", record);
  // Without a difficulty: 1, whatever the record says.
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  m.abandonRun();
  EXPECT_EQ((*lastProperties("raid_run_ended"))["start_level"], 1);
  // With one: 60 for a record with clears and no level.
  clock.advance(10);
  queueStart();
  m.startRaidRun(knight(), RunLength::full, RaidDifficulty(0));
  m.runStorage->level = 63;
  m.abandonRun();
  EXPECT_EQ((*lastProperties("raid_run_ended"))["start_level"], 60);
  EXPECT_EQ((*lastProperties("raid_run_ended"))["levels_gained"], 3);
}

TEST_F(RaidFlowTest, FightReportSendsDurationAndLowestHealthOnce) {
  GameViewModel& m = raidModel();
  startRankZero(m);
  m.chooseFoe(0);
  EXPECT_EQ(m.raidFightLowestHealth, 1.0);
  m.raidFightStartedAt = systemNow().addingSeconds(-125);
  m.raidFightLowestHealth = 0.4;
  const int64_t before = m.runStorage->level;
  m.reportRaidFightWon(before);
  Json first = *lastProperties("raid_fight_won");
  EXPECT_EQ(first["fight_minutes"], 2.1);
  EXPECT_EQ(first["lowest_health_pct"], 40);
  Json expected = RaidAnalytics::fightWonProperties(*m.runStorage, *m.runStorage->foe, before, 125.0, 0.4);
  EXPECT_EQ(nlohmann::json::parse(first.dump()), nlohmann::json::parse(expected.dump()));
  EXPECT_FALSE(m.raidFightStartedAt);
  EXPECT_FALSE(m.raidFightLowestHealth);

  m.reportRaidFightWon(before);
  Json second = *lastProperties("raid_fight_won");
  EXPECT_EQ(captures("raid_fight_won"), 2u);
  EXPECT_FALSE(second.contains("fight_minutes"));
  EXPECT_FALSE(second.contains("lowest_health_pct"));
}

// -------------------------------------------------------------- choices

TEST_F(RaidFlowTest, ChoicesSendTheirEventsFromTheRunAndTheOffersBefore) {
  GameViewModel& m = raidModel();
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  const auto plain = [](const Json& j) { return nlohmann::json::parse(j.dump()); };
  EXPECT_EQ(plain(*lastProperties("raid_run_started")), plain(RaidAnalytics::runStartedProperties(*m.runStorage)));

  const std::vector<std::string> realms = m.runStorage->realmOffers;
  ASSERT_FALSE(realms.empty());
  m.chooseRealm(0);
  ASSERT_EQ(m.runStorage->phase, Phase::choosingFoe);
  EXPECT_EQ(m.runStorage->realmIDs, std::vector<std::string>{realms.front()});
  EXPECT_EQ(plain(*lastProperties("raid_realm_chosen")),
            plain(RaidAnalytics::realmChosenProperties(*m.runStorage, realms)));

  const std::vector<FoeOffer> offers = m.runStorage->offers;
  m.bossFall.set(BossFall{});
  const auto index = static_cast<int64_t>(offers.size() - 1);
  m.chooseFoe(index);
  ASSERT_EQ(m.runStorage->phase, Phase::fighting);
  EXPECT_EQ(m.runStorage->foe->name, offers.back().name);
  EXPECT_FALSE(m.bossFall.peek());
  EXPECT_EQ(plain(*lastProperties("raid_foe_chosen")),
            plain(RaidAnalytics::foeChosenProperties(*m.runStorage, offers, index)));
  // The foe fought is noted in the bestiary, under its realm.
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.count(offers.back().name));

  EXPECT_EQ(analytics->eventNames(),
            (std::vector<std::string>{"raid_run_started", "raid_realm_chosen", "raid_foe_chosen"}));
}

TEST_F(RaidFlowTest, AnalyticsOffSendsNoRaidEvent) {
  standard->setBool(kAnalyticsEnabledKey, false);
  GameViewModel& m = raidModel();
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  m.chooseRealm(0);
  m.chooseFoe(0);
  m.reportRaidFightWon(1);
  m.abandonRun();
  EXPECT_EQ(m.legacy.peek().runs, 1);
  EXPECT_TRUE(captured().empty());
}

TEST_F(RaidFlowTest, LootThatEndsTheRunConcludesItInTheSameCall) {
  struct Case {
    const char* what;
    std::vector<std::string> loot;
    std::optional<std::string> taken;
    // The relic the legacy keeps from the run, if any.
    std::optional<std::string> kept;
  };
  // The dungeon boss's relic, worn on the last loot choice, goes home with
  // the hero; gear left behind leaves nothing.
  for (const Case& c : {Case{"loot left", {"whetstone-blade"}, std::nullopt, std::nullopt},
                        Case{"relic worn", {"bastion-lantern"}, "bastion-lantern", "bastion-lantern"}}) {
    SCOPED_TRACE(c.what);
    GameViewModel& m = raidModel();
    queueStart();
    m.startRaidRun(knight(), RunLength::full, std::nullopt);
    // The last realm's last fight is won and its loot is on offer.
    RoguelikeRun& run = *m.runStorage;
    ASSERT_EQ(run.realmRows(), 5);
    run.realmIDs.clear();
    for (std::size_t i = 0; i < 5; ++i) run.realmIDs.push_back(RoguelikeDungeon::all().at(i).id);
    run.realmOffers.clear();
    run.wins = 15;
    run.phase = Phase::looting;
    run.lootIDs = c.loot;
    m.runChanged();
    analytics->clear();

    m.chooseLoot(c.taken, false);
    const RoguelikeRun& ended = *m.runStorage;
    ASSERT_EQ(ended.phase, Phase::cleared);
    EXPECT_TRUE(ended.lootIDs.empty());
    EXPECT_EQ(m.concludedRunStart.peek(), ended.startedAt);
    EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"raid_loot_chosen", "raid_run_ended"}));
    const auto loot = lastProperties("raid_loot_chosen");
    ASSERT_TRUE(loot);
    EXPECT_EQ((*loot)["skipped"], !c.taken);
    EXPECT_EQ((*loot)["offered"], Json(c.loot));
    const RoguelikeLegacy& legacy = m.legacy.peek();
    EXPECT_EQ(legacy.runs, 1);
    EXPECT_EQ(legacy.retirements, std::optional<int64_t>(1));
    EXPECT_EQ(legacy.heroRecord("knight").runs, 1);
    if (c.kept) {
      EXPECT_EQ(ended.ringID, c.kept);
      EXPECT_EQ(legacy.unlockedIDs, std::vector<std::string>{*c.kept});
    } else {
      EXPECT_EQ(ended.passedLoot, std::optional(c.loot));
      EXPECT_TRUE(legacy.unlockedIDs.empty());
    }
    EXPECT_EQ(json(kLegacyKey)["runs"], 1);
    EXPECT_EQ(store.doubleValue(kLegacyConcludedKey), ended.startedAt.secondsSinceReference);
  }
}

TEST_F(RaidFlowTest, LootTakenReportsTheIdWornBefore) {
  GameViewModel& m = raidModel();
  startRankZero(m);
  RoguelikeRun& run = *m.runStorage;
  run.phase = Phase::looting;
  run.weaponID = "ember-knife";
  run.lootIDs = {"whetstone-blade"};
  m.runChanged();
  m.chooseLoot("whetstone-blade", true);
  const auto loot = lastProperties("raid_loot_chosen");
  ASSERT_TRUE(loot);
  EXPECT_EQ((*loot)["taken"], "whetstone-blade");
  EXPECT_EQ((*loot)["replaced"], "ember-knife");

  // An id that was not on offer is reported as nothing taken.
  m.runStorage->phase = Phase::looting;
  m.runStorage->lootIDs = {"whetstone-blade"};
  m.chooseLoot("dragonhide-cloak", true);
  EXPECT_EQ((*lastProperties("raid_loot_chosen"))["taken"], "");
}

// ----------------------------------------------------------- world event

class RaidWorldEventTest : public RaidFlowTest {
 protected:
  // A run choosing a foe, its second offer the boss of event "ev-1".
  GameViewModel& withEventOffer() {
    GameViewModel& m = raidModel();
    startRankZero(m);
    if (m.runStorage->offers.size() < 2) m.runStorage->offers.push_back(m.runStorage->offers.front());
    m.runStorage->offers[1].worldEvent = WorldEventTag{"ev-1", Date{9e8}};
    m.runStorage->offers[1].name = "Event Dragon";
    m.runChanged();
    worldEventScript->answerJoin = [this](std::string id, std::optional<std::string>) {
      return answerAfter(clock, 0, WorldEventOutcome::of(worldEventSnapshot(std::move(id), Date{9e8})));
    };
    return m;
  }
};

TEST_F(RaidWorldEventTest, TaggedOfferJoinsFirstAndIsChosenAfterTheJoin) {
  GameViewModel& m = withEventOffer();
  m.chooseFoeOffer(1);
  EXPECT_EQ(m.runStorage->phase, Phase::choosingFoe);  // the join is under way
  EXPECT_EQ(captures("raid_foe_chosen"), 0u);
  clock.runUntilIdle();
  ASSERT_EQ(m.runStorage->phase, Phase::fighting);
  EXPECT_EQ(m.runStorage->foe->worldEvent->id, "ev-1");
}

TEST_F(RaidWorldEventTest, AfterTheJoinTheOfferIsFoundAgainByItsEvent) {
  GameViewModel& m = withEventOffer();
  m.chooseFoeOffer(1);
  // The offers moved while the join was waiting: the event's boss is first now.
  std::swap(m.runStorage->offers[0], m.runStorage->offers[1]);
  clock.runUntilIdle();
  ASSERT_EQ(m.runStorage->phase, Phase::fighting);
  EXPECT_EQ(m.runStorage->foe->name, "Event Dragon");
  EXPECT_EQ((*lastProperties("raid_foe_chosen"))["offer_index"], 0);
}

TEST_F(RaidWorldEventTest, AnOfferGoneDuringTheJoinChoosesNothing) {
  GameViewModel& m = withEventOffer();
  m.chooseFoeOffer(1);
  m.runStorage->offers.erase(m.runStorage->offers.begin() + 1);
  const RoguelikeRun before = *m.runStorage;
  m.raidFightStartedAt.reset();
  store.resetCounts();
  clock.runUntilIdle();
  EXPECT_EQ(*m.runStorage, before);
  EXPECT_FALSE(m.raidFightStartedAt);  // no fight was chosen, not even an empty one
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(captures("raid_foe_chosen"), 0u);
}

TEST_F(RaidWorldEventTest, OrdinaryFoeClearsThePartySnapshot) {
  GameViewModel& m = withEventOffer();
  m.worldEventParty.set(worldEventSnapshot("ev-0", Date{9e8}));
  m.chooseFoeOffer(0);
  EXPECT_EQ(m.runStorage->phase, Phase::fighting);  // chosen at once
  EXPECT_FALSE(m.worldEventParty.peek());
}

// ----------------------------------------------------------------- relics

TEST_F(RaidFlowTest, KeepingAnOfferedRelicClaimsItAndAFullRunUnlocksItForGood) {
  struct Case {
    const char* what;
    RunLength length;
    bool wear;
  };
  for (const Case& c : {Case{"full, worn", RunLength::full, true}, Case{"full, carried", RunLength::full, false},
                        Case{"test run", RunLength::test, true}}) {
    SCOPED_TRACE(c.what);
    GameViewModel& m = raidModel();
    queueStart();
    m.startRaidRun(knight(), c.length, std::nullopt);
    ASSERT_EQ(m.runStorage->phase, Phase::choosingRealm);
    m.runStorage->heirloomOffers = std::vector<std::string>{"bastion-lantern", "heart-of-the-briar"};
    m.runChanged();
    const RoguelikeLegacy legacyBefore = m.legacy.peek();
    store.resetCounts();

    m.keepOfferedRelic("heart-of-the-briar", c.wear);
    const RoguelikeRun& run = *m.runStorage;
    EXPECT_EQ(run.heirloomOffers, std::optional(std::vector<std::string>{}));
    ASSERT_TRUE(run.heirloomLedger);
    EXPECT_TRUE(run.heirloomLedger->owns("heart-of-the-briar"));
    EXPECT_FALSE(run.heirloomLedger->owns("bastion-lantern"));
    EXPECT_EQ(run.ringID, c.wear ? std::optional<std::string>("heart-of-the-briar") : std::nullopt);
    EXPECT_EQ(json(kRunKey)["heirloomOffers"], Json::array());
    if (c.length == RunLength::full) {
      EXPECT_EQ(m.legacy.peek().unlockedIDs, std::vector<std::string>{"heart-of-the-briar"});
      EXPECT_EQ(json(kLegacyKey)["unlockedIDs"], Json({"heart-of-the-briar"}));
    } else {
      EXPECT_EQ(m.legacy.peek(), legacyBefore);
    }
    EXPECT_GE(store.writesOf(kRunKey), 1);
  }
}

TEST_F(RaidFlowTest, ARelicNotOfferedOrNoOfferAtAllChangesAndWritesNothing) {
  struct Case {
    const char* what;
    std::optional<std::vector<std::string>> offers;
    std::function<void(GameViewModel&)> act;
  };
  const std::vector<std::string> two = {"bastion-lantern", "heart-of-the-briar"};
  const std::vector<Case> cases = {
      {"keeping an id not offered", two, [](GameViewModel& m) { m.keepOfferedRelic("whetstone-blade", true); }},
      {"keeping from no offers", std::nullopt, [](GameViewModel& m) { m.keepOfferedRelic("bastion-lantern", true); }},
      {"leaving no offers", std::nullopt, [](GameViewModel& m) { m.leaveOfferedRelics(); }},
      {"leaving offers already left", std::vector<std::string>{}, [](GameViewModel& m) { m.leaveOfferedRelics(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameViewModel& m = raidModel();
    queueStart();
    m.startRaidRun(knight(), RunLength::full, std::nullopt);
    m.runStorage->heirloomOffers = c.offers;
    m.runChanged();
    const RoguelikeRun run = *m.runStorage;
    const RoguelikeLegacy legacy = m.legacy.peek();
    const auto revision = m.runRevision.peek();
    const auto pulse = m.runPulse.peek();
    store.resetCounts();

    c.act(m);
    clock.runUntilIdle();
    EXPECT_EQ(*m.runStorage, run);
    EXPECT_EQ(m.legacy.peek(), legacy);
    EXPECT_EQ(m.runRevision.peek(), revision);
    EXPECT_EQ(m.runPulse.peek(), pulse);
    EXPECT_TRUE(store.writes.empty()) << store.writes.begin()->first;
  }
}

TEST_F(RaidFlowTest, LeavingTheOfferedRelicsStoresTheRunAndPersists) {
  GameViewModel& m = raidModel();
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  m.runStorage->heirloomOffers = std::vector<std::string>{"bastion-lantern", "heart-of-the-briar"};
  m.runChanged();
  const RoguelikeLegacy legacy = m.legacy.peek();
  const auto pulse = m.runPulse.peek();
  store.resetCounts();

  m.leaveOfferedRelics();
  const RoguelikeRun& run = *m.runStorage;
  EXPECT_EQ(run.heirloomOffers, std::optional(std::vector<std::string>{}));
  EXPECT_EQ(run.news.back(), "Left the relics behind");
  EXPECT_FALSE(run.heirloomLedger && run.heirloomLedger->owns("bastion-lantern"));
  EXPECT_FALSE(run.ringID);
  EXPECT_EQ(m.legacy.peek(), legacy);
  EXPECT_GT(m.runPulse.peek(), pulse);
  EXPECT_GE(store.writesOf(kRunKey), 1);
  EXPECT_EQ(json(kRunKey)["heirloomOffers"], Json::array());
}

TEST_F(RaidFlowTest, VaultAndShelfRelicsChangeTheLegacy) {
  GameViewModel& m = raidModel();
  m.legacy.modify([](RoguelikeLegacy& legacy) { legacy.offeredIDs = {"bastion-lantern", "heart-of-the-briar"}; });
  m.keepVaultRelic("bastion-lantern");
  EXPECT_EQ(m.legacy.peek().unlockedIDs, std::vector<std::string>{"bastion-lantern"});
  m.equipLegacyRelic("bastion-lantern", ItemSlot::relic);
  EXPECT_EQ(m.legacy.peek().ringID, "bastion-lantern");
  EXPECT_EQ(json("Mirefold.roguelike.legacy.v1")["ringID"], "bastion-lantern");
  m.equipLegacyRelic(std::nullopt, ItemSlot::relic);
  EXPECT_FALSE(m.legacy.peek().ringID);
}

// ----------------------------------------------------- modes and the reset

TEST_F(RaidFlowTest, SwitchingModesKeepsBothGamesAcrossAReload) {
  GameViewModel& m = raidModel();
  m.selectMode(GameMode::free);
  m.gold.set(4321);
  m.selectMode(GameMode::roguelike);
  queueStart();
  m.startRaidRun(knight(), RunLength::full, std::nullopt);
  const RoguelikeRun run = *m.runStorage;
  m.swingEnd = 3;
  m.selectMode(GameMode::free);
  EXPECT_EQ(m.swingEnd, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(m.activeRun(), nullptr);
  m.saveNow();

  GameViewModel& classic = build();
  EXPECT_EQ(classic.mode.peek(), GameMode::free);
  EXPECT_EQ(classic.gold.peek(), 4321);
  ASSERT_TRUE(classic.runStorage);
  EXPECT_EQ(classic.runStorage->startedAt, run.startedAt);
  classic.selectMode(GameMode::roguelike);
  ASSERT_NE(classic.activeRun(), nullptr);
  classic.saveNow();

  GameViewModel& raid = build();
  EXPECT_EQ(raid.mode.peek(), GameMode::roguelike);
  EXPECT_FALSE(raid.needsModeSelection.peek());
  ASSERT_NE(raid.activeRun(), nullptr);
  EXPECT_EQ(raid.activeRun()->realmOffers, run.realmOffers);
  EXPECT_EQ(raid.gold.peek(), 4321);
}

TEST_F(RaidFlowTest, ModePickRequestOpensThePickerAndAChoiceClosesIt) {
  GameViewModel& m = raidModel();
  m.requestModePick();
  EXPECT_TRUE(m.setupDraft.peek().choosingMode);
  EXPECT_TRUE(m.needsModeSelection.peek());
  EXPECT_TRUE(m.modePickRequested.peek());
  EXPECT_EQ(json("Mirefold.adventureSetup.v1")["choosingMode"], true);
  m.selectMode(GameMode::free);
  EXPECT_FALSE(m.setupDraft.peek().choosingMode);
  EXPECT_FALSE(m.needsModeSelection.peek());
  EXPECT_FALSE(m.modePickRequested.peek());
  EXPECT_EQ(store.stringValue("Mirefold.mode"), "free");
  EXPECT_EQ((*lastProperties("mode_selected"))["mode"], "free");
}

TEST_F(RaidFlowTest, ResetForgetsRunLegacyBestiaryAndTheDraft) {
  GameViewModel& m = raidModel();
  startRankZero(m);
  m.chooseFoe(0);
  m.lifetimeWritingPresses.set(12);
  m.setupDraft.modify([](AdventureSetupDraft& d) { d.classicHeroID = "monk"; });
  ASSERT_FALSE(m.creatureBestiary.peek().discoveries.empty());
  m.abandonRun();
  ASSERT_TRUE(m.concludedRunStart.peek());

  m.resetAllProgress();
  EXPECT_FALSE(m.runStorage);
  EXPECT_EQ(m.legacy.peek(), RoguelikeLegacy{});
  EXPECT_FALSE(m.concludedRunStart.peek());
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.empty());
  EXPECT_EQ(m.setupDraft.peek(), AdventureSetupDraft{});
  EXPECT_EQ(m.lifetimeWritingPresses.peek(), 0);
  EXPECT_FALSE(data("Mirefold.roguelike.run.v2"));
  EXPECT_FALSE(store.contains("Mirefold.roguelike.legacy.v1.concluded"));
  EXPECT_EQ(data("Mirefold.creatureBestiary.v1"), *encodeJsonText(CreatureBestiary{}));
}

// --------------------------------------------------------------- bestiary

TEST_F(RaidFlowTest, RaidFoeIsNotedOnlyInAFullRunsFight) {
  GameViewModel& m = raidModel();
  queueStart();
  m.startRaidRun(knight(), RunLength::test, std::nullopt);
  m.chooseRealm(0);
  m.chooseFoe(0);
  ASSERT_EQ(m.runStorage->phase, Phase::fighting);
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.empty());

  clock.advance(10);
  startRankZero(m);
  m.recordBestiaryEncounter();  // choosing, not fighting
  EXPECT_TRUE(m.creatureBestiary.peek().discoveries.empty());
  m.chooseFoe(0);
  const RoguelikeRun& run = *m.runStorage;
  const auto& found = m.creatureBestiary.peek().discoveries;
  ASSERT_EQ(found.count(run.foe->name), 1u);
  EXPECT_EQ(found.at(run.foe->name).biomeIDs.count(RoguelikeDungeon::named(run.foe->realmID).id), 1u);
}

TEST_F(RaidFlowTest, UnchangedBestiaryWritesNothingAndMarksNoCloudCopy) {
  GameViewModel& m = raidModel();
  startRankZero(m);
  m.chooseFoe(0);
  ASSERT_TRUE(m.saveSync);
  const auto bytes = data("Mirefold.creatureBestiary.v1");
  ASSERT_TRUE(bytes);
  store.resetCounts();
  const auto marks = m.saveSync->dirtyGeneration;
  m.saveCreatureBestiary();
  EXPECT_EQ(store.writesOf("Mirefold.creatureBestiary.v1"), 0);
  EXPECT_EQ(m.saveSync->dirtyGeneration, marks);

  // Bytes put there by another writer are replaced even when this process
  // wrote the same bestiary before.
  putData("Mirefold.creatureBestiary.v1", "{}");
  m.saveCreatureBestiary();
  EXPECT_EQ(data("Mirefold.creatureBestiary.v1"), bytes);
  EXPECT_GT(m.saveSync->dirtyGeneration, marks);
}

}  // namespace
}  // namespace tarnwick::testing_model
