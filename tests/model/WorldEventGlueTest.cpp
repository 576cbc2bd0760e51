// The model's world-event glue in virtual time, with the world-event server
// scripted: availability, the check of the day's event and its offer, the
// join, the report and the party snapshot, and the settling of a save
// conflict.

#include <cmath>
#include <limits>

#include "../raid/RunFightFixture.h"
#include "LoggedSounds.h"
#include "ModelFixture.h"
#include "WorldEventScript.h"
#include "cloudsave/SaveSyncService.h"
#include "common/FakeSaveTransport.h"
#include "common/RunAsync.h"
#include "leaderboard/LeaderboardGroups.h"
#include "server/FeatureFlags.h"

namespace tarnwick::testing_model {
namespace {

using Phase = RoguelikeRun::Phase;
using Outcome = WorldEventOutcome::Kind;

constexpr std::string_view kRun = "Mirefold.roguelike.run.v2";
constexpr double kHour = 3600;

class WorldEventGlueTest : public ModelTest {
 protected:
  // A raid model with world events available: the two flags, an account and
  // two cached guilds, its rolls counted (each 0.5).
  GameViewModel& available() {
    *worldEventScript = FakeWorldEventTransport();  // no answers, no requests yet
    GameViewModel& m = build();
    m.mode.set(GameMode::roguelike);
    m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"world-event", FlagValue(true)}});
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
    m.leaderboardGroups->groups.set({group("g-1"), group("g-2")});
    m.roguelikeRoll = [this] {
      ++draws;
      return 0.5;
    };
    m.setSoundLibrary(library);
    clock.runUntilIdle();
    return m;
  }
  static LeaderboardGroup group(std::string id) {
    LeaderboardGroup g;
    g.id = std::move(id);
    g.name = "Guild " + g.id;
    return g;
  }
  // A run choosing between two ordinary foes after its first realm.
  static RoguelikeRun choosingRun(std::string heroID = "rogue") {
    RoguelikeRun run = testing::fightingRun(std::move(heroID));
    run.phase = Phase::choosingFoe;
    run.foe.reset();
    run.offers = {testing::fightOffer("Troll"), testing::fightOffer("Ogre")};
    return run;
  }
  static RoguelikeRun withEventOffer(RoguelikeRun run, const WorldEventSnapshot& event) {
    EXPECT_TRUE(run.offerWorldEventFoe(WorldEventTag{event.id, event.endsAt}, event.bossName()));
    return run;
  }
  // A run fighting the boss of `event` at full health 200.
  RoguelikeRun fightingEvent(const WorldEventSnapshot& event) {
    FoeOffer boss = testing::fightOffer("Chimera", 3, FoeThreat::guardian);
    boss.worldEvent = WorldEventTag{event.id, event.endsAt};
    RoguelikeRun run = testing::fightingRun("rogue", boss);
    run.enemyMaxHP = 200;
    run.enemyHP = 200;
    return run;
  }
  void place(GameViewModel& m, RoguelikeRun run) {
    m.runStorage = std::move(run);
    m.runChanged();
    m.persistRaidState();
  }
  WorldEventSnapshot event(double endsIn = kHour) const { return worldEventSnapshot("ev-1", clock.now().addingSeconds(endsIn)); }
  void checkNow(GameViewModel& m) {
    m.checkWorldEventIfDue(clock.now());
    clock.runUntilIdle();
  }
  static bool hasEventOffer(const GameViewModel& m) {
    for (const FoeOffer& offer : m.runStorage->offers)
      if (offer.worldEvent) return true;
    return false;
  }
  // Today's event as the server answers it; without one, a group whose
  // event cannot be spawned either.
  void answerToday(GameViewModel&, std::optional<WorldEventSnapshot> answer, double delay = 0) {
    const WorldEventOutcome outcome = answer ? WorldEventOutcome::of(*answer) : WorldEventOutcome::of(Outcome::none);
    worldEventScript->answerToday = [this, outcome, delay](std::string) { return answerAfter(clock, delay, outcome); };
  }
  void answerJoin(GameViewModel&, WorldEventOutcome outcome, double delay = 0) {
    worldEventScript->answerJoin = [this, outcome, delay](std::string, std::optional<std::string>) {
      return answerAfter(clock, delay, outcome);
    };
  }
  void answerReport(GameViewModel&, std::optional<WorldEventSnapshot> answer) {
    const WorldEventOutcome outcome = answer ? WorldEventOutcome::of(*answer) : WorldEventOutcome::of(Outcome::unreachable);
    worldEventScript->answerReport = [this, outcome](std::string, double, std::optional<Date>, bool) {
      return answerAfter(clock, 0, outcome);
    };
  }
  // A party snapshot of the running event.
  WorldEventSnapshot party(double dealt, std::vector<double> contributions, std::size_t mine = 0) const {
    WorldEventSnapshot snapshot = event();
    snapshot.dealt = dealt;
    for (std::size_t i = 0; i < contributions.size(); ++i)
      snapshot.members.push_back({"member " + std::to_string(i), std::nullopt, contributions[i], false, i == mine});
    return snapshot;
  }

  int draws = 0;
  std::shared_ptr<LoggedLibrary> library = std::make_shared<LoggedLibrary>();
};

// ------------------------------------------------------------ the check

TEST_F(WorldEventGlueTest, WithoutAGivenTransportTheServiceTalksThroughTheModelsClient) {
  GameViewModel::Arguments args = arguments(&store);
  args.worldEventTransport.reset();
  GameViewModel& m = build(std::move(args));
  ASSERT_TRUE(m.worldEvents);
  const auto* transport = dynamic_cast<const LeaderboardEventTransport*>(m.worldEvents->transport().get());
  ASSERT_TRUE(transport);
  EXPECT_EQ(transport->service, m.leaderboard);
  EXPECT_FALSE(m.worldEvents->today);
  EXPECT_FALSE(m.worldEvents->fight);
  EXPECT_FALSE(m.worldEvents->reporting);

  GameViewModel& given = build();
  EXPECT_EQ(given.worldEvents->transport(), worldEventScript);
}


TEST_F(WorldEventGlueTest, NoCheckStartsWithoutRaidModeTheFlagsAnAccountOrAGuild) {
  struct Case {
    const char* name;
    std::function<void(GameViewModel&)> spoil;
  };
  const Case cases[] = {
      {"classic mode", [](GameViewModel& m) { m.mode.set(GameMode::free); }},
      {"world-event off", [](GameViewModel& m) { m.featureFlags->values.set({{"workspaces", FlagValue(true)}}); }},
      {"world-event not the Boolean true",
       [](GameViewModel& m) {
         m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"world-event", FlagValue("true")}});
       }},
      {"no account", [](GameViewModel& m) { m.leaderboardAccount.set(std::nullopt); }},
      {"no guild", [](GameViewModel& m) { m.leaderboardGroups->groups.set({}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = available();
    c.spoil(m);
    m.checkWorldEventIfDue(clock.now());
    clock.runUntilIdle();
    EXPECT_TRUE(worldEventScript->todayRequests.empty());
    EXPECT_FALSE(m.worldEventCheckedAt.peek());
  }
  // Without a store nothing is available at all.
  GameViewModel& bare = build(arguments(nullptr));
  EXPECT_FALSE(bare.worldEventsAvailable());
}

TEST_F(WorldEventGlueTest, IdleTicksStartACheckAtMostEveryFiveMinutes) {
  GameViewModel& m = available();
  answerToday(m, std::nullopt, 4);
  const Date start = clock.now();
  m.checkWorldEventIfDue(start);
  clock.advance(2.5);
  EXPECT_TRUE(m.worldEventChecking.peek());
  m.checkWorldEventIfDue(clock.now());  // a check runs
  clock.advance(2.5);
  EXPECT_FALSE(m.worldEventChecking.peek());
  m.checkWorldEventIfDue(clock.now());  // less than 300 s since the last start
  clock.runUntilIdle();
  EXPECT_EQ(worldEventScript->todayRequests.size(), 1u);
  EXPECT_EQ(m.worldEventCheckedAt.peek(), start);

  m.checkWorldEventIfDue(start.addingSeconds(299.9));
  m.checkWorldEventIfDue(Date{std::numeric_limits<double>::quiet_NaN()});
  clock.runUntilIdle();
  EXPECT_EQ(worldEventScript->todayRequests.size(), 1u);
  m.checkWorldEventIfDue(start.addingSeconds(300));
  clock.runUntilIdle();
  EXPECT_EQ(worldEventScript->todayRequests.size(), 2u);
}

TEST_F(WorldEventGlueTest, TheSelectedGuildCountsElseTheFirstCachedOne) {
  GameViewModel& m = available();
  EXPECT_EQ(m.worldEventGroupID(), "g-1");
  m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group("g-2"));
  EXPECT_EQ(m.worldEventGroupID(), "g-2");
  m.leaderboardGroups->selection.set(LeaderboardGroups::Board::group("g-gone"));
  EXPECT_EQ(m.worldEventGroupID(), "g-1");
  m.leaderboardGroups->groups.set({});
  EXPECT_FALSE(m.worldEventGroupID());

  GameViewModel& again = available();
  checkNow(again);
  EXPECT_EQ(worldEventScript->todayRequests, std::vector<std::string>{"g-1"});
}

TEST_F(WorldEventGlueTest, ALiveEventWithRoomIsOfferedAndStored) {
  GameViewModel& m = available();
  place(m, choosingRun());
  answerToday(m, event());
  m.checkWorldEventIfDue(clock.now());
  clock.runUntilIdle();

  EXPECT_EQ(m.worldEventToday.peek(), event());
  ASSERT_TRUE(hasEventOffer(m));
  const FoeOffer& offer = m.runStorage->offers.back();
  EXPECT_EQ(offer.name, "Chimera");  // seed 7
  EXPECT_EQ(offer.worldEvent, (WorldEventTag{"ev-1", event().endsAt}));
  EXPECT_EQ(json(kRun)["offers"].back()["worldEvent"]["id"], "ev-1");  // persisted
  EXPECT_FALSE(m.worldEventChecking.peek());
}

TEST_F(WorldEventGlueTest, AnEventNotToFightTakesTheEventOffersAway) {
  struct Case {
    const char* name;
    std::function<std::optional<WorldEventSnapshot>(WorldEventSnapshot)> answer;
  };
  const Case cases[] = {
      {"no event", [](WorldEventSnapshot) { return std::optional<WorldEventSnapshot>(); }},
      {"party full of others",
       [](WorldEventSnapshot e) {
         for (int i = 0; i < 3; ++i) e.members.push_back({"other", std::nullopt, 10, false, false});
         return std::optional(e);
       }},
      {"day over", [](WorldEventSnapshot e) {
         e.endsAt = Date{e.endsAt.secondsSinceReference - 2 * kHour};
         return std::optional(e);
       }},
      {"killed", [](WorldEventSnapshot e) {
         e.killedAt = e.endsAt;
         return std::optional(e);
       }},
      {"expired", [](WorldEventSnapshot e) {
         e.expired = true;
         return std::optional(e);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = available();
    place(m, withEventOffer(choosingRun(), event()));
    answerToday(m, c.answer(event()));
    checkNow(m);
    EXPECT_FALSE(hasEventOffer(m));
    EXPECT_EQ(m.runStorage->offers.size(), 2u);
    EXPECT_FALSE(json(kRun)["offers"].back().contains("worldEvent"));
  }

  // A full party that counts the player in keeps the offer.
  GameViewModel& m = available();
  place(m, choosingRun());
  WorldEventSnapshot mine = event();
  for (int i = 0; i < 3; ++i) mine.members.push_back({"member", std::nullopt, 10, false, i == 1});
  answerToday(m, mine);
  checkNow(m);
  EXPECT_TRUE(hasEventOffer(m));
}

// --------------------------------------------------------------- the join

TEST_F(WorldEventGlueTest, AJoinedEventIsFoughtAndARefusedOneLeavesANotice) {
  struct Case {
    const char* name;
    Outcome outcome;
    std::optional<std::string> notice;
    bool offerStays;
  };
  const Case cases[] = {
      {"event", Outcome::event, std::nullopt, true},
      {"full", Outcome::full, "The World Event's party is full: three heroes already fight it.", false},
      {"none", Outcome::none, "The World Event is over for today.", false},
      {"over", Outcome::over, "The World Event is over for today.", false},
      {"unreachable", Outcome::unreachable, "The World Event needs the server. Try again once you're online.", true},
  };
  const WorldEventSnapshot joined = event();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = available();
    place(m, withEventOffer(choosingRun("no-such-hero"), joined));
    m.worldEventNotice.set("an earlier notice");
    answerJoin(m, c.outcome == Outcome::event ? WorldEventOutcome::of(joined) : WorldEventOutcome::of(c.outcome), 3);
    m.chooseFoeOffer(2);
    EXPECT_TRUE(m.worldEventJoining.peek());
    EXPECT_FALSE(m.worldEventNotice.peek());
    m.chooseFoeOffer(2);  // ignored while the first join waits
    clock.advance(3);

    ASSERT_EQ(worldEventScript->joinRequests.size(), 1u);
    EXPECT_EQ(worldEventScript->joinRequests[0].eventID, "ev-1");
    EXPECT_EQ(worldEventScript->joinRequests[0].hero, "knight");  // an unknown hero is the roster's default
    EXPECT_FALSE(m.worldEventJoining.peek());
    EXPECT_EQ(m.worldEventNotice.peek(), c.notice);
    if (c.outcome == Outcome::event) {
      EXPECT_TRUE(m.runStorage->isFightingWorldEventFoe());
      EXPECT_EQ(m.worldEventParty.peek(), joined);
      EXPECT_EQ(m.worldEvents->fight, joined);
      continue;
    }
    EXPECT_EQ(m.runStorage->phase, Phase::choosingFoe);
    EXPECT_EQ(hasEventOffer(m), c.offerStays);
    EXPECT_EQ(json(kRun)["offers"].size(), c.offerStays ? 3u : 2u);
  }
}

TEST_F(WorldEventGlueTest, AJoinAnsweredAfterTheRunMovedOnChoosesNothing) {
  GameViewModel& m = available();
  place(m, withEventOffer(choosingRun(), event()));
  answerJoin(m, WorldEventOutcome::of(Outcome::full), 3);
  m.chooseFoeOffer(2);
  m.chooseFoe(0);  // the player picked another foe meanwhile
  const RoguelikeRun fighting = *m.runStorage;
  clock.advance(3);
  EXPECT_EQ(*m.runStorage, fighting);
  EXPECT_FALSE(m.worldEventNotice.peek());
  EXPECT_FALSE(m.worldEventJoining.peek());
}

// -------------------------------------------------------------- the fight

TEST_F(WorldEventGlueTest, TheFoeWithdrawsOnTheFirstTickAfterTheDayEnds) {
  GameViewModel& m = available();
  place(m, fightingEvent(event(60)));
  m.worldEventParty.set(event(60));
  m.worldEvents->fight = event(60);

  m.syncWorldEventFight(clock.now().addingSeconds(59));
  clock.runUntilIdle();
  EXPECT_TRUE(m.runStorage->isFightingWorldEventFoe());
  EXPECT_EQ(worldEventScript->reportRequests.size(), 1u);  // still reporting

  draws = 0;
  m.syncWorldEventFight(clock.now().addingSeconds(60));
  EXPECT_EQ(draws, 13);
  EXPECT_EQ(m.runStorage->phase, Phase::choosingFoe);
  EXPECT_FALSE(m.worldEventParty.peek());
  EXPECT_FALSE(m.worldEvents->fight);
  EXPECT_EQ(json(kRun)["phase"], "choosingFoe");

  // Through the idle clock: the next counted tick after the end.
  GameViewModel& ticking = available();
  place(ticking, fightingEvent(event(1)));
  ticking.lastIdleTick.set(clock.now());
  clock.advance(2.5);
  ticking.idleTick(clock.now());
  EXPECT_FALSE(ticking.runStorage->isFightingWorldEventFoe());
}

TEST_F(WorldEventGlueTest, ReportsGoWhileFightingOrDeadAndNothingComesOfNoAnswer) {
  GameViewModel& m = available();
  RoguelikeRun run = fightingEvent(event());
  run.eventContributionStored = 80;
  place(m, run);
  const RoguelikeRun before = *m.runStorage;
  m.syncWorldEventFight(clock.now());
  clock.runUntilIdle();
  ASSERT_EQ(worldEventScript->reportRequests.size(), 1u);
  EXPECT_EQ(worldEventScript->reportRequests[0].contribution, 80);
  EXPECT_FALSE(worldEventScript->reportRequests[0].fallen);
  EXPECT_EQ(*m.runStorage, before);
  EXPECT_FALSE(m.worldEventParty.peek());

  // A fallen hero reports the fall; the answer ends the local fight only.
  m.runStorage->phase = Phase::dead;
  m.worldEvents->fight = event();
  const WorldEventSnapshot answer = party(400, {50});
  answerReport(m, answer);
  const RoguelikeRun dead = *m.runStorage;
  m.syncWorldEventFight(clock.now());
  clock.runUntilIdle();
  ASSERT_EQ(worldEventScript->reportRequests.size(), 2u);
  EXPECT_TRUE(worldEventScript->reportRequests[1].fallen);
  EXPECT_FALSE(m.worldEvents->fight);
  EXPECT_EQ(m.worldEventParty.peek(), answer);
  EXPECT_EQ(*m.runStorage, dead);

  // An ordinary foe reports nothing.
  GameViewModel& plain = available();
  place(plain, testing::fightingRun());
  plain.syncWorldEventFight(clock.now());
  clock.runUntilIdle();
  EXPECT_TRUE(worldEventScript->reportRequests.empty());
}

TEST_F(WorldEventGlueTest, TheFoesHealthFollowsWhatThePartyHasLeft) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double maxHealth;
    double dealt;
    double serverShare;
    double health;
  };
  const Case cases[] = {
      {"the party's damage and this Mac's unsent share", 1000, 400, 50, 114},
      {"never below a thousandth", 1000, 1000, 50, 0.2},
      {"an unsent share counts only when positive", 1000, 400, 120, 120},
      {"a contribution that is no number counts as 0", 1000, 400, nan, 104},
      {"a negative contribution counts as 0", 1000, 400, -5, 104},
      {"no maximum: unchanged", 0, 400, 50, 200},
      {"a total that is no number: unchanged", 1000, nan, 50, 200},
      {"an endless total: unchanged", 1000, inf, 50, 200},
      {"a negative total: unchanged", 1000, -1, 50, 200},
      {"an endless maximum: unchanged", inf, 400, 50, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = available();
    RoguelikeRun run = fightingEvent(event());
    run.eventContributionStored = 80;
    place(m, run);
    WorldEventSnapshot snapshot = party(c.dealt, {c.serverShare, 10});
    snapshot.maxHealth = c.maxHealth;
    m.applyWorldEventParty(snapshot);
    EXPECT_NEAR(m.runStorage->enemyHP, c.health, 1e-9);
    EXPECT_TRUE(std::isfinite(m.runStorage->enemyHP));
    EXPECT_TRUE(m.runStorage->isFightingWorldEventFoe());
    ASSERT_TRUE(m.worldEventParty.peek());
    EXPECT_EQ(m.worldEventParty.peek()->id, "ev-1");
  }

  // A snapshot of another event only becomes the party.
  GameViewModel& m = available();
  place(m, fightingEvent(event()));
  WorldEventSnapshot other = party(900, {50});
  other.id = "ev-2";
  m.applyWorldEventParty(other);
  EXPECT_EQ(m.runStorage->enemyHP, 200);
  EXPECT_EQ(m.worldEventParty.peek(), other);
}

TEST_F(WorldEventGlueTest, AFallenBossPaysTheHeroByItsShareOfThePartysDamage) {
  struct Case {
    const char* name;
    double dealt;
    std::vector<double> contributions;
    double local;
    double share;
  };
  const Case cases[] = {
      {"a share above 1.5 is clamped", 900, {600, 200, 100}, 450, 1.5},
      {"the larger of the two contributions counts", 900, {150, 300, 450}, 450, 1.5},
      {"an even share", 900, {300, 300, 300}, 0, 1.0},
      {"an empty party counts as one member", 1000, {}, 800, 0.8},
      {"a share below 0.5 is clamped", 900, {10, 440, 450}, 0, 0.5},
      {"nothing dealt", 0, {0}, 0, 0.5},
      {"a total that is no number", std::numeric_limits<double>::quiet_NaN(), {50}, 0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = available();
    m.combatSoundsEnabled.set(true);
    RoguelikeRun run = fightingEvent(event());
    run.eventContributionStored = c.local;
    place(m, run);
    m.worldEvents->fight = event();
    WorldEventSnapshot snapshot = party(c.dealt, c.contributions);
    snapshot.killedAt = clock.now();

    RoguelikeRun expected = *m.runStorage;
    const std::array<double, 13> rolls{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    expected.worldEventVictory(rolls, c.share);
    draws = 0;
    library->log->clear();
    m.applyWorldEventParty(snapshot);

    EXPECT_EQ(draws, 13);
    EXPECT_EQ(*m.runStorage, expected);
    EXPECT_FALSE(m.worldEventParty.peek());
    EXPECT_FALSE(m.worldEvents->fight);
    EXPECT_EQ(m.bossStance.peek(), BossPose::defeated);
    EXPECT_EQ(m.heroStance.peek(), HeroPose::victory());
    EXPECT_EQ(m.swingEnd, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*library->log, std::vector<std::string>{"combat_victory"});
    EXPECT_EQ(data(kRun), *encodeJsonText(expected));  // persisted
  }

  // Without combat sounds the kill chime plays; an expired day withdraws.
  GameViewModel& m = available();
  m.combatSoundsEnabled.set(false);
  place(m, fightingEvent(event()));
  WorldEventSnapshot fallen = party(900, {300});
  fallen.killedAt = clock.now();
  library->log->clear();
  m.applyWorldEventParty(fallen);
  EXPECT_EQ(*library->log, std::vector<std::string>{"Glass"});

  GameViewModel& late = available();
  place(late, fightingEvent(event()));
  WorldEventSnapshot expired = party(900, {300});
  expired.expired = true;
  draws = 0;
  late.applyWorldEventParty(expired);
  EXPECT_EQ(draws, 13);
  EXPECT_EQ(late.runStorage->phase, Phase::choosingFoe);
  EXPECT_FALSE(late.worldEventParty.peek());
}

// -------------------------------------------------------- save conflicts

TEST_F(WorldEventGlueTest, ASaveConflictIsSettledThroughTheService) {
  auto transport = std::make_shared<testing::FakeSaveTransport>(clock);
  GameViewModel::Arguments args = arguments(&store);
  args.cloudSaveTransport = transport;
  GameViewModel& m = build(std::move(args));
  m.featureFlags->values.set({{"cloud-saves", FlagValue(true)}});
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  m.isFirstRun.set(false);
  m.bossLevel.set(5);
  clock.runUntilIdle();
  ASSERT_TRUE(m.saveSync);
  // Nothing pending there: only the model's copy is cleared.
  m.saveConflict.set(SaveConflict{.id = "stale"});
  const std::size_t uploads = transport->uploads.size();
  EXPECT_EQ(testing::runToEnd(clock, m.resolveSaveConflict(SaveConflictChoice::keepThisMac))->ok(), true);
  EXPECT_FALSE(m.saveConflict.peek());
  EXPECT_EQ(transport->uploads.size(), uploads);
  EXPECT_EQ(captures("save_conflict_resolved"), 0u);

  // Another computer's copy, newer each time.
  std::int64_t revision = 10;
  const auto raise = [&] {
    transport->fetchAnswer =
        SaveFetchOutcome::withCopy(testing::FakeSaveTransport::copyOf(SaveSnapshot{}, ++revision, clock.now()));
    m.saveSync->markDirty();
    TaskScope checks(clock);
    checks.spawn(m.saveSync->check(true));
    clock.runUntilIdle();
    ASSERT_TRUE(m.saveConflict.peek());
  };

  // A failure comes back unchanged; the conflict stays.
  raise();
  transport->fetchAnswer = SaveFetchOutcome::of(SaveFetchOutcome::Kind::unreachable);
  auto failed = testing::runToEnd(clock, m.resolveSaveConflict(SaveConflictChoice::keepOtherMac));
  ASSERT_TRUE(failed && !failed->ok());
  EXPECT_EQ(failed->error(), SaveSyncError::offline);
  EXPECT_TRUE(m.saveConflict.peek());
  EXPECT_EQ(captures("save_conflict_resolved"), 0u);

  for (const auto& [choice, text] : {std::pair{SaveConflictChoice::keepOtherMac, "other_mac"},
                                     std::pair{SaveConflictChoice::keepThisMac, "this_mac"}}) {
    m.isFirstRun.set(false);
    m.bossLevel.set(5);
    m.saveSync->markDirty();
    raise();
    analytics->clear();
    EXPECT_TRUE(testing::runToEnd(clock, m.resolveSaveConflict(choice))->ok());
    EXPECT_FALSE(m.saveConflict.peek());
    ASSERT_EQ(captures("save_conflict_resolved"), 1u);
    EXPECT_EQ(analytics->calls().back().properties, (nlohmann::ordered_json{{"choice", text}}));
  }

  // Without a service too.
  GameViewModel& bare = build(arguments(nullptr));
  bare.saveConflict.set(SaveConflict{.id = "x"});
  EXPECT_TRUE(testing::runToEnd(clock, bare.resolveSaveConflict(SaveConflictChoice::keepThisMac))->ok());
  EXPECT_FALSE(bare.saveConflict.peek());
}

}  // namespace
}  // namespace tarnwick::testing_model
