#include "art/scenery/AtmosphereLayers.h"

#include <memory>
#include <vector>

#include "art/layers/EmitterLayer.h"
#include "art/layers/GradientLayer.h"
#include "art/scenery/WeatherRecipes.h"

namespace tarnwick::scenery {

namespace {

using layers::Animation;
using layers::Color;
using layers::EmitterLayer;
using layers::GradientLayer;
using layers::GradientType;
using layers::KeyPath;
using layers::Layer;
using layers::MediaClock;
using layers::Point;
using layers::Rect;
using LayerList = std::vector<std::shared_ptr<Layer>>;

constexpr float kDungeonDensity = 1.0f;
constexpr float kLesserDensity = 0.35f;

// An opacity that swells from `from` to `to` and back, for ever.
Animation opacityBreath(float from, float to, double duration) {
  Animation breath = Animation::basic(KeyPath::opacity, static_cast<double>(from), static_cast<double>(to), duration);
  breath.autoreverses = true;
  breath.repeatCount = Animation::kForever;
  breath.timingFunction = layers::TimingFunction::easeInEaseOut();
  return breath;
}

// A linear keyframe flicker of the opacity, repeating for ever.
Animation opacityFlicker(std::vector<layers::AnimatedValue> values, std::vector<double> keyTimes, double duration) {
  Animation flicker = Animation::keyframes(KeyPath::opacity, std::move(values), std::move(keyTimes), duration);
  flicker.repeatCount = Animation::kForever;
  return flicker;
}

// Clear in the middle, tinted towards the edges. Animated, it fades in over
// 6 s and then breathes between full and 0.7 opacity.
std::shared_ptr<Layer> tintLayer(Color tint, bool animated, Rect rect, const MediaClock& clock) {
  auto vignette = GradientLayer::make();
  vignette->setFrame(rect);
  vignette->setType(GradientType::radial);
  vignette->setColors({Color::clear(), Color::clear(), tint.withAlpha(0.42)});
  vignette->setLocations({0, 0.45, 1});
  vignette->setStartPoint({0.5, 0.55});
  vignette->setEndPoint({1.15, 1.15});
  if (animated) {
    Animation fadeIn = Animation::basic(KeyPath::opacity, 0.0, 1.0, 6);
    Animation settle = Animation::basic(KeyPath::opacity, 1.0, 0.7, 5);
    settle.beginTime = 6;
    settle.autoreverses = true;
    settle.repeatCount = Animation::kForever;
    vignette->addAnimation("tint", Animation::group({fadeIn, settle}, Animation::kForever), clock);
  }
  return vignette;
}

std::shared_ptr<GradientLayer> torchGlow(Color colour, Point start, Point end, Rect rect) {
  auto glow = GradientLayer::make();
  glow->setFrame(rect);
  glow->setType(GradientType::radial);
  glow->setColors({colour, colour.withAlpha(0)});
  glow->setStartPoint(start);
  glow->setEndPoint(end);
  return glow;
}

// A pale beam hanging from just above the top edge, tilted, that fades in
// and out; `delay` staggers the beams.
std::shared_ptr<Layer> shaftLayer(double offset, double delay, Rect rect, const MediaClock& clock) {
  const double w = rect.width, h = rect.height;
  auto shaft = GradientLayer::make();
  shaft->setType(GradientType::axial);
  shaft->setColors({Color::white(0.16), Color::white(0)});
  shaft->setStartPoint({0.5, 0});
  shaft->setEndPoint({0.5, 1});
  shaft->setBounds({0, 0, 0.11 * w, 1.1 * h});
  shaft->setAnchorPoint({0.5, 0});
  shaft->setPosition({w * (offset + 0.5), -10});
  shaft->setTransform(layers::AffineTransform::rotation(-0.38));
  Animation breath = opacityBreath(0.15f, 1.0f, 4.5);
  breath.beginTime = clock.now() + delay;
  breath.fillMode = layers::FillMode::backwards;
  shaft->addAnimation("shaft", breath, clock);
  return shaft;
}

LayerList lightLayers(const BossAtmosphere::Light& light, Rect rect, const MediaClock& clock) {
  using Kind = BossAtmosphere::Light::Kind;
  switch (light.kind) {
    case Kind::torch: {
      // Two glows on the left and right edges, flickering out of step.
      auto left = torchGlow({1, 0.55, 0.2, 0.32}, {0, 0.5}, {0.6, 1.1}, rect);
      left->addAnimation("torch",
                         opacityFlicker({0.8, 0.55, 1.0, 0.65, 0.95, 0.6, 0.8}, {0, 0.18, 0.31, 0.52, 0.7, 0.86, 1}, 2.6),
                         clock);
      auto right = torchGlow({1, 0.5, 0.15, 0.28}, {1, 0.45}, {0.4, 1.05}, rect);
      right->addAnimation("torch", opacityFlicker({0.6, 1.0, 0.7, 0.9, 0.5, 0.6}, {0, 0.25, 0.4, 0.66, 0.8, 1}, 3.1),
                          clock);
      return {left, right};
    }
    case Kind::lava: {
      // A glow rising from the bottom.
      auto glow = GradientLayer::make();
      glow->setFrame(rect);
      glow->setColors({Color::clear(), {1, 0.3, 0.05, 0.3}});
      glow->setLocations({0.45, 0.95});
      glow->setStartPoint({0.5, 0});
      glow->setEndPoint({0.5, 1});
      glow->addAnimation("lava", opacityBreath(0.55f, 1.0f, 3.4), clock);
      return {glow};
    }
    case Kind::shafts:
      return {shaftLayer(-0.18, 0, rect, clock), shaftLayer(0.06, 1.7, rect, clock), shaftLayer(0.3, 3.1, rect, clock)};
    case Kind::lightning: {
      // A double flash once every 11 s.
      auto flash = Layer::make();
      flash->setFrame(rect);
      flash->setBackgroundColor({0.85, 0.9, 1, 0.5});
      flash->setOpacity(0);
      flash->addAnimation("lightning",
                          opacityFlicker({0.0, 0.0, 0.9, 0.1, 0.6, 0.0, 0.0}, {0, 0.8, 0.805, 0.815, 0.825, 0.86, 1}, 11),
                          clock);
      return {flash};
    }
    case Kind::pulse: {
      auto wash = Layer::make();
      wash->setFrame(rect);
      wash->setBackgroundColor(light.color.withAlpha(0.16));
      wash->addAnimation("pulse", opacityBreath(0.2f, 1.0f, 4), clock);
      return {wash};
    }
  }
  return {};
}

// Where the weather's particles are born, in the rectangle's coordinates.
void place(EmitterLayer& emitter, Placement placement, Rect rect) {
  switch (placement) {
    case Placement::topLine:
      emitter.setShape(layers::EmitterShape::line);
      emitter.setEmitterPosition({rect.midX(), -10});
      emitter.setEmitterSize({1.3 * rect.width, 1});
      break;
    case Placement::bottomLine:
      emitter.setShape(layers::EmitterShape::line);
      emitter.setEmitterPosition({rect.midX(), rect.maxY() - 90});
      emitter.setEmitterSize({rect.width, 1});
      break;
    case Placement::leftLine:
      emitter.setShape(layers::EmitterShape::line);
      emitter.setEmitterPosition({-20, rect.midY()});
      emitter.setEmitterSize({1, rect.height});
      break;
    case Placement::area:
      emitter.setShape(layers::EmitterShape::rectangle);
      emitter.setEmitterPosition({rect.midX(), rect.midY()});
      emitter.setEmitterSize({rect.width, rect.height});
      break;
  }
}

// The weather's emitter at `density` times its birth rate, or null when its
// picture could not be made.
std::shared_ptr<EmitterLayer> weatherEmitter(BossAtmosphere::Weather weather, float density, Rect rect,
                                             const ParticlePictures& pictures, const MediaClock& clock) {
  const WeatherRecipe& recipe = weatherRecipe(weather);
  const Flake& flake = recipe.flake;
  const BitmapRef& picture = pictures[flake.picture];
  if (!picture) return nullptr;

  auto emitter = EmitterLayer::make();
  emitter->setFrame(rect);
  place(*emitter, recipe.placement, rect);

  layers::EmitterCell cell;
  cell.contents = picture;
  cell.color = flake.color;
  cell.birthRate = density * flake.birthRate;
  cell.lifetime = flake.lifetime;
  cell.lifetimeRange = 0.3f * flake.lifetime;
  cell.velocity = flake.velocity;
  cell.velocityRange = flake.velocityRange;
  cell.emissionLongitude = flake.emissionLongitude;
  cell.emissionRange = flake.emissionRange;
  cell.yAcceleration = flake.yAcceleration;
  cell.xAcceleration = flake.xAcceleration;
  cell.scale = flake.scale;
  cell.scaleRange = flake.scaleRange;
  cell.alphaSpeed = flake.blinks ? -0.25f : flake.alphaSpeed;
  cell.alphaRange = flake.blinks ? 0.6f : flake.alphaRange;
  cell.spin = flake.spin;
  cell.spinRange = flake.spinRange;
  emitter->setCell(std::move(cell));
  // Born a lifetime ago, the scene opens already full of particles.
  emitter->setBeginTime(clock.now() - flake.lifetime);
  return emitter;
}

}  // namespace

AtmosphereLayers::AtmosphereLayers(Layer& root, const MediaClock& clock, std::function<bool()> reduceMotion,
                                   const ParticlePictures& pictures)
    : root_(root), clock_(clock), reduceMotion_(std::move(reduceMotion)), pictures_(pictures) {}

void AtmosphereLayers::show(const BossAtmosphere& atmosphere) {
  if (shown_ == atmosphere) return;
  shown_ = atmosphere;
  rebuild();
}

void AtmosphereLayers::layout() {
  if (waiting_ || root_.bounds().size() != builtFor_) rebuild();
}

void AtmosphereLayers::rebuild() {
  if (!shown_) return;
  const Rect bounds = root_.bounds();
  // Without a size the old layers stay; a size that returns to the last
  // one must still build what was shown meanwhile.
  waiting_ = !(bounds.width > 0) || !(bounds.height > 0);
  if (waiting_) return;
  builtFor_ = bounds.size();
  root_.removeAllSublayers();

  const bool still = reduceMotion_ && reduceMotion_();
  float density = kLesserDensity;
  if (shown_->rank == BossRank::dungeon) {
    root_.addSublayer(tintLayer(shown_->tint, !still, bounds, clock_));
    if (still) return;
    if (shown_->light)
      for (auto& layer : lightLayers(*shown_->light, bounds, clock_)) root_.addSublayer(std::move(layer));
    density = kDungeonDensity;
  } else if (still) {
    return;
  }
  if (auto emitter = weatherEmitter(shown_->weather, density, bounds, pictures_, clock_))
    root_.addSublayer(std::move(emitter));
}

}  // namespace tarnwick::scenery
