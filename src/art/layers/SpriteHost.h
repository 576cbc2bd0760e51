// SpriteHost: plays one figure's SpriteLayerView values on one sprite layer.
//
// It restarts the base animation only when the base really changed, starts a
// swing only for a new id (the first swing a host sees is only recorded),
// drops a swing that must not interrupt the running one, alternates between
// two sets of swing cels through a SwingMix, and keeps every synchronised
// loop in step by beginning it at media time 1.0. The layers then play by
// themselves; nothing here runs per frame.
//
//   SpriteHost host(*root);       // adds its sprite layer to the root
//   host.update(value);            // on every new value; equal ones cost a compare
//
// The animations on the sprite: "frames" (the base), "swing" and "recoil".
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "art/layers/Layer.h"
#include "art/layers/SpriteLayerView.h"
#include "classic/SwingMix.h"

namespace tarnwick::layers {

// An animation group that steps through the cels once per cycle of
// frameDuration × count: contents, bounds and position as discrete
// keyframes at key times i / count.
Animation celAnimationGroup(const std::vector<SpriteLayerView::Cel>& cels, double frameDuration, float repeatCount);

// A keyframe animation with the discrete calculation.
Animation discreteKeyframes(KeyPath keyPath, std::vector<AnimatedValue> values, std::vector<double> keyTimes,
                            double duration);

class SpriteHost {
 public:
  explicit SpriteHost(Layer& root, const MediaClock& clock = mediaClock());
  SpriteHost(const SpriteHost&) = delete;
  SpriteHost& operator=(const SpriteHost&) = delete;

  void update(const SpriteLayerView& value);

  Layer& sprite() { return *sprite_; }
  const Layer& sprite() const { return *sprite_; }
  const std::optional<SpriteLayerView>& shown() const { return shown_; }
  std::optional<std::int64_t> lastSwing() const { return lastSwing_; }
  double swingEndsAt() const { return swingEndsAt_; }
  bool playingSpecial() const { return playingSpecial_; }
  const SwingMix& mix() const { return mix_; }
  void setMix(SwingMix mix) { mix_ = mix; }

 private:
  void restartFrames(const SpriteLayerView& value, bool recoil);
  void playSwing(const SpriteLayerView::Swing& swing);
  void nudge();

  struct SwingFrames {
    std::vector<SpriteLayerView::Cel> cels;
    double frameDuration;
    Animation animation;
  };

  const MediaClock& clock_;
  std::shared_ptr<Layer> sprite_;
  std::optional<SpriteLayerView> shown_;
  std::optional<std::int64_t> lastSwing_;
  double swingEndsAt_ = 0;
  SwingMix mix_;
  bool playingSpecial_ = false;
  std::optional<SwingFrames> swingFrames_;
  std::optional<Animation> recoil_;
};

}  // namespace tarnwick::layers
