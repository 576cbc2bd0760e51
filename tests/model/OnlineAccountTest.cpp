// The model's side of the leaderboard account: the change hook, the account
// operations with their busy flags and texts, and the choice of server.

#include "OnlineFixture.h"
#include "WorldEventScript.h"
#include "common/ScopedEnv.h"
#include "leaderboard/LeaderboardGroups.h"
#include "model/SavedGame.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBatcher.h"
#include "social/WorldEventService.h"

namespace tarnwick::testing_model {
namespace {

using Kind = RecordingAnalyticsClient::Call::Kind;
using ErrorKind = LeaderboardError::Kind;

// A code replacement that ended without a code.
const std::optional<std::optional<std::string>> kNoCode{std::in_place};

class OnlineAccountTest : public OnlineModelTest {
 protected:
  // The flag set as given, and a registered install holding one guild, so a
  // groups reset shows as the guild forgotten and a refresh as a request.
  GameViewModel& withWorkspaces(GameViewModel& m, std::optional<FlagValue> workspaces) {
    std::map<std::string, FlagValue> values;
    if (workspaces) values.emplace("workspaces", *workspaces);
    values.emplace("cloud-saves", FlagValue(true));
    m.featureFlags->values.set(values);
    tokens->save("install-token");
    LeaderboardGroup guild;
    guild.id = "g-1";
    guild.name = "Ashen Oath";
    guild.code = "K7M2QX9P";
    m.leaderboardGroups->groups.set({guild});
    // The server knows the player and lists the same guild, so a refresh
    // keeps it.
    server.addPlayer("p-1", "Ann", "install-token");
    Json listed;
    toJson(listed, guild);
    server.answer("GET v1/groups", {.body = {{"groups", Json::array({listed})}}});
    return m;
  }

  // The analytics identity calls since the last clear.
  std::vector<std::string> identityCalls() const {
    std::vector<std::string> calls;
    for (const auto& call : analytics->calls()) {
      if (call.kind == Kind::identify) calls.push_back("identify " + call.name);
      if (call.kind == Kind::reset) calls.push_back("reset");
    }
    return calls;
  }

  // What the hook started and reset, once its tasks ran.
  struct Effects {
    std::size_t guildsHeld = 0;
    std::size_t groupRefreshes = 0;
    std::size_t cloudChecks = 0;  // fetches of the cloud copy
    bool fighting = false;  // the world-event service still holds a fight
    friend bool operator==(const Effects&, const Effects&) = default;
  };
  // The token is read on the service's worker, so the hook's requests go out
  // only once that read is back: wait until nothing changes for a while.
  Effects effects(GameViewModel& m) {
    Effects last = observe(m);
    for (int quiet = 0; quiet < 20;) {
      testing::runUntil(clock, [] { return false; }, 0.01);
      const Effects now = observe(m);
      quiet = now == last ? quiet + 1 : 0;
      last = now;
    }
    return last;
  }
  Effects observe(GameViewModel& m) {
    clock.runUntilIdle();
    return {m.leaderboardGroups->groups.peek().size(), server.count("GET v1/groups"), server.count("GET v1/saves"),
            m.worldEvents->fight.has_value()};
  }

  void answerRegistration(const std::string& id, const std::string& name, double delay = 0) {
    Json body = account(id, name);
    body["token"] = "token-" + id;
    server.answer("POST v1/players", {.body = body, .delay = delay});
  }
};

// ------------------------------------------------------------ change hook

TEST_F(OnlineAccountTest, TheSameIdWritesNothingNewNotEvenWithANewName) {
  GameViewModel& m = withWorkspaces(buildOnline(), true);
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  const Effects before = effects(m);
  analytics->clear();

  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann Lee"});
  EXPECT_EQ(effects(m), before);
  EXPECT_TRUE(identityCalls().empty());

  // Nor does writing no account over none.
  m.leaderboardAccount.set(std::nullopt);
  const Effects gone = effects(m);
  analytics->clear();
  m.leaderboardAccount.set(std::nullopt);
  EXPECT_EQ(effects(m), gone);
  EXPECT_TRUE(identityCalls().empty());
}

TEST_F(OnlineAccountTest, AFirstAccountIdentifiesRefreshesAndChecksWithoutResetting) {
  GameViewModel& m = withWorkspaces(buildOnline(), true);
  m.worldEvents->fight = worldEventSnapshot("e-1", Date{9e8});
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  EXPECT_EQ(identityCalls(), std::vector<std::string>{"identify " + Analytics::hashedIdentity("p-1")});
  EXPECT_EQ(effects(m), (Effects{.guildsHeld = 1, .groupRefreshes = 1, .cloudChecks = 1, .fighting = true}));
}

TEST_F(OnlineAccountTest, AReplacedAccountDropsWhatBelongedToTheOldOne) {
  GameViewModel& m = withWorkspaces(buildOnline(), true);
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  effects(m);
  m.worldEvents->today = worldEventSnapshot("e-1", Date{9e8});
  m.worldEvents->fight = worldEventSnapshot("e-1", Date{9e8});
  m.worldEventToday.set(worldEventSnapshot("e-1", Date{9e8}));
  m.worldEventParty.set(worldEventSnapshot("e-1", Date{9e8}));
  analytics->clear();
  server.answer("GET v1/groups", {.body = {{"groups", Json::array()}}});  // Bo is in no guild

  m.leaderboardAccount.set(LeaderboardAccount{"p-2", "Bo"});
  EXPECT_EQ(identityCalls(), std::vector<std::string>{"identify " + Analytics::hashedIdentity("p-2")});
  EXPECT_EQ(effects(m), (Effects{.guildsHeld = 0, .groupRefreshes = 2, .cloudChecks = 2}));
  EXPECT_FALSE(m.worldEvents->today);
  EXPECT_FALSE(m.worldEventToday.peek());
  EXPECT_FALSE(m.worldEventParty.peek());
}

TEST_F(OnlineAccountTest, ARemovedAccountResetsEverythingAndStartsNothing) {
  GameViewModel& m = withWorkspaces(buildOnline(), true);
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  effects(m);
  m.worldEvents->fight = worldEventSnapshot("e-1", Date{9e8});
  m.worldEventParty.set(worldEventSnapshot("e-1", Date{9e8}));
  analytics->clear();

  m.leaderboardAccount.set(std::nullopt);
  EXPECT_EQ(identityCalls(), std::vector<std::string>{"reset"});
  EXPECT_EQ(effects(m), (Effects{.guildsHeld = 0, .groupRefreshes = 1, .cloudChecks = 1}));
  EXPECT_FALSE(m.worldEventParty.peek());
}

TEST_F(OnlineAccountTest, GroupsRefreshOnlyWhenWorkspacesIsTheBooleanTrue) {
  const std::optional<FlagValue> offs[] = {std::nullopt, FlagValue(false), FlagValue("true"), FlagValue(1)};
  for (const auto& workspaces : offs) {
    const std::size_t fetched = server.count("GET v1/saves");
    GameViewModel& m = withWorkspaces(buildOnline(), workspaces);
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
    const Effects seen = effects(m);
    EXPECT_EQ(seen.groupRefreshes, 0u);
    EXPECT_EQ(seen.cloudChecks, fetched + 1);  // the cloud check still runs
  }
}

TEST_F(OnlineAccountTest, TheAccountReadBackAtLaunchRunsNoHook) {
  // The launch identifies the account itself, once analytics is set up.
  store.setData(std::string(kLeaderboardAccountKey) + ".game.test", [] {
    const std::string text = R"({"id":"p-1","name":"Ann"})";
    return PrefValue::Data(text.begin(), text.end());
  }());
  GameViewModel& m = withWorkspaces(buildOnline(), true);
  ASSERT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-1", "Ann"}));
  EXPECT_TRUE(identityCalls().empty());
  EXPECT_EQ(effects(m), Effects{.guildsHeld = 1});
}

// ------------------------------------------------------------ the flows

TEST_F(OnlineAccountTest, ARegistrationSetsTheAccountAndCountsTheJoin) {
  GameViewModel& m = buildOnline();
  m.needsLeaderboardAccount.set(true);
  m.leaderboardError.set("an older failure");
  answerRegistration("p-1", "Ann Lee");

  EXPECT_EQ(finish(m.registerLeaderboard("  Ann   Lee ")), true);
  EXPECT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-1", "Ann Lee"}));
  EXPECT_FALSE(m.needsLeaderboardAccount.peek());
  EXPECT_FALSE(m.leaderboardError.peek());
  EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
  EXPECT_EQ(captures("leaderboard_joined"), 1u);
  EXPECT_EQ(server.requests.back().body, R"({"name":"Ann Lee","installId":")" + m.leaderboard->installID() + "\"}");
}

TEST_F(OnlineAccountTest, EachFailureOfARegistrationHasItsTextAndSaysWhetherItMayWait) {
  struct Case {
    const char* name;
    FakeGameServer::Answer answer;
    std::string text;
    bool mayDefer;
  };
  const Case cases[] = {
      {"banned", {.status = 403}, "This install cannot use the leaderboard.", false},
      {"taken", {.status = 409}, "That name is already taken. Pick another.", false},
      {"refused", {.status = 422, .body = {{"reason", "No."}}}, "No.", false},
      {"rate limited", {.status = 429}, "Too many registrations right now. Try again in a minute.", true},
      {"server", {.status = 502}, "The Tarnwick server had a problem. Try again in a moment.", true},
      {"transport", {.unreachable = true}, "Could not reach the Tarnwick server. Check your connection and retry.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = buildOnline();
    server.answer("POST v1/players", c.answer);
    EXPECT_EQ(finish(m.registerLeaderboard("Ann")), false);
    EXPECT_EQ(m.leaderboardError.peek(), c.text);
    EXPECT_EQ(m.canDeferLeaderboard.peek(), c.mayDefer);
    EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
    EXPECT_FALSE(m.leaderboardAccount.peek());
    EXPECT_EQ(captures("leaderboard_joined"), 0u);
  }

  // A name the rules refuse is never sent, and may not wait either.
  GameViewModel& m = buildOnline();
  m.canDeferLeaderboard.set(true);
  const std::size_t sent = server.routes.size();
  EXPECT_EQ(finish(m.registerLeaderboard("A")), false);
  EXPECT_EQ(m.leaderboardError.peek(), "Use at least 3 characters.");
  EXPECT_FALSE(m.canDeferLeaderboard.peek());
  EXPECT_EQ(server.routes.size(), sent);
}

TEST_F(OnlineAccountTest, TheFailureTextsOfEveryKind) {
  const std::string unreachable = "Could not reach the Tarnwick server. Check your connection and retry.";
  const std::string replacement =
      "Could not replace the recovery code. Your current code still works unless this keeps failing; try again.";
  struct Case {
    std::optional<LeaderboardError> error;  // none: a failure of another kind
    std::string text;
    std::string rotationText;
    bool mayDefer;
  };
  const Case cases[] = {
      {LeaderboardError::of(ErrorKind::invalidUsername, "Use at most 20 characters."), "Use at most 20 characters.",
       "Use at most 20 characters.", false},
      {LeaderboardError::of(ErrorKind::rejected, "Nope."), "Nope.", "Nope.", false},
      {LeaderboardError::of(ErrorKind::unauthorized), "This install is no longer registered.",
       "This install is no longer registered.", false},
      {LeaderboardError::of(ErrorKind::banned), "This install cannot use the leaderboard.",
       "This install cannot use the leaderboard.", false},
      {LeaderboardError::of(ErrorKind::rateLimited), "Too many registrations right now. Try again in a minute.",
       "Too many registrations right now. Try again in a minute.", true},
      {LeaderboardError::of(ErrorKind::unreachable), unreachable, unreachable, true},
      {LeaderboardError::of(ErrorKind::server), "The Tarnwick server had a problem. Try again in a moment.",
       "The Tarnwick server had a problem. Try again in a moment.", true},
      {std::nullopt, unreachable, replacement, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OnlineState::leaderboardFailureText(c.error), c.text);
    EXPECT_EQ(OnlineState::codeReplacementFailureText(c.error), c.rotationText);
    EXPECT_EQ(OnlineState::allowsDeferral(c.error), c.mayDefer);
  }
}

TEST_F(OnlineAccountTest, ASecondRegistrationOrRestoreDuringTheFirstIsRefused) {
  GameViewModel& m = buildOnline();
  answerRegistration("p-1", "Ann", 3);
  std::optional<bool> first;
  TaskScope scope(clock);
  testing::spawnInto(scope, m.registerLeaderboard("Ann"), first);
  ASSERT_TRUE(settle([&] { return server.count("POST v1/players") == 1; }));
  EXPECT_TRUE(m.isRegisteringLeaderboard.peek());

  m.leaderboardError.set("kept");
  EXPECT_EQ(finish(m.registerLeaderboard("Bo")), false);
  EXPECT_EQ(finish(m.restoreLeaderboard("code")), false);
  EXPECT_EQ(finish(m.rotateLeaderboardCode()), kNoCode);
  EXPECT_EQ(m.leaderboardError.peek(), "kept");
  EXPECT_EQ(server.routes.size(), 1u);

  clock.advance(3);
  ASSERT_TRUE(settle([&] { return first.has_value(); }));
  EXPECT_TRUE(*first);
  EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
}

TEST_F(OnlineAccountTest, ACancelledRegistrationClearsItsBusyFlag) {
  GameViewModel& m = buildOnline();
  answerRegistration("p-1", "Ann", 3);
  std::optional<bool> first;
  TaskScope scope(clock);
  TaskHandle task = testing::spawnInto(scope, m.registerLeaderboard("Ann"), first);
  ASSERT_TRUE(settle([&] { return server.count("POST v1/players") == 1; }));
  task.cancel();
  EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
}

TEST_F(OnlineAccountTest, ARestoreTakesTheAccountWithoutAJoinAndRecordsOnlyWithAStore) {
  // A code the server does not know shows the service's words.
  server.answer("GET v1/players/me", {.status = 401});
  GameViewModel& refused = buildOnline();
  EXPECT_EQ(finish(refused.restoreLeaderboard("wrong")), false);
  EXPECT_EQ(refused.leaderboardError.peek(), "That recovery code is not valid.");
  EXPECT_FALSE(refused.leaderboardAccount.peek());
  EXPECT_FALSE(refused.isRegisteringLeaderboard.peek());

  server.answer("GET v1/players/me", {.body = account("p-9", "Cy")});
  for (PreferencesStore* defaults : {static_cast<PreferencesStore*>(&store), static_cast<PreferencesStore*>(nullptr)}) {
    SCOPED_TRACE(defaults ? "with a store" : "without one");
    GameViewModel& m = build(online(defaults));
    m.canDeferLeaderboard.set(true);
    m.needsLeaderboardAccount.set(true);
    m.leaderboardRecording = false;

    EXPECT_EQ(finish(m.restoreLeaderboard(" the-code ")), true);
    EXPECT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-9", "Cy"}));
    EXPECT_FALSE(m.needsLeaderboardAccount.peek());
    EXPECT_EQ(m.leaderboardRecording, defaults != nullptr);
    EXPECT_TRUE(m.canDeferLeaderboard.peek());  // a restore leaves it alone
    EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
    EXPECT_EQ(captures("leaderboard_joined"), 0u);
  }

}

TEST_F(OnlineAccountTest, ACodeReplacementGivesTheNewCodeOrATextAndAlwaysEnds) {
  GameViewModel& m = buildOnline();
  // No token yet: the service does not know the install.
  EXPECT_EQ(finish(m.rotateLeaderboardCode()), kNoCode);
  EXPECT_EQ(m.leaderboardError.peek(), "This install is no longer registered.");

  tokens->save("old-code");
  server.answer("POST v1/players/me/rotate", {.body = {{"token", "new-code"}}});
  EXPECT_EQ(finish(m.rotateLeaderboardCode()), std::optional<std::optional<std::string>>("new-code"));
  EXPECT_FALSE(m.leaderboardError.peek());
  EXPECT_FALSE(m.isRotatingLeaderboardCode.peek());
  EXPECT_EQ(tokens->load(), "new-code");

  server.answer("POST v1/players/me/rotate", {.unreachable = true});
  EXPECT_EQ(finish(m.rotateLeaderboardCode()), kNoCode);
  EXPECT_EQ(m.leaderboardError.peek(), "Could not reach the Tarnwick server. Check your connection and retry.");
  EXPECT_FALSE(m.isRotatingLeaderboardCode.peek());
  EXPECT_EQ(tokens->load(), "new-code");
}

TEST_F(OnlineAccountTest, DeferringKeepsACleanedNameAndStartsTheOnlineServices) {
  const std::string pendingKey = std::string(kLeaderboardPendingNameKey) + ".game.test";
  GameViewModel& m = buildOnline();
  m.needsLeaderboardAccount.set(true);
  m.leaderboardError.set("Could not reach the Tarnwick server. Check your connection and retry.");

  // Not allowed yet, then allowed with a name the rules refuse: nothing changes.
  for (bool allowed : {false, true}) {
    m.canDeferLeaderboard.set(allowed);
    m.deferLeaderboard(allowed ? "!x" : "Ann Lee");
    EXPECT_FALSE(store.contains(pendingKey));
    EXPECT_TRUE(m.needsLeaderboardAccount.peek());
    EXPECT_TRUE(m.leaderboardError.peek());
    EXPECT_FALSE(m.featureFlagTask);
  }

  m.deferLeaderboard("  Ann   Lee ");
  EXPECT_EQ(store.stringValue(pendingKey), "Ann Lee");
  EXPECT_FALSE(m.needsLeaderboardAccount.peek());
  EXPECT_FALSE(m.leaderboardError.peek());
  EXPECT_TRUE(m.featureFlagTask);
  EXPECT_FALSE(m.canInviteToLeaderboard());
}

TEST_F(OnlineAccountTest, RejoiningUndoesTheRefusal) {
  const std::string declinedKey = std::string(kLeaderboardDeclinedKey) + ".game.test";
  store.setBool(declinedKey, true);
  GameViewModel& m = buildOnline();
  ASSERT_FALSE(m.leaderboardRecording);
  m.leaderboardError.set("old");
  m.rejoinLeaderboard();
  EXPECT_EQ(store.boolValue(declinedKey), false);
  EXPECT_TRUE(m.leaderboardRecording);
  EXPECT_FALSE(m.leaderboardError.peek());
  EXPECT_TRUE(m.needsLeaderboardAccount.peek());
  EXPECT_TRUE(m.canInviteToLeaderboard());

  GameViewModel& bare = build(online(nullptr));
  bare.rejoinLeaderboard();
  EXPECT_FALSE(bare.leaderboardRecording);
  EXPECT_FALSE(bare.needsLeaderboardAccount.peek());
}

// --------------------------------------------------------- server choice

TEST_F(OnlineAccountTest, TheConfiguredServerFollowsTheEnvironmentThenTheBetaOverride) {
  store.setString(kServerOverrideKey, "https://mine.example:8443/");
  struct Case {
    const char* name;
    const char* environment;
    std::optional<std::string> channel;
    std::string url;
  };
  const Case cases[] = {
      {"unparsable environment on beta", "not a url", "beta", "https://mine.example:8443/"},
      {"http to another machine on beta", "http://10.0.0.2/", "beta", "https://mine.example:8443/"},
      {"environment on beta", "http://localhost:1337/", "beta", "http://localhost:1337/"},
      {"environment on stable", "https://env.example/", std::nullopt, "https://env.example/"},
      {"override off beta", nullptr, "stable", productionURL().text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScopedEnv environment(std::string(kLeaderboardURLVariable).c_str(), c.environment);
    GameViewModel::Arguments args = online(&store);
    args.releaseChannel = c.channel;
    EXPECT_EQ(build(std::move(args)).configuredServerURL().text, c.url);
  }
}

TEST_F(OnlineAccountTest, RelaunchingOffTheBetaChannelDoesNothing) {
  GameViewModel& m = buildOnline();
  m.gold.set(555);
  m.leaderboardBatcher->recordAttack(clock.now(), LeaderboardMode::classic);
  ++m.leaderboardBatcher->openAttacks;
  store.resetCounts();

  m.relaunchOnServer(WebURL::parse("https://mine.example/"));
  EXPECT_TRUE(store.writes.empty());
  EXPECT_TRUE(store.removals.empty());
  EXPECT_EQ(relaunches, 0);
  EXPECT_TRUE(m.leaderboardBatcher->queue.empty());
}

TEST_F(OnlineAccountTest, RelaunchingOnBetaStoresTheChoiceAndTheQueueBeforeTheNewProcessStarts) {
  GameViewModel::Arguments args = online(&store);
  args.releaseChannel = "beta";
  std::vector<LeaderboardBatch> queueAtRelaunch;
  args.relaunchApp = [&] {
    ++relaunches;
    queueAtRelaunch = LeaderboardBatcher::loadQueue(model->leaderboardBatcher->fileURL());
  };
  GameViewModel& m = build(std::move(args));
  ASSERT_TRUE(m.leaderboardBatcher->fileURL());
  m.gold.set(555);
  m.leaderboardBatcher->recordAttack(clock.now(), LeaderboardMode::classic);
  m.leaderboardBatcher->openAttacks = 7;

  m.relaunchOnServer(WebURL::parse("https://mine.example/"));
  EXPECT_EQ(relaunches, 1);
  ASSERT_EQ(queueAtRelaunch.size(), 1u);
  EXPECT_EQ(queueAtRelaunch[0].attacks, 7);
  EXPECT_EQ(store.stringValue(kServerOverrideKey), "https://mine.example/");
  EXPECT_EQ(json(kSavedGameKey)["gold"], 555);

  // Back to production: the override goes.
  m.relaunchOnServer(std::nullopt);
  EXPECT_FALSE(store.contains(kServerOverrideKey));
  EXPECT_EQ(relaunches, 2);
}

}  // namespace
}  // namespace tarnwick::testing_model
