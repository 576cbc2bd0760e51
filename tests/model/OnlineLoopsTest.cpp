// The model's online loops in virtual time against the fake game server:
// the start of the services, the registration retry, the batch upload and
// the standing notice its answer brings.

#include "OnlineFixture.h"
#include "cloudsave/SaveSyncService.h"
#include "common/ScratchFolder.h"
#include "common/UnansweredKeyring.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick::testing_model {
namespace {

using State = LeaderboardStanding::State;

constexpr std::string_view kRegister = "POST v1/players";
constexpr std::string_view kRefresh = "GET v1/players/me";
constexpr std::string_view kUpload = "POST v1/batches";

class OnlineLoopsTest : public OnlineModelTest {
 protected:
  std::string serviceKey(const GameViewModel& m, std::string_view key) const {
    return std::string(key) + m.leaderboard->storageSuffix();
  }
  // A registered player: the account cached by the service and its token.
  GameViewModel& registered() {
    putData(std::string(kLeaderboardAccountKey) + ".game.test", account("p-1", "Ann").dump());
    tokens->save("token-p-1");
    server.addPlayer("p-1", "Ann", "token-p-1");
    GameViewModel& m = buildOnline();
    EXPECT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-1", "Ann"}));
    return m;
  }
  void keepNameForLater(GameViewModel& m, const std::string& name) {
    store.setString(serviceKey(m, kLeaderboardPendingNameKey), name);
  }
  void answerRegistration(double delay = 0) {
    Json body = account("p-1", "Ann");
    body["token"] = "token-p-1";
    server.answer(std::string(kRegister), {.body = body, .delay = delay});
  }
  // One batch waiting in the queue.
  static void queueBatch(GameViewModel& m, Date at) {
    m.leaderboardBatcher->recordAttack(at, LeaderboardMode::classic);
    m.leaderboardBatcher->openAttacks = 4;
    m.leaderboardBatcher->closeWindow();
  }
  // Runs a task of the model to its end.
  void run(Async<void> task) {
    bool done = false;
    TaskScope scope(clock);
    scope.spawn([](Async<void> inner, bool& ended) -> Async<void> {
      co_await std::move(inner);
      ended = true;
    }(std::move(task), done));
    ASSERT_TRUE(settle([&] { return done; }));
  }
  std::size_t sent(std::string_view route) const { return server.count(std::string(route)); }
  Json lastBody() const {
    auto parsed = parseJson(server.requests.back().body);
    return parsed ? *parsed : Json();
  }
  std::optional<nlohmann::ordered_json> lastProperties(std::string_view event) const {
    for (auto it = analytics->calls().rbegin(); it != analytics->calls().rend(); ++it)
      if (it->name == event) return it->properties;
    return std::nullopt;
  }
  static Json standing(std::string_view state, int strikes) { return {{"state", state}, {"strikes", strikes}}; }
  void answerUpload(const Json& standingBody = Json()) {
    Json body = {{"results", Json::array()}};
    if (!standingBody.is_null()) body["standing"] = standingBody;
    server.answer(std::string(kUpload), {.body = body});
  }
};

// ------------------------------------------------------------------ start

TEST_F(OnlineLoopsTest, WithoutPreferencesNoLoopStarts) {
  GameViewModel& m = build(online(nullptr));
  m.startOnlineServices();
  clock.advance(600);
  EXPECT_FALSE(m.featureFlagTask);
  EXPECT_FALSE(m.leaderboardUploadTask);
  EXPECT_FALSE(m.leaderboardSyncTask);
  EXPECT_TRUE(server.routes.empty());
}

TEST_F(OnlineLoopsTest, TwoStartsRunOneUploadLoopAndOneRegistrationTask) {
  GameViewModel& m = registered();
  queueBatch(m, clock.now());
  answerUpload();
  server.answer(std::string(kRefresh), {.body = account("p-1", "Ann")});

  m.startOnlineServices();
  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return sent(kUpload) == 1 && sent(kRefresh) == 1 && !m.leaderboardSyncTask; }));
  EXPECT_TRUE(m.saveSync->isMonitoring());
  EXPECT_TRUE(m.leaderboardUploadTask);

  // With an account the registration task refreshed once and ended.
  clock.advance(900);
  EXPECT_EQ(sent(kRefresh), 1u);
  EXPECT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-1", "Ann"}));
}

TEST_F(OnlineLoopsTest, TheUploadLoopClosesTheOpenWindowEveryFiveMinutesButNotAtStart) {
  GameViewModel& m = registered();
  answerUpload();
  server.answer(std::string(kRefresh), {.body = account("p-1", "Ann")});
  m.leaderboardBatcher->recordAttack(clock.now(), LeaderboardMode::classic);
  m.leaderboardBatcher->openAttacks = 3;

  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return !m.leaderboardSyncTask; }));
  EXPECT_EQ(sent(kUpload), 0u);  // the open window stays open; nothing queued
  EXPECT_EQ(m.leaderboardBatcher->openAttacks, 3);

  clock.advance(299);
  EXPECT_EQ(sent(kUpload), 0u);
  clock.advance(1);
  ASSERT_TRUE(settle([&] { return sent(kUpload) == 1; }));
  EXPECT_EQ(lastBody()["batches"][0]["attacks"], 3);
  EXPECT_EQ(m.leaderboardBatcher->openAttacks, 0);
}

// ----------------------------------------------------------- registration

TEST_F(OnlineLoopsTest, APendingNameIsTriedAtStartAndEveryFiveMinutesWhileTheServerIsAway) {
  GameViewModel& m = buildOnline();
  keepNameForLater(m, "Ann");
  server.answer(std::string(kRegister), {.unreachable = true});

  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return sent(kRegister) == 1 && !m.isRegisteringLeaderboard.peek(); }));
  clock.advance(299);
  EXPECT_EQ(sent(kRegister), 1u);
  clock.advance(1);
  ASSERT_TRUE(settle([&] { return sent(kRegister) == 2; }));
  EXPECT_TRUE(m.leaderboardSyncTask);
  EXPECT_EQ(store.stringValue(serviceKey(m, kLeaderboardPendingNameKey)), "Ann");  // still pending
  EXPECT_FALSE(m.leaderboardError.peek());

  answerRegistration();
  clock.advance(300);
  ASSERT_TRUE(settle([&] { return m.leaderboardAccount.peek().has_value() && !m.leaderboardSyncTask; }));
  EXPECT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-1", "Ann"}));
  clock.advance(900);
  EXPECT_EQ(sent(kRegister), 3u);
}

TEST_F(OnlineLoopsTest, ARefusedPendingNameEndsTheRetryWithTheServersText) {
  struct Case {
    const char* name;
    FakeGameServer::Answer answer;
    std::string text;
  };
  const Case cases[] = {
      {"taken", {.status = 409}, "That name is already taken. Pick another."},
      {"refused", {.status = 422, .body = {{"reason", "No."}}}, "No."},
      {"banned", {.status = 403}, "This install cannot use the leaderboard."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameViewModel& m = buildOnline();
    keepNameForLater(m, "Ann");
    server.answer(std::string(kRegister), c.answer);
    const std::size_t before = sent(kRegister);
    m.startOnlineServices();
    ASSERT_TRUE(settle([&] { return !m.leaderboardSyncTask; }));
    EXPECT_EQ(sent(kRegister), before + 1);
    EXPECT_FALSE(store.contains(serviceKey(m, kLeaderboardPendingNameKey)));
    EXPECT_EQ(m.leaderboardError.peek(), c.text);
    EXPECT_TRUE(m.needsLeaderboardAccount.peek());
    EXPECT_FALSE(m.isRegisteringLeaderboard.peek());
  }
}

TEST_F(OnlineLoopsTest, ADeclinedLeaderboardSendsNothing) {
  // Without a name kept for later the task only ends.
  GameViewModel& m = buildOnline();
  store.setBool(serviceKey(m, kLeaderboardDeclinedKey), true);
  m.startOnlineServices();
  clock.advance(1);
  EXPECT_FALSE(m.leaderboardSyncTask);

  // A name kept from before the refusal is never sent either.
  GameViewModel& kept = buildOnline();
  keepNameForLater(kept, "Ann");
  kept.startOnlineServices();
  clock.advance(900);
  EXPECT_EQ(sent(kRegister), 0u);
  EXPECT_EQ(sent(kRefresh), 0u);
}

TEST_F(OnlineLoopsTest, TheRefreshOutcomesOfAnExistingAccount) {
  // The server no longer knows the token: the account is forgotten.
  {
    GameViewModel& m = registered();
    server.answer(std::string(kRefresh), {.status = 401});
    run(m.registerPendingName());
    EXPECT_FALSE(m.leaderboardAccount.peek());
    EXPECT_FALSE(m.leaderboard->account());
    EXPECT_TRUE(m.needsLeaderboardAccount.peek());
  }
  // The token went missing: registered again, silently, under the known name.
  {
    GameViewModel& m = registered();
    tokens->remove();
    answerRegistration();
    run(m.registerPendingName());
    ASSERT_TRUE(settle([&] { return sent(kRegister) == 1 && tokens->load() == "token-p-1"; }));
    EXPECT_EQ(lastBody()["name"], "Ann");
    EXPECT_EQ(m.leaderboardAccount.peek(), (LeaderboardAccount{"p-1", "Ann"}));
    EXPECT_FALSE(m.leaderboardError.peek());
  }
  // ... and when that name is refused, the player is asked for the code.
  {
    GameViewModel& m = registered();
    tokens->remove();
    server.answer(std::string(kRegister), {.status = 409});
    run(m.registerPendingName());
    EXPECT_FALSE(m.leaderboardAccount.peek());
    EXPECT_TRUE(m.needsLeaderboardAccount.peek());
    EXPECT_EQ(m.leaderboardError.peek(), "Your leaderboard login was lost. Paste your recovery code to continue.");
  }
}

TEST_F(OnlineLoopsTest, OnlyALegacyInstallPastItsFirstRunIsAskedToJoinWithoutAName) {
  // No account, no name, no token: the refresh finds no token and there is
  // no name to register again under. A new player is invited by the prompt
  // card later, never sent to the join screen.
  struct Case {
    bool firstRun;
    bool legacy;
    bool asked;
  };
  for (const Case c : {Case{true, false, false}, Case{false, false, false}, Case{true, true, false},
                       Case{false, true, true}}) {
    store.setBool(kLegacyInstallKey, c.legacy);
    GameViewModel& m = buildOnline();
    m.isFirstRun.set(c.firstRun);
    m.needsLeaderboardAccount.set(false);
    run(m.registerPendingName());
    EXPECT_EQ(m.needsLeaderboardAccount.peek(), c.asked) << "first run " << c.firstRun << ", legacy " << c.legacy;
    EXPECT_EQ(sent(kRegister), 0u);
  }
}

// The first kill's card ends the first run and starts the online services
// again; their account check, ending after that, leaves a new player at play.
TEST_F(OnlineLoopsTest, TheAccountCheckAfterTheFirstKillLeavesANewPlayerAtPlay) {
  GameViewModel& m = buildOnline();
  ASSERT_TRUE(m.isFirstRun.peek());
  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return !m.leaderboardSyncTask; }));
  m.startClassicRush(RoguelikeHero::knight(), false);
  m.bossCurrentHP.set(1);
  clock.advance(0.06);
  m.registerAttack(false, "A", false, false, clock.uptime());
  ASSERT_TRUE(m.firstKillPending.peek());
  m.acknowledgeFirstKill();
  ASSERT_FALSE(m.isFirstRun.peek());
  ASSERT_TRUE(m.leaderboardSyncTask);
  ASSERT_TRUE(settle([&] { return !m.leaderboardSyncTask; }));
  clock.advance(900);
  EXPECT_FALSE(m.needsLeaderboardAccount.peek());
  EXPECT_EQ(sent(kRegister), 0u);
}

// ---------------------------------------------------------------- uploads

TEST_F(OnlineLoopsTest, AnUploadSendsNothingWithoutRecordingDuringACodeReplacementOrWithoutAnAccount) {
  answerUpload();
  GameViewModel& m = registered();
  queueBatch(m, clock.now());

  m.leaderboardRecording = false;
  run(m.uploadLeaderboardBatches());
  m.leaderboardRecording = true;
  m.isRotatingLeaderboardCode.set(true);
  run(m.uploadLeaderboardBatches());
  m.isRotatingLeaderboardCode.set(false);
  EXPECT_EQ(sent(kUpload), 0u);

  store.remove(std::string(kLeaderboardAccountKey) + ".game.test");
  GameViewModel& anonymous = buildOnline();
  ASSERT_FALSE(anonymous.leaderboardAccount.peek());
  queueBatch(anonymous, clock.now());
  run(anonymous.uploadLeaderboardBatches());
  EXPECT_EQ(sent(kUpload), 0u);

  GameViewModel& again = registered();
  queueBatch(again, clock.now());
  again.classicHeroID.set("bard");
  run(again.uploadLeaderboardBatches());
  ASSERT_EQ(sent(kUpload), 1u);
  EXPECT_EQ(lastBody()["classicHero"], "bard");
  EXPECT_FALSE(lastBody().contains("raidHero"));
}

TEST_F(OnlineLoopsTest, ABanStopsRecordingForGood) {
  GameViewModel& m = registered();
  queueBatch(m, clock.now());
  server.answer(std::string(kUpload), {.status = 403});
  run(m.uploadLeaderboardBatches());
  EXPECT_FALSE(m.leaderboardRecording);
  EXPECT_TRUE(m.leaderboardBatcher->queue.empty());

  m.leaderboardBatcher->queue.clear();
  queueBatch(m, clock.now());
  run(m.uploadLeaderboardBatches());
  EXPECT_EQ(sent(kUpload), 1u);
}

TEST_F(OnlineLoopsTest, AnUploadWithoutAnInstallTokenRegistersAgain) {
  GameViewModel& m = registered();
  queueBatch(m, clock.now());
  tokens->remove();
  answerRegistration();
  run(m.uploadLeaderboardBatches());
  ASSERT_TRUE(settle([&] { return sent(kRegister) == 1 && tokens->load() == "token-p-1"; }));
  EXPECT_EQ(sent(kUpload), 0u);  // nothing went without a token
}

TEST_F(OnlineLoopsTest, AKeyringThatNeverAnswersHoldsUpNeitherTheRegistrationNorTheUploads) {
  testing::ScratchFolder folder;
  auto keyring = std::make_shared<testing::UnansweredKeyring>();
  auto file = std::make_shared<FileTokenStore>(folder.path() / "leaderboard-token");
  tokenStore = std::make_shared<FallbackTokenStore>(
      std::make_shared<KeychainTokenStore>("s", "a", keyring, /*deadline=*/0.05), file);
  GameViewModel& m = buildOnline();
  keepNameForLater(m, "Ann");
  queueBatch(m, clock.now());

  // The name kept for later is registered at start and kept through the file.
  m.startOnlineServices();
  ASSERT_TRUE(settle([&] { return m.leaderboardAccount.peek().has_value() && !m.leaderboardSyncTask; }));
  const std::optional<std::string> token = file->load();
  ASSERT_TRUE(token);
  EXPECT_EQ(m.leaderboard->account(), m.leaderboardAccount.peek());

  // The next upload goes out on time with that token, past the call that hangs.
  clock.advance(300);
  ASSERT_TRUE(settle([&] { return sent(kUpload) >= 1 && m.leaderboardBatcher->queue.empty(); }));
  const auto& upload = server.requests.back();
  EXPECT_TRUE(std::find(upload.headers.begin(), upload.headers.end(),
                        std::pair<std::string, std::string>("Authorization", "Bearer " + *token)) !=
              upload.headers.end());
  EXPECT_EQ(keyring->calls(), 1);
  keyring->release();
}

// --------------------------------------------------------------- standing

TEST_F(OnlineLoopsTest, AStandingIsStoredAndCapturedOnlyWhenItChanges) {
  GameViewModel& m = registered();
  for (int round = 0; round < 2; ++round) {
    queueBatch(m, clock.now());
    answerUpload(standing("warned", 1));
    run(m.uploadLeaderboardBatches());
  }
  EXPECT_EQ(m.leaderboardStanding.peek(), (LeaderboardStanding{State::warned, 1, std::nullopt}));
  EXPECT_EQ(json(kLeaderboardStandingKey), standing("warned", 1));
  EXPECT_EQ(captures("leaderboard_standing_changed"), 1u);
  EXPECT_EQ(lastProperties("leaderboard_standing_changed"),
            (nlohmann::ordered_json{{"state", "warned"}, {"strikes", 1}}));

  // An answer without a standing keeps the stored one.
  queueBatch(m, clock.now());
  answerUpload();
  run(m.uploadLeaderboardBatches());
  EXPECT_TRUE(m.leaderboardStanding.peek());

  m.dismissStandingNotice();
  queueBatch(m, clock.now());
  answerUpload(standing("good", 0));
  run(m.uploadLeaderboardBatches());
  EXPECT_FALSE(m.leaderboardStanding.peek());
  EXPECT_FALSE(m.dismissedStanding.peek());
  EXPECT_FALSE(store.contains(kLeaderboardStandingKey));
  EXPECT_FALSE(store.contains(kLeaderboardStandingDismissedKey));
  EXPECT_EQ(captures("leaderboard_standing_changed"), 1u);

  // Both come back at the next launch as they were left.
  m.applyLeaderboardStanding({State::suspended, 3, "2026-12-20T00:00:00Z"});
  m.dismissStandingNotice();
  GameViewModel& again = buildOnline();
  EXPECT_EQ(again.leaderboardStanding.peek(), (LeaderboardStanding{State::suspended, 3, "2026-12-20T00:00:00Z"}));
  EXPECT_EQ(again.dismissedStanding.peek(), "suspended:3");
  EXPECT_FALSE(again.standingNotice());
}

TEST_F(OnlineLoopsTest, ADismissedNoticeReturnsForAnotherStateOrStrikeCount) {
  GameViewModel& m = buildOnline();
  EXPECT_FALSE(m.standingNotice());
  m.dismissStandingNotice();  // nothing to dismiss
  EXPECT_EQ(captures("leaderboard_standing_dismissed"), 0u);

  m.applyLeaderboardStanding({State::warned, 1, std::nullopt});
  EXPECT_EQ(m.standingNotice(), m.leaderboardStanding.peek());
  m.dismissStandingNotice();
  EXPECT_EQ(m.dismissedStanding.peek(), "warned:1");
  EXPECT_EQ(store.stringValue(kLeaderboardStandingDismissedKey), "warned:1");
  EXPECT_EQ(lastProperties("leaderboard_standing_dismissed"),
            (nlohmann::ordered_json{{"state", "warned"}, {"strikes", 1}}));
  EXPECT_FALSE(m.standingNotice());

  m.applyLeaderboardStanding({State::warned, 1, std::nullopt});
  EXPECT_FALSE(m.standingNotice());
  m.applyLeaderboardStanding({State::warned, 2, std::nullopt});
  EXPECT_TRUE(m.standingNotice());
  m.applyLeaderboardStanding({State::warned, 1, std::nullopt});
  EXPECT_FALSE(m.standingNotice());
  m.applyLeaderboardStanding({State::suspended, 1, std::nullopt});
  EXPECT_TRUE(m.standingNotice());
}

// ------------------------------------------------------------- onboarding

TEST_F(OnlineLoopsTest, EndingOnboardingRemembersItAndStartsTheServices) {
  GameViewModel& m = buildOnline();
  m.showOnboarding.set(true);
  m.completeOnboarding();
  EXPECT_FALSE(m.showOnboarding.peek());
  EXPECT_EQ(store.boolValue(kOnboardingCompleteKey), true);
  EXPECT_TRUE(m.featureFlagTask);
  EXPECT_TRUE(m.leaderboardUploadTask);
}

}  // namespace
}  // namespace tarnwick::testing_model
