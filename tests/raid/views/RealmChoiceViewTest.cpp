// The realm choice on the raid stage, played through its own controls over a
// real model in virtual time: the realm cards paged by slivers, dots, arrow
// keys, a swipe and the wheel and entered; the relic offer after a realm
// boss picked and kept, worn, starred or left. With TARNWICK_SHOTS naming a
// folder it also writes the realm cards, the relic offer and the journey
// header with a difficulty:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_raid_qt
//       --gtest_filter='RealmChoiceView*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <memory>
#include <thread>

#include "art/sprites/views/SpriteViews.h"
#include "common/SymbolChecks.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/rules/DungeonRule.h"
#include "raid/views/JourneyHeader.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "raid/views/RealmChoiceView.h"
#include "raid/views/RelicOfferViews.h"
#include "raid/views/RoguelikeStageView.h"

namespace tarnwick::ui {
namespace {

using Phase = RoguelikeRun::Phase;

const RoguelikeDungeon& realm(std::size_t i) { return RoguelikeDungeon::all().at(i); }

// The first relic-slot items of the catalogue.
std::vector<RelicItem> relics(std::size_t n) {
  std::vector<RelicItem> out;
  for (const RelicItem& item : RelicCatalog::allItems())
    if (item.slot == ItemSlot::relic && item.family() && out.size() < n) out.push_back(item);
  return out;
}

class RealmChoiceViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    stage.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return stage.get(); }

  // A run choosing among `offers` after `entered` realms, shown on the stage.
  GameViewModel& choosing(std::vector<std::string> offers, std::vector<std::string> entered = {},
                          const std::function<void(RoguelikeRun&)>& more = {}) {
    GameViewModel& m = raid();
    m.runStorage->phase = Phase::choosingRealm;
    m.runStorage->realmOffers = std::move(offers);
    m.runStorage->realmIDs = std::move(entered);
    if (more) more(*m.runStorage);
    m.runChanged();
    stage = std::make_unique<RoguelikeStageView>(m);
    present(*stage, {452, 640});
    return m;
  }
  RealmChoiceView* choice() const { return stage->findChild<RealmChoiceView*>("RealmChoiceView"); }
  // Republishes the stored run, as the model does after a change.
  void publish(GameViewModel& m, const std::function<void(RoguelikeRun&)>& change) {
    change(*m.runStorage);
    m.runChanged();
    wait();
  }
  // The stage follows the run's publication, at most every two seconds.
  void wait() {
    clock.advance(2.5);
    settle();
  }

  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : stage.get();
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &e);
    settle();
  }
  void mouse(QWidget* w, QEvent::Type type, QPointF at) {
    QWindow* handle = w->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPointF in = w->mapTo(w->window(), at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, in, in, handle->mapToGlobal(in), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
  }
  // A horizontal drag across the scene by `dx`.
  void drag(double dx) {
    QWidget* area = choice()->sceneRow();
    const QPointF from(area->width() / 2.0, 75), to(from.x() + dx, 75);
    mouse(area, QEvent::MouseButtonPress, from);
    mouse(area, QEvent::MouseMove, (from + to) / 2);
    mouse(area, QEvent::MouseMove, to);
    mouse(area, QEvent::MouseButtonRelease, to);
    settle();
  }
  void wheelOver(QWidget* area, QPoint angle) {
    QWindow* handle = area->window()->windowHandle();
    const QPointF at = area->mapTo(area->window(), QPointF(area->width() / 2.0, area->height() / 2.0));
    QWheelEvent e(at, handle->mapToGlobal(at), {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle, &e);
    settle();
  }
  // Art is read from disk and decoded off the main thread.
  void waitForArt() {
    for (int i = 0; i < 40; ++i) {
      clock.advance(0.05);  // the enemy stills wait out their debounce
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }
  QString enterText() const { return choice()->enterButton()->text(); }

  std::unique_ptr<RoguelikeStageView> stage;
};

TEST_F(RealmChoiceViewTest, ThreeRealmsArePagedByEveryGestureAndTheShownOneIsEntered) {
  const std::vector<std::string> offers{realm(2).id, realm(5).id, realm(7).id};
  GameViewModel& m = choosing(offers);
  ASSERT_NE(choice(), nullptr);
  EXPECT_FALSE(choice()->showsRelicOffer());
  EXPECT_EQ(enterText().toStdString(), "Enter " + realm(2).title);
  ASSERT_TRUE(choice()->previousRealm()->isVisibleTo(stage.get()));
  EXPECT_EQ(choice()->previousRealm()->accessibleName().toStdString(), "Previous realm: " + realm(7).title);
  EXPECT_EQ(choice()->nextRealm()->accessibleName().toStdString(), "Next realm: " + realm(5).title);
  EXPECT_EQ(choice()->pageDots().size(), 3u);

  // Next sliver, then the dots straight to the last page.
  choice()->nextRealm()->click();
  settle();
  EXPECT_EQ(choice()->page(), 1);
  choice()->pageDots()[2]->click();
  settle();
  EXPECT_EQ(choice()->page(), 2);
  EXPECT_EQ(choice()->pageText()->text(), "3 of 3");
  EXPECT_EQ(choice()->nextRealm()->accessibleName().toStdString(), "Next realm: " + realm(2).title) << "it wraps";

  // Bare arrow keys: right wraps to 0, left back to 2; with a modifier nothing.
  key(Qt::Key_Right);
  EXPECT_EQ(choice()->page(), 0);
  key(Qt::Key_Left);
  EXPECT_EQ(choice()->page(), 2);
  key(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(choice()->page(), 2);
  choice()->previousRealm()->click();
  settle();
  EXPECT_EQ(choice()->page(), 1);

  // A swipe: exactly 30 pt either way does nothing, 31 to the left is next.
  drag(30);
  drag(-30);
  EXPECT_EQ(choice()->page(), 1);
  drag(-31);
  EXPECT_EQ(choice()->page(), 2);
  drag(45);
  EXPECT_EQ(choice()->page(), 1);

  // The wheel over the scene steps too.
  wheelOver(choice()->sceneRow(), {0, -120});
  const int64_t afterWheel = choice()->page();
  EXPECT_NE(afterWheel, 1) << "the wheel turned no page";

  // New offers put the page back to 0.
  const int before = stage->evaluations();
  publish(m, [&](RoguelikeRun& r) { r.realmOffers = {realm(3).id, realm(4).id}; });
  EXPECT_GT(stage->evaluations(), before);
  EXPECT_EQ(choice()->page(), 0);
  key(Qt::Key_Right);
  ASSERT_EQ(choice()->page(), 1);
  EXPECT_EQ(enterText().toStdString(), "Enter " + realm(4).title);

  // "Enter" takes the realm shown.
  ASSERT_TRUE(press("enterRealm"));
  ASSERT_FALSE(m.runStorage->realmIDs.empty());
  EXPECT_EQ(m.runStorage->realmIDs.back(), realm(4).id);
  EXPECT_NE(m.runStorage->phase, Phase::choosingRealm);
}

TEST_F(RealmChoiceViewTest, OneOfferDoesNotPageAndNoneOffersNoWayInButANewJourney) {
  GameViewModel& m = choosing({realm(1).id});
  ASSERT_NE(choice(), nullptr);
  EXPECT_FALSE(choice()->previousRealm()->isVisibleTo(stage.get()));
  EXPECT_FALSE(choice()->nextRealm()->isVisibleTo(stage.get()));
  EXPECT_TRUE(choice()->pageDots().empty());
  EXPECT_FALSE(shown("realmDots"));
  key(Qt::Key_Right);
  drag(-60);
  wheelOver(choice()->sceneRow(), {0, -120});
  EXPECT_EQ(choice()->page(), 0);
  EXPECT_EQ(enterText().toStdString(), "Enter " + realm(1).title);
  EXPECT_TRUE(choice()->enterButton()->isEnabled());
  EXPECT_FALSE(choice()->newJourneyButton()->isVisibleTo(stage.get()));

  // A page outside the offers shows no card and enters nothing.
  choice()->showPage(4);
  settle();
  EXPECT_FALSE(choice()->realmCard()->isVisibleTo(stage.get()));
  EXPECT_EQ(enterText(), "Choose a realm");
  EXPECT_FALSE(choice()->enterButton()->isEnabled());
  EXPECT_TRUE(shown("realmCaption")) << "the realm row stays";

  // No offers at all: no card, a disabled "Choose a realm", and a way on.
  publish(m, [](RoguelikeRun& r) { r.realmOffers.clear(); });
  EXPECT_FALSE(choice()->realmCard()->isVisibleTo(stage.get()));
  EXPECT_EQ(enterText(), "Choose a realm");
  EXPECT_FALSE(choice()->enterButton()->isEnabled());
  EXPECT_TRUE(m.runStorage->realmIDs.empty()) << "nothing chosen without a press";
  ASSERT_TRUE(choice()->newJourneyButton()->isVisibleTo(stage.get()));
  shot("realm-choice-no-offers");
  ASSERT_TRUE(press("beginNewJourney"));
  EXPECT_FALSE(m.runStorage);
}

TEST_F(RealmChoiceViewTest, TheCardShowsTheRealmsRuleEnemiesAndHint) {
  // A prologue run with five steps, choosing its first realm.
  choosing({realm(0).id, realm(4).id}, {}, [](RoguelikeRun& r) {
    r.prologueStored = true;
    r.realmsStored = 5;
    r.heirloomFoundID.reset();
    r.relicWinStored.reset();
    r.heirloomLedger.reset();
  });
  ASSERT_NE(choice(), nullptr);
  EXPECT_EQ(text("realmCaption"), "REALM 1 / 5");
  EXPECT_EQ(choice()->litPips(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_TRUE(text("realmFights").startsWith("Prologue · 3 short fights, ≈ "));
  const auto rule = screens::realmRuleRow(realm(0).id);
  EXPECT_EQ(choice()->ruleName()->text().toStdString(), rule.name);
  EXPECT_EQ(choice()->ruleRow()->toolTip(), plainToolTip(rule.help));
  const auto foes = screens::realmEnemies(choice()->run(), realm(0));
  ASSERT_EQ(choice()->shownEnemies().size(), foes.size());
  for (std::size_t i = 0; i < foes.size(); ++i)
    EXPECT_EQ(choice()->shownEnemies()[i]->accessibleName().toStdString(), "Possible enemy: " + foes[i]);
  const auto hint = screens::realmRelicHint(choice()->run(), realm(0).id);
  EXPECT_EQ(choice()->hintRow()->isVisibleTo(stage.get()), hint.has_value());
  if (hint) {
    EXPECT_EQ(choice()->hintLabel()->text().toStdString(), *hint);
  }
  waitForArt();
  shot("realm-cards");
}

TEST_F(RealmChoiceViewTest, EverySymbolTheRealmChoiceShowsHasADrawing) {
  std::vector<std::string> names{"lock.open.fill", "crown.fill", "sparkles", "gift", "chevron.left", "chevron.right"};
  names.push_back(screens::realmRuleRow("no-such-realm").symbol);
  for (const auto& [realmID, rule] : DungeonRule::byRealm()) names.push_back(screens::realmRuleRow(realmID).symbol);
  testing::expectSymbolsDrawn(names);
}

TEST_F(RealmChoiceViewTest, TheRelicOfferComesFirstAndIsKeptWornOrLeftByItsButtons) {
  const std::vector<RelicItem> two = relics(2);
  ASSERT_EQ(two.size(), 2u);
  const auto offerTwo = [&](RoguelikeRun& r) {
    r.heirloomOffers = std::vector<std::string>{two[0].id, "no-such-relic", two[1].id};
    r.length = RunLength::full;
    r.ringID.reset();
    r.difficultyStored = RaidDifficulty(1);
    r.dungeonBossStored = "Lich";
    r.news = {"The realm boss falls"};
  };
  GameViewModel& m = choosing({realm(3).id, realm(4).id}, {realm(1).id}, offerTwo);
  ASSERT_NE(choice(), nullptr);
  ASSERT_TRUE(choice()->showsRelicOffer());
  EXPECT_FALSE(choice()->realmCard()->isVisibleTo(stage.get()));
  EXPECT_FALSE(choice()->enterButton()->isVisibleTo(stage.get()));
  ASSERT_EQ(choice()->relicPanel()->rows().size(), 2u) << "the unknown id gets no row";
  const std::string foe = m.runStorage->foe ? m.runStorage->foe->name : std::string();
  EXPECT_EQ(choice()->relicPanel()->titleLabel()->text().toStdString(),
            m.runStorage->foe ? foe + " falls: keep one relic" : "Keep one relic");
  EXPECT_TRUE(choice()->journeyHeader()->bossLine()->isVisibleTo(stage.get()));
  EXPECT_EQ(choice()->journeyHeader()->newsLines().size(), 1u);
  // The arrow keys page nothing here.
  key(Qt::Key_Right);
  EXPECT_EQ(choice()->page(), 0);

  // Nothing picked: "Take none" works, the keep group is disabled.
  RelicOfferButtons* buttons = choice()->relicButtons();
  EXPECT_TRUE(buttons->takeNone()->isEnabled());
  EXPECT_EQ(buttons->keep()->text(), "Pick one above");
  EXPECT_FALSE(buttons->keep()->isEnabled());
  EXPECT_FALSE(buttons->keepOnly()->isVisibleTo(stage.get()));
  waitForArt();
  shot("relic-offer");
  ScreenTest::shot("90-journey-header", choice()->journeyHeader());

  // A pick offers keeping without wearing beside keeping and wearing.
  choice()->relicPanel()->rows()[1]->click();
  settle();
  EXPECT_EQ(choice()->pickedRelic(), two[1].id);
  EXPECT_EQ(buttons->keepOnly()->text(), "Keep, don't wear");
  EXPECT_EQ(buttons->keep()->text(), "Keep and wear");
  EXPECT_TRUE(buttons->keep()->isEnabled());
  EXPECT_EQ(m.runStorage->heirloomOffers->size(), 3u) << "nothing kept without a press";

  // "Keep and wear": worn, the offer gone, the pick cleared, the realm cards next.
  buttons->keep()->click();
  wait();
  EXPECT_EQ(m.runStorage->ringID, two[1].id);
  EXPECT_FALSE(screens::showsRelicOffer(*m.runStorage));
  ASSERT_NE(choice(), nullptr);
  EXPECT_EQ(choice()->pickedRelic(), std::nullopt);
  EXPECT_FALSE(choice()->showsRelicOffer());
  EXPECT_TRUE(choice()->realmCard()->isVisibleTo(stage.get()));
  EXPECT_EQ(choice()->page(), 0);

  // Offered again with that relic worn: only "Add a star", which wears it.
  publish(m, [&](RoguelikeRun& r) { r.heirloomOffers = std::vector<std::string>{two[1].id, two[0].id}; });
  choice()->relicPanel()->rows()[0]->click();
  settle();
  EXPECT_EQ(buttons->keep()->text(), "Add a star");
  EXPECT_FALSE(buttons->keepOnly()->isVisibleTo(stage.get()));
  EXPECT_EQ(choice()->relicPanel()->captions()[0]->text(), "New relic. You are wearing it: it stays on.");
  EXPECT_EQ(choice()->relicPanel()->captions()[1]->text().toStdString(),
            "New relic. Wearing it replaces " + m.runStorage->wornItem(ItemSlot::relic)->name + ".");

  // "Take none" leaves them all and clears the pick.
  ASSERT_TRUE(press("takeNoRelic"));
  wait();
  EXPECT_FALSE(screens::showsRelicOffer(*m.runStorage));
  EXPECT_EQ(m.runStorage->ringID, two[1].id);
  EXPECT_EQ(choice()->pickedRelic(), std::nullopt);

  // "Keep, don't wear" keeps the other one without putting it on.
  publish(m, [&](RoguelikeRun& r) { r.heirloomOffers = std::vector<std::string>{two[0].id}; });
  choice()->relicPanel()->rows()[0]->click();
  settle();
  ASSERT_TRUE(buttons->keepOnly()->isVisibleTo(stage.get()));
  buttons->keepOnly()->click();
  wait();
  EXPECT_EQ(m.runStorage->ringID, two[1].id) << "still wearing the first";
  EXPECT_FALSE(screens::showsRelicOffer(*m.runStorage));
  EXPECT_EQ(choice()->pickedRelic(), std::nullopt);
}

TEST_F(RealmChoiceViewTest, AnOfferOfOnlyUnknownRelicsKeepsNothingButCanBeLeft) {
  GameViewModel& m = choosing({realm(3).id}, {realm(1).id}, [](RoguelikeRun& r) {
    r.heirloomOffers = std::vector<std::string>{"no-such-relic"};
  });
  ASSERT_TRUE(choice()->showsRelicOffer());
  EXPECT_TRUE(choice()->relicPanel()->rows().empty());
  EXPECT_FALSE(choice()->relicButtons()->keep()->isEnabled());
  choice()->relicButtons()->keep()->click();
  settle();
  EXPECT_TRUE(screens::showsRelicOffer(*m.runStorage)) << "a disabled keep does nothing";
  ASSERT_TRUE(press("takeNoRelic"));
  wait();
  EXPECT_FALSE(screens::showsRelicOffer(*m.runStorage));
  EXPECT_TRUE(choice()->realmCard()->isVisibleTo(stage.get()));
}

}  // namespace
}  // namespace tarnwick::ui
