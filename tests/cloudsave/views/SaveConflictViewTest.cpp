// The save-conflict chooser and its window, offscreen: the cards' outlines,
// the keep button's title and look, keys before and after a click, the
// failure row and offline, and the window the game's model drives. With
// TARNWICK_SHOTS naming a folder, pictures of the chooser:
//
//   TARNWICK_SHOTS=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_cloudsave_qt

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>

#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "cloudsave/views/SaveConflictView.h"
#include "cloudsave/views/SaveConflictWindow.h"
#include "common/HeldResolve.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "ui/shell/LocalEventFilter.h"

namespace tarnwick {
namespace {

using Choice = SaveConflictChoice;
using layers::Palette;

const QInputDevice& testKeyboard() {
  static QInputDevice* device =
      new QInputDevice(QStringLiteral("conflict keyboard"), 9101, QInputDevice::DeviceType::Keyboard);
  return *device;
}

// A key as X delivers it: Qt's key, the X key code and the keysym.
bool press(QWidget* target, Qt::Key qtKey) {
  struct XKey {
    quint32 code;
    quint32 sym;
  };
  const XKey x = qtKey == Qt::Key_Left ? XKey{113, 0xff51} : qtKey == Qt::Key_Right ? XKey{114, 0xff53} : XKey{36, 0xff0d};
  QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, x.code, x.sym, 0, QString(), false, 1, &testKeyboard());
  QApplication::sendEvent(target, &event);
  return event.isAccepted();
}

SaveConflict twoComputers(Date now) {
  SaveConflict c;
  c.id = "c-1";
  c.local.deviceName = "Studio";
  c.local.updatedAt = now.addingSeconds(-3600);
  c.local.summary.classic = {.bossLevel = 7, .bossName = "Slime", .creatureID = std::nullopt, .gold = 12345,
                             .heroID = "knight"};
  c.remote.updatedAt = now.addingSeconds(-2 * 86400);
  c.remote.isFurther = true;
  c.remote.summary.classic = {.bossLevel = 31, .bossName = "Grave Warden", .creatureID = std::nullopt, .gold = 250};
  c.remote.summary.raid = SaveSnapshotSummary::Raid{"Knight", "Sunken Keep", "Bog Witch", 1};
  return c;
}

class SaveConflictViewTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    pending.set(twoComputers(clock.now()));
  }
  void TearDown() override {
    view_.reset();
    window_.reset();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override {
    if (window_ && window_->window()) return window_->window();
    return view_.get();
  }

  SaveConflictView& view() {
    if (!view_) {
      view_ = std::make_unique<SaveConflictView>(SaveConflictSource{&pending, &online, resolve.function()}, scope,
                                                 nullptr, "en_US");
      view_->show();
      settle();
    }
    return *view_;
  }
  SaveCopyCard& card(Choice choice) { return *view().card(choice); }
  SaveConflictKeepButton& keep() { return *view().findChild<SaveConflictKeepButton*>("keepButton"); }
  void expectOutline(Choice choice, const layers::Color& colour, double width) {
    EXPECT_EQ(card(choice).outlineColor(), render::toQColor(colour));
    EXPECT_EQ(card(choice).outlineWidth(), width);
  }

  TaskScope scope{clock};
  Observable<std::optional<SaveConflict>> pending;
  Observable<bool> online{true};
  testing::HeldResolve resolve{clock};
  std::unique_ptr<SaveConflictView> view_;
  std::unique_ptr<SaveConflictWindow> window_;
};

TEST_F(SaveConflictViewTest, WithNoPickNeitherCardIsSelectedAndNoKeyActsBeforeAClick) {
  view();
  expectOutline(Choice::keepThisMac, Palette::steelBlue(), 1);
  expectOutline(Choice::keepOtherMac, Palette::steelBlue(), 1);
  EXPECT_EQ(keep().text(), "Choose a save to keep");
  EXPECT_FALSE(keep().isEnabled());
  EXPECT_FALSE(keep().hasActiveLook());
  EXPECT_EQ(text("deleteNote"), "The other copy is deleted for good.");
  EXPECT_FALSE(shown("failureRow"));
  EXPECT_EQ(text("deviceName"), "Studio");
  EXPECT_EQ(text("gold"), "12,345 gold");
  EXPECT_EQ(text("bossLevel"), "Lv 7");
  EXPECT_TRUE(card(Choice::keepOtherMac).findChild<QLabel*>("furtherBadge")->isVisibleTo(&view()));
  EXPECT_FALSE(card(Choice::keepThisMac).findChild<QLabel*>("furtherBadge")->isVisibleTo(&view()));
  EXPECT_EQ(card(Choice::keepOtherMac).findChild<QLabel*>("deviceName")->text(), "Another computer");
  EXPECT_EQ(card(Choice::keepOtherMac).findChild<QLabel*>("updatedText")->text(), "updated 2 days ago");
  shot("save-conflict-no-selection");

  // The window came forward while the player typed: nothing is picked or kept.
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Left, Qt::Key_Return})
    EXPECT_FALSE(press(&view(), key));
  settle();
  EXPECT_FALSE(view().chooser().state().selection);
  EXPECT_TRUE(resolve.asked.empty());
}

TEST_F(SaveConflictViewTest, AClickThenRightAndReturnKeepTheOtherCopyAndAFailureOffersRetry) {
  card(Choice::keepThisMac).click();
  settle();
  expectOutline(Choice::keepThisMac, Palette::gold(), 2);
  EXPECT_EQ(keep().text(), "Keep this computer\u2019s save");
  EXPECT_TRUE(press(&view(), Qt::Key_Right));
  settle();
  expectOutline(Choice::keepOtherMac, Palette::gold(), 2);
  expectOutline(Choice::keepThisMac, Palette::steelBlue(), 1);
  EXPECT_EQ(keep().text(), "Keep the other computer\u2019s save");
  EXPECT_TRUE(keep().isEnabled());
  shot("save-conflict-selection");

  EXPECT_TRUE(press(&view(), Qt::Key_Return));
  settle();
  EXPECT_EQ(resolve.asked, std::vector{Choice::keepOtherMac});
  EXPECT_TRUE(keep().showsSpinner());
  EXPECT_TRUE(keep().hasActiveLook());
  EXPECT_FALSE(keep().isEnabled());
  shot("save-conflict-working");

  resolve.answer(fail(SaveSyncError::server));
  settle();
  EXPECT_TRUE(shown("failureRow"));
  EXPECT_FALSE(shown("deleteNote"));
  EXPECT_EQ(text("failureText"), "Could not finish. Nothing was deleted. Try again.");
  EXPECT_FALSE(keep().showsSpinner());
  shot("save-conflict-failure");

  click("retryButton");
  EXPECT_EQ(resolve.asked, (std::vector{Choice::keepOtherMac, Choice::keepOtherMac}));
  EXPECT_FALSE(shown("failureRow"));
  EXPECT_FALSE(button("retryButton")->isEnabled());
}

TEST_F(SaveConflictViewTest, OfflineTheButtonAsksToReconnectWhileTheCardsStayPickable) {
  online.set(false);
  card(Choice::keepOtherMac).click();
  settle();
  EXPECT_EQ(keep().text(), "Reconnect to choose");
  EXPECT_FALSE(keep().isEnabled());
  EXPECT_FALSE(keep().hasActiveLook());
  card(Choice::keepThisMac).click();
  settle();
  expectOutline(Choice::keepThisMac, Palette::gold(), 2);
  EXPECT_TRUE(press(&view(), Qt::Key_Return)) << "handled, as a pick exists, but nothing is asked";
  settle();
  EXPECT_TRUE(resolve.asked.empty());
  shot("save-conflict-offline");

  online.set(true);
  settle();
  EXPECT_EQ(keep().text(), "Keep this computer\u2019s save");
}

TEST_F(SaveConflictViewTest, ACopyThisVersionCannotOpenSaysSoAndCannotBePicked) {
  pending.modify([](std::optional<SaveConflict>& c) { c->remote.opensHere = false; });
  SaveCopyCard& other = card(Choice::keepOtherMac);
  EXPECT_TRUE(other.findChild<QLabel*>("unopenableNote")->isVisibleTo(&view()));
  EXPECT_FALSE(card(Choice::keepThisMac).findChild<QLabel*>("unopenableNote")->isVisibleTo(&view()));
  EXPECT_FALSE(other.isEnabled());
  view().chooser().focusByClick();
  EXPECT_TRUE(press(&view(), Qt::Key_Right));
  settle();
  EXPECT_EQ(keep().text(), "Choose a save to keep");
  EXPECT_FALSE(keep().isEnabled());
  shot("save-conflict-unopenable");
}

// The window the launch starts, over a real model without a sync service.
TEST_F(SaveConflictViewTest, TheModelsConflictOpensTheWindowWhoseKeysPassTheLocalFilterAndKeepingClosesIt) {
  GameViewModel& m = build();
  window_ = std::make_unique<SaveConflictWindow>();
  window_->sync();
  EXPECT_EQ(window_->controller(), nullptr) << "before the game is set, nothing";
  window_->game = &m;
  window_->sync();
  settle();
  EXPECT_EQ(window_->window(), nullptr) << "no conflict, no window";

  m.saveConflict.set(twoComputers(clock.now()));
  settle();
  QWidget* w = window_->window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->objectName(), "tarnwick.save-conflict");
  EXPECT_EQ(w->windowTitle(), "This save is on two computers");
  EXPECT_EQ(w->size(), QSize(520, 400));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QPoint off = w->geometry().center() - screen->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << "centred on the screen";
  }
  shot("save-conflict-window");

  // A key aimed at the window passes the model's own event filter untouched.
  shell::LocalEventFilter filter;
  std::vector<LocalEventFate> fates;
  const auto token = filter.addLocalMonitor(kLocalEventMask, [&](const InputEvent& e, const LocalEventTarget& t) {
    fates.push_back(m.filterLocalEvent(e, t));
    return fates.back();
  });
  SaveConflictView* chooser = window_->view();
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(chooser->hasFocus());
  EXPECT_FALSE(chooser->chooser().state().focused);
  chooser->card(Choice::keepThisMac)->click();
  EXPECT_TRUE(press(chooser, Qt::Key_Right));
  ASSERT_FALSE(fates.empty());
  EXPECT_EQ(fates.back(), LocalEventFate::pass);
  EXPECT_EQ(chooser->chooser().state().selection, Choice::keepOtherMac);

  // The same conflict again: forward again, the pick kept, the keys waiting for a click.
  m.saveConflict.modify([](std::optional<SaveConflict>& c) { c->raised = 1; });
  settle();
  EXPECT_EQ(window_->view(), chooser);
  EXPECT_EQ(chooser->chooser().state().selection, Choice::keepOtherMac);
  EXPECT_FALSE(press(chooser, Qt::Key_Return));

  // The player closes it: it stays closed for the same conflict.
  w->close();
  settle();
  EXPECT_FALSE(w->isVisible());
  m.saveConflict.modify([](std::optional<SaveConflict>& c) { c->local.summary.classic.gold = 1; });
  settle();
  EXPECT_FALSE(w->isVisible());
  // Raised again: open, with a fresh chooser.
  m.saveConflict.modify([](std::optional<SaveConflict>& c) { c->raised = 2; });
  settle();
  EXPECT_TRUE(w->isVisible());
  chooser = window_->view();
  EXPECT_FALSE(chooser->chooser().state().selection);

  // Keeping a copy settles it (this model has no sync service), and the window closes.
  chooser->card(Choice::keepThisMac)->click();
  chooser->findChild<QAbstractButton*>("keepButton")->click();
  settle();
  EXPECT_FALSE(m.saveConflict.peek());
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(window_->controller()->dismissed);
  if (token) filter.removeMonitor(*token);
}

}  // namespace
}  // namespace tarnwick
