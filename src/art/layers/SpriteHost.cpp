#include "art/layers/SpriteHost.h"

#include "support/Random.h"

namespace tarnwick::layers {

namespace {

constexpr const char* kFrames = "frames";
constexpr const char* kSwing = "swing";
constexpr const char* kRecoil = "recoil";

// Every synchronised loop is phased from this instant of the media clock.
constexpr double kLoopEpoch = 1.0;

}  // namespace

Animation discreteKeyframes(KeyPath keyPath, std::vector<AnimatedValue> values, std::vector<double> keyTimes,
                            double duration) {
  return Animation::keyframes(keyPath, std::move(values), std::move(keyTimes), duration, Calculation::discrete);
}

Animation celAnimationGroup(const std::vector<SpriteLayerView::Cel>& cels, double frameDuration, float repeatCount) {
  const std::size_t n = cels.size();
  std::vector<double> keyTimes;
  std::vector<AnimatedValue> images, bounds, positions;
  keyTimes.reserve(n);
  images.reserve(n);
  bounds.reserve(n);
  positions.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Rect& r = cels[i].rect;
    keyTimes.push_back(static_cast<double>(i) / static_cast<double>(n));
    images.emplace_back(cels[i].image);
    bounds.emplace_back(Rect{0, 0, r.width, r.height});
    positions.emplace_back(Point{r.midX(), r.midY()});
  }
  const double cycle = frameDuration * static_cast<double>(n);
  auto group = Animation::group({discreteKeyframes(KeyPath::contents, std::move(images), keyTimes, cycle),
                                 discreteKeyframes(KeyPath::bounds, std::move(bounds), keyTimes, cycle),
                                 discreteKeyframes(KeyPath::position, std::move(positions), keyTimes, cycle)},
                                cycle);
  group.repeatCount = static_cast<double>(repeatCount);
  return group;
}

SpriteHost::SpriteHost(Layer& root, const MediaClock& clock) : clock_(clock), sprite_(Layer::make()) {
  sprite_->setMagnificationFilter(ContentsFilter::nearest);
  sprite_->setMinificationFilter(ContentsFilter::nearest);
  root.addSublayer(sprite_);
}

void SpriteHost::update(const SpriteLayerView& value) {
  if (shown_ && *shown_ == value) return;
  std::optional<SpriteLayerView> old = std::exchange(shown_, value);

  if (!old || !(old->base() == value.base())) {
    sprite_->removeAnimation(kSwing);
    swingEndsAt_ = 0;
    playingSpecial_ = false;
    // The nudge marks the flag turning on, not staying on.
    restartFrames(value, value.recoil && (!old || !old->recoil));
  }

  if (value.swing) {
    if (lastSwing_ && *lastSwing_ != value.swing->id) playSwing(*value.swing);
    lastSwing_ = value.swing->id;
  }
}

void SpriteHost::restartFrames(const SpriteLayerView& value, bool recoil) {
  sprite_->removeAnimation(kFrames);
  if (value.cels.empty()) {
    sprite_->setContents(nullptr);
    return;
  }
  const bool once = value.playback == SpriteLayerView::Playback::once;
  const SpriteLayerView::Cel& resting = once ? value.cels.back() : value.cels.front();
  sprite_->setContents(resting.image);
  sprite_->setFrame(resting.rect);

  if (value.playback != SpriteLayerView::Playback::still && value.cels.size() > 1) {
    const bool loop = value.playback == SpriteLayerView::Playback::loop;
    Animation group = celAnimationGroup(value.cels, value.frameDuration,
                                        loop ? std::numeric_limits<float>::infinity() : 1.0f);
    if (loop && value.synchronizesLoop) group.beginTime = sprite_->convertTime(kLoopEpoch, nullptr);
    sprite_->addAnimation(kFrames, std::move(group), clock_);
  }
  if (recoil) nudge();
}

void SpriteHost::playSwing(const SpriteLayerView::Swing& swing) {
  if (swing.cels.empty()) {
    if (swing.recoil) nudge();
    return;
  }
  const double now = clock_.now();
  if (now < swingEndsAt_ && (swing.finishesBeforeRestart || (swing.special && playingSpecial_))) return;

  const std::vector<SpriteLayerView::Cel>* cels = &swing.cels;
  double duration = swing.frameDuration;
  if (!swing.alternateCels.empty() && mix_.next(uniformDouble(0, 1)) == HeroAttack::secondary) {
    cels = &swing.alternateCels;
    duration = swing.alternateFrameDuration;
  }
  playingSpecial_ = swing.special;

  if (!swingFrames_ || swingFrames_->cels != *cels || swingFrames_->frameDuration != duration) {
    Animation group = celAnimationGroup(*cels, duration, 1.0f);
    group.removedOnCompletion = false;
    swingFrames_ = SwingFrames{*cels, duration, std::move(group)};
  }
  sprite_->addAnimation(kSwing, swingFrames_->animation, clock_);
  swingEndsAt_ = now + duration * static_cast<double>(cels->size());
  if (swing.recoil) nudge();
}

void SpriteHost::nudge() {
  if (!recoil_) {
    Animation recoil = Animation::keyframes(KeyPath::translationX, {0.0, 4.0, 0.0}, {0, 0.5, 1}, 0.16);
    recoil.timingFunctions = {TimingFunction::easeOut(), TimingFunction::easeIn()};
    recoil.removedOnCompletion = false;
    recoil_ = std::move(recoil);
  }
  sprite_->addAnimation(kRecoil, *recoil_, clock_);
}

}  // namespace tarnwick::layers
