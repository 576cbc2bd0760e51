#include <gtest/gtest.h>

#include "MenuBarArtFixture.h"
#include "art/menubar/MenuBarStatus.h"
#include "model/GameViewModel.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"

namespace tarnwick {
namespace {

using namespace testing_menubar;

class FakeSurface final : public StatusSurface {
 public:
  bool isPresent() const override { return true; }
  bool isHighlighted() const override { return false; }
  void showSwingFrame(const BitmapRef&) override { ++swingFrames; }
  void endSwing() override {}
  void setPicture(const BitmapRef& p) override { pictures.push_back(p); }
  void setTexts(const std::string& h, const std::string& a) override {
    help = h;
    accessibility = a;
    ++texts;
  }
  std::vector<BitmapRef> pictures;
  std::string help, accessibility;
  int texts = 0;
  int swingFrames = 0;
};

class MenuBarStatusTest : public ::testing::Test {
 protected:
  GameViewModel::Arguments gameArguments() {
    GameViewModel::Arguments args;
    args.saveDefaults = &store;
    args.scheduler = &clock;
    args.missionDate = [this] { return clock.now(); };
    return args;
  }
  MenuBarStatus::Options options() {
    MenuBarStatus::Options o;
    o.scheduler = &clock;
    o.artwork = &revisions;
    o.revision = [this] { return revisions.revision(); };
    o.prepare = [this](LabelState s) { return record(s); };
    o.roll = [] { return 0.2; };
    return o;
  }
  Async<void> record(LabelState s) {
    prepared.push_back(artTaskKey(s)[0] + "/" + s.heroID);
    co_return;
  }

  // The model's strike hook, as a hero swing calls it; false when none is set.
  bool strike(HeroAttack attack) {
    if (!game.onMenuBarStrike) return false;
    game.onMenuBarStrike(attack);
    return true;
  }
  void setReduceMotion(bool reduced) {
    game.reduceMotion = [reduced] { return reduced; };
  }

  ManualScheduler clock;
  MemoryPreferencesStore store;
  GameViewModel game{gameArguments()};
  layers::RevisionPublisher revisions;
  FakeArt art;
  MenuBarPictures pictures{art};
  FakeSurface surface;
  std::vector<std::string> prepared;
};

TEST_F(MenuBarStatusTest, ShowsTheFreshCampfireThenSetsAPictureOnlyWhenItIsAnother) {
  game.showOnboarding.set(true);
  MenuBarStatus status(game, pictures, surface, options());
  ASSERT_EQ(surface.pictures.size(), 1u);
  EXPECT_EQ(surface.help, "Open Tarnwick");
  EXPECT_EQ(surface.accessibility, "Tarnwick");

  status.appear();
  clock.runUntilIdle();
  EXPECT_EQ(surface.accessibility, "Tarnwick — campfire. Prepare your adventure");
  EXPECT_EQ(status.pictureUpdates(), 1);  // the same lone campfire
  const BitmapRef campfire = surface.pictures.back();

  game.heroHurt.set(true);  // read, but a camp state does not hold it
  clock.runUntilIdle();
  game.heroHurt.set(false);
  clock.runUntilIdle();
  EXPECT_EQ(status.pictureUpdates(), 1);

  game.showOnboarding.set(false);
  clock.runUntilIdle();
  EXPECT_EQ(status.pictureUpdates(), 2);
  game.showOnboarding.set(true);
  clock.runUntilIdle();
  EXPECT_EQ(status.pictureUpdates(), 3);
  EXPECT_EQ(surface.pictures.back(), campfire);  // the cached picture again
}

TEST_F(MenuBarStatusTest, PreparesArtOncePerKeyAndHooksStrikesWhileShown) {
  game.showOnboarding.set(true);
  MenuBarStatus status(game, pictures, surface, options());
  status.appear();
  clock.runUntilIdle();
  EXPECT_EQ(prepared, std::vector<std::string>{"campfire/knight"});
  revisions.raise();  // a new state, the same key
  clock.runUntilIdle();
  EXPECT_EQ(prepared.size(), 1u);

  game.showOnboarding.set(false);
  clock.runUntilIdle();
  ASSERT_EQ(prepared.size(), 2u);
  EXPECT_EQ(status.label().state().scene, MenuBarScene::battle);
  EXPECT_EQ(prepared.back(), "battle/knight");
  ASSERT_FALSE(status.label().state().name.empty());  // a fresh classic game faces its first boss
  ASSERT_TRUE(strike(HeroAttack::primary));
  EXPECT_GT(surface.swingFrames, 0);
  clock.advance(1);

  setReduceMotion(true);
  const int frames = surface.swingFrames;
  strike(HeroAttack::special);
  EXPECT_EQ(surface.swingFrames, frames);

  status.disappear();
  EXPECT_FALSE(strike(HeroAttack::primary));
}

// The revision rises whenever any art arrives (the next foe's, most often):
// the tray keeps its picture and its swing frames while its own art is the
// same, and shows the new art once it is not.
TEST_F(MenuBarStatusTest, ARisenRevisionChangesThePictureOnlyWhenTheArtShownChanged) {
  art.hero["idle"] = {heroFrame(kBlue)};
  art.hero["attack"] = {heroFrame(kBlue), heroFrame(kGreen), heroFrame(kBlue)};
  game.showOnboarding.set(false);
  MenuBarStatus status(game, pictures, surface, options());
  status.appear();
  clock.runUntilIdle();
  ASSERT_EQ(status.label().state().scene, MenuBarScene::battle);
  const std::size_t shown = surface.pictures.size();
  const BitmapRef still = status.swing().frame();
  const std::vector<BitmapRef> frames = status.swing().attackFrames(HeroAttack::primary);
  ASSERT_FALSE(frames.empty());

  revisions.raise();
  clock.runUntilIdle();
  EXPECT_EQ(surface.pictures.size(), shown);
  EXPECT_EQ(status.swing().frame(), still);
  EXPECT_EQ(status.swing().attackFrames(HeroAttack::primary), frames);

  const BossSpriteSheet::Frame foe{solid(10, 12, kGreen), 1, {10, 12}, {10, 12}};
  art.boss = foe;
  art.cached = {foe, foe, foe};
  revisions.raise();
  clock.runUntilIdle();
  ASSERT_EQ(surface.pictures.size(), shown + 1);
  EXPECT_NE(surface.pictures.back(), surface.pictures[shown - 1]);
  EXPECT_NE(status.swing().frame(), still);
  EXPECT_NE(status.swing().attackFrames(HeroAttack::primary).front(), frames.front());
}

}  // namespace
}  // namespace tarnwick
