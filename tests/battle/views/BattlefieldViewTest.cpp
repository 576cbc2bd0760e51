#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QVBoxLayout>

#include "battle/views/BattleViewFixture.h"
#include "battle/views/BattlefieldView.h"
#include "battle/views/BossIntroOverlay.h"
#include "battle/views/DungeonSceneView.h"
#include "battle/views/FightHeader.h"
#include "battle/views/StrikePanel.h"
#include "progress/CreatureSize.h"
#include "ui/shell/LocalEventFilter.h"

namespace tarnwick::battle {
namespace {

struct BattlefieldViewTest : testing_battle::BattleViewTest {
  // The tab in an active window of its own.
  struct Window {
    Window(BattlefieldViewTest& test, GameViewModel& m) {
      auto* layout = new QVBoxLayout(&frame);
      layout->setContentsMargins(0, 0, 0, 0);
      tab = new BattlefieldView(m, *test.artwork, test.timing());
      layout->addWidget(tab);
      frame.resize(428, 640);
      frame.show();
      frame.activateWindow();
      for (int i = 0; i < 50 && !frame.isActiveWindow(); ++i) QApplication::processEvents();
      test.settle();
    }
    // A Space press as the X server gives it (keysym 0x20, key code 65).
    void space(bool autoRepeat = false) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65, 0x20, 0, QStringLiteral(" "), autoRepeat);
      QApplication::sendEvent(frame.focusWidget() ? frame.focusWidget() : &frame, &key);
    }
    QWidget frame;
    BattlefieldView* tab = nullptr;
  };

  void setRaid(GameViewModel& m, bool raid) {
    FightStage stage = m.stage.peek();
    if (raid) stage.dungeonID = "crystal-caverns";
    else stage.dungeonID.reset();
    m.stage.set(stage);
    settle();
  }
  static std::int64_t spaceCount(GameViewModel& m) {
    const auto& counts = m.lifetimeKeyCounts.peek();
    const auto found = counts.find("Space");
    return found == counts.end() ? 0 : found->second;
  }
};

TEST_F(BattlefieldViewTest, TheSceneAndEffectsKeepBelowTheMeasuredHeader) {
  GameViewModel& m = build();
  Window w(*this, m);
  ASSERT_GT(w.tab->header()->height(), 0);
  ASSERT_TRUE(w.tab->clearance());
  EXPECT_DOUBLE_EQ(*w.tab->clearance(), w.tab->header()->height() + 24.0);
  EXPECT_EQ(w.tab->scene()->geometryNow(),
            sceneGeometry(428, 640, w.tab->clearance(),
                          CreatureSizes::displayHeight(m.stage.peek().name) * bossScale(m.stage.peek().bossRank)));
  EXPECT_EQ(w.tab->scene()->geometry(), w.tab->rect());
}

TEST_F(BattlefieldViewTest, ARaidStageSwapsThePanelForTheVitalityStrip) {
  GameViewModel& m = build();
  Window w(*this, m);
  EXPECT_TRUE(w.tab->showsStrikePanel());
  EXPECT_TRUE(w.tab->strikePanel()->isVisible());
  EXPECT_FALSE(w.tab->showsVitality());
  setRaid(m, true);
  EXPECT_TRUE(w.tab->showsVitality());
  EXPECT_FALSE(w.tab->strikePanel()->isVisible());
  EXPECT_TRUE(w.tab->hiddenStrike()->isVisible());
  EXPECT_EQ(w.tab->hiddenStrike()->size(), QSize(0, 0));
  setRaid(m, false);
  EXPECT_TRUE(w.tab->showsStrikePanel());
  EXPECT_FALSE(w.tab->hiddenStrike()->isVisible());
}

TEST_F(BattlefieldViewTest, TheBossIntroCoversTheWholeTabAboveTheHeaderAndPanel) {
  GameViewModel& m = build();
  Window w(*this, m);
  BossIntroOverlay* intro = w.tab->bossIntro();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->geometry(), w.tab->rect());
  EXPECT_TRUE(intro->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Children paint in their order: the overlay is the last, so on top.
  EXPECT_EQ(w.tab->children().back(), intro);
  setRaid(m, true);
  EXPECT_EQ(w.tab->children().back(), intro);
  w.frame.resize(500, 700);
  settle();
  EXPECT_EQ(intro->geometry(), w.tab->rect());
}

// The model's own-window monitor sees the window's keys too; it leaves a
// plain Space to the window's controls, so Space strikes once, through the
// tab, and is counted once as a key, whichever filter came first (in the
// game the tab is built before monitoring starts).
TEST_F(BattlefieldViewTest, OneSpaceInTheWindowStrikesOnceBesideTheModelsMonitor) {
  for (const bool tabFirst : {true, false}) {
    SCOPED_TRACE(tabFirst ? "tab built before monitoring" : "tab built after monitoring");
    GameViewModel::Arguments args = arguments(&store);
    args.localEvents = std::make_shared<shell::LocalEventFilter>();
    GameViewModel& m = build(std::move(args));
    std::unique_ptr<Window> w;
    if (tabFirst) w = std::make_unique<Window>(*this, m);
    m.startMonitoring();
    if (!tabFirst) w = std::make_unique<Window>(*this, m);
    settle();
    ASSERT_TRUE(w->frame.isActiveWindow());

    const std::int64_t before = m.totalAttacks.peek();
    w->space();
    settle();
    EXPECT_EQ(m.totalAttacks.peek(), before + 1);
    EXPECT_EQ(spaceCount(m), 1);
    // Held down: the repeats reach the gate flagged and strike no more.
    w->space(true);
    w->space(true);
    settle();
    EXPECT_EQ(m.totalAttacks.peek(), before + 1);

    // A raid fight's stage strikes through the hidden control, once as well.
    setRaid(m, true);
    clock.advance(1);
    const std::int64_t raidBefore = m.totalAttacks.peek();
    w->space();
    settle();
    EXPECT_EQ(m.totalAttacks.peek(), raidBefore + 1);
    w.reset();
    m.stopMonitoring();
  }
}

}  // namespace
}  // namespace tarnwick::battle
