// The first-kill card, its weapon offer and the invited join step over a real
// game model in virtual time, with a fake keyboard monitor and the local test
// game server over verified https: what each body shows and where its
// buttons lead, and the join step's registration, join, clan pick and
// failures against the server's group routes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <memory>

#include "common/RunAsync.h"
#include "common/server/TestGameServer.h"
#include "common/server/TestHttpsServer.h"
#include "common/server/TestServerService.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardRows.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "model/InputAccessFixture.h"
#include "onboarding/views/FirstKillCard.h"
#include "onboarding/views/InvitedJoinStep.h"
#include "onboarding/views/OnboardingControls.h"
#include "server/HttpTransport.h"

namespace tarnwick::onboarding {
namespace {

using testing_model::FakeKeyboardMonitor;

class FirstKillCardTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void TearDown() override {
    host.reset();
    ScreenTest::TearDown();
    for (const std::string& refusal : game.refusals()) ADD_FAILURE() << "the server refused " << refusal;
  }
  QWidget* screen() const override { return host.get(); }

  std::shared_ptr<LeaderboardService> serviceWith(PreferencesStore* defaults,
                                                  std::shared_ptr<LeaderboardTokenStore> tokens) {
    return testing::serviceOnTestServer(clock, server, transport, std::move(tokens), defaults);
  }
  // A first run whose boss has just fallen, on the test server, with the
  // fake monitor; `access` answers the access check.
  GameViewModel& install() {
    GameViewModel::Arguments args = arguments(&store);
    args.leaderboard = serviceWith(&store, tokens);
    args.releaseChannel = std::nullopt;
    args.keyboardMonitor = monitor;
    args.keyboardAccessCheck = [this] { return access; };
    GameViewModel& m = build(std::move(args));
    m.startMonitoring();
    m.firstKillPending.set(true);
    clock.runUntilIdle();
    return m;
  }
  // This install as the server's player "Rowan", registered before.
  void registered(GameViewModel& m) {
    const std::string token = game.addPlayer("Rowan");
    ASSERT_TRUE(tokens->save(token));
    m.leaderboardAccount.set(LeaderboardAccount{game.playerWithToken(token)->id, "Rowan"});
  }
  // A guild another player owns, with two clans; its invite code.
  std::string guildWithClans(const std::string& name) {
    MemoryPreferencesStore ownerStore;
    auto ownerTokens = std::make_shared<InMemoryTokenStore>();
    EXPECT_TRUE(ownerTokens->save(game.addPlayer("Owner")));
    auto owner = serviceWith(&ownerStore, ownerTokens);
    auto made = testing::runToEnd(clock, owner->createGroup(name));
    EXPECT_TRUE(made && *made);
    if (!made || !*made) return "";
    for (const char* clan : {"Backend", "Design"}) {
      auto team = testing::runToEnd(clock, owner->createTeam((*made)->id, clan));
      EXPECT_TRUE(team && *team) << clan;
    }
    return (*made)->code;
  }
  void withFlags(GameViewModel& m, bool teams) {
    m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"workspace-teams", FlagValue(teams)}});
  }
  FirstKillCard& show(GameViewModel& m) {
    auto* card = new FirstKillCard(m);
    host.reset(card);
    present(*card, {412, 560});
    return *card;
  }
  bool waitFor(const std::function<bool()>& done) {
    return testing::runUntil(clock, [&] {
      settle();
      return done();
    });
  }
  bool visible(const char* name) const {
    auto* w = screen()->findChild<QWidget*>(name);
    return w && w->isVisibleTo(screen());
  }
  QLineEdit* field() const { return screen()->findChild<QLineEdit*>("inviteUsername"); }
  // The widgets of that name and type (the card's classes carry no meta
  // object of their own, so a cast by type alone would take any widget).
  template <class T>
  std::vector<T*> all(const char* name) const {
    std::vector<T*> out;
    for (QWidget* w : screen()->findChildren<QWidget*>(name))
      if (auto* t = dynamic_cast<T*>(w)) out.push_back(t);
    return out;
  }
  template <class T>
  T* one(const char* name) const {
    const std::vector<T*> found = all<T>(name);
    return found.empty() ? nullptr : found.front();
  }
  // The text of a symbol label or fact row of that name.
  QString lineText(const char* name) const {
    auto* w = screen()->findChild<QWidget*>(name);
    auto* label = w ? w->findChild<QLabel*>() : nullptr;
    return label ? label->text() : QString("<none>");
  }
  InvitedJoinStep* step() const { return one<InvitedJoinStep>("InvitedJoinStep"); }
  int joins() const { return server.requestCount("/v1/groups/join"); }

  testing::TestHttpsServer server;
  testing::TestGameServer game{server};
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::shared_ptr<FakeKeyboardMonitor> monitor = std::make_shared<FakeKeyboardMonitor>();
  bool access = false;
  std::unique_ptr<QWidget> host;
};

TEST_F(FirstKillCardTest, WithoutAccessTheCardAsksForTheKeyboardThenOffersTheWeapon) {
  GameViewModel& m = install();
  m.encounterNames.set({});
  FirstKillCard& card = show(m);
  EXPECT_EQ(card.portrait(), nullptr) << "no encounter, no portrait";
  EXPECT_EQ(text("firstKillTitle"), "First boss down!");
  EXPECT_EQ(card.findChild<QWidget*>("firstKillReward")->accessibleName(), "Plus 15 gold");
  ASSERT_EQ(card.body(), FirstKillBody::keyboardRequest);
  EXPECT_TRUE(visible("SetupSteps"));
  EXPECT_EQ(lineText("keyboardFact").toStdString(),
            kKeyboardFact);

  click("keyboardNotNow");
  ASSERT_EQ(card.body(), FirstKillBody::weaponOffer);
  EXPECT_TRUE(visible("weaponOffer"));
  EXPECT_FALSE(visible("noWeaponOffer"));
  EXPECT_EQ(text("weaponName"), "Whetstone Blade");
  EXPECT_EQ(button("buyFirstWeapon")->text(), "Buy Whetstone Blade");

  click("buyFirstWeapon");
  EXPECT_EQ(m.equippedWeaponID.peek(), "Iron Sword");
  EXPECT_FALSE(m.firstKillPending.peek());
}

TEST_F(FirstKillCardTest, ReadyBeforeTheKillTheCardOpensOnAllSet) {
  access = true;
  GameViewModel& m = install();
  monitor->key(testing_model::letterA());  // a key from another application
  clock.runUntilIdle();
  ASSERT_TRUE(m.hasVerifiedBackgroundInput.peek());
  FirstKillCard& card = show(m);
  ASSERT_EQ(card.body(), FirstKillBody::allSet);
  EXPECT_EQ(lineText("allSet"), "All set: typing in any app now hits the boss.");
  click("keyboardContinue");
  EXPECT_TRUE(m.firstKillKeyboardResolved.peek());
  EXPECT_EQ(card.body(), FirstKillBody::weaponOffer);
}

TEST_F(FirstKillCardTest, TheOfferFollowsTheGoldAndABuyTooLateStillEndsTheCard) {
  GameViewModel& m = install();
  m.firstKillKeyboardResolved.set(true);
  m.gold.set(10);
  show(m);
  EXPECT_TRUE(visible("noWeaponOffer"));
  EXPECT_FALSE(visible("weaponOffer"));
  EXPECT_EQ(button("keepRaiding")->text(), "Keep raiding");
  EXPECT_EQ(lineText("shopFact"),
            "Spend gold in the Shop for stronger weapons.");

  m.gold.set(60);
  settle();
  ASSERT_TRUE(visible("weaponOffer"));
  EXPECT_EQ(text("weaponDamage"), "7 \u2192 10 damage per hit");
  EXPECT_EQ(lineText("goldToSpend"), "60 to spend");
  EXPECT_EQ(screen()->findChild<QWidget*>("weaponCost")->accessibleName(), "50 gold");

  // The gold is spent before the card has caught up: nothing is bought.
  m.gold.set(20);
  button("buyFirstWeapon")->click();
  settle();
  EXPECT_EQ(m.equippedWeaponID.peek(), "Rusty Dagger");
  EXPECT_EQ(m.gold.peek(), 20);
  EXPECT_FALSE(m.firstKillPending.peek());
}

TEST_F(FirstKillCardTest, AnInvitationShowsOnlyWithTheFlagAndLaterFallsThroughToTheWeapon) {
  GameViewModel& m = install();
  m.firstKillKeyboardResolved.set(true);
  m.leaderboardGroups->pendingJoinCode.set("K7M2QX9PZ");
  FirstKillCard& card = show(m);
  EXPECT_EQ(card.body(), FirstKillBody::weaponOffer) << "the flag is off";

  withFlags(m, false);
  settle();
  ASSERT_EQ(card.body(), FirstKillBody::invitation);
  ASSERT_NE(step(), nullptr);
  EXPECT_EQ(step()->code(), "K7M2QX9PZ");
  EXPECT_EQ(text("inviteTitle"), "Join your coworkers.");
  EXPECT_EQ(lineText("inviteFact"),
            "You opened an invite to a guild (code K7M2QX9PZ). Your attacks count on its board and on Global.");
  auto* privacy = one<leaderboard::PrivacyNote>("privacyNote");
  ASSERT_NE(privacy, nullptr);
  EXPECT_TRUE(privacy->isVisibleTo(screen()));

  click("inviteLater");
  EXPECT_TRUE(m.leaderboardGroups->inviteDeferred.peek());
  EXPECT_EQ(m.leaderboardGroups->pendingJoinCode.peek(), "K7M2QX9PZ") << "put off, not forgotten";
  EXPECT_EQ(card.body(), FirstKillBody::weaponOffer);
}

TEST_F(FirstKillCardTest, ANewPlayerNamesThemselfJoinsAndPicksAClan) {
  const std::string code = guildWithClans("Night & Day Owls");
  GameViewModel& m = install();
  withFlags(m, true);
  m.firstKillKeyboardResolved.set(true);
  m.leaderboardGroups->pendingJoinCode.set(code);
  show(m);
  ASSERT_NE(step(), nullptr);

  // An empty name: the join waits, with no word said.
  EXPECT_FALSE(button("joinGuild")->isEnabled());
  EXPECT_FALSE(visible("usernameError"));
  // A name the rules refuse: its message under the field, nothing sent.
  field()->setText("ab");
  settle();
  EXPECT_EQ(text("usernameError"), "Use at least 3 characters.");
  EXPECT_FALSE(button("joinGuild")->isEnabled());
  step()->joinGuild();
  settle();
  EXPECT_EQ(game.playerCount(), 1) << "only the owner";

  field()->setText("Rowan Vale");
  settle();
  ASSERT_TRUE(button("joinGuild")->isEnabled());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);  // Return joins too
  QCoreApplication::sendEvent(field(), &enter);
  settle();
  EXPECT_EQ(button("joinGuild")->text(), "Joining\u2026");
  EXPECT_FALSE(field()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return step()->joined().has_value() || step()->error().has_value(); }));
  ASSERT_FALSE(step()->error()) << *step()->error();
  EXPECT_EQ(m.leaderboardAccount.peek()->name, "Rowan Vale");
  EXPECT_TRUE(visible("joinedGuild"));
  auto* joined = screen()->findChild<QLabel*>("joinedText");
  EXPECT_EQ(joined->text(), "You're in Night & Day Owls.");
  EXPECT_EQ(joined->textFormat(), Qt::PlainText);

  ASSERT_TRUE(visible("clanSection"));
  EXPECT_EQ(text("clanHeading"), "Which clan are you in?");
  auto chips = all<leaderboard::BoardChip>("clanChip");
  ASSERT_EQ(chips.size(), 2);
  EXPECT_EQ(chips[0]->fields().title, "Backend");
  chips[0]->click();
  ASSERT_TRUE(waitFor([&] { return !step()->working(); }));
  EXPECT_EQ(text("clanHeading"), "Racing for Backend.");

  // The player's own clan's chip does nothing.
  const std::size_t asked = game.groups.requests().size();
  for (leaderboard::BoardChip* chip : all<leaderboard::BoardChip>("clanChip"))
    if (chip->fields().selected) chip->click();
  settle();
  EXPECT_FALSE(step()->working());
  EXPECT_EQ(game.groups.requests().size(), asked);

  click("inviteContinue");
  EXPECT_EQ(m.leaderboardGroups->pendingJoinCode.peek(), std::nullopt);
  EXPECT_EQ(static_cast<FirstKillCard*>(host.get())->body(), FirstKillBody::weaponOffer);
}

TEST_F(FirstKillCardTest, WithClansButNoTeamsFlagTheJoinedGuildShowsNoClans) {
  const std::string code = guildWithClans("Night Owls");
  GameViewModel& m = install();
  registered(m);
  withFlags(m, false);
  m.firstKillKeyboardResolved.set(true);
  m.leaderboardGroups->pendingJoinCode.set(code);
  show(m);
  // With an account: the guild's preview, no name field, no registration.
  ASSERT_TRUE(waitFor([&] { return step()->preview().has_value(); }));
  EXPECT_EQ(text("inviteTitle"), "Join your coworkers in Night Owls.");
  EXPECT_EQ(lineText("inviteFact"),
            "1 members race there. Your attacks count on its board and on Global.");
  EXPECT_FALSE(visible("usernameBox"));
  ASSERT_TRUE(button("joinGuild")->isEnabled());

  // A second press while the first runs joins once.
  step()->joinGuild();
  step()->joinGuild();
  button("joinGuild")->click();
  ASSERT_TRUE(waitFor([&] { return step()->joined().has_value(); }));
  EXPECT_EQ(joins(), 1);
  EXPECT_EQ(game.playerCount(), 2) << "no registration ran";
  EXPECT_FALSE(visible("clanSection"));
}

TEST_F(FirstKillCardTest, AFailedRegistrationOrJoinSaysWhyAndLeavesTheStepReady) {
  const std::string code = guildWithClans("Night Owls");
  GameViewModel& m = install();
  withFlags(m, true);
  m.firstKillKeyboardResolved.set(true);
  m.leaderboardGroups->pendingJoinCode.set(code);
  show(m);

  // The name is taken: the model's own words, and the step ready again.
  game.addPlayer("Rowan Vale");
  field()->setText("rowan vale");
  click("joinGuild");
  ASSERT_TRUE(waitFor([&] { return !step()->working(); }));
  ASSERT_TRUE(m.leaderboardError.peek());
  EXPECT_EQ(text("usernameError").toStdString(), *m.leaderboardError.peek());
  EXPECT_TRUE(button("joinGuild")->isEnabled());
  EXPECT_EQ(joins(), 0);

  // Registered now, but the server fails the join: its words; and the
  // preview, asked again for the new account, names the guild.
  server.answerBody("/v1/groups/join", 500, "{}");
  field()->setText("Rowan Wren");
  click("joinGuild");
  ASSERT_TRUE(waitFor([&] { return !step()->working() && step()->preview().has_value(); }));
  EXPECT_TRUE(m.leaderboardAccount.peek());
  EXPECT_EQ(text("accountError"), "The Tarnwick server had a problem. Try again in a moment.");
  EXPECT_EQ(text("inviteTitle"), "Join your coworkers in Night Owls.");
  EXPECT_TRUE(button("joinGuild")->isEnabled());

  // No connection at all: the offline line; then the join goes through.
  server.clearSwitches("/v1/groups/join");
  game.groups.answerAll(testing::TestReply{.hangUp = true});
  click("joinGuild");
  ASSERT_TRUE(waitFor([&] { return !step()->working(); }));
  EXPECT_EQ(text("accountError"), "You're offline. Try again when you're connected.");
  game.groups.clearAnswer();
  click("joinGuild");
  ASSERT_TRUE(waitFor([&] { return step()->joined().has_value(); }));
  EXPECT_FALSE(visible("joinedError"));
}

}  // namespace
}  // namespace tarnwick::onboarding
