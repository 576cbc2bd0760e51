#include <gtest/gtest.h>

#include "art/layers/Presentation.h"
#include "art/layers/SpriteHost.h"

namespace tarnwick::layers {
namespace {

using Cel = SpriteLayerView::Cel;
using Playback = SpriteLayerView::Playback;

BitmapRef picture(std::uint8_t shade) { return Bitmap::make(1, 1, {shade, shade, shade, 255}); }

std::vector<Cel> celsOf(int count, std::uint8_t firstShade = 10) {
  std::vector<Cel> cels;
  for (int i = 0; i < count; ++i)
    cels.push_back({picture(static_cast<std::uint8_t>(firstShade + i)), Rect{10.0 * i, 0, 16, 24 + 2.0 * i}});
  return cels;
}

SpriteLayerView looping(std::vector<Cel> cels, double frame = 0.18) {
  return {.cels = std::move(cels), .frameDuration = frame, .playback = Playback::loop, .synchronizesLoop = false,
          .recoil = false, .swing = std::nullopt};
}

SpriteLayerView::Swing swingOf(std::int64_t id, std::vector<Cel> cels, double frame = 0.1) {
  SpriteLayerView::Swing s;
  s.id = id;
  s.cels = std::move(cels);
  s.frameDuration = frame;
  return s;
}

struct SpriteFixture : ::testing::Test {
  ManualMediaClock clock{100};
  std::shared_ptr<Layer> root = Layer::make();
  SpriteHost host{*root, clock};
  std::vector<Cel> idle = celsOf(4, 10);
  std::vector<Cel> attack = celsOf(4, 50);

  BitmapRef shownAt(double t) const { return presentation(host.sprite(), t).contents; }
  // Primes the host with a first swing id, which is only recorded.
  void prime(SpriteLayerView& v) {
    v.swing = swingOf(0, attack);
    host.update(v);
  }
};

TEST_F(SpriteFixture, OneCelOrStillAddsNoFramesAnimationAndShowsTheFirstCel) {
  struct Case {
    int cels;
    Playback playback;
  };
  for (Case c : {Case{1, Playback::loop}, Case{3, Playback::still}, Case{1, Playback::once}}) {
    auto root2 = Layer::make();
    SpriteHost fresh(*root2, clock);
    auto value = looping(celsOf(c.cels));
    value.playback = c.playback;
    fresh.update(value);
    EXPECT_EQ(fresh.sprite().animation("frames"), nullptr) << c.cels;
    EXPECT_EQ(fresh.sprite().contents(), value.cels.front().image);
    EXPECT_EQ(fresh.sprite().frame(), value.cels.front().rect);
  }
}

TEST_F(SpriteFixture, OncePlaysTheCelsAndThenHoldsTheLast) {
  auto value = looping(celsOf(3), 0.2);
  value.playback = Playback::once;
  host.update(value);
  EXPECT_EQ(host.sprite().contents(), value.cels[2].image) << "the model value is the last cel";
  EXPECT_EQ(shownAt(100.05), value.cels[0].image);
  EXPECT_EQ(shownAt(100.25), value.cels[1].image);
  EXPECT_EQ(presentation(host.sprite(), 100.25).bounds.size(), value.cels[1].rect.size());
  EXPECT_EQ(shownAt(100.45), value.cels[2].image);
  EXPECT_EQ(shownAt(101.0), value.cels[2].image);
  root->removeFinishedAnimations(101.0);
  EXPECT_EQ(host.sprite().animation("frames"), nullptr);
}

TEST_F(SpriteFixture, SynchronisedLoopsStartedApartShowTheSameIndexAtEveryMoment) {
  auto value = looping(idle);
  value.synchronizesLoop = true;
  host.update(value);
  clock.advance(3.37);
  auto otherRoot = Layer::make();
  SpriteHost other(*otherRoot, clock);
  other.update(value);
  for (double t = 103.4; t < 106; t += 0.013) ASSERT_EQ(shownAt(t), presentation(other.sprite(), t).contents) << t;

  auto unsynced = value;
  unsynced.synchronizesLoop = false;
  auto thirdRoot = Layer::make();
  SpriteHost third(*thirdRoot, clock);
  third.update(unsynced);
  EXPECT_EQ(presentation(third.sprite(), clock.now()).contents, idle[0].image) << "starts at its first cel now";
}

TEST_F(SpriteFixture, FirstSwingIsOnlyRecordedTheSameIdDoesNotReplayAndANewOneDoes) {
  auto value = looping(idle);
  value.swing = swingOf(7, attack);
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing"), nullptr);
  EXPECT_EQ(host.lastSwing(), 7);

  value.frameDuration = 0.18;  // equal value: nothing
  value.swing->frameDuration = 0.12;  // same id, different swing: not replayed
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing"), nullptr);

  value.swing->id = 8;
  host.update(value);
  ASSERT_NE(host.sprite().animation("swing"), nullptr);
  EXPECT_EQ(shownAt(clock.now()), attack[0].image) << "the swing shows over the base";
  EXPECT_NEAR(host.swingEndsAt(), 100 + 4 * 0.12, 1e-12);
  EXPECT_EQ(shownAt(100.47), attack[3].image);
  EXPECT_EQ(shownAt(100.5), idle[2].image) << "kept after its end, but the base shows again";
}

TEST_F(SpriteFixture, ASwingThatFinishesFirstIsDroppedWhileAnotherRuns) {
  auto value = looping(idle);
  prime(value);
  value.swing = swingOf(1, attack, 0.1);
  host.update(value);
  const double firstBegin = host.sprite().animation("swing")->beginTime;

  clock.advance(0.05);
  value.swing = swingOf(2, celsOf(2, 90), 0.1);
  value.swing->finishesBeforeRestart = true;
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing")->beginTime, firstBegin) << "dropped";
  EXPECT_EQ(host.lastSwing(), 2) << "its id is still recorded";

  clock.advance(0.4);  // the first swing ended at 0.4 s
  value.swing->id = 3;
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing")->beginTime, clock.now());
  EXPECT_EQ(shownAt(clock.now()), value.swing->cels[0].image);
}

TEST_F(SpriteFixture, SpecialOverSpecialIsDroppedSpecialOverPlainReplaces) {
  auto value = looping(idle);
  prime(value);
  value.swing = swingOf(1, attack);
  host.update(value);  // plain swing running
  clock.advance(0.1);
  auto special = celsOf(3, 120);
  value.swing = swingOf(2, special);
  value.swing->special = true;
  host.update(value);
  EXPECT_EQ(shownAt(clock.now()), special[0].image) << "special over plain replaces";
  EXPECT_TRUE(host.playingSpecial());

  clock.advance(0.12);
  value.swing = swingOf(3, celsOf(3, 200));
  value.swing->special = true;
  host.update(value);
  EXPECT_EQ(shownAt(clock.now()), special[1].image) << "special over special is dropped";
}

TEST_F(SpriteFixture, AMixOfLastPrimaryWithStreakTwoPlaysTheAlternateCels) {
  auto value = looping(idle);
  prime(value);
  auto alternate = celsOf(2, 160);
  for (int round = 0; round < 5; ++round) {
    host.setMix({HeroAttack::primary, 2});
    clock.advance(1);
    value.swing = swingOf(10 + round, attack, 0.1);
    value.swing->alternateCels = alternate;
    value.swing->alternateFrameDuration = 0.3;
    host.update(value);
    EXPECT_EQ(shownAt(clock.now()), alternate[0].image) << round;
    EXPECT_NEAR(host.swingEndsAt(), clock.now() + 0.6, 1e-12);
    EXPECT_EQ(host.mix(), (SwingMix{HeroAttack::secondary, 1}));
  }
}

TEST_F(SpriteFixture, CelGroupKeyTimesAndCycle) {
  const Animation group = celAnimationGroup(idle, 0.15, 1.0f);
  ASSERT_EQ(group.animations.size(), 3u);
  EXPECT_NEAR(group.duration, 0.6, 1e-12);
  EXPECT_EQ(group.repeatCount, 1.0);
  const std::array<KeyPath, 3> paths{KeyPath::contents, KeyPath::bounds, KeyPath::position};
  for (std::size_t i = 0; i < 3; ++i) {
    const Animation& track = group.animations[i];
    EXPECT_EQ(track.keyPath, paths[i]);
    EXPECT_EQ(track.keyTimes, (std::vector<double>{0, 0.25, 0.5, 0.75}));
    EXPECT_EQ(track.calculation, Calculation::discrete);
    EXPECT_NEAR(track.duration, 0.6, 1e-12);
  }
  EXPECT_EQ(std::get<Point>(group.animations[2].values[1]), (Point{18, 13}));
  EXPECT_EQ(std::get<Rect>(group.animations[1].values[1]), (Rect{0, 0, 16, 26}));
}

TEST_F(SpriteFixture, TheRecoilPlaysOnlyWhenTheFlagTurnsOn) {
  auto value = looping(idle);
  host.update(value);
  EXPECT_EQ(host.sprite().animation("recoil"), nullptr);
  value.recoil = true;
  host.update(value);
  ASSERT_NE(host.sprite().animation("recoil"), nullptr);
  EXPECT_NEAR(presentation(host.sprite(), clock.now() + 0.08).translationX, 4.0, 1e-12);
  const double nudgedAt = host.sprite().animation("recoil")->beginTime;

  clock.advance(1);
  value.cels = attack;  // still on: restarts the base without a nudge
  host.update(value);
  EXPECT_EQ(host.sprite().animation("recoil")->beginTime, nudgedAt);
  EXPECT_EQ(presentation(host.sprite(), clock.now()).contents, attack[0].image);
}

TEST_F(SpriteFixture, ABaseChangeRemovesARunningSwingForGood) {
  auto value = looping(idle);
  prime(value);
  value.swing = swingOf(1, attack);
  host.update(value);
  ASSERT_NE(host.sprite().animation("swing"), nullptr);
  clock.advance(0.1);
  value.cels = celsOf(2, 220);
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing"), nullptr);
  EXPECT_EQ(host.swingEndsAt(), 0);
  value.frameDuration = 0.2;
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing"), nullptr) << "the same id does not bring it back";
}

TEST_F(SpriteFixture, EmptyCelsClearThePictureAndAnEmptySwingOnlyNudges) {
  auto value = looping(idle);
  prime(value);
  value.cels.clear();
  value.recoil = true;
  host.update(value);
  EXPECT_EQ(host.sprite().contents(), nullptr);
  EXPECT_EQ(host.sprite().animation("recoil"), nullptr) << "no nudge without cels";

  value.swing = swingOf(1, {});
  value.swing->recoil = true;
  host.update(value);
  EXPECT_EQ(host.sprite().animation("swing"), nullptr);
  EXPECT_NE(host.sprite().animation("recoil"), nullptr);
}

}  // namespace
}  // namespace tarnwick::layers
