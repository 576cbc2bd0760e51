// What the main window's screen tests share: a model in virtual time whose
// clock is the main scheduler and the process's artwork store's, one Qt
// application, and finders that read and press a screen's parts by name.
//
// A fixture names the widget the finders search (`screen()`); its own
// TearDown drops its widgets first and then calls this one, which settles,
// releases the artwork store while the clock still lives, and resets the
// rest.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppTestSupport.h"
#include "classic/ClassicHero.h"
#include "mainwindow/MainWindowRules.h"
#include "common/SharedArtworkOnClock.h"
#include "model/ModelFixture.h"
#include "model/RaidRuns.h"
#include "support/ManualScheduler.h"
#include "support/WindowVisibility.h"

namespace tarnwick::mainwindow::testing_screens {

// Posted work, Qt's queued events and the widgets given up with deleteLater,
// a few rounds.
inline void settleWidgets(ManualScheduler& clock) {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.runUntilIdle();
  }
}

// The window's dark background, as the screens are drawn on it.
inline void paintDark(QWidget& w) {
  QPalette dark = w.palette();
  dark.setColor(QPalette::Window, QColor(20, 22, 28));
  w.setPalette(dark);
  w.setAutoFillBackground(true);
}

// A content factory for the main window's tests: a plain box in place of the
// battle tab, which draws the dungeon from the artwork store, and the
// window's own content for every other tab.
// A classic player past the first run, playing the knight: the main panel
// shows, with no mode pick, hero setup or first-kill card before it.
inline void playingTheKnight(GameViewModel& m) {
  m.needsModeSelection.set(false);
  m.isFirstRun.set(false);
  m.firstKillPending.set(false);
  m.setClassicHeroStorage(ClassicHero("knight"));
  m.classicHeroID.set("knight");
}

inline QWidget* plainBattleTab(TabContent kind, GameViewModel&) {
  if (kind != TabContent::battlefield) return nullptr;
  auto* box = new QWidget;
  box->setObjectName("BattlefieldView");
  return box;
}

class ScreenTest : public testing_model::ModelTest {
 protected:
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
    Scheduler::setMain(&clock);
    testing::bindSharedArtwork(clock);
    resetWindowVisibilityForTesting();
  }
  void TearDown() override {
    settle();
    testing::releaseSharedArtwork();
    resetWindowVisibilityForTesting();
    testing_model::ModelTest::TearDown();
    Scheduler::setMain(nullptr);
  }

  // The widget the finders search, or null while there is none.
  virtual QWidget* screen() const = 0;

  void settle() { settleWidgets(clock); }
  // Sized, on the window's dark background, shown and settled.
  void present(QWidget& w, QSize size) {
    w.resize(size);
    paintDark(w);
    w.show();
    settle();
  }
  // A raid model with a run under way.
  GameViewModel& raid() {
    store.setString("Mirefold.mode", "roguelike");
    GameViewModel& m = build();
    m.runStorage = testing_model::fightingRun();
    m.hasRun.set(true);
    m.runChanged();
    return m;
  }

  QString text(const char* name) const {
    auto* label = screen()->findChild<QLabel*>(name);
    return label ? label->text() : QString("<none>");
  }
  int count(const char* name) const { return int(screen()->findChildren<QWidget*>(name).size()); }
  bool shown(const char* name) const {
    auto* w = screen()->findChild<QWidget*>(name);
    return w && w->isVisibleTo(screen());
  }
  QAbstractButton* button(const char* name) const { return screen()->findChild<QAbstractButton*>(name); }
  void click(const QString& name) {
    auto* b = screen()->findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
    settle();
  }
  // With TARNWICK_SHOTS naming a folder, a picture of the screen as the
  // file `name`.png there, scrolled first to `showing` if given.
  void shot(const std::string& name, QWidget* showing = nullptr) {
    const char* folder = std::getenv("TARNWICK_SHOTS");
    if (!folder) return;
    settle();
    if (showing) {
      QCoreApplication::processEvents();
      screen()->findChild<QScrollArea*>()->ensureWidgetVisible(showing, 0, 0);
    }
    screen()->grab().save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
  }
};

}  // namespace tarnwick::mainwindow::testing_screens
