// The guild journeys' fixture: installs of the game, each with its own
// stores, against the local test game server over verified https, and the
// Ranks tab of the install last made. Tests name the flags the server sends.
//
//   class MyTest : public testing_guilds::GuildEndToEndTest {
//     nlohmann::json flags() const override { return {{"workspaces", true}}; }
//   };
//   GameViewModel& owner = install(store, "Mira");  // "" leaves it unregistered
//   LeaderboardView& tab = openTab(owner);
//   menuItem("newGuild");
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "leaderboard/views/LeaderboardView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "server/HttpTransport.h"

namespace tarnwick::leaderboard::testing_guilds {

class GuildEndToEndTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  // What the server's flag route answers; the guild panels need "workspaces".
  virtual nlohmann::json flags() const { return {{"workspaces", true}}; }

  void SetUp() override {
    ScreenTest::SetUp();
    game.flags.answerFlags(flags());
  }
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return view.get(); }

  // One install with its own stores on the test server, the flags fetched
  // as at launch. Signed in with `token`, else registered as the new player
  // `name`, else (no name) without an account; `lastToken` keeps the token.
  GameViewModel& install(PreferencesStore& defaults, const std::string& name, std::string token = {}) {
    view.reset();
    GameViewModel::Arguments args = arguments(&defaults);
    auto tokens = std::make_shared<InMemoryTokenStore>();
    args.leaderboard = testing::serviceOnTestServer(clock, server, transport, tokens, &defaults);
    args.releaseChannel = std::nullopt;
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    if (token.empty() && !name.empty()) token = game.addPlayer(name);
    if (!token.empty()) {
      tokens->save(token);
      m.leaderboardAccount.set(LeaderboardAccount{game.playerWithToken(token)->id, name});
    }
    lastToken = token;
    EXPECT_TRUE(finish(m.featureFlags->refresh(m.flagContext())));
    return m;
  }
  LeaderboardView& openTab(GameViewModel& m, QSize size = QSize(440, 720)) {
    view = std::make_unique<LeaderboardView>(m);
    present(*view, size);
    return *view;
  }
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    });
  }
  bool finish(Async<void> task) {
    bool ended = false;
    TaskScope scope(clock);
    scope.spawn([](Async<void> inner, bool& done) -> Async<void> {
      co_await std::move(inner);
      done = true;
    }(std::move(task), ended));
    return waitFor([&] { return ended; });
  }
  // Triggers the board switcher's menu item `name`.
  void menuItem(const char* name) {
    QAbstractButton* switcher = button("boardSwitcher");
    ASSERT_NE(switcher, nullptr);
    QAction* item = switcher->findChild<QMenu*>()->findChild<QAction*>(name);
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
    settle();
  }
  template <class W>
  W* find(const char* name) const {
    return view ? view->findChild<W*>(name) : nullptr;
  }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  MemoryPreferencesStore secondStore, thirdStore;
  std::unique_ptr<LeaderboardView> view;
  std::string lastToken;
};

}  // namespace tarnwick::leaderboard::testing_guilds
