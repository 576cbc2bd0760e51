// The account screens against the local test game server over verified
// https: a player registers from the panel, and a second install takes the
// account over with the recovery code the first one shows in its settings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "leaderboard/views/LeaderboardSettingsSection.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "server/HttpTransport.h"
#include "ui/main/FullRowDisclosure.h"

namespace tarnwick::leaderboard {
namespace {

class AccountEndToEndTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    host.reset();
    ScreenTest::TearDown();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return host.get(); }

  // One install: its own store and token store, on the test server.
  GameViewModel& install(PreferencesStore& defaults) {
    GameViewModel::Arguments args = arguments(&defaults);
    args.leaderboard = testing::serviceOnTestServer(clock, server, transport, std::make_shared<InMemoryTokenStore>(), &defaults);
    args.releaseChannel = std::nullopt;
    return build(std::move(args));
  }
  template <class W>
  W& show(W* widget) {
    host.reset(widget);
    present(*widget, {420, 600});
    return *widget;
  }
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    });
  }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  MemoryPreferencesStore secondStore;
  std::unique_ptr<QWidget> host;
};

TEST_F(AccountEndToEndTest, APlayerRegistersAndASecondInstallRestoresWithTheCodeTheFirstShows) {
  GameViewModel& first = install(store);
  auto& panel = show(new LeaderboardUsernamePanel(first, "Join the leaderboard", true));
  panel.usernameField()->setText("Rowan Vale");
  panel.submitButton()->click();
  ASSERT_TRUE(waitFor([&] { return first.leaderboardAccount.peek().has_value(); }));
  const LeaderboardAccount account = *first.leaderboardAccount.peek();
  EXPECT_EQ(account.name, "Rowan Vale");
  EXPECT_EQ(panel.stateLabel()->text(), "Registered as Rowan Vale");

  auto& settings = show(new LeaderboardSettingsSection(first));
  settings.section()->toggle();
  settle();
  host->findChild<QAbstractButton*>("showCode")->click();
  ASSERT_TRUE(waitFor([&] { return settings.recoveryCode().shownCode.has_value(); }));
  const QString code = host->findChild<QLabel*>("codeText")->text();
  ASSERT_FALSE(code.isEmpty());

  host.reset();
  GameViewModel& second = install(secondStore);
  auto& restore = show(new LeaderboardUsernamePanel(second, "Choose your username", true));
  restore.restoreGroup()->header()->click();
  restore.restoreForm()->field()->setText(code);
  restore.restoreForm()->restoreButton()->click();
  ASSERT_TRUE(waitFor([&] { return second.leaderboardAccount.peek().has_value(); }));
  EXPECT_EQ(*second.leaderboardAccount.peek(), account);
  EXPECT_EQ(restore.stateLabel()->text(), "Registered as Rowan Vale");
  EXPECT_TRUE(restore.restoreForm()->field()->text().isEmpty());
}

}  // namespace
}  // namespace tarnwick::leaderboard
