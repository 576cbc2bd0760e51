// The classic hero setup as a player meets it: the window over a real model
// in virtual time, played only through its own controls (arrows, keys, drag,
// wheel, portraits, Appearance, the pace switch, the pet chips and Start);
// and the hero stage and pet shelf on their own for the edge cases a whole
// window would hide. With TARNWICK_SHOTS naming a folder it also writes the
// setup of a fresh install, and with records, pets and the test pace:
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_raid_qt
//       --gtest_filter='ClassicHeroSetup*'
//
// (or under an X server: QT_QPA_PLATFORM=xcb xvfb-run -a … the same command).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <memory>
#include <thread>

#include "mainwindow/views/BossFightView.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "art/render/ArtTask.h"
#include "common/SymbolChecks.h"
#include "raid/screens/ClassicHeroSetup.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/ClassicHeroSetupView.h"
#include "raid/views/HeroStage.h"
#include "raid/views/PetShelf.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"

namespace tarnwick::ui {
namespace {

using mainwindow::Screen;

const std::vector<RoguelikeHero>& offered() { return screens::classicSetupHeroes(); }

class ClassicHeroSetupTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    WardrobePresenter::shared().close();
    window.reset();
    widget.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return window ? static_cast<QWidget*>(window.get()) : widget.get(); }

  // The game's window, open and active.
  mainwindow::BossFightView& openWindow(GameViewModel& m) {
    window = std::make_unique<mainwindow::BossFightView>(m, mainwindow::Tab::combat, false);
    window->show();
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
    settle();
    return *window;
  }
  ClassicHeroSetupView* setup() const { return screen()->findChild<ClassicHeroSetupView*>("ClassicHeroSetupView"); }
  HeroStage* stage() const { return screen()->findChild<HeroStage*>("HeroStage"); }
  std::string draftHero() const { return model->setupDraft.peek().classicHeroID; }

  // Sprite art is read from disk and decoded off the main thread.
  void waitForArt() {
    for (int i = 0; i < 40; ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }
  // One mouse event through the top window, at `at` in `w`.
  void mouse(QWidget* w, QEvent::Type type, QPointF at) {
    QWindow* handle = w->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPointF in = w->mapTo(w->window(), at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, in, in, handle->mapToGlobal(in), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
  }
  // A horizontal drag across the stage's middle by `dx`.
  void drag(HeroStage* s, double dx, double fromX = 226) {
    QWidget* area = s->stageArea();
    const QPointF from(fromX, 59), to(fromX + dx, 59);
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
  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : screen();
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &e);
    settle();
  }

  std::unique_ptr<mainwindow::BossFightView> window;
  std::unique_ptr<QWidget> widget;
};

TEST_F(ClassicHeroSetupTest, AFreshInstallBrowsesPicksAndStartsTheRushThroughTheWindowAlone) {
  GameViewModel& m = build();
  m.legacy.modify([](RoguelikeLegacy& l) { l.petIDs = std::vector<std::string>{"wolf", "moss-elk"}; });
  mainwindow::BossFightView& w = openWindow(m);
  ASSERT_EQ(w.shownScreen(), Screen::classicHeroSetup);
  ASSERT_NE(setup(), nullptr);
  ASSERT_EQ(draftHero(), "knight");
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::optional<std::string>("knight")) << "the tray previews on show";
  const std::size_t n = offered().size();
  ASSERT_GE(n, 3u);
  EXPECT_EQ(offered()[0].id, "knight");

  // The arrow buttons wrap: left from the first hero is the last.
  ASSERT_TRUE(press("previousHero"));
  EXPECT_EQ(draftHero(), offered()[n - 1].id);
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::optional(offered()[n - 1].id)) << "each step moves the preview";
  ASSERT_TRUE(press("nextHero"));
  EXPECT_EQ(draftHero(), "knight");
  // The silhouettes step too.
  ASSERT_TRUE(press("nextHeroSilhouette"));
  EXPECT_EQ(draftHero(), offered()[1].id);
  // The arrow keys, bare only.
  key(Qt::Key_Right);
  EXPECT_EQ(draftHero(), offered()[2].id);
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(draftHero(), offered()[2].id) << "a modifier held: no step";
  key(Qt::Key_Left);
  EXPECT_EQ(draftHero(), offered()[1].id);
  // A drag across the stage: 31 pt right steps back, exactly 30 or under 20 does nothing.
  drag(stage(), 31);
  EXPECT_EQ(draftHero(), "knight");
  drag(stage(), 30);
  drag(stage(), -30);
  drag(stage(), -19);
  EXPECT_EQ(draftHero(), "knight");
  drag(stage(), -40);
  EXPECT_EQ(draftHero(), offered()[1].id);
  // The wheel over the stage.
  wheelOver(stage()->stageArea(), {0, -120});
  EXPECT_EQ(draftHero(), offered()[2].id);
  // A portrait.
  ASSERT_TRUE(press(QString::fromStdString("heroPortrait-" + offered()[n - 1].id)));
  EXPECT_EQ(draftHero(), offered()[n - 1].id);
  EXPECT_EQ(setup()->startButton()->text(), QString::fromStdString("Start the rush with the " + offered()[n - 1].name));

  // "Appearance" opens this hero's wardrobe; the arrow keys are the wardrobe's meanwhile.
  ASSERT_TRUE(press("heroAppearance"));
  ASSERT_TRUE(WardrobePresenter::shared().target.peek());
  EXPECT_EQ(WardrobePresenter::shared().target.peek()->heroID(), std::optional(offered()[n - 1].id));
  key(Qt::Key_Right);
  EXPECT_EQ(draftHero(), offered()[n - 1].id) << "covered by the wardrobe, the carousel keeps its hero";
  ASSERT_TRUE(press("back"));  // the hero wardrobe's Back
  ASSERT_FALSE(WardrobePresenter::shared().target.peek());
  key(Qt::Key_Right);
  EXPECT_EQ(draftHero(), "knight") << "the wardrobe closed, the keys browse again";
  key(Qt::Key_Left);

  // A pet chip chooses the pet for coming raids.
  ASSERT_TRUE(press("petChip-moss-elk"));
  EXPECT_EQ(m.legacy.peek().petChoice, std::optional<std::string>("moss-elk"));
  EXPECT_EQ(text("petCaption"), QString::fromUtf8(displayName(RaidPet::mossElk).data()));

  // The pace: TEST turns caption, start text and note at once; FULL turns them back.
  PixelSwitchBase* pace = setup()->paceSwitch();
  pace->segments()[1]->click();
  settle();
  EXPECT_TRUE(m.setupDraft.peek().classicTest);
  EXPECT_EQ(text("paceCaption"), "bosses fall in seconds");
  EXPECT_TRUE(shown("testNote"));
  EXPECT_TRUE(setup()->startButton()->text().startsWith("Start a test rush with the "));
  pace->segments()[0]->click();
  settle();
  EXPECT_FALSE(m.setupDraft.peek().classicTest);
  EXPECT_EQ(text("paceCaption"), "the rush at its own pace");
  EXPECT_FALSE(shown("testNote"));

  // Start: the rush begins with the browsed hero, the preview goes.
  const std::string chosen = offered()[n - 1].id;
  ASSERT_TRUE(press("startClassicRush"));
  EXPECT_EQ(w.shownScreen(), Screen::mainPanel);
  EXPECT_EQ(m.classicHeroID.peek(), std::optional(chosen));
  EXPECT_FALSE(m.classicTest.peek());
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::nullopt);
  EXPECT_EQ(text("heroName"), QString::fromStdString(offered()[n - 1].name)) << "the footer names the hero";
  EXPECT_EQ(draftHero(), "knight") << "the next rush opens on the knight";
}

TEST_F(ClassicHeroSetupTest, TheDraftSurvivesARestartAndUnknownIdsFallBack) {
  {
    GameViewModel& m = build();
    openWindow(m);
    ASSERT_TRUE(press("nextHero"));
    setup()->paceSwitch()->segments()[1]->click();
    settle();
    window.reset();
    settle();
  }
  const std::string second = offered()[1].id;
  GameViewModel& again = build();
  openWindow(again);
  ASSERT_EQ(window->shownScreen(), Screen::classicHeroSetup);
  EXPECT_EQ(draftHero(), second);
  EXPECT_TRUE(again.setupDraft.peek().classicTest);
  EXPECT_EQ(text("heroName").toStdString(), QString::fromStdString(offered()[1].name).toUpper().toStdString());

  // A held-back hero shows large with no portrait selected; its neighbours
  // count from the first hero. An id the roster lacks is the knight.
  struct Case {
    const char* id;
    const char* shownName;
    bool portraitSelected;
  };
  for (const Case& c : {Case{"evoker", "EVOKER", false}, Case{"no-such-hero", "KNIGHT", true}}) {
    again.setupDraft.modify([&](AdventureSetupDraft& d) { d.classicHeroID = c.id; });
    settle();
    EXPECT_EQ(text("heroName"), c.shownName) << c.id;
    int selected = 0;
    for (QAbstractButton* p : stage()->portraits()) selected += p->accessibleDescription() == "selected";
    EXPECT_EQ(selected, c.portraitSelected ? 1 : 0) << c.id;
    EXPECT_EQ(stage()->nextShadow()->heroID(), offered()[1].id) << c.id;
    EXPECT_EQ(stage()->previousShadow()->heroID(), offered().back().id) << c.id;
  }
  ASSERT_TRUE(press("startClassicRush"));
  EXPECT_EQ(again.classicHeroID.peek(), std::optional<std::string>("knight")) << "an unknown id starts the knight";
  EXPECT_TRUE(again.classicTest.peek());
}

TEST_F(ClassicHeroSetupTest, ThePanelAndCrownReadTheChosenHerosOwnRecord) {
  GameViewModel& m = build();
  openWindow(m);
  struct Case {
    std::int64_t best, clears, slain;
    int lit;
    const char* tally;
    const char* crown;
    const char* crownHelp;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "", nullptr, nullptr},
      {2, 0, 12, 0, "0 CLEARED · 12 SLAIN", nullptr, nullptr},
      {3, 0, 3, 1, "0 CLEARED · 3 SLAIN", nullptr, nullptr},
      {98, 0, 97, 32, "0 CLEARED · 97 SLAIN", nullptr, nullptr},
      {99, 1, 99, 33, "1 CLEARED · 99 SLAIN", "×1", "Knight has finished 1 rush"},
      {99, 2, 198, 33, "2 CLEARED · 198 SLAIN", "×2", "Knight has finished 2 rushes"},
  };
  for (const Case& c : cases) {
    // The second hero's record never shows for the knight.
    m.classicRecords.set({{"knight", {c.best, c.clears, c.slain}}, {offered()[1].id, {17, 3, 40}}});
    settle();
    EXPECT_EQ(setup()->rushBar()->lit(), c.lit) << c.best;
    EXPECT_EQ(text("rushTally"), c.tally) << c.best;
    EXPECT_EQ(shown("crownBadge"), c.crown != nullptr) << c.best;
    if (c.crown) {
      EXPECT_EQ(text("crownText"), c.crown);
      EXPECT_EQ(setup()->crownBadge()->toolTip(), plainToolTip(c.crownHelp));
    }
  }
  // Each portrait's help reads its own hero's best.
  EXPECT_EQ(button(("heroPortrait-" + offered()[1].id).c_str())->toolTip(),
            plainToolTip(offered()[1].name + " · best: boss 17"));
  EXPECT_EQ(button("heroPortrait-knight")->toolTip(), plainToolTip("Knight · best: boss 99"));
  shot("classic-setup-records");
}

TEST_F(ClassicHeroSetupTest, LeavingTheScreenClearsThePreviewAndModesGoesBack) {
  GameViewModel& m = build();
  openWindow(m);
  ASSERT_TRUE(press("nextHero"));
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::optional(offered()[1].id));
  int notices = 0;
  const Subscription counting = m.menuBarPreviewHeroID.observe([&] { ++notices; });
  ASSERT_TRUE(press("openModes"));
  EXPECT_EQ(window->shownScreen(), Screen::modePicker);
  EXPECT_EQ(m.menuBarPreviewHeroID.peek(), std::nullopt);
  EXPECT_EQ(notices, 1);
  // A screen that goes when the preview is already none tells nobody.
  auto* alone = new ClassicHeroSetupView(m);
  m.menuBarPreviewHeroID.set(std::nullopt);
  notices = 0;
  delete alone;
  EXPECT_EQ(notices, 0);
}

// ------------------------------------------------------------- the stage alone

TEST_F(ClassicHeroSetupTest, WithOneOrTwoHeroesBothSidesShowTheOtherAndTheLeftIsMirrored) {
  build();
  for (std::size_t count : {std::size_t(1), std::size_t(2)}) {
    std::vector<RoguelikeHero> heroes(offered().begin(), offered().begin() + count);
    std::string bound = heroes[0].id;
    auto* s = new HeroStage(heroes, screens::paletteGold(), {}, [&](const RoguelikeHero& h) { bound = h.id; }, {});
    widget.reset(s);
    s->setHero(heroes[0]);
    present(*s, {452, 420});
    const std::string other = heroes[count - 1].id;
    EXPECT_EQ(s->previousShadow()->heroID(), other) << count;
    EXPECT_EQ(s->nextShadow()->heroID(), other) << count;
    EXPECT_TRUE(s->previousShadow()->isMirrored());
    EXPECT_FALSE(s->nextShadow()->isMirrored());
    s->nextArrow()->click();
    settle();
    EXPECT_EQ(bound, other) << count;
    s->setHero(heroes[count - 1]);
    s->previousSilhouette()->click();
    settle();
    EXPECT_EQ(bound, heroes[0].id) << count;
  }
}

TEST_F(ClassicHeroSetupTest, ASilhouetteIsBuiltOnceAndTheOldOneStaysUntilTheNewIsReady) {
  build();
  std::string bound = "knight";
  auto* s = new HeroStage(offered(), screens::paletteGold(), {}, [&](const RoguelikeHero& h) { bound = h.id; }, {});
  widget.reset(s);
  s->setHero(offered()[0]);
  present(*s, {452, 420});
  waitForArt();
  HeroShadowStill* next = s->nextShadow();
  ASSERT_EQ(next->frameHeroID(), offered()[1].id);
  ASSERT_FALSE(next->frame().isNull()) << "the art pack has the hero's idle frames";
  // Under the navy veil no opaque pixel is brighter than white turned to
  // about (102, 103, 109).
  const QImage& dark = next->frame();
  int opaque = 0, tooBright = 0;
  for (int y = 0; y < dark.height(); ++y)
    for (int x = 0; x < dark.width(); ++x) {
      const QColor c = dark.pixelColor(x, y);
      if (c.alpha() != 255) continue;
      ++opaque;
      tooBright += c.red() > 103 || c.green() > 104 || c.blue() > 110;
    }
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(tooBright, 0);
  const int starts = next->loader().starts();
  s->setHero(offered()[0]);  // the same hero again: nothing is built again
  EXPECT_EQ(next->loader().starts(), starts);

  // A step: the next silhouette keeps its old picture until the new one is made.
  s->setHero(offered()[1]);
  EXPECT_EQ(next->heroID(), offered()[2].id);
  EXPECT_EQ(next->frameHeroID(), offered()[1].id);
  EXPECT_FALSE(next->frame().isNull());
  waitForArt();
  EXPECT_EQ(next->frameHeroID(), offered()[2].id);
}

TEST_F(ClassicHeroSetupTest, ANewHeroCrossFadesInUnlessMotionIsReduced) {
  build();
  for (bool reduced : {false, true}) {
    auto* s = new HeroStage(offered(), screens::paletteGold(), {}, {}, [reduced] { return reduced; });
    widget.reset(s);
    s->setHero(offered()[0]);
    present(*s, {452, 420});
    EXPECT_EQ(s->findChild<QWidget*>("leavingHero"), nullptr) << "the first hero just stands there";
    s->setHero(offered()[1]);
    EXPECT_EQ(s->findChild<QWidget*>("leavingHero") != nullptr, !reduced) << reduced;
    s->setHero(offered()[2]);  // a step during the fade ends the old fade
    EXPECT_LE(s->findChildren<QWidget*>("leavingHero").size(), 1) << reduced;
    EXPECT_EQ(s->findChildren<QWidget*>("stageHero").size(), 1) << reduced;
  }
}

// -------------------------------------------------------------- the pet shelf

TEST_F(ClassicHeroSetupTest, TheShelfCountsFindsShowsChipsAndChoosesThroughTheModel) {
  GameViewModel& m = build();
  auto* shelf = new PetShelf(m);
  widget.reset(shelf);
  present(*shelf, {420, 40});
  EXPECT_EQ(text("petCount"), "PET · 0 OF 19");
  EXPECT_TRUE(shown("petHint"));
  EXPECT_TRUE(shelf->chips().empty());
  EXPECT_FALSE(shown("petCaption"));

  // Found pets (an id that names no pet is neither counted nor listed).
  m.legacy.modify([](RoguelikeLegacy& l) { l.petIDs = std::vector<std::string>{"wolf", "not-a-pet", "fox"}; });
  settle();
  EXPECT_EQ(text("petCount"), "PET · 2 OF 19");
  EXPECT_FALSE(shown("petHint"));
  ASSERT_EQ(shelf->chips().size(), 3u);
  EXPECT_TRUE(shelf->chips()[0]->chip().selected) << "walking alone by default";
  EXPECT_EQ(text("petCaption"), "Alone");
  EXPECT_EQ(shelf->appearanceButton(), nullptr);
  // The chips show the pets' first frames once their art is in memory.
  waitForArt();
  EXPECT_TRUE(shelf->chips()[1]->showsFrame());
  EXPECT_TRUE(shelf->chips()[2]->showsFrame());
  EXPECT_FALSE(shelf->chips()[0]->showsFrame());

  // A chip's click is the model's choice; the Appearance button opens that pet.
  press("petChip-fox");
  EXPECT_EQ(m.legacy.peek().petChoice, std::optional<std::string>("fox"));
  EXPECT_TRUE(shelf->chips()[2]->chip().selected);
  EXPECT_EQ(text("petCaption"), QString::fromUtf8(displayName(RaidPet::fox).data()));
  ASSERT_NE(shelf->appearanceButton(), nullptr);
  press("petAppearance");
  ASSERT_TRUE(WardrobePresenter::shared().target.peek());
  EXPECT_EQ(WardrobePresenter::shared().target.peek()->pet(), std::optional(RaidPet::fox));
  WardrobePresenter::shared().close();

  // The chips' and the screen's symbols are drawings of the registry.
  testing::expectSymbolsDrawn({"circle.slash", "pawprint.fill", "crown.fill", "info.circle", "chevron.left",
                               "chevron.right", "arrow.right"});

  // A choice that names no owned pet counts as walking alone.
  m.legacy.modify([](RoguelikeLegacy& l) { l.petChoice = "griffin"; });
  settle();
  EXPECT_TRUE(shelf->chips()[0]->chip().selected);
  EXPECT_EQ(text("petCaption"), "Alone");
}

// ---------------------------------------------------------------- pictures

TEST_F(ClassicHeroSetupTest, Pictures) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "pictures only with TARNWICK_SHOTS";
  {
    GameViewModel& m = build();
    openWindow(m);
    waitForArt();
    shot("classic-setup-fresh");
    window.reset();
    settle();
  }
  GameViewModel& m = build();
  m.classicRecords.set({{"knight", {99, 2, 231}}, {offered()[1].id, {42, 0, 41}}});
  m.legacy.modify([](RoguelikeLegacy& l) {
    l.petIDs = std::vector<std::string>{"wolf", "moss-elk", "fox", "raven"};
    l.petChoice = "moss-elk";
  });
  m.setupDraft.modify([](AdventureSetupDraft& d) { d.classicTest = true; });
  openWindow(m);
  waitForArt();
  shot("classic-setup-records-pets-test");
  ASSERT_TRUE(press("nextHero"));
  waitForArt();
  shot("classic-setup-second-hero");
}

}  // namespace
}  // namespace tarnwick::ui
