// A registered player's report, written in the window, with a picture chosen
// in the file dialog, sent to the local test game server.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <nlohmann/json.hpp>

#include "bugreport/BugReportDraft.h"
#include "bugreport/views/BugReportForm.h"
#include "bugreport/views/BugReportWindow.h"
#include "common/RunAsync.h"
#include "common/TempDir.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "server/HttpTransport.h"
#include "server/LeaderboardService.h"
#include "server/TokenStores.h"

namespace tarnwick::bugreport {
namespace {

class BugReportServerTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BugReportDraft::resetSharedForTesting();
  }
  void TearDown() override {
    BugReportWindow::shared().close();
    settle();
    testing::runUntil(clock, [&] { return !BugReportDraft::shared().isSending.peek(); });
    BugReportDraft::resetSharedForTesting();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return BugReportWindow::shared().window(); }

  GameViewModel& registered() {
    tokens->save(game.addPlayer("Rowan"));
    auto args = arguments(&store);
    args.leaderboard = testing::serviceOnTestServer(clock, server, transport, tokens, nullptr);
    GameViewModel& m = build(std::move(args));
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
    return m;
  }
  void waitFor(const std::function<bool()>& done) {
    ASSERT_TRUE(testing::runUntil(clock, [&] {
      QCoreApplication::processEvents();
      return done();
    }));
    settle();
  }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  testing::TempDir dir;
};

TEST_F(BugReportServerTest, AReportWithAChosenPictureArrivesAndTheThanksShows) {
  GameViewModel& m = registered();
  BugReportWindow::shared().show(m);
  settle();
  BugReportForm& form = *BugReportWindow::shared().form();
  screen()->findChild<QLineEdit*>("title")->setText("Frozen boss");
  emit screen()->findChild<QLineEdit*>("title")->textEdited("Frozen boss");
  screen()->findChild<QPlainTextEdit*>("message")->setPlainText("The boss froze after the third kill.");
  click("chip-crash");

  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(QColor(30, 160, 90));
  const auto file = dir.path() / "frozen.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
  QFileDialog* dialog = form.chooseFile();
  emit dialog->fileSelected(QString::fromStdString(file.string()));
  dialog->close();
  waitFor([] { return !BugReportDraft::shared().isLoadingMedia.peek(); });
  EXPECT_EQ(text("attachmentName"), "frozen.png");

  click("send");
  waitFor([] { return !BugReportDraft::shared().isSending.peek(); });
  EXPECT_TRUE(shown("thanks"));
  EXPECT_EQ(game.reports.received(), 1);
  const auto requests = server.requests("/v1/reports");
  ASSERT_EQ(requests.size(), 1u);
  const auto body = nlohmann::json::parse(requests.back().body);
  EXPECT_EQ(body["category"], "crash");
  EXPECT_EQ(body["title"], "Frozen boss");
  EXPECT_FALSE(body["media"].get<std::string>().empty());
}

TEST_F(BugReportServerTest, ARefusedReasonShowsAsPlainTextAndTheReportStays) {
  GameViewModel& m = registered();
  server.answerBody("/v1/reports", 422, R"({"reason":"<b>Blank</b> picture."})");
  BugReportDraft::shared().report.set(BugReport{BugReport::Category::other, "Frozen boss",
                                                "The boss froze after the third kill.", std::nullopt});
  BugReportWindow::shared().show(m);
  settle();
  click("send");
  waitFor([] { return !BugReportDraft::shared().isSending.peek(); });
  auto* problem = screen()->findChild<QLabel*>("problem");
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->text(), "<b>Blank</b> picture.");
  EXPECT_EQ(problem->textFormat(), Qt::PlainText);
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "Frozen boss");
  EXPECT_TRUE(button("chip-other")->isChecked());
}

}  // namespace
}  // namespace tarnwick::bugreport
