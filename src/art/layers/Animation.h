// Animations of layer properties: basic (from, to), keyframe and group.
//
// An animation is a value. Adding one to a layer under a key copies it there
// (adding under a key that is in use replaces that animation), so a built
// animation can be kept and added again. Times are seconds of the media clock.
//
//   auto pulse = Animation::basic(KeyPath::opacity, 0.2, 1.0, 4.0);
//   pulse.autoreverses = true;
//   pulse.repeatCount = Animation::kForever;
//   pulse.timingFunction = TimingFunction::easeInEaseOut();
//   layer.addAnimation("pulse", pulse, clock.now());
//
// Timing follows one model for every kind. The animation is active from its
// begin time for duration × max(repeatCount, 1) (twice that when it
// autoreverses). Before the begin it shows only with a backwards fill; after
// its end it shows its last state only while it is kept on the layer
// (`removedOnCompletion` false) and fills forwards. The members of a group run
// on the group's own timeline, their begin times relative to its start.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/store/Bitmap.h"

namespace tarnwick::layers {

// The animatable properties of a layer. The transform parts act on top of
// the layer's own transform (see Layer.h).
enum class KeyPath {
  contents,
  bounds,
  boundsWidth,
  boundsHeight,
  position,
  positionX,
  positionY,
  opacity,
  backgroundColor,
  cornerRadius,
  hidden,
  translationX,
  translationY,
  scale,
  rotation,
};

// A value an animation takes: a number (also for Booleans, 0 or 1), a point,
// a rectangle, a colour or a picture.
using AnimatedValue = std::variant<double, Point, Rect, Color, BitmapRef>;

// A cubic Bézier from (0, 0) to (1, 1) through two control points.
struct TimingFunction {
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

  static constexpr TimingFunction linear() { return {0, 0, 1, 1}; }
  static constexpr TimingFunction easeIn() { return {0.42, 0, 1, 1}; }
  static constexpr TimingFunction easeOut() { return {0, 0, 0.58, 1}; }
  static constexpr TimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }

  bool isLinear() const { return x1 == y1 && x2 == y2; }
  // The eased progress for a progress in 0...1.
  double operator()(double progress) const;

  friend bool operator==(const TimingFunction&, const TimingFunction&) = default;
};

enum class FillMode { removed, forwards, backwards, both };

// How a keyframe animation passes between its values.
enum class Calculation { linear, discrete };

struct Animation {
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  enum class Kind { basic, keyframe, group };
  Kind kind = Kind::basic;

  // Basic and keyframe animations change one property.
  KeyPath keyPath = KeyPath::opacity;
  // Basic: the two ends.
  AnimatedValue from = 0.0;
  AnimatedValue to = 0.0;
  // Keyframe: the values, their key times in 0...1 (empty spreads them
  // evenly), and one timing function per segment (empty: linear segments).
  std::vector<AnimatedValue> values;
  std::vector<double> keyTimes;
  Calculation calculation = Calculation::linear;
  std::vector<TimingFunction> timingFunctions;
  // Group: the members, on the group's timeline.
  std::vector<Animation> animations;

  // 0 when added means "now"; otherwise a media time (or, inside a group, a
  // time on the group's timeline).
  double beginTime = 0;
  double duration = 0;
  // 0 plays once; kForever repeats without end.
  double repeatCount = 0;
  bool autoreverses = false;
  FillMode fillMode = FillMode::removed;
  bool removedOnCompletion = true;
  TimingFunction timingFunction = TimingFunction::linear();

  static Animation basic(KeyPath keyPath, AnimatedValue from, AnimatedValue to, double duration);
  static Animation keyframes(KeyPath keyPath, std::vector<AnimatedValue> values,
                             std::vector<double> keyTimes, double duration,
                             Calculation calculation = Calculation::linear);
  static Animation group(std::vector<Animation> animations, double duration);

  // duration × repeats (× 2 when autoreversing); infinite for endless ones.
  double activeDuration() const;
};

// Where an animation stands at one time of its parent's timeline.
struct AnimationPhase {
  enum class State { before, active, after };
  State state = State::before;
  // Whether the animation changes the presentation at that time.
  bool applies = false;
  // Seconds into the current iteration, 0 ... duration, after reversal.
  double iterationTime = 0;
  // The iteration runs backwards (the second half of an autoreversing cycle).
  bool reversed = false;
};

AnimationPhase phaseAt(const Animation& animation, double parentTime);

// The values that one animation (a group: each of its members) gives at a
// time of its parent's timeline, in the order they apply. Each entry pairs a
// key path with its value.
struct AnimatedProperty {
  KeyPath keyPath;
  AnimatedValue value;
};
void collectAnimatedValues(const Animation& animation, double parentTime,
                           std::vector<AnimatedProperty>& out);

// The earliest parent time after `parentTime` at which the values of
// `animation` may differ from those at `parentTime`: a key boundary for
// discrete steps, `parentTime + frameInterval` while values move
// continuously, none when nothing will change again.
std::optional<double> nextChangeAfter(const Animation& animation, double parentTime,
                                      double frameInterval);

// Whether the animation has ended and, no longer kept, leaves the layer.
bool isFinished(const Animation& animation, double parentTime);

}  // namespace tarnwick::layers
