#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/layers/EmitterLayer.h"
#include "art/layers/GradientLayer.h"
#include "art/layers/Presentation.h"
#include "art/scenery/AtmosphereLayers.h"
#include "art/scenery/WeatherRecipes.h"

namespace tarnwick::scenery {
namespace {

using namespace tarnwick::layers;
using Weather = BossAtmosphere::Weather;
using Light = BossAtmosphere::Light;

constexpr double kStart = 100;
constexpr Weather kAllWeathers[] = {Weather::dust,    Weather::fireflies, Weather::embers, Weather::sand,
                                    Weather::pollen,  Weather::snow,      Weather::bubbles, Weather::sparkles,
                                    Weather::fog,     Weather::sparks,    Weather::leaves, Weather::voidMotes};

BossAtmosphere realmAtmosphere(std::string_view id, BossRank rank) { return *BossAtmosphere::forBiome(id, rank); }

BossAtmosphere plain(Weather weather, BossRank rank, std::optional<Light> light = std::nullopt) {
  return {weather, light, BossAtmosphere::blueTint, rank};
}

struct AtmosphereFixture : ::testing::Test {
  ManualMediaClock clock{kStart};
  std::shared_ptr<Layer> root = rootOf(400, 300);
  bool reduceMotion = false;
  int motionReads = 0;
  AtmosphereLayers atmosphere{*root, clock, [this] {
                                ++motionReads;
                                return reduceMotion;
                              }};

  static std::shared_ptr<Layer> rootOf(double w, double h) {
    auto root = Layer::make();
    root->setFrame({0, 0, w, h});
    return root;
  }
  // The layers themselves, kept alive so that a rebuild's new layers can
  // never reuse their addresses.
  std::vector<std::shared_ptr<Layer>> built() const { return root->sublayers(); }
  std::vector<Layer::Kind> kinds() const {
    std::vector<Layer::Kind> out;
    for (const auto& layer : root->sublayers()) out.push_back(layer->kind());
    return out;
  }
  const Layer& layer(std::size_t i) const { return *root->sublayers().at(i); }
  const EmitterLayer& emitter() const {
    const Layer& last = *root->sublayers().back();
    EXPECT_EQ(last.kind(), Layer::Kind::emitter);
    return static_cast<const EmitterLayer&>(last);
  }
  void resize(double w, double h) {
    root->setFrame({0, 0, w, h});
    atmosphere.layout();
  }
};

using K = Layer::Kind;

TEST_F(AtmosphereFixture, EqualUpdatesBuildOnceAndARankChangeAddsTheVignetteAndTheLight) {
  atmosphere.show(realmAtmosphere("dragons-volcano", BossRank::realm));
  EXPECT_EQ(kinds(), std::vector<K>{K::emitter});
  const auto first = built();
  atmosphere.show(realmAtmosphere("dragons-volcano", BossRank::realm));
  EXPECT_EQ(built(), first) << "an equal atmosphere builds nothing";
  EXPECT_EQ(motionReads, 1);

  atmosphere.show(realmAtmosphere("dragons-volcano", BossRank::dungeon));
  EXPECT_EQ(kinds(), (std::vector<K>{K::gradient, K::gradient, K::emitter})) << "vignette, lava, embers";
  EXPECT_NE(layer(0).animation("tint"), nullptr);
  EXPECT_NE(layer(1).animation("lava"), nullptr);
  EXPECT_EQ(atmosphere.builtFor(), (Size{400, 300}));
}

TEST_F(AtmosphereFixture, OnlyARealResizeRebuildsAndItRestartsEveryAnimation) {
  atmosphere.show(realmAtmosphere("haunted-moor", BossRank::dungeon));
  const auto first = built();
  clock.advance(30);
  resize(400, 300);
  EXPECT_EQ(built(), first);

  resize(452, 600);
  EXPECT_EQ(atmosphere.builtFor(), (Size{452, 600}));
  ASSERT_EQ(kinds(), (std::vector<K>{K::gradient, K::plain, K::emitter}));
  EXPECT_NE(built(), first);
  EXPECT_EQ(layer(0).frame(), (Rect{0, 0, 452, 600}));
  EXPECT_EQ(layer(0).animation("tint")->beginTime, kStart + 30);
  EXPECT_EQ(layer(1).animation("lightning")->beginTime, kStart + 30);
  EXPECT_EQ(emitter().beginTime(), kStart + 30 - 28) << "the fog starts a lifetime early";
  EXPECT_EQ(presentation(layer(0), clock.now()).opacity, 0) << "the vignette fades in anew";
}

TEST_F(AtmosphereFixture, WithoutAPositiveWidthAndHeightNothingIsBuiltAndEarlierLayersStay) {
  auto empty = rootOf(0, 0);
  AtmosphereLayers unsized(*empty, clock, nullptr);
  unsized.show(realmAtmosphere("frozen-wastes", BossRank::dungeon));
  EXPECT_TRUE(empty->sublayers().empty());
  EXPECT_EQ(unsized.builtFor(), (Size{0, 0}));
  empty->setFrame({0, 0, 200, 100});
  unsized.layout();
  EXPECT_EQ(empty->sublayers().size(), 2u) << "the first real size builds";

  atmosphere.show(realmAtmosphere("frozen-wastes", BossRank::dungeon));
  const auto first = built();
  for (Size size : {Size{0, 0}, Size{0, 300}, Size{400, 0}, Size{-5, 300}, Size{std::nan(""), 300}}) {
    resize(size.width, size.height);
    EXPECT_EQ(built(), first) << size.width << " x " << size.height;
    EXPECT_EQ(atmosphere.builtFor(), (Size{400, 300}));
  }
  atmosphere.show(realmAtmosphere("nine-hells", BossRank::dungeon));
  EXPECT_EQ(built(), first) << "a new atmosphere waits for a size";
  resize(400, 300);
  EXPECT_EQ(kinds(), (std::vector<K>{K::gradient, K::gradient, K::emitter}))
      << "back at the size of the last build, the waiting atmosphere is built, not the old one kept";
}

TEST_F(AtmosphereFixture, ReducedMotionLeavesADungeonOnlyItsStillVignetteAndOtherRanksNothing) {
  reduceMotion = true;
  atmosphere.show(realmAtmosphere("crystal-caverns", BossRank::dungeon));
  ASSERT_EQ(kinds(), std::vector<K>{K::gradient});
  EXPECT_FALSE(layer(0).hasAnimations());
  EXPECT_EQ(presentation(layer(0), kStart + 3).opacity, 1);

  reduceMotion = false;
  atmosphere.show(realmAtmosphere("crystal-caverns", BossRank::realm));
  EXPECT_EQ(kinds(), std::vector<K>{K::emitter});
  reduceMotion = true;
  resize(500, 300);
  EXPECT_TRUE(root->sublayers().empty()) << "the earlier particles are removed";
  atmosphere.show(realmAtmosphere("crystal-caverns", BossRank::worldEvent));
  EXPECT_TRUE(root->sublayers().empty());

  reduceMotion = false;
  resize(400, 300);
  EXPECT_EQ(kinds(), std::vector<K>{K::emitter}) << "the setting is read anew at every build";
}

TEST_F(AtmosphereFixture, ADungeonWithoutLightIsTheVignetteAndTheFullWeather) {
  atmosphere.show(realmAtmosphere("frozen-wastes", BossRank::dungeon));
  ASSERT_EQ(kinds(), (std::vector<K>{K::gradient, K::emitter}));
  EXPECT_EQ(emitter().cell().birthRate, 16);
}

TEST_F(AtmosphereFixture, LesserRanksGetOnlyTheWeatherAtAThirdOfItsBirthRate) {
  for (Weather weather : kAllWeathers) {
    const float rate = weatherRecipe(weather).flake.birthRate;
    for (BossRank rank : {BossRank::realm, BossRank::worldEvent}) {
      atmosphere.show(plain(weather, rank, Light::torch()));
      ASSERT_EQ(kinds(), std::vector<K>{K::emitter});
      EXPECT_FLOAT_EQ(static_cast<float>(emitter().cell().birthRate), 0.35f * rate);
    }
    atmosphere.show(plain(weather, BossRank::dungeon));
    EXPECT_FLOAT_EQ(static_cast<float>(emitter().cell().birthRate), rate);
  }
}

TEST_F(AtmosphereFixture, TheCellCarriesItsRecipeAndBlinkingRecipesFadeFastFromAWideSpread) {
  for (Weather weather : kAllWeathers) {
    atmosphere.show(plain(weather, BossRank::realm));
    const Flake& flake = weatherRecipe(weather).flake;
    const EmitterCell& cell = emitter().cell();
    const bool blinks = weather == Weather::fireflies || weather == Weather::sparkles;
    EXPECT_EQ(flake.blinks, blinks);
    EXPECT_FLOAT_EQ(static_cast<float>(cell.alphaSpeed), blinks ? -0.25f : flake.alphaSpeed);
    EXPECT_FLOAT_EQ(static_cast<float>(cell.alphaRange), blinks ? 0.6f : flake.alphaRange);
    EXPECT_FLOAT_EQ(static_cast<float>(cell.lifetimeRange), 0.3f * flake.lifetime);
    EXPECT_EQ(cell.color, flake.color);
    EXPECT_EQ(cell.velocity, flake.velocity);
    EXPECT_EQ(cell.spinRange, flake.spinRange);
    EXPECT_EQ(cell.contents, ParticlePictures::shared()[flake.picture]);
    EXPECT_EQ(emitter().beginTime(), kStart - flake.lifetime);
    EXPECT_FALSE(emitter().particlesAt(kStart).empty()) << "the scene opens full";
  }
}

TEST_F(AtmosphereFixture, EachPlacementPutsTheEmitterOnItsEdgeOrOverTheArea) {
  struct Case {
    Weather weather;
    EmitterShape shape;
    Point position;
    Size size;
  };
  const Case cases[] = {
      {Weather::snow, EmitterShape::line, {200, -10}, {520, 1}},
      {Weather::embers, EmitterShape::line, {200, 210}, {400, 1}},
      {Weather::sand, EmitterShape::line, {-20, 150}, {1, 300}},
      {Weather::dust, EmitterShape::rectangle, {200, 150}, {400, 300}},
  };
  for (const Case& c : cases) {
    atmosphere.show(plain(c.weather, BossRank::dungeon));
    EXPECT_EQ(emitter().frame(), (Rect{0, 0, 400, 300}));
    EXPECT_EQ(emitter().shape(), c.shape);
    EXPECT_EQ(emitter().emitterPosition(), c.position);
    EXPECT_EQ(emitter().emitterSize(), c.size);
  }
}

TEST_F(AtmosphereFixture, TheVignetteClearsTheMiddleAndFadesInThenBreathes) {
  atmosphere.show(plain(Weather::dust, BossRank::dungeon));
  const auto& vignette = static_cast<const GradientLayer&>(layer(0));
  EXPECT_EQ(vignette.type(), GradientType::radial);
  EXPECT_EQ(vignette.colors(),
            (std::vector<Color>{Color::clear(), Color::clear(), BossAtmosphere::blueTint.withAlpha(0.42)}));
  EXPECT_EQ(vignette.locations(), (std::vector<double>{0, 0.45, 1}));
  EXPECT_EQ(vignette.startPoint(), (Point{0.5, 0.55}));
  EXPECT_EQ(vignette.endPoint(), (Point{1.15, 1.15}));
  const std::pair<double, double> shown[] = {{0, 0}, {3, 0.5}, {6, 1}, {8.5, 0.85}, {11, 0.7}, {16, 1}, {21, 0.7}, {1006, 1}};
  for (auto [at, opacity] : shown) EXPECT_NEAR(presentation(vignette, kStart + at).opacity, opacity, 1e-9) << at;
}

TEST_F(AtmosphereFixture, TorchesFlickerOutOfStepFromBothEdges) {
  atmosphere.show(plain(Weather::dust, BossRank::dungeon, Light::torch()));
  ASSERT_EQ(kinds(), (std::vector<K>{K::gradient, K::gradient, K::gradient, K::emitter}));
  const auto& left = static_cast<const GradientLayer&>(layer(1));
  const auto& right = static_cast<const GradientLayer&>(layer(2));
  EXPECT_EQ(left.colors(), (std::vector<Color>{{1, 0.55, 0.2, 0.32}, {1, 0.55, 0.2, 0}}));
  EXPECT_EQ(right.startPoint(), (Point{1, 0.45}));
  EXPECT_EQ(left.animation("torch")->duration, 2.6);
  EXPECT_EQ(right.animation("torch")->duration, 3.1);
  EXPECT_NEAR(presentation(left, kStart + 0.31 * 2.6).opacity, 1.0, 1e-9);
  EXPECT_NEAR(presentation(left, kStart + 2.6 + 0.18 * 2.6).opacity, 0.55, 1e-9) << "it repeats";
  EXPECT_NEAR(presentation(right, kStart + 0.25 * 3.1).opacity, 1.0, 1e-9);
}

TEST_F(AtmosphereFixture, ThreeShaftsHangTiltedFromAboveTheTopAndBreatheInTurn) {
  atmosphere.show(plain(Weather::pollen, BossRank::dungeon, Light::shafts()));
  ASSERT_EQ(root->sublayers().size(), 5u);
  const double offsets[] = {-0.18, 0.06, 0.3};
  const double delays[] = {0, 1.7, 3.1};
  for (std::size_t i = 0; i < 3; ++i) {
    const Layer& shaft = layer(1 + i);
    EXPECT_EQ(shaft.bounds(), (Rect{0, 0, 0.11 * 400, 1.1 * 300}));
    EXPECT_EQ(shaft.anchorPoint(), (Point{0.5, 0}));
    EXPECT_EQ(shaft.position(), (Point{400 * (offsets[i] + 0.5), -10}));
    EXPECT_EQ(shaft.transform(), AffineTransform::rotation(-0.38));
    const Animation* breath = shaft.animation("shaft");
    ASSERT_NE(breath, nullptr);
    EXPECT_EQ(breath->beginTime, kStart + delays[i]);
    EXPECT_NEAR(presentation(shaft, kStart).opacity, 0.15, 1e-6) << "held at its start until it begins";
    EXPECT_NEAR(presentation(shaft, kStart + delays[i] + 4.5).opacity, 1.0, 1e-6);
  }
}

TEST_F(AtmosphereFixture, LightningFlashesTwiceEveryElevenSecondsAndAPulseWashesInItsColour) {
  atmosphere.show(plain(Weather::fog, BossRank::dungeon, Light::lightning()));
  const Layer& flash = layer(1);
  EXPECT_EQ(flash.backgroundColor(), (Color{0.85, 0.9, 1, 0.5}));
  EXPECT_EQ(flash.opacity(), 0);
  EXPECT_EQ(presentation(flash, kStart + 5).opacity, 0);
  EXPECT_NEAR(presentation(flash, kStart + 0.805 * 11).opacity, 0.9, 1e-9);
  EXPECT_NEAR(presentation(flash, kStart + 0.825 * 11).opacity, 0.6, 1e-9);
  EXPECT_NEAR(presentation(flash, kStart + 11 + 0.805 * 11).opacity, 0.9, 1e-9);

  atmosphere.show(plain(Weather::voidMotes, BossRank::dungeon, Light::pulse({0.4, 0.1, 0.55, 1})));
  const Layer& wash = layer(1);
  EXPECT_EQ(wash.backgroundColor(), (Color{0.4, 0.1, 0.55, 0.16}));
  EXPECT_NEAR(presentation(wash, kStart).opacity, 0.2, 1e-6);
  EXPECT_NEAR(presentation(wash, kStart + 4).opacity, 1.0, 1e-6);
  EXPECT_NEAR(presentation(wash, kStart + 8).opacity, 0.2, 1e-6);
}

TEST_F(AtmosphereFixture, AWeatherWhosePictureCouldNotBeMadeGetsNoEmitter) {
  ParticlePictures missing = ParticlePictures::shared();
  missing.dot = nullptr;
  AtmosphereLayers atmosphere(*root, clock, nullptr, missing);
  atmosphere.show(plain(Weather::snow, BossRank::dungeon, Light::lava()));
  EXPECT_EQ(kinds(), (std::vector<K>{K::gradient, K::gradient}));
  atmosphere.show(plain(Weather::fog, BossRank::dungeon, Light::lava()));
  EXPECT_EQ(kinds(), (std::vector<K>{K::gradient, K::gradient, K::emitter}));
}

TEST(ParticlePictures, WhiteShapesOnTransparentDrawnOncePerProcess) {
  const ParticlePictures& pictures = ParticlePictures::shared();
  EXPECT_EQ(&pictures, &ParticlePictures::shared());
  struct Case {
    BitmapRef picture;
    int side;
    std::pair<int, int> inside, outside;
  };
  const Case cases[] = {
      {pictures.dot, 32, {16, 16}, {3, 3}},
      {pictures.ring, 48, {24, 4}, {24, 24}},
      {pictures.leaf, 24, {12, 12}, {12, 4}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.picture);
    EXPECT_EQ(c.picture->width(), c.side);
    EXPECT_EQ(c.picture->height(), c.side);
    EXPECT_EQ(c.picture->pixel(c.inside.first, c.inside.second), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(c.picture->pixel(c.outside.first, c.outside.second), (Rgba8{0, 0, 0, 0}));
    for (int y = 0; y < c.side; ++y)
      for (int x = 0; x < c.side; ++x) {
        const Rgba8 p = c.picture->pixel(x, y);
        ASSERT_TRUE(p.r == p.a && p.g == p.a && p.b == p.a) << "premultiplied white at " << x << "," << y;
      }
  }
  ASSERT_TRUE(pictures.glow);
  EXPECT_EQ(pictures.glow->width(), 64);
  EXPECT_GT(pictures.glow->pixel(32, 32).a, 230);
  // The glow falls to 0.35 a quarter of the way out and fades to nothing at the rim.
  EXPECT_NEAR(pictures.glow->pixel(40, 32).a, 0.35 * 255, 8);
  EXPECT_LT(pictures.glow->pixel(0, 32).a, 4);
  EXPECT_EQ(pictures.glow->pixel(2, 2).a, 0) << "nothing beyond the rim";
  // The leaf is pointed: thin near its tips, widest in the middle.
  const auto column = [&](int x) {
    int sum = 0;
    for (int y = 0; y < 24; ++y) sum += pictures.leaf->pixel(x, y).a;
    return sum;
  };
  EXPECT_EQ(pictures.leaf->pixel(12, 7).a, 255);
  EXPECT_NEAR(column(12), 10 * 255, 64);
  EXPECT_LT(column(3), column(12) / 3);
  EXPECT_EQ(column(0), 0);
}

}  // namespace
}  // namespace tarnwick::scenery
