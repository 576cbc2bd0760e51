// The foe choice screen as widgets over a real model in virtual time: it
// pages by the arrow keys, a swipe and the tabs and fights the foe on show;
// it checks the world event on show and for each new set of offers,
// cancelling the check still running; a join disables the button and a
// refused one leaves its notice; the portrait turns into the sprite when
// the art arrives; the party strip lies over a world-event fight. With
// TARNWICK_SHOTS naming a folder it writes two offers, the dungeon boss, a
// world-event offer with a faked snapshot and the strip over the
// battlefield.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <chrono>
#include <memory>
#include <thread>

#include "art/sprites/BossSpriteView.h"
#include "battle/views/BattlefieldView.h"
#include "leaderboard/LeaderboardGroups.h"
#include "raid/views/HeroVitalityBar.h"
#include "common/WidgetKinds.h"
#include "art/store/ArtworkStore.h"
#include "mainwindow/views/BossFightView.h"
#include "model/RaidRuns.h"
#include "model/WorldEventScript.h"
#include "raid/screens/FoeChoice.h"
#include "raid/views/FoeChoiceView.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RoguelikeStageView.h"
#include "raid/views/WorldEventPartyStrip.h"
#include "server/FeatureFlags.h"
#include "support/Text.h"

namespace tarnwick::ui {
namespace {

using Phase = RoguelikeRun::Phase;

class FoeChoiceViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    widget.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return widget.get(); }

  // A raid model whose run chooses between the given foes.
  GameViewModel& choosing(std::vector<FoeOffer> offers) {
    GameViewModel& m = raid();
    RoguelikeRun run = *m.runStorage;
    run.phase = Phase::choosingFoe;
    run.foe.reset();
    run.offers = std::move(offers);
    run.offersMade = 1;
    m.runStorage = run;
    m.runChanged();
    settle();
    return m;
  }
  static std::vector<FoeOffer> twoFoes() {
    return {testing_model::offer(testing_model::ladderName(40), 3, FoeThreat::standard, testing_model::realmID(0)),
            testing_model::offer(testing_model::ladderName(60), 6, FoeThreat::elite, testing_model::realmID(0))};
  }

  FoeChoiceView& view(GameViewModel& m, FoeChoiceView::WorldEventCheck check = [](Date) -> Async<void> {
    co_return;
  }) {
    auto* v = new FoeChoiceView(m, *m.runStorage, std::move(check));
    widget.reset(v);
    present(*widget, {452, 620});
    return *v;
  }
  // The screen's art is read from disk and decoded off the main thread.
  void waitForArt(const std::function<bool()>& done = [] { return false; }) {
    for (int i = 0; i < 100 && !done(); ++i) {
      clock.advance(0.05);  // the tabs' stills wait out a short debounce
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : screen();
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &e);
    settle();
  }
  // A drag across the portrait by dx points, through the window.
  void swipe(FoeChoiceView& v, double dx) {
    QWindow* window = widget->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF from = v.portraitStage()->mapTo(widget.get(), QPointF(220, 60));
    for (const auto& [type, at] : std::vector<std::pair<QEvent::Type, QPointF>>{
             {QEvent::MouseButtonPress, from},
             {QEvent::MouseMove, from + QPointF(dx / 2, 0)},
             {QEvent::MouseMove, from + QPointF(dx, 0)},
             {QEvent::MouseButtonRelease, from + QPointF(dx, 0)}}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(type, at, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &e);
    }
    settle();
  }
  std::string fightTitle(FoeChoiceView& v) const { return v.fightButton()->text().toStdString(); }

  std::unique_ptr<QWidget> widget;
};

TEST_F(FoeChoiceViewTest, PagesByKeysSwipesAndTabsAndFightsTheFoeOnShow) {
  GameViewModel& m = choosing(twoFoes());
  const std::vector<FoeOffer> offers = m.runStorage->offers;
  FoeChoiceView& v = view(m);
  EXPECT_EQ(text("foeChoiceTitle").toStdString(), "Choose your enemy");
  EXPECT_EQ(fightTitle(v), "Fight " + offers[0].name);
  EXPECT_FALSE(shown("noFoeNote"));
  EXPECT_EQ(shownButton("beginNewJourney"), nullptr);
  EXPECT_EQ(count("foeTab-0") + count("foeTab-1"), 2);

  key(Qt::Key_Right);
  EXPECT_EQ(v.page(), 1);
  EXPECT_EQ(fightTitle(v), "Fight " + offers[1].name);
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(v.page(), 1) << "a modifier leaves the arrows to others";
  key(Qt::Key_Left);
  EXPECT_EQ(v.page(), 0);

  swipe(v, -30);
  EXPECT_EQ(v.page(), 0) << "exactly 30 pt does nothing";
  swipe(v, -31);
  EXPECT_EQ(v.page(), 1);
  swipe(v, 40);
  EXPECT_EQ(v.page(), 0);

  click("foeTab-1");
  EXPECT_EQ(v.page(), 1);
  EXPECT_EQ(text("foeName").toStdString(), uppercased(offers[1].name));
  EXPECT_EQ(text("stat-LOOT").toStdString(), screens::lootCell(offers[1]).text);

  v.fightButton()->click();
  settle();
  EXPECT_EQ(m.runStorage->phase, Phase::fighting);
  ASSERT_TRUE(m.runStorage->foe);
  EXPECT_EQ(m.runStorage->foe->name, offers[1].name);
}

TEST_F(FoeChoiceViewTest, ALoneDungeonBossHasNoTabsAndDoesNotPage) {
  GameViewModel& m = choosing({});
  RoguelikeRun run = *m.runStorage;
  while (!run.isInLastRealm()) run.realmIDs.push_back(testing_model::realmID(1));
  run.offers = {testing_model::offer(testing_model::ladderName(90), 9, FoeThreat::guardian, testing_model::realmID(1))};
  run.difficultyStored = RaidDifficulty(1);
  m.runStorage = run;
  m.runChanged();
  FoeChoiceView& v = view(m);
  EXPECT_EQ(text("foeChoiceTitle").toStdString(), "Face the Dungeon Boss");
  EXPECT_TRUE(shown("foeDifficultyLine"));
  EXPECT_EQ(text("foeDifficultyText").toStdString(), screens::foeDifficultyLine(run)->text);
  EXPECT_EQ(count("foeTabs"), 0);
  key(Qt::Key_Right);
  swipe(v, -60);
  EXPECT_EQ(v.page(), 0);
  waitForArt([&] { return v.portrait()->showsSprite(); });
  shot("foe-choice-dungeon-boss");
}

TEST_F(FoeChoiceViewTest, NoFoeOnOfferSaysSoAndBeginsANewJourney) {
  GameViewModel& m = choosing({});
  FoeChoiceView& v = view(m);
  EXPECT_FALSE(v.fightButton()->isVisibleTo(&v));
  EXPECT_TRUE(shown("noFoeNote"));
  EXPECT_EQ(text("noFoeNote").toStdString(), *screens::noFoeNote(*m.runStorage));
  shot("foe-choice-no-offers");
  ASSERT_TRUE(press("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
}

TEST_F(FoeChoiceViewTest, ChecksTheWorldEventOnShowAndForEachNewSetOfOffers) {
  GameViewModel& m = choosing(twoFoes());
  int started = 0, finished = 0, cancelled = 0;
  struct Guard {
    int* cancelled;
    bool done = false;
    ~Guard() {
      if (!done) ++*cancelled;
    }
  };
  auto check = [&](Date) -> Async<void> {
    ++started;
    Guard guard{&cancelled};
    co_await sleepFor(clock, 100);
    guard.done = true;
    ++finished;
  };
  auto* v = new FoeChoiceView(m, *m.runStorage, check);
  widget.reset(v);
  EXPECT_EQ(started, 0) << "not before it shows";
  present(*widget, {452, 620});
  EXPECT_EQ(started, 1);

  // The same offers published again: no new check.
  v->setRun(*m.runStorage);
  settle();
  EXPECT_EQ(started, 1);

  RoguelikeRun next = *m.runStorage;
  next.offersMade += 1;
  v->setRun(next);
  settle();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(cancelled, 1) << "the running check gave way";

  widget.reset();
  settle();
  EXPECT_EQ(cancelled, 2) << "leaving the screen cancels its check";
  EXPECT_EQ(finished, 0);
}

TEST_F(FoeChoiceViewTest, AJoinDisablesTheButtonAndARefusalLeavesItsNotice) {
  std::vector<FoeOffer> offers = twoFoes();
  FoeOffer event = testing_model::offer(testing_model::ladderName(70), 4, FoeThreat::guardian, testing_model::realmID(0));
  event.worldEvent = WorldEventTag{"evt-1", Date{1e9}};
  offers.push_back(event);
  GameViewModel& m = choosing(offers);
  WorldEventSnapshot today;
  today.id = "evt-1";
  today.maxHealth = 1000;
  today.dealt = 250;
  today.partySize = 3;
  today.members = {{.name = "<b>Ada</b>"}, {.name = "Bo"}};
  m.worldEventToday.set(today);
  FoeChoiceView& v = view(m);

  click("foeTab-2");
  EXPECT_EQ(fightTitle(v), "Join the World Event");
  EXPECT_TRUE(v.fightButton()->isEnabled());
  EXPECT_EQ(text("stat-PARTY").toStdString(), "2/3 · 75%");
  auto* flavour = screen()->findChild<QLabel*>("foeFlavour");
  ASSERT_NE(flavour, nullptr);
  EXPECT_EQ(flavour->text().toStdString(), "Fought by <b>Ada</b> and Bo.");
  EXPECT_EQ(flavour->textFormat(), Qt::PlainText) << "another player's name is never markup";
  waitForArt([&] { return v.portrait()->showsSprite(); });
  shot("foe-choice-world-event");

  m.worldEventJoining.set(true);
  settle();
  EXPECT_EQ(fightTitle(v), "Joining the World Event…");
  EXPECT_FALSE(v.fightButton()->isEnabled());
  click("foeTab-0");
  EXPECT_EQ(fightTitle(v), "Fight " + offers[0].name);
  EXPECT_FALSE(v.fightButton()->isEnabled()) << "no fight starts during a join";

  // The party was full: the model removes the event's offer and says why.
  m.worldEventJoining.set(false);
  m.worldEventNotice.set("The World Event's party is full: three heroes already fight it.");
  click("foeTab-2");
  RoguelikeRun left = *m.runStorage;
  left.offers.pop_back();
  v.setRun(left);
  settle();
  EXPECT_TRUE(shown("worldEventNotice"));
  EXPECT_EQ(text("worldEventNotice").toStdString(), "The World Event's party is full: three heroes already fight it.");
  EXPECT_EQ(v.page(), 0);
  EXPECT_EQ(fightTitle(v), "Fight " + offers[0].name);
  EXPECT_TRUE(v.fightButton()->isEnabled());
}

TEST_F(FoeChoiceViewTest, ThePortraitShowsASpinnerUntilTheArtArrives) {
  GameViewModel& m = choosing(twoFoes());
  const std::string name = m.runStorage->offers[0].name;
  ASSERT_FALSE(BossSpriteView::cels(name, BossPose::idle)) << "nothing cut before the screen asks";
  FoeChoiceView& v = view(m);
  EXPECT_FALSE(v.portrait()->showsSprite());
  waitForArt([&] { return v.portrait()->showsSprite(); });
  EXPECT_TRUE(v.portrait()->showsSprite()) << "the art arrived and the portrait followed by itself";
  waitForArt([&] { return false; });
  shot("foe-choice-two-offers");
}

TEST_F(FoeChoiceViewTest, ThePartyStripLiesOverAWorldEventFightOnly) {
  GameViewModel& m = raid();
  auto* stage = new RoguelikeStageView(m);
  widget.reset(stage);
  present(*widget, {452, 460});
  EXPECT_FALSE(stage->partyStrip()->isVisible()) << "no party";

  WorldEventSnapshot party;
  party.id = "evt-1";
  party.maxHealth = 1000;
  party.dealt = 400;
  party.partySize = 3;
  party.members = {{.name = "Ada", .contribution = 300},
                   {.name = "You", .contribution = 100, .isMe = true},
                   {.name = "Cy", .contribution = 0, .fallen = true}};
  m.worldEventParty.set(party);
  settle();
  ASSERT_TRUE(stage->partyStrip()->isVisible());
  ASSERT_TRUE(stage->partyStrip()->strip());
  EXPECT_EQ(stage->partyStrip()->strip()->left, "60% left");
  waitForArt();
  auto* field = testing::findOfKind<battle::BattlefieldView>(stage);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(stage->partyStrip()->geometry().bottom(),
            field->vitality()->mapTo(stage, QPoint(0, 0)).y() - 5)
      << "4 pt above the vitality panel along the fight's bottom";
  shot("foe-choice-party-strip");

  m.runStorage->phase = Phase::looting;
  m.runChanged();
  clock.advance(2);
  settle();
  EXPECT_FALSE(stage->partyStrip()->isVisible()) << "outside the fight";
}

// The model's own check and join, over the scripted world-event server:
// the stage's foe choice offers the group's boss, "Join" joins it and the
// fight that follows shows the party strip.
TEST_F(FoeChoiceViewTest, TheGroupsEventIsOfferedJoinedAndFoughtWithItsStrip) {
  GameViewModel& m = choosing(twoFoes());
  m.featureFlags->values.set({{"workspaces", FlagValue(true)}, {"world-event", FlagValue(true)}});
  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Ann"});
  LeaderboardGroup guild;
  guild.id = "g-1";
  guild.name = "Guild";
  m.leaderboardGroups->groups.set({guild});
  WorldEventSnapshot event = testing_model::worldEventSnapshot("ev-1", clock.now().addingSeconds(3600));
  worldEventScript->answerToday = [event](std::string) {
    return testing::FakeWorldEventTransport::now(WorldEventOutcome::of(event));
  };
  WorldEventSnapshot joined = event;
  joined.members = {{.name = "Bo", .contribution = 0}, {.name = "Ann", .contribution = 0, .isMe = true}};
  worldEventScript->answerJoin = [this, joined](std::string, std::optional<std::string>) {
    return testing_model::answerAfter(clock, 2, WorldEventOutcome::of(joined));
  };

  auto* stage = new RoguelikeStageView(m, [](GameViewModel&) {
    auto* fight = new QWidget;
    fight->setObjectName("Battlefield");
    return fight;
  });
  widget.reset(stage);
  present(*widget, {452, 620});
  clock.advance(2);
  settle();
  ASSERT_EQ(stage->shownScreen(), screens::StageScreen::foeChoice);
  EXPECT_EQ(worldEventScript->todayRequests.size(), 1u) << "checked as the screen showed";
  ASSERT_EQ(m.runStorage->offers.size(), 3u) << "the group's boss joined the offers";
  ASSERT_EQ(count("foeTab-2"), 1);

  click("foeTab-2");
  ASSERT_EQ(shownButton("fightFoe")->text().toStdString(), "Join the World Event");
  ASSERT_TRUE(press("fightFoe"));
  EXPECT_TRUE(m.worldEventJoining.peek());
  EXPECT_EQ(shownButton("fightFoe")->text().toStdString(), "Joining the World Event…");
  EXPECT_FALSE(shownButton("fightFoe")->isEnabled());

  clock.advance(2);
  settle();
  ASSERT_EQ(worldEventScript->joinRequests.size(), 1u);
  EXPECT_EQ(stage->shownScreen(), screens::StageScreen::battlefield);
  EXPECT_TRUE(m.runStorage->isFightingWorldEventFoe());
  ASSERT_TRUE(stage->partyStrip()->isVisible());
  EXPECT_EQ(stage->partyStrip()->strip()->members.size(), 2u);
}

}  // namespace
}  // namespace tarnwick::ui
