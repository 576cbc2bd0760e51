#include <gtest/gtest.h>

#include "MenuBarArtFixture.h"
#include "art/menubar/MenuBarSwing.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using namespace testing_menubar;

class FakeItem final : public SwingItem {
 public:
  explicit FakeItem(const Scheduler& clock) : clock_(clock) {}
  bool isPresent() const override { return present; }
  bool isHighlighted() const override { return highlighted; }
  void showSwingFrame(const BitmapRef& frame) override { shown.push_back({clock_.uptime(), frame}); }
  void endSwing() override { ends.push_back(clock_.uptime()); }

  struct Shown {
    double at;
    BitmapRef frame;
  };
  bool present = true;
  bool highlighted = false;
  std::vector<Shown> shown;
  std::vector<double> ends;

 private:
  const Scheduler& clock_;
};

LabelState fight() {
  LabelState s;
  s.scene = MenuBarScene::battle;
  s.name = "Bog Troll";
  return s;
}

class MenuBarSwingTest : public ::testing::Test {
 protected:
  MenuBarSwingTest() {
    art.hero["attack"] = {heroFrame(kBlue), heroFrame(kGreen), heroFrame(kBlue), heroFrame(kGreen)};
    art.duration = 0.30;
  }
  double start() const { return clock.uptime(); }

  ManualScheduler clock;
  FakeArt art;
  MenuBarPictures pictures{art};
  FakeItem item{clock};
  bool reduceMotion = false;
  double roll = 0.9;
  MenuBarSwing swing{pictures, clock, item, [this] { return reduceMotion; }, [this] { return roll; }};
};

TEST_F(MenuBarSwingTest, OneSwingAtATimeAndOnlyASpecialCutsIn) {
  swing.refresh(fight());
  ASSERT_TRUE(swing.frame());
  const double t0 = start();
  swing.strike(HeroAttack::primary);
  clock.advance(0.1);
  swing.strike(HeroAttack::primary);  // dropped: the first still shows
  clock.advance(0.3);
  ASSERT_EQ(item.shown.size(), 4u);  // one swing of four frames, each a quarter of 0.30 s
  EXPECT_NEAR(item.shown[1].at - t0, 0.075, 1e-9);
  EXPECT_NEAR(item.shown[3].at - t0, 0.225, 1e-9);
  ASSERT_EQ(item.ends.size(), 1u);
  EXPECT_NEAR(item.ends[0] - t0, 0.285, 1e-9);

  item.shown.clear();
  swing.strike(HeroAttack::primary);
  clock.advance(0.05);
  swing.strike(HeroAttack::special);  // cuts in at once
  EXPECT_EQ(swing.currentMove(), HeroAttack::special);
  const std::size_t afterSpecial = item.shown.size();
  clock.advance(0.05);
  swing.strike(HeroAttack::primary);    // dropped during the special
  swing.strike(HeroAttack::special);    // so is a second special
  EXPECT_EQ(item.shown.size(), afterSpecial);
  EXPECT_EQ(swing.currentMove(), HeroAttack::special);
  clock.advance(1);
  EXPECT_EQ(item.ends.size(), 2u);  // the cut-off ordinary swing never ends on its own
}

TEST_F(MenuBarSwingTest, ASwingRunsOnOneTimerMadeOnce) {
  swing.refresh(fight());
  for (int strike = 0; strike < 3; ++strike) {
    swing.strike(HeroAttack::primary);
    EXPECT_EQ(clock.armedTimerCount(), 1u);  // one timer for all four steps and the end
    clock.advance(0.1);
    EXPECT_EQ(clock.armedTimerCount(), 1u);
    clock.advance(0.3);
    EXPECT_EQ(clock.armedTimerCount(), 0u);  // parked once the picture is back
  }
  EXPECT_EQ(item.shown.size(), 12u);
  EXPECT_EQ(item.ends.size(), 3u);
}

// A move's frames are drawn when a strike first plays it, once for the
// fight; a new foe or new artwork gets frames of its own, never the last ones.
TEST_F(MenuBarSwingTest, AMovesFramesAreDrawnWhenFirstPlayedAndAgainForANewFoe) {
  swing.refresh(fight());
  const std::size_t stillOnly = pictures.cachedCount();
  swing.strike(HeroAttack::special);
  clock.advance(1);
  const std::size_t oneMove = pictures.cachedCount();
  EXPECT_GT(oneMove, stillOnly);
  const BitmapRef trollFirst = item.shown.front().frame;
  swing.strike(HeroAttack::special);
  clock.advance(1);
  EXPECT_EQ(pictures.cachedCount(), oneMove);  // the same move again draws nothing
  EXPECT_EQ(item.shown.back().frame, item.shown[item.shown.size() / 2 - 1].frame);

  for (const auto& [name, revision] : {std::pair{"Cave Bear", 0}, std::pair{"Cave Bear", 1}}) {
    LabelState next = fight();
    next.name = name;
    next.artworkRevision = revision;
    swing.refresh(next);
    item.shown.clear();
    swing.strike(HeroAttack::special);
    ASSERT_FALSE(item.shown.empty());
    EXPECT_NE(item.shown.front().frame, trollFirst) << name << " at revision " << revision;
    EXPECT_EQ(item.shown.front().frame, swing.attackFrames(HeroAttack::special).front());
    clock.advance(1);
  }
}

TEST_F(MenuBarSwingTest, NothingPlaysWhereTheSwingIsNotWanted) {
  LabelState camp;
  camp.scene = MenuBarScene::heroCamp;
  LabelState won = fight();
  won.won = true;
  struct Case {
    const char* what;
    LabelState state;
    bool highlighted, reduced, present;
  };
  const Case cases[] = {
      {"window open", fight(), true, false, true},  {"reduced motion", fight(), false, true, true},
      {"no tray item", fight(), false, false, false}, {"camp", camp, false, false, true},
      {"after a win", won, false, false, true},
  };
  for (const Case& c : cases) {
    swing.refresh(c.state);
    item.highlighted = c.highlighted;
    reduceMotion = c.reduced;
    item.present = c.present;
    for (HeroAttack a : allHeroAttacks()) swing.strike(a);
    clock.advance(1);
    EXPECT_TRUE(item.shown.empty()) << c.what;
    EXPECT_TRUE(item.ends.empty()) << c.what;
  }
  EXPECT_TRUE(swing.attackFrames(HeroAttack::primary).empty());  // after a win
}

TEST_F(MenuBarSwingTest, AOneFrameClipPlaysThreeTimesAndTheTableDurationsStandIn) {
  art.hero["attack"] = {heroFrame(kBlue)};
  art.duration.reset();
  swing.refresh(fight());
  for (HeroAttack move : allHeroAttacks()) EXPECT_EQ(swing.attackFrames(move).size(), 3u);
  const double t0 = start();
  swing.strike(HeroAttack::special);
  clock.advance(1);
  ASSERT_EQ(item.shown.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(item.shown[static_cast<std::size_t>(i)].at - t0, 0.18 * i, 1e-9);
    EXPECT_EQ(item.shown[static_cast<std::size_t>(i)].frame->bytes().size(), item.shown[0].frame->bytes().size());
    EXPECT_TRUE(std::ranges::equal(item.shown[static_cast<std::size_t>(i)].frame->bytes(),
                                   item.shown[0].frame->bytes()));
  }
  EXPECT_NEAR(item.ends.at(0) - t0, 0.95 * 0.54, 1e-9);

  // Ordinary strikes take 0.30 s (primary) or 0.36 s (secondary).
  for (double r : {0.1, 0.1}) {
    roll = r;
    const double t = start();
    swing.strike(HeroAttack::primary);
    clock.advance(1);
    const double d = (item.ends.back() - t) / 0.95;
    EXPECT_NEAR(d, fallbackDuration(swing.currentMove()), 1e-9);
  }
}

TEST_F(MenuBarSwingTest, OrdinaryMovesNeverRepeatMoreThanTwice) {
  swing.refresh(fight());
  roll = 0.99;  // always asks for the same move again
  std::vector<HeroAttack> moves;
  for (int i = 0; i < 9; ++i) {
    swing.strike(HeroAttack::primary);
    moves.push_back(swing.currentMove());
    clock.advance(1);
  }
  for (std::size_t i = 2; i < moves.size(); ++i)
    EXPECT_FALSE(moves[i] == moves[i - 1] && moves[i] == moves[i - 2]) << i;
}

TEST_F(MenuBarSwingTest, LeavingTheBattleStopsTheSwingAndAHeroChangeRedraws) {
  swing.refresh(fight());
  const BitmapRef knightFirst = swing.attackFrames(HeroAttack::primary).front();
  LabelState ranger = fight();
  ranger.heroID = "ranger";
  swing.refresh(ranger);
  EXPECT_NE(swing.attackFrames(HeroAttack::primary).front(), knightFirst);

  swing.strike(HeroAttack::primary);
  clock.advance(0.1);
  LabelState camp;
  camp.scene = MenuBarScene::campfire;
  swing.refresh(camp);
  EXPECT_EQ(item.ends.size(), 1u);  // the item's picture is back at once
  EXPECT_FALSE(swing.isShowing());
  const std::size_t shown = item.shown.size();
  clock.advance(1);
  EXPECT_EQ(item.shown.size(), shown);  // no frame of the stopped swing comes later
  EXPECT_EQ(item.ends.size(), 1u);
}

}  // namespace
}  // namespace tarnwick
