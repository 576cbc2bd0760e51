// A new player shares a completed classic rush from its victory screen
// against the local test game server: the name is asked for and registered,
// the link shown and copied, and the posted card is a 1200 × 630 PNG.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include <cstdlib>
#include <filesystem>

#include "art/store/ImageCodec.h"
#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "mainwindow/views/FreeModeVictoryView.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "server/FeatureFlags.h"
#include "server/HttpTransport.h"
#include "support/Base64.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::social::views {
namespace {

class ClassicShareEndToEndTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    view.reset();
    ScreenTest::TearDown();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return view.get(); }

  // A player who never registered, at the end of a real (not test) rush,
  // with the server answering "share-runs".
  GameViewModel& finishedRush() {
    game.flags.answerFlags({{"share-runs", true}});
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing::serviceOnTestServer(clock, server, transport, std::make_shared<InMemoryTokenStore>(), &store);
    GameViewModel& m = build(std::move(args));
    mainwindow::testing_screens::playingTheKnight(m);
    m.featureFlags->values.set({{"share-runs", FlagValue(true)}});
    m.isComplete.set(true);
    return m;
  }
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    }, 30);
  }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::unique_ptr<mainwindow::FreeModeVictoryView> view;
};

TEST_F(ClassicShareEndToEndTest, ANewPlayerSharesTheRushAndCopiesItsLink) {
  GameViewModel& m = finishedRush();
  view = std::make_unique<mainwindow::FreeModeVictoryView>(m, [] {});
  present(*view, QSize(420, 760));
  ASSERT_EQ(count("ClassicShareSection"), 1);
  shot("classic-victory-share");

  click("shareVictory");
  auto* field = view->findChild<QLineEdit*>("shareUsername");
  ASSERT_NE(field, nullptr);
  field->setText("Ann Lee");
  settle();
  click("sharePromptButton");
  ASSERT_TRUE(waitFor([&] { return shown("shareLink"); })) << text("shareError").toStdString();

  const std::vector<testing::TestShareRoute::Share> shares = game.shares.shares();
  ASSERT_EQ(shares.size(), 1u);
  ASSERT_TRUE(m.sharedRushLink.peek());
  EXPECT_EQ(*m.sharedRushLink.peek(), shares[0].url);
  ASSERT_TRUE(m.leaderboardAccount.peek());
  EXPECT_EQ(m.leaderboardAccount.peek()->name, "Ann Lee");
  const Json body = Json::parse(shares[0].body);
  EXPECT_EQ(body.value("mode", ""), "classic");
  EXPECT_EQ(body.value("level", 0), 99);
  const std::optional<std::vector<std::uint8_t>> png = base64DecodeStrict(body.value("image", ""));
  ASSERT_TRUE(png);
  const std::optional<DecodedImage> card = ImageCodec::decode(*png);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->width, 1200);
  EXPECT_EQ(card->height, 630);
  if (const char* folder = std::getenv("TARNWICK_SHOTS"))
    QImage::fromData(png->data(), int(png->size()), "PNG")
        .save(QString::fromStdString((std::filesystem::path(folder) / "share-card-posted.png").string()));
  shot("classic-victory-shared", view->findChild<QWidget*>("shareLink"));

  click("shareCopy");
  EXPECT_EQ(ui::Pasteboard::shared().text(), shares[0].url);
}

}  // namespace
}  // namespace tarnwick::social::views
