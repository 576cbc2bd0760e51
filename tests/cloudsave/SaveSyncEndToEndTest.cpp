// Two installs of one account, each a whole game model with its own store,
// syncing through the real transport with the test game server; the
// debounce runs in virtual time.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cloudsave/SaveSyncService.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "common/server/TestSaveRoutes.h"
#include "cloudsave/CloudSaveInstall.h"
#include "model/GameViewModel.h"
#include "server/GameServerFixture.h"

namespace tarnwick {
namespace {

using Answer = testing::TestSaveRoutes::Answer;

class SaveSyncEndToEndTest : public testing::GameServerFixture {
 protected:
  using Install = testing::CloudSaveInstall;

  SaveSyncEndToEndTest() { token = game.addPlayer("Rowan"); }

  // An install with some progress that knows the account.
  GameViewModel& install(Install& at) {
    at.tokens->save(token);
    return at.start(makeService(&at.store, at.tokens), clock, 3);
  }

  std::size_t requests(const std::string& method) const {
    std::size_t n = 0;
    for (const auto& request : server.requests("/v1/saves"))
      if (request.method == method) ++n;
    return n;
  }
  bool settle(const std::function<bool()>& done) { return testing::runUntil(clock, done, 10); }
  // Lets transfers in flight finish without moving the clock.
  void quiet() { testing::runUntil(clock, [] { return false; }, 0.3); }
  std::int64_t serverRevision() const { return game.saves.copyFor(token).value().at("revision").get<std::int64_t>(); }

  testing::TempDir dataHome;
  testing::ScopedEnv dataHomeVariable{"XDG_DATA_HOME", dataHome.path().string()};
  std::string token;
};

TEST_F(SaveSyncEndToEndTest, TwoComputersOneAccount) {
  Install first;
  GameViewModel& a = install(first);
  // The account's check found no copy and uploaded this progress at once.
  ASSERT_TRUE(settle([&] { return requests("PUT") == 1; }));
  EXPECT_EQ(requests("GET"), 1u);

  // A kill goes up as one PUT 20 s after its save, a burst as one.
  a.defeatClassicBoss();
  a.saveNow();
  clock.advance(19.9);
  quiet();
  EXPECT_EQ(requests("PUT"), 1u);
  clock.advance(0.1);
  ASSERT_TRUE(settle([&] { return requests("PUT") == 2; }));
  for (int i = 0; i < 3; ++i) {
    a.gold.set(a.gold.peek() + 10);
    a.saveNow();
    clock.advance(5);
  }
  clock.advance(5);
  ASSERT_TRUE(settle([&] { return requests("PUT") == 3; }));
  clock.advance(60);
  quiet();
  EXPECT_EQ(requests("PUT"), 3u);
  const std::int64_t gold = a.gold.peek();
  const std::int64_t level = a.bossLevel.peek();

  // A second computer with progress of its own: a conflict, mirrored.
  Install second;
  GameViewModel& b = install(second);
  ASSERT_TRUE(settle([&] { return b.saveConflict.peek().has_value(); }));
  EXPECT_EQ(b.saveConflict.peek()->remote.summary.classic.gold, gold);
  EXPECT_EQ(requests("PUT"), 3u);

  // Keeping the other copy applies it.
  std::optional<Status<SaveSyncError>> kept =
      testing::runToEnd(clock, b.resolveSaveConflict(SaveConflictChoice::keepOtherMac), 10);
  ASSERT_TRUE(kept && kept->ok());
  EXPECT_FALSE(b.saveConflict.peek());
  EXPECT_EQ(b.gold.peek(), gold);
  EXPECT_EQ(b.bossLevel.peek(), level);
  EXPECT_FALSE(b.saveSync->dirtyFlag());

  // The first moves on; the second changes too and finds a conflict again;
  // keeping its own copy force-uploads it.
  a.gold.set(gold + 500);
  a.saveNow();
  clock.advance(20);
  ASSERT_TRUE(settle([&] { return requests("PUT") == 4; }));
  b.gold.set(gold + 7);
  b.saveNow();
  clock.advance(20);  // answered 409 with the first's copy
  ASSERT_TRUE(settle([&] { return b.saveConflict.peek().has_value(); }));
  EXPECT_FALSE(a.saveConflict.peek());
  const std::size_t puts = requests("PUT");
  kept = testing::runToEnd(clock, b.resolveSaveConflict(SaveConflictChoice::keepThisMac), 10);
  ASSERT_TRUE(kept && kept->ok());
  EXPECT_EQ(requests("PUT"), puts + 1);
  const auto forced = nlohmann::json::parse(server.requests("/v1/saves").back().body);
  EXPECT_EQ(forced.value("force", false), true);
  EXPECT_EQ(game.saves.copyFor(token)->at("summary").at("classic").at("gold"), gold + 7);

  // A stored upload whose answer was lost is known as our own at the next
  // check: no conflict, and the change goes up once more on its revision.
  game.saves.answer(Answer::storeThenHangUp);
  b.gold.set(gold + 8);
  b.saveNow();
  clock.advance(20);
  ASSERT_TRUE(settle([&] { return requests("PUT") == puts + 2; }));
  quiet();
  EXPECT_FALSE(b.saveSyncOnline.peek());
  game.saves.answer(Answer::normal);
  const std::int64_t stored = serverRevision();
  testing::runToEnd(clock, [](GameViewModel& m) -> Async<bool> {
    co_await m.saveSync->check(true);
    co_return true;
  }(b), 10);
  EXPECT_FALSE(b.saveConflict.peek());
  EXPECT_TRUE(b.saveSyncOnline.peek());
  EXPECT_EQ(requests("PUT"), puts + 3);
  EXPECT_EQ(serverRevision(), stored + 1);
  EXPECT_EQ(b.saveSync->storedRevision(), stored + 1);
}

}  // namespace
}  // namespace tarnwick
