// The share section against a fake game server in virtual time: the prompt,
// the registration, the share, the link and its copy, each outcome's
// message, and the two wrappers' links and events.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QKeyEvent>

#include "mainwindow/views/ScreenTestFixture.h"
#include "model/OnlineFixture.h"
#include "raid/screens/RaidPalette.h"
#include "social/views/ShareSections.h"
#include "social/views/VictoryShareSection.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::social::views {
namespace {

using testing_model::FakeGameServer;

class MemoryPasteboard final : public ui::Pasteboard {
 public:
  void setText(const std::string& text) override {
    ++writes;
    text_ = text;
  }
  std::string text() const override { return text_; }
  int writes = 0;

 private:
  std::string text_;
};

Async<std::optional<RunSharePayload>> payloadAfter(ManualScheduler& clock, double seconds, bool draws,
                                                   std::shared_ptr<std::vector<std::string>> names,
                                                   std::string name) {
  names->push_back(name);
  if (seconds > 0) co_await sleepFor(clock, seconds);
  if (!draws) co_return std::nullopt;
  co_return RunSharePayload{.hero = "knight", .heroName = "Knight", .boss = "Lich", .level = 9, .image = "AQID"};
}

class VictoryShareSectionTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::Pasteboard::setShared(&pasteboard);
  }
  void TearDown() override {
    host.reset();
    ui::Pasteboard::setShared(nullptr);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return host.get(); }

  // A model whose server client talks to the fake server; with `account`
  // the player registered earlier as "Ann".
  GameViewModel& launch(bool account) {
    auto tokens = std::make_shared<InMemoryTokenStore>();
    if (account) {
      server.addPlayer("p-1", "Ann", "token-p-1");
      tokens->save("token-p-1");
    }
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = testing_model::serviceOf(clock, server, &store, tokens);
    GameViewModel& m = build(std::move(args));
    if (account) m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
    return m;
  }
  // The section alone, with a payload maker that takes `makeSeconds` and
  // draws unless `draws` is false.
  VictoryShareSection& section(GameViewModel& m, double makeSeconds = 0, bool draws = true) {
    host = std::make_unique<QWidget>();
    auto* v = new QVBoxLayout(host.get());
    auto* s = new VictoryShareSection(
        m, std::nullopt,
        [this, makeSeconds, draws](std::string name) {
          return payloadAfter(clock, makeSeconds, draws, names, std::move(name));
        },
        [this](const WebURL& url) {
          shared.push_back(url.text);
          current->setLink(url);
        },
        host.get());
    current = s;
    v->addWidget(s);
    v->addStretch(1);
    present(*host, QSize(360, 220));
    return *s;
  }
  // Runs posted work and the token reads coming back from the service's worker.
  void settleUntil(const std::function<bool()>& done) {
    testing::runUntil(clock, [&] {
      settle();
      return done();
    }, 10);
  }
  void type(const char* name) {
    auto* field = host->findChild<QLineEdit*>("shareUsername");
    field->setText(name);
    settle();
  }
  QPushButton* push(const char* name) const { return host->findChild<QPushButton*>(name); }
  bool hintIsRed() const {
    return host->findChild<QLabel*>("shareHint")->palette().color(QPalette::WindowText) ==
           QColor::fromRgbF(float(screens::paletteRed().r), float(screens::paletteRed().g),
                            float(screens::paletteRed().b));
  }

  FakeGameServer server{clock};
  MemoryPasteboard pasteboard;
  std::unique_ptr<QWidget> host;
  VictoryShareSection* current = nullptr;
  std::shared_ptr<std::vector<std::string>> names = std::make_shared<std::vector<std::string>>();
  std::vector<std::string> shared;
};

const FakeGameServer::Answer kLink{.status = 201, .body = {{"url", "https://game.test/s/abc"}}};

TEST_F(VictoryShareSectionTest, WithoutAnAccountThePressOpensThePromptAndABadNameIsNeverSent) {
  GameViewModel& m = launch(false);
  VictoryShareSection& s = section(m);
  EXPECT_EQ(push("shareVictory")->text(), "Share your victory");
  EXPECT_TRUE(shown("shareCaption"));
  shot("share-section-button");

  click("shareVictory");
  EXPECT_TRUE(s.askingName());
  EXPECT_TRUE(shown("sharePrompt"));
  EXPECT_FALSE(shown("shareVictory"));
  EXPECT_TRUE(server.routes.empty());
  EXPECT_FALSE(push("sharePromptButton")->isEnabled());
  EXPECT_EQ(text("shareHint"), "It's also your name on the leaderboard.");
  EXPECT_FALSE(hintIsRed());
  shot("share-section-prompt");

  type("Al");
  EXPECT_EQ(text("shareHint"), "Use at least 3 characters.");
  EXPECT_TRUE(hintIsRed());
  EXPECT_FALSE(push("sharePromptButton")->isEnabled());
  shot("share-section-bad-name");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(host->findChild<QLineEdit*>("shareUsername"), &press);
  clock.advance(1);
  settle();
  EXPECT_FALSE(s.working());
  EXPECT_TRUE(server.routes.empty()) << "an invalid name sends nothing";
  EXPECT_EQ(host->findChild<QLineEdit*>("shareUsername")->text(), "Al") << "the field keeps the name";
}

TEST_F(VictoryShareSectionTest, ARegisteringShareShowsEachStepAndIgnoresASecondPress) {
  GameViewModel& m = launch(false);
  server.answer("POST v1/players",
                {.body = {{"id", "p-7"}, {"name", "Ann Lee"}, {"token", "token-p-7"}}, .delay = 1});
  server.answer("POST v1/shares", kLink);
  VictoryShareSection& s = section(m, 1);
  click("shareVictory");
  type("Ann Lee");
  EXPECT_TRUE(push("sharePromptButton")->isEnabled());
  click("sharePromptButton");
  EXPECT_TRUE(s.working());
  EXPECT_EQ(push("sharePromptButton")->text(), "Sharing…");
  EXPECT_FALSE(push("sharePromptButton")->isEnabled());
  EXPECT_FALSE(host->findChild<QLineEdit*>("shareUsername")->isEnabled());
  shot("share-section-registering");
  s.startShare();  // a second press while it runs

  clock.advance(1);
  settleUntil([&] { return m.leaderboardAccount.peek().has_value(); });
  EXPECT_TRUE(shown("shareVictory"));
  EXPECT_EQ(push("shareVictory")->text(), "Making your link…");
  EXPECT_FALSE(push("shareVictory")->isEnabled());
  shot("share-section-making");
  s.startShare();

  clock.advance(1);
  settleUntil([&] { return !s.working(); });
  EXPECT_EQ(server.count("POST v1/players"), 1u);
  EXPECT_EQ(server.count("POST v1/shares"), 1u);
  EXPECT_EQ(*names, (std::vector<std::string>{"Ann Lee"}));
  EXPECT_EQ(shared, (std::vector<std::string>{"https://game.test/s/abc"}));
  EXPECT_TRUE(shown("shareLink"));
  EXPECT_FALSE(shown("shareVictory"));
  EXPECT_FALSE(shown("sharePrompt"));
  EXPECT_FALSE(shown("shareCaption"));
  EXPECT_FALSE(shown("shareError"));
  shot("share-section-link");
}

TEST_F(VictoryShareSectionTest, WithAnAccountTheShareGoesAtOnceUnderItsName) {
  GameViewModel& m = launch(true);
  server.answer("POST v1/shares", kLink);
  VictoryShareSection& s = section(m);
  click("shareVictory");
  EXPECT_FALSE(s.askingName() && shown("sharePrompt"));
  settleUntil([&] { return !s.working(); });
  EXPECT_EQ(*names, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(server.count("POST v1/players"), 0u);
  EXPECT_EQ(shared.size(), 1u);
  EXPECT_TRUE(shown("shareLink"));
}

TEST_F(VictoryShareSectionTest, ALinkCopiesExactlyAndSaysCopiedForAMoment) {
  GameViewModel& m = launch(true);
  VictoryShareSection& s = section(m);
  s.setLink(*WebURL::parse("https://game.test/s/a-rather-long-link-for-the-row-to-cut-in-its-middle-0123456789"));
  settle();
  EXPECT_EQ(push("shareCopy")->text(), "Copy");
  click("shareCopy");
  EXPECT_EQ(pasteboard.text(), "https://game.test/s/a-rather-long-link-for-the-row-to-cut-in-its-middle-0123456789");
  EXPECT_EQ(push("shareCopy")->text(), "Copied");
  shot("share-section-copied");
  clock.advance(1.7);
  settle();
  EXPECT_EQ(push("shareCopy")->text(), "Copied");
  clock.advance(0.1);
  settle();
  EXPECT_EQ(push("shareCopy")->text(), "Copy");
  EXPECT_EQ(host->findChild<QWidget*>("shareLinkButton")->toolTip(), "Share…");
}

TEST_F(VictoryShareSectionTest, DeletedLeaderboardDataShowsTheNoteAndNoField) {
  GameViewModel& m = launch(false);
  store.setBool(std::string(kLeaderboardDeclinedKey) + m.leaderboard->storageSuffix(), true);
  section(m);
  click("shareVictory");
  EXPECT_TRUE(shown("shareDeclined"));
  EXPECT_EQ(text("shareDeclined"), "You deleted your leaderboard data. Rejoin from Settings to share.");
  EXPECT_FALSE(shown("sharePrompt"));
  EXPECT_FALSE(shown("shareVictory"));
  EXPECT_TRUE(server.routes.empty());
  shot("share-section-declined");
}

TEST_F(VictoryShareSectionTest, EveryRefusalShowsItsMessageAndAllowsAnotherTry) {
  struct Case {
    FakeGameServer::Answer answer;
    const char* message;
  };
  const std::vector<Case> cases{
      {{.status = 401, .body = {{"reason", "no"}}}, "Pick a username first: the page shows it."},
      {{.status = 403, .body = {{"reason", "no"}}}, "This account can't share."},
      {{.status = 429, .body = {{"reason", "no"}}}, "That's a lot of sharing for one day. Try again tomorrow."},
      {{.status = 500, .body = {{"reason", "no"}}}, "Couldn't reach Tarnwick's server. Try again in a moment."},
      {{.unreachable = true}, "Couldn't reach Tarnwick's server. Try again in a moment."},
  };
  GameViewModel& m = launch(true);
  VictoryShareSection& s = section(m);
  for (const Case& c : cases) {
    server.answer("POST v1/shares", c.answer);
    click("shareVictory");
    settleUntil([&] { return !s.working(); });
    EXPECT_EQ(text("shareError"), c.message);
    EXPECT_TRUE(shown("shareError"));
    EXPECT_TRUE(shown("shareVictory")) << c.message;
    EXPECT_TRUE(push("shareVictory")->isEnabled()) << c.message;
    EXPECT_EQ(s.link(), std::nullopt);
  }
  shot("share-section-error");
  EXPECT_TRUE(shared.empty());
  EXPECT_EQ(server.count("POST v1/shares"), cases.size());
}

TEST_F(VictoryShareSectionTest, ACardThatCannotBeDrawnSaysSoAndSendsNothing) {
  GameViewModel& m = launch(true);
  VictoryShareSection& s = section(m, 0, false);
  click("shareVictory");
  settleUntil([&] { return !s.working(); });
  EXPECT_EQ(text("shareError"), "Couldn't draw the victory card.");
  EXPECT_EQ(server.count("POST v1/shares"), 0u);
}

TEST_F(VictoryShareSectionTest, AFailedRegistrationKeepsThePromptWithTheModelsMessage) {
  GameViewModel& m = launch(false);
  server.answer("POST v1/players", {.unreachable = true});
  VictoryShareSection& s = section(m);
  click("shareVictory");
  type("Ann Lee");
  click("sharePromptButton");
  settleUntil([&] { return !s.working(); });
  EXPECT_TRUE(shown("sharePrompt"));
  EXPECT_EQ(host->findChild<QLineEdit*>("shareUsername")->text(), "Ann Lee");
  ASSERT_TRUE(m.leaderboardError.peek());
  EXPECT_EQ(text("shareError").toStdString(), *m.leaderboardError.peek());
  EXPECT_TRUE(names->empty());
}

TEST_F(VictoryShareSectionTest, AShareThatEndsAfterTheSectionWentStillKeepsItsLink) {
  GameViewModel& m = launch(true);
  server.answer("POST v1/shares", kLink);
  auto* s = new VictoryShareSection(
      m, std::nullopt, [this](std::string name) { return payloadAfter(clock, 1, true, names, std::move(name)); },
      [this](const WebURL& url) { shared.push_back(url.text); });
  s->startShare();
  delete s;
  clock.advance(1);
  testing::runUntil(clock, [&] { return !shared.empty(); }, 10);
  EXPECT_EQ(shared, (std::vector<std::string>{"https://game.test/s/abc"}));
}

// ---- the wrappers

class ShareSectionWrappersTest : public VictoryShareSectionTest {
 protected:
  template <class Section>
  Section& place(Section* section) {
    host.reset(section);
    present(*host, QSize(360, 220));
    return *section;
  }
  // Art that draws nothing and a card that always renders.
  static ShareArt quietArt() {
    ShareArt art;
    art.renderCard = [](const RunShareCard&) { return std::optional<std::vector<std::uint8_t>>({1, 2, 3}); };
    return art;
  }
  std::size_t events(std::string_view name) const { return captures(name); }
};

TEST_F(ShareSectionWrappersTest, ARunOffersOnlyItsOwnLinkAndStoresANewOneWithItsEvent) {
  GameViewModel& m = launch(true);
  server.answer("POST v1/shares", kLink);
  RoguelikeRun run;
  run.heroID = "bard";
  run.level = 31;
  run.startedAt = Date{1000};
  m.sharedRunLink.set(RunShareLink{Date{999}, *WebURL::parse("https://game.test/s/old")});
  auto& wrapper = place(new RunShareSection(m, run, nullptr, quietArt()));
  EXPECT_TRUE(shown("shareVictory")) << "a link of an earlier run is not offered";
  shot("run-share-section-button");
  click("shareVictory");
  settleUntil([&] { return !wrapper.section()->working(); });
  ASSERT_TRUE(m.sharedRunLink.peek());
  EXPECT_EQ(m.sharedRunLink.peek()->runStartedAt, Date{1000});
  EXPECT_EQ(m.sharedRunLink.peek()->url.text, "https://game.test/s/abc");
  EXPECT_TRUE(shown("shareLink"));
  ASSERT_EQ(events("run_shared"), 1u);
  for (const auto& call : analytics->calls())
    if (call.name == "run_shared") {
      EXPECT_EQ(call.properties->value("hero", ""), "bard");
      EXPECT_EQ(call.properties->value("level", 0), 31);
    }
  shot("run-share-section-link");
  // Built again for the same run, it shows the link at once.
  auto& again = place(new RunShareSection(m, run, nullptr, quietArt()));
  EXPECT_TRUE(again.section()->link());
}

TEST_F(ShareSectionWrappersTest, ARushStoresItsLinkAndReportsOnlyWithAnalyticsOn) {
  for (bool analyticsOn : {true, false}) {
    GameViewModel& m = launch(true);
    Analytics::setEnabled(analyticsOn);
    m.isComplete.set(true);
    m.classicHeroID.set("monk");
    server.answer("POST v1/shares", kLink);
    const std::size_t before = events("rush_shared");
    auto& wrapper = place(new ClassicShareSection(m, nullptr, quietArt()));
    click("shareVictory");
    settleUntil([&] { return !wrapper.section()->working(); });
    EXPECT_EQ(m.sharedRushLink.peek(), "https://game.test/s/abc");
    EXPECT_TRUE(shown("shareLink"));
    EXPECT_EQ(events("rush_shared") - before, analyticsOn ? 1u : 0u);
    host.reset();
  }
  Analytics::setEnabled(true);
}

TEST_F(ShareSectionWrappersTest, ATestRushOrARefusedShareSendsNoEvent) {
  GameViewModel& m = launch(true);
  m.isComplete.set(true);
  m.classicTest.set(true);
  server.answer("POST v1/shares", kLink);
  auto& wrapper = place(new ClassicShareSection(m, nullptr, quietArt()));
  click("shareVictory");
  settleUntil([&] { return !wrapper.section()->working(); });
  EXPECT_EQ(text("shareError"), "Couldn't draw the victory card.");
  EXPECT_EQ(events("rush_shared"), 0u);
  EXPECT_EQ(server.count("POST v1/shares"), 0u);
}

}  // namespace
}  // namespace tarnwick::social::views
