#include <gtest/gtest.h>

#include <cmath>

#include "art/layers/EmitterLayer.h"
#include "art/layers/Presentation.h"

namespace tarnwick::layers {
namespace {

constexpr double kStart = 100.0;

struct Fixture {
  ManualMediaClock clock{kStart};
  std::shared_ptr<Layer> layer = Layer::make();
};

double opacityAt(const Layer& layer, double t) { return presentation(layer, t).opacity; }
double xAt(const Layer& layer, double t) { return presentation(layer, t).position.x; }

TEST(TimingFunctions, NamedCurvesAtHandWorkedPoints) {
  EXPECT_EQ(TimingFunction::linear()(0.3), 0.3);
  EXPECT_NEAR(TimingFunction::easeIn()(0.5), 0.31535681257253945, 1e-9);
  EXPECT_NEAR(TimingFunction::easeOut()(0.5), 0.6846431874274606, 1e-9);
  EXPECT_NEAR(TimingFunction::easeInEaseOut()(0.5), 0.5, 1e-9);
  EXPECT_NEAR(TimingFunction::easeInEaseOut()(0.25), 0.1291619310473198, 1e-9);
  EXPECT_EQ(TimingFunction::easeIn()(0), 0.0);
  EXPECT_EQ(TimingFunction::easeIn()(1), 1.0);
}

TEST(Presentation, KeyframesFollowKeyTimesAndEachSegmentsEasing) {
  Fixture f;
  auto track = Animation::keyframes(KeyPath::opacity, {0.0, 1.0, 0.5}, {0, 0.25, 1}, 2.0);
  track.timingFunctions = {TimingFunction::easeIn(), TimingFunction::linear()};
  f.layer->addAnimation("track", track, f.clock);

  EXPECT_EQ(opacityAt(*f.layer, kStart), 0.0);
  // 0.25 s is halfway through the first segment (0 ... 0.5 s), eased in.
  EXPECT_NEAR(opacityAt(*f.layer, kStart + 0.25), 0.31535681257253945, 1e-9);
  EXPECT_NEAR(opacityAt(*f.layer, kStart + 0.5), 1.0, 1e-12);
  // 1.25 s is halfway through the second segment (0.5 ... 2 s), linear.
  EXPECT_NEAR(opacityAt(*f.layer, kStart + 1.25), 0.75, 1e-12);
  EXPECT_EQ(opacityAt(*f.layer, kStart + 2.5), 1.0) << "removed after its end: the stored value";
}

TEST(Presentation, DiscreteKeyframesHoldEachValueUntilTheNextKey) {
  Fixture f;
  f.layer->addAnimation(
      "steps", Animation::keyframes(KeyPath::positionX, {1.0, 2.0, 3.0, 4.0}, {}, 0.4, Calculation::discrete),
      f.clock);
  const std::array<std::pair<double, double>, 5> cases{{{0, 1}, {0.09, 1}, {0.101, 2}, {0.25, 3}, {0.399, 4}}};
  for (auto [at, x] : cases) EXPECT_EQ(xAt(*f.layer, kStart + at), x) << at;
}

TEST(Presentation, GroupMembersRunOnTheGroupsTimeline) {
  Fixture f;
  f.layer->setOpacity(0.8);
  auto slide = Animation::basic(KeyPath::positionX, 0.0, 10.0, 1.0);
  auto fade = Animation::basic(KeyPath::opacity, 1.0, 0.0, 0.5);
  fade.beginTime = 0.5;
  auto group = Animation::group({slide, fade}, 1.0);
  group.repeatCount = 2;
  f.layer->addAnimation("group", group, f.clock);

  EXPECT_NEAR(xAt(*f.layer, kStart + 0.25), 2.5, 1e-12);
  EXPECT_EQ(opacityAt(*f.layer, kStart + 0.25), 0.8) << "the fade has not begun and does not fill backwards";
  EXPECT_NEAR(xAt(*f.layer, kStart + 0.75), 7.5, 1e-12);
  EXPECT_NEAR(opacityAt(*f.layer, kStart + 0.75), 0.5, 1e-12);
  EXPECT_NEAR(xAt(*f.layer, kStart + 1.25), 2.5, 1e-12) << "second repeat";
  EXPECT_EQ(opacityAt(*f.layer, kStart + 1.25), 0.8);
  EXPECT_EQ(xAt(*f.layer, kStart + 2.0), 0.0) << "over";
}

TEST(Presentation, AutoreverseAndRepeatRunForthAndBack) {
  Fixture f;
  auto swing = Animation::basic(KeyPath::positionX, 0.0, 10.0, 1.0);
  swing.autoreverses = true;
  swing.repeatCount = 2;
  f.layer->setPosition({-1, 0});
  f.layer->addAnimation("swing", swing, f.clock);

  const std::array<std::pair<double, double>, 6> cases{
      {{0.25, 2.5}, {1.0, 10.0}, {1.25, 7.5}, {2.5, 5.0}, {3.75, 2.5}, {4.0, -1.0}}};
  for (auto [at, x] : cases) EXPECT_NEAR(xAt(*f.layer, kStart + at), x, 1e-12) << at;
  EXPECT_EQ(swing.activeDuration(), 4.0);
}

TEST(Presentation, AFutureBeginShowsItsFirstValueOnlyWithABackwardsFill) {
  Fixture f;
  f.layer->setOpacity(0.9);
  auto later = Animation::basic(KeyPath::opacity, 0.3, 1.0, 1.0);
  later.beginTime = kStart + 50;
  auto filled = later;
  filled.fillMode = FillMode::backwards;
  filled.keyPath = KeyPath::cornerRadius;
  f.layer->addAnimation("later", later, f.clock);
  f.layer->addAnimation("filled", filled, f.clock);

  EXPECT_EQ(f.layer->animation("later")->beginTime, kStart + 50) << "an absolute begin stays as given";
  EXPECT_EQ(opacityAt(*f.layer, kStart + 10), 0.9);
  EXPECT_EQ(presentation(*f.layer, kStart + 10).cornerRadius, 0.3);
  EXPECT_NEAR(opacityAt(*f.layer, kStart + 50.5), 0.65, 1e-12);
}

TEST(Presentation, FinishedAnimationsLeaveUnlessKeptAndAKeptOneHoldsOnlyWithAForwardsFill) {
  Fixture f;
  f.layer->setPosition({0, 0});
  f.layer->setOpacity(1);
  f.layer->setCornerRadius(2);
  f.layer->addAnimation("gone", Animation::basic(KeyPath::opacity, 0.0, 0.5, 1.0), f.clock);
  auto held = Animation::basic(KeyPath::positionX, 0.0, 8.0, 1.0);
  held.removedOnCompletion = false;
  held.fillMode = FillMode::forwards;
  f.layer->addAnimation("held", held, f.clock);
  auto spent = Animation::basic(KeyPath::cornerRadius, 0.0, 9.0, 1.0);
  spent.removedOnCompletion = false;
  f.layer->addAnimation("spent", spent, f.clock);

  const double after = kStart + 3;
  EXPECT_EQ(opacityAt(*f.layer, after), 1.0);
  EXPECT_EQ(xAt(*f.layer, after), 8.0);
  EXPECT_EQ(presentation(*f.layer, after).cornerRadius, 2.0) << "kept but not filling: no effect";

  f.layer->removeFinishedAnimations(kStart + 0.5);
  EXPECT_EQ(f.layer->animationKeys().size(), 3u) << "nothing has ended yet";
  f.layer->removeFinishedAnimations(after);
  EXPECT_EQ(f.layer->animationKeys(), (std::vector<std::string>{"held", "spent"}));
}

TEST(Presentation, AddingUnderAKeyInUseReplacesAndAppliesLast) {
  Fixture f;
  f.layer->addAnimation("a", Animation::basic(KeyPath::opacity, 0.1, 0.1, 10), f.clock);
  f.layer->addAnimation("b", Animation::basic(KeyPath::opacity, 0.2, 0.2, 10), f.clock);
  EXPECT_EQ(opacityAt(*f.layer, kStart + 1), 0.2) << "the later animation wins";
  f.layer->addAnimation("a", Animation::basic(KeyPath::opacity, 0.3, 0.3, 10), f.clock);
  EXPECT_EQ(opacityAt(*f.layer, kStart + 1), 0.3);
  EXPECT_EQ(f.layer->animationKeys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(f.layer->convertTime(42.5, nullptr), 42.5);
}

TEST(NextChangeTime, StaticDiscreteContinuousAndFinishedTrees) {
  Fixture f;
  auto root = Layer::make();
  root->addSublayer(f.layer);
  EXPECT_FALSE(nextChangeTime(*root, kStart)) << "nothing animates";

  auto cels = Animation::keyframes(KeyPath::positionX, {0.0, 1.0, 2.0, 3.0}, {0, 0.25, 0.5, 0.75}, 0.72,
                                   Calculation::discrete);
  cels.repeatCount = Animation::kForever;
  f.layer->addAnimation("frames", cels, f.clock);
  EXPECT_NEAR(*nextChangeTime(*root, kStart), kStart + 0.18, 1e-9);
  EXPECT_NEAR(*nextChangeTime(*root, kStart + 0.20), kStart + 0.36, 1e-9);
  EXPECT_NEAR(*nextChangeTime(*root, kStart + 0.60), kStart + 0.72, 1e-9) << "the cycle wraps";
  EXPECT_NEAR(*nextChangeTime(*root, kStart + 7.3), kStart + 7.38, 1e-9);

  auto fade = Animation::basic(KeyPath::opacity, 1.0, 0.0, 1.0);
  auto other = Layer::make();
  root->addSublayer(other);
  other->addAnimation("fade", fade, f.clock);
  EXPECT_NEAR(*nextChangeTime(*root, kStart + 0.5), kStart + 0.5 + kFrameInterval, 1e-12);

  f.layer->removeAllAnimations();
  EXPECT_NEAR(*nextChangeTime(*root, kStart + 0.995), kStart + 1.0, 1e-12) << "a last frame at the end";
  EXPECT_FALSE(nextChangeTime(*root, kStart + 1.0));

  auto later = Animation::basic(KeyPath::opacity, 1.0, 0.0, 1.0);
  later.beginTime = kStart + 30;
  other->addAnimation("later", later, f.clock);
  EXPECT_EQ(*nextChangeTime(*root, kStart + 2), kStart + 30);
}

TEST(NextChangeTime, HiddenStillSubtreesAreSkippedAndReversedStepsAreFound) {
  Fixture f;
  auto root = Layer::make();
  auto hidden = Layer::make();
  hidden->setHidden(true);
  root->addSublayer(hidden);
  auto emitter = EmitterLayer::make();
  emitter->setCell({.contents = nullptr, .color = Color::white(), .birthRate = 5, .lifetime = 2});
  hidden->addSublayer(emitter);
  EXPECT_FALSE(nextChangeTime(*root, kStart)) << "an emitter under a hidden layer";
  hidden->setHidden(false);
  EXPECT_NEAR(*nextChangeTime(*root, kStart), kStart + kFrameInterval, 1e-12);

  hidden->removeFromSuperlayer();
  auto steps = Animation::keyframes(KeyPath::positionX, {0.0, 1.0}, {0, 0.5}, 1.0, Calculation::discrete);
  steps.autoreverses = true;
  f.layer->addAnimation("steps", steps, f.clock);
  root->addSublayer(f.layer);
  // Backwards from 1 s the value is 1 until the time drops below key 0.5.
  EXPECT_NEAR(*nextChangeTime(*root, kStart + 1.1), kStart + 1.5, 1e-9);
  EXPECT_EQ(xAt(*f.layer, kStart + 1.4), 1.0);
  EXPECT_EQ(xAt(*f.layer, kStart + 1.6), 0.0);
}

TEST(LayerTree, FramesChangesAndParents) {
  auto root = Layer::make();
  int changes = 0;
  root->setChangeHandler([&] { ++changes; });
  auto child = Layer::make();
  root->addSublayer(child);
  EXPECT_EQ(changes, 1);

  child->setFrame({10, 20, 30, 40});
  EXPECT_EQ(child->position(), (Point{25, 40}));
  EXPECT_EQ(child->frame(), (Rect{10, 20, 30, 40}));
  const int afterFrame = changes;
  child->setFrame({10, 20, 30, 40});
  child->setOpacity(1);
  EXPECT_EQ(changes, afterFrame) << "equal writes tell nobody";

  auto other = Layer::make();
  other->addSublayer(child);
  EXPECT_TRUE(root->sublayers().empty()) << "a layer has one parent";
  EXPECT_EQ(child->superlayer(), other.get());
  child->setOpacity(0.5);
  EXPECT_EQ(changes, afterFrame + 1) << "moved out: root hears only of the move";
}

TEST(Emitter, TheSceneIsAPureFunctionOfTimeAndAPastBeginPrefillsIt) {
  auto snow = EmitterLayer::make();
  snow->setShape(EmitterShape::line);
  snow->setEmitterPosition({100, -10});
  snow->setEmitterSize({130, 1});
  snow->setCell({.contents = nullptr, .color = Color::white(), .birthRate = 16, .lifetime = 12, .lifetimeRange = 3.6, .velocity = 22, .velocityRange = 10,
                 .emissionLongitude = M_PI / 2, .emissionRange = 0.35, .scale = 0.14, .scaleRange = 0.08,
                 .alphaRange = 0.3});
  snow->setBeginTime(kStart - 12);

  const auto a = snow->particlesAt(kStart);
  const auto b = snow->particlesAt(kStart);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].opacity, b[i].opacity);
  }
  // About birth rate × lifetime alive at once (lifetimes vary ±30 %).
  EXPECT_GT(a.size(), 150u);
  EXPECT_LT(a.size(), 200u);
  for (const Particle& p : a) EXPECT_GE(p.position.y, -10.5) << "snow falls down the screen";

  auto other = EmitterLayer::make();
  other->setCell(snow->cell());
  other->setBeginTime(snow->beginTime());
  other->setSeed(snow->seed() + 1);
  EXPECT_NE(other->particlesAt(kStart)[0].position, a[0].position) << "another seed, another scene";
  EXPECT_TRUE(snow->particlesAt(kStart - 13).empty()) << "before the begin time";
}

}  // namespace
}  // namespace tarnwick::layers
