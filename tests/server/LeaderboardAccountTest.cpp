#include <gtest/gtest.h>

#include <cctype>
#include <future>

#include "common/ScratchFolder.h"
#include "common/UnansweredKeyring.h"
#include "server/GameServerFixture.h"
#include "server/LeaderboardService.h"

namespace tarnwick {
namespace {

using Kind = LeaderboardError::Kind;
using Outcome = LeaderboardRefreshOutcome::Kind;

// A store that refuses every save.
struct RefusingStore final : LeaderboardTokenStore {
  std::optional<std::string> load() override { return std::nullopt; }
  bool save(const std::string&) override { return false; }
  void remove() override {}
};

class LeaderboardAccountTest : public testing::GameServerFixture {
 protected:
  std::optional<std::string> storedToken() { return tokens->load(); }

  // Sets the reply of `path` to `status` with `body` (none: an empty body).
  void answer(const std::string& path, int status, const std::optional<std::string>& body) {
    server.clearSwitches(path);
    if (body) {
      server.answerBody(path, status, *body);
    } else {
      server.answerStatus(path, status);
    }
  }

  struct Row {
    int status;
    std::optional<std::string> body;
    LeaderboardError expected;
  };
};

TEST_F(LeaderboardAccountTest, RegistrationSendsTheCleanedNameAndKeepsTheAccount) {
  prefs.setString(key(kLeaderboardPendingNameKey), "Ash");
  prefs.setBool(key(kLeaderboardDeclinedKey), true);
  const auto account = run(service->registerPlayer("  Ash   Vale "));
  ASSERT_TRUE(account) << static_cast<int>(account.error().kind);
  EXPECT_EQ(account->name, "Ash Vale");

  const auto requests = server.requests("/v1/players");
  ASSERT_EQ(requests.size(), 1u);
  const nlohmann::json body = nlohmann::json::parse(requests[0].body);
  EXPECT_EQ(body, (nlohmann::json{{"name", "Ash Vale"}, {"installId", service->installID()}}));
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  EXPECT_FALSE(requests[0].header("authorization"));

  const auto player = game.playerWithToken(storedToken().value_or(""));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->id, account->id);
  EXPECT_EQ(service->account(), account.value());
  EXPECT_FALSE(prefs.contains(key(kLeaderboardPendingNameKey)));
  EXPECT_EQ(prefs.boolValue(key(kLeaderboardDeclinedKey)), false);
}

TEST_F(LeaderboardAccountTest, RegistrationMapsEveryReply) {
  const Row rows[] = {
      {403, std::nullopt, LeaderboardError::of(Kind::banned)},
      {409, std::nullopt, LeaderboardError::of(Kind::rejected, "That name is already taken. Pick another.")},
      {422, R"({"reason":"Names may not mention the moon."})",
       LeaderboardError::of(Kind::rejected, "Names may not mention the moon.")},
      {422, std::nullopt, LeaderboardError::of(Kind::rejected, "That username is not allowed.")},
      {422, "{}", LeaderboardError::of(Kind::rejected, "That username is not allowed.")},
      {422, "<html>", LeaderboardError::of(Kind::rejected, "That username is not allowed.")},
      {429, std::nullopt, LeaderboardError::of(Kind::rateLimited)},
      {400, std::nullopt, LeaderboardError::of(Kind::server)},
      {401, std::nullopt, LeaderboardError::of(Kind::server)},
      {404, std::nullopt, LeaderboardError::of(Kind::server)},
      {500, std::nullopt, LeaderboardError::of(Kind::server)},
      {200, "not json", LeaderboardError::of(Kind::server)},
      {200, R"({"id":"p1","name":"Rowan"})", LeaderboardError::of(Kind::server)},  // no token
  };
  for (const Row& row : rows) {
    answer("/v1/players", row.status, row.body);
    const auto result = run(service->registerPlayer("Rowan"));
    ASSERT_FALSE(result) << row.status;
    EXPECT_EQ(result.error(), row.expected) << row.status << " " << row.body.value_or("");
  }
  EXPECT_FALSE(storedToken());
  EXPECT_FALSE(service->account());

  // The real server refuses a name it already holds.
  server.clearSwitches("/v1/players");
  game.addPlayer("rowan");
  EXPECT_EQ(run(service->registerPlayer("Rowan")).error().message, "That name is already taken. Pick another.");
}

TEST_F(LeaderboardAccountTest, NothingIsSentForANameTheRulesRefuse) {
  const auto result = run(service->registerPlayer("  a "));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), LeaderboardError::of(Kind::invalidUsername, "Use at least 3 characters."));
  EXPECT_EQ(server.requestCount("/v1/players"), 0);
}

TEST_F(LeaderboardAccountTest, ATokenThatCannotBeStoredCachesNothing) {
  auto refusing = makeService(&prefs, std::make_shared<RefusingStore>());
  const auto result = run(refusing->registerPlayer("Rowan"));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Kind::server);
  EXPECT_EQ(game.playerCount(), 1);  // the server made the player all the same
  EXPECT_FALSE(refusing->account());

  const std::string token = game.addPlayer("Wren");
  EXPECT_EQ(run(refusing->restore(token)).error().kind, Kind::server);
  EXPECT_FALSE(refusing->account());
}

TEST_F(LeaderboardAccountTest, TheInstallIDIsMadeOncePerServer) {
  const std::string id = service->installID();
  EXPECT_EQ(id.size(), 36u);
  for (const char c : id) EXPECT_TRUE(c == '-' || std::isdigit(c) || std::isupper(c)) << id;
  EXPECT_EQ(prefs.stringValue(key(kLeaderboardInstallIDKey)), id);
  EXPECT_EQ(service->installID(), id);

  auto forgetful = makeService(nullptr, tokens);
  const std::string memoryID = forgetful->installID();
  EXPECT_EQ(forgetful->installID(), memoryID);
  ASSERT_TRUE(run(forgetful->registerPlayer("Rowan")));
  EXPECT_FALSE(forgetful->account());
  EXPECT_FALSE(forgetful->pendingName());
}

TEST_F(LeaderboardAccountTest, RestoreSendsTheTrimmedCodeAndKeepsIt) {
  const std::string token = game.addPlayer("Wren");
  const auto empty = run(service->restore("   \n"));
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), LeaderboardError::of(Kind::rejected, "Paste your recovery code first."));
  EXPECT_EQ(server.requestCount("/v1/players/me"), 0);

  prefs.setString(key(kLeaderboardPendingNameKey), "Wren");
  const auto restored = run(service->restore("  " + token + "\n"));
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->name, "Wren");
  const auto requests = server.requests("/v1/players/me");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("authorization"), "Bearer " + token);
  EXPECT_FALSE(requests[0].header("content-type"));
  EXPECT_EQ(storedToken(), token);
  EXPECT_EQ(service->account(), restored.value());
  EXPECT_FALSE(prefs.contains(key(kLeaderboardPendingNameKey)));
  EXPECT_EQ(prefs.boolValue(key(kLeaderboardDeclinedKey)), false);
}

TEST_F(LeaderboardAccountTest, RestoreMapsEveryReply) {
  EXPECT_EQ(run(service->restore("unknown-code")).error(),
            LeaderboardError::of(Kind::rejected, "That recovery code is not valid."));
  const Row rows[] = {
      {401, std::nullopt, LeaderboardError::of(Kind::rejected, "That recovery code is not valid.")},
      {403, std::nullopt, LeaderboardError::of(Kind::banned)},
      {429, std::nullopt, LeaderboardError::of(Kind::server)},
      {500, std::nullopt, LeaderboardError::of(Kind::server)},
      {200, "[]", LeaderboardError::of(Kind::server)},
      {200, R"({"id":"p1"})", LeaderboardError::of(Kind::server)},
  };
  for (const Row& row : rows) {
    answer("/v1/players/me", row.status, row.body);
    EXPECT_EQ(run(service->restore("code")).error(), row.expected) << row.status;
  }
  EXPECT_FALSE(storedToken());
}

TEST_F(LeaderboardAccountTest, RotationReplacesTheToken) {
  EXPECT_EQ(run(service->rotateToken()).error(), LeaderboardError::of(Kind::unauthorized));
  EXPECT_EQ(server.requestCount("/v1/players/me/rotate"), 0);

  const std::string old = game.addPlayer("Wren");
  tokens->save(old);
  const auto rotated = run(service->rotateToken());
  ASSERT_TRUE(rotated);
  EXPECT_NE(*rotated, old);
  EXPECT_EQ(storedToken(), *rotated);
  EXPECT_TRUE(game.playerWithToken(*rotated));
  EXPECT_FALSE(game.playerWithToken(old));
  EXPECT_EQ(server.requests("/v1/players/me/rotate").at(0).header("authorization"), "Bearer " + old);

  // The old token is now unknown to the server.
  tokens->save(old);
  EXPECT_EQ(run(service->rotateToken()).error(), LeaderboardError::of(Kind::unauthorized));
  const Row rows[] = {
      {401, std::nullopt, LeaderboardError::of(Kind::unauthorized)},
      {403, std::nullopt, LeaderboardError::of(Kind::banned)},
      {409, std::nullopt, LeaderboardError::of(Kind::server)},
      {503, std::nullopt, LeaderboardError::of(Kind::server)},
      {200, R"({"tok":"x"})", LeaderboardError::of(Kind::server)},
  };
  for (const Row& row : rows) {
    answer("/v1/players/me/rotate", row.status, row.body);
    EXPECT_EQ(run(service->rotateToken()).error(), row.expected) << row.status;
  }
  EXPECT_EQ(storedToken(), old);
}

TEST_F(LeaderboardAccountTest, RefreshChecksTheAccountAndCachesWhatTheServerSays) {
  EXPECT_EQ(run(service->refreshAccount()).kind, Outcome::noToken);
  EXPECT_EQ(server.requestCount("/v1/players/me"), 0);

  const std::string token = game.addPlayer("Wren");
  tokens->save(token);
  prefs.setString(key(kLeaderboardPendingNameKey), "kept");
  const LeaderboardRefreshOutcome refreshed = run(service->refreshAccount());
  ASSERT_EQ(refreshed.kind, Outcome::account);
  EXPECT_EQ(refreshed.account->name, "Wren");
  EXPECT_EQ(service->account(), refreshed.account);
  EXPECT_EQ(prefs.stringValue(key(kLeaderboardPendingNameKey)), "kept");

  struct Case {
    int status;
    std::optional<std::string> body;
    Outcome outcome;
  };
  const Case cases[] = {
      {401, std::nullopt, Outcome::notRegistered}, {403, std::nullopt, Outcome::banned},
      {429, std::nullopt, Outcome::failed},        {500, std::nullopt, Outcome::failed},
      {200, "{", Outcome::failed},
  };
  for (const Case& c : cases) {
    answer("/v1/players/me", c.status, c.body);
    EXPECT_EQ(run(service->refreshAccount()).kind, c.outcome) << c.status;
  }
  // Forgetting is the caller's decision.
  EXPECT_EQ(storedToken(), token);
  EXPECT_EQ(service->account(), refreshed.account);
}

TEST_F(LeaderboardAccountTest, ForgettingRemovesTheTokenTheAccountAndTheSeenRanks) {
  ASSERT_TRUE(run(service->registerPlayer("Rowan")));
  prefs.setString(key(kLeaderboardPendingNameKey), "Rowan");
  prefs.setBool(key(kLeaderboardDeclinedKey), true);
  prefs.set(kLeaderboardSeenRanksKey, PrefValue(PrefValue::Dictionary{}));
  const std::string id = service->installID();

  service->forgetAccount();
  EXPECT_EQ(run(service->installToken()), std::nullopt);
  EXPECT_FALSE(service->account());
  EXPECT_FALSE(prefs.contains(kLeaderboardSeenRanksKey));
  EXPECT_EQ(service->installID(), id);
  EXPECT_EQ(service->pendingName(), "Rowan");
  EXPECT_EQ(prefs.boolValue(key(kLeaderboardDeclinedKey)), true);
}

// The install token's two copies with a keyring whose prompt nobody answers.
class UnansweredKeyringTest : public LeaderboardAccountTest {
 protected:
  ~UnansweredKeyringTest() override { keyring->release(); }

  void useKeyringDeadline(double seconds) {
    service = makeService(&prefs, std::make_shared<FallbackTokenStore>(
                                      std::make_shared<KeychainTokenStore>("s", "a", keyring, seconds), file));
  }

  testing::ScratchFolder folder;
  std::shared_ptr<testing::UnansweredKeyring> keyring = std::make_shared<testing::UnansweredKeyring>();
  std::shared_ptr<FileTokenStore> file = std::make_shared<FileTokenStore>(folder.path() / "leaderboard-token");
};

TEST_F(UnansweredKeyringTest, RegistrationIsKeptThroughTheFileAndTheTokenServesAtOnce) {
  useKeyringDeadline(0.05);
  const auto account = run(service->registerPlayer("Rowan"));
  ASSERT_TRUE(account) << static_cast<int>(account.error().kind);
  EXPECT_EQ(service->account(), account.value());
  const std::optional<std::string> token = file->load();
  ASSERT_TRUE(token);
  EXPECT_TRUE(game.playerWithToken(*token));

  // Every later read finds the token without queueing behind the call that
  // still hangs, and the authenticated routes go out with it.
  EXPECT_EQ(run(service->installToken()), token);
  EXPECT_EQ(run(service->refreshAccount()).kind, Outcome::account);
  const auto rotated = run(service->rotateToken());
  ASSERT_TRUE(rotated);
  EXPECT_EQ(file->load(), *rotated);
  EXPECT_EQ(keyring->calls(), 1);
}

TEST_F(UnansweredKeyringTest, TeardownNeverWaitsOnTheKeyring) {
  useKeyringDeadline(3600);  // only the teardown can end this wait
  std::optional<Result<LeaderboardAccount, LeaderboardError>> registered;
  {
    TaskScope scope(clock);
    testing::spawnInto(scope, service->registerPlayer("Rowan"), registered);
    ASSERT_TRUE(testing::runUntil(clock, [&] { return keyring->calls() == 1; }));
    EXPECT_TRUE(file->load()) << "the file copy is written before the keyring is asked";
  }  // the player quits: the registration task goes
  auto teardown = std::async(std::launch::async, [&] { service.reset(); });
  const std::future_status ended = teardown.wait_for(std::chrono::seconds(30));
  keyring->release();  // a failure must not hang the test as well
  ASSERT_EQ(ended, std::future_status::ready) << "the service's teardown waited for the keyring";
}

TEST_F(LeaderboardAccountTest, TheBearerNeverFollowsARedirectToAnotherPort) {
  testing::TestHttpsServer elsewhere;
  const std::string token = game.addPlayer("Wren");
  tokens->save(token);
  server.redirectTo("/v1/players/me", elsewhere.url("/v1/players/me"));
  EXPECT_EQ(run(service->refreshAccount()).kind, Outcome::failed);
  const auto arrived = elsewhere.requests("/v1/players/me");
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_FALSE(arrived[0].header("authorization"));
}

}  // namespace
}  // namespace tarnwick
