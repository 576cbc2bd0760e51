#include "art/layers/Animation.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::layers {

namespace {

constexpr double kBoundarySlack = 1e-9;

double bezierComponent(double s, double p1, double p2) {
  const double inv = 1 - s;
  return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
}

bool isDiscreteKey(KeyPath keyPath) { return keyPath == KeyPath::contents || keyPath == KeyPath::hidden; }

double lerp(double a, double b, double s) { return a + (b - a) * s; }

AnimatedValue interpolate(const AnimatedValue& from, const AnimatedValue& to, double s) {
  if (from.index() != to.index() || std::holds_alternative<BitmapRef>(from)) return s < 1 ? from : to;
  if (const auto* a = std::get_if<double>(&from)) return lerp(*a, std::get<double>(to), s);
  if (const auto* a = std::get_if<Point>(&from)) {
    const auto& b = std::get<Point>(to);
    return Point{lerp(a->x, b.x, s), lerp(a->y, b.y, s)};
  }
  if (const auto* a = std::get_if<Rect>(&from)) {
    const auto& b = std::get<Rect>(to);
    return Rect{lerp(a->x, b.x, s), lerp(a->y, b.y, s), lerp(a->width, b.width, s), lerp(a->height, b.height, s)};
  }
  const auto& a = std::get<Color>(from);
  const auto& b = std::get<Color>(to);
  return Color{lerp(a.r, b.r, s), lerp(a.g, b.g, s), lerp(a.b, b.b, s), lerp(a.a, b.a, s)};
}

// The key time of value `i` of a keyframe animation: its own when there is
// one per value, otherwise spread evenly (discrete steps hold 1/n each;
// linear ones reach the last value at 1). Read in place, since a figure's
// frames ask for them several times a frame.
double keyTimeAt(const Animation& animation, std::size_t i) {
  const std::size_t n = animation.values.size();
  if (animation.keyTimes.size() == n) return animation.keyTimes[i];
  const bool discrete = animation.calculation == Calculation::discrete;
  const double steps = discrete ? static_cast<double>(n) : static_cast<double>(n > 1 ? n - 1 : 1);
  return static_cast<double>(i) / steps;
}

bool isFiniteDuration(const Animation& animation) {
  return animation.duration > 0 && std::isfinite(animation.duration);
}

// The progress in 0...1 of a leaf at a phase, after its timing function.
double progressOf(const Animation& animation, const AnimationPhase& phase) {
  if (animation.duration == 0) return 1;
  if (!isFiniteDuration(animation)) return 0;
  return animation.timingFunction(phase.iterationTime / animation.duration);
}

// The time on a group's timeline that its members see.
double groupTimeOf(const Animation& group, const AnimationPhase& phase) {
  if (!isFiniteDuration(group) || group.timingFunction.isLinear()) return phase.iterationTime;
  return group.timingFunction(phase.iterationTime / group.duration) * group.duration;
}

std::optional<AnimatedValue> leafValue(const Animation& animation, double progress) {
  if (animation.kind == Animation::Kind::basic) return interpolate(animation.from, animation.to, progress);
  const std::size_t n = animation.values.size();
  if (n == 0) return std::nullopt;
  const auto key = [&](std::size_t i) { return keyTimeAt(animation, i); };
  if (animation.calculation == Calculation::discrete || isDiscreteKey(animation.keyPath)) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < n; ++i)
      if (key(i) <= progress) index = i;
    return animation.values[index];
  }
  if (progress <= key(0)) return animation.values.front();
  if (progress >= key(n - 1)) return animation.values.back();
  std::size_t i = 0;
  while (i + 2 < n && progress >= key(i + 1)) ++i;
  const double span = key(i + 1) - key(i);
  double s = span > 0 ? (progress - key(i)) / span : 1;
  if (i < animation.timingFunctions.size()) s = animation.timingFunctions[i](s);
  return interpolate(animation.values[i], animation.values[i + 1], s);
}

// Whether a leaf's value moves between its boundaries (needs every frame).
bool movesContinuously(const Animation& animation) {
  if (isDiscreteKey(animation.keyPath)) return false;
  if (animation.kind == Animation::Kind::basic) return !(animation.from == animation.to);
  if (animation.calculation == Calculation::discrete) return false;
  for (std::size_t i = 1; i < animation.values.size(); ++i)
    if (!(animation.values[i] == animation.values[i - 1])) return true;
  return false;
}

// How far into the current half-cycle (seconds, in the direction of travel)
// a discrete leaf takes its next step, if it takes one before the half ends.
std::optional<double> nextDiscreteStep(const Animation& animation, const AnimationPhase& phase) {
  if (animation.kind != Animation::Kind::keyframe) return std::nullopt;
  const std::size_t n = animation.values.size();
  const double d = animation.duration;
  const double along = phase.reversed ? d - phase.iterationTime : phase.iterationTime;
  if (!phase.reversed) {
    for (std::size_t i = 1; i < n; ++i)
      if (keyTimeAt(animation, i) * d > along + kBoundarySlack) return keyTimeAt(animation, i) * d;
    return std::nullopt;
  }
  // Backwards, the value steps down when the time drops below a key.
  for (std::size_t i = n; i-- > 1;) {
    const double at = d - keyTimeAt(animation, i) * d;
    if (at > along + kBoundarySlack) return at;
  }
  return std::nullopt;
}

}  // namespace

double TimingFunction::operator()(double progress) const {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (isLinear()) return progress;
  // x(s) rises monotonically for control points in 0...1: bisect for s.
  double lo = 0, hi = 1, s = progress;
  for (int i = 0; i < 60; ++i) {
    const double x = bezierComponent(s, x1, x2);
    if (std::abs(x - progress) < 1e-12) break;
    if (x < progress)
      lo = s;
    else
      hi = s;
    s = (lo + hi) / 2;
  }
  return bezierComponent(s, y1, y2);
}

Animation Animation::basic(KeyPath keyPath, AnimatedValue from, AnimatedValue to, double duration) {
  Animation a;
  a.kind = Kind::basic;
  a.keyPath = keyPath;
  a.from = std::move(from);
  a.to = std::move(to);
  a.duration = duration;
  return a;
}

Animation Animation::keyframes(KeyPath keyPath, std::vector<AnimatedValue> values, std::vector<double> keyTimes,
                               double duration, Calculation calculation) {
  Animation a;
  a.kind = Kind::keyframe;
  a.keyPath = keyPath;
  a.values = std::move(values);
  a.keyTimes = std::move(keyTimes);
  a.duration = duration;
  a.calculation = calculation;
  return a;
}

Animation Animation::group(std::vector<Animation> animations, double duration) {
  Animation a;
  a.kind = Kind::group;
  a.animations = std::move(animations);
  a.duration = duration;
  return a;
}

double Animation::activeDuration() const {
  if (!(duration > 0)) return 0;
  const double repeats = repeatCount > 0 ? repeatCount : 1;
  return duration * repeats * (autoreverses ? 2 : 1);
}

AnimationPhase phaseAt(const Animation& animation, double parentTime) {
  AnimationPhase phase;
  const double local = parentTime - animation.beginTime;
  const double active = animation.activeDuration();
  const double d = animation.duration;
  const bool fillsBackwards = animation.fillMode == FillMode::backwards || animation.fillMode == FillMode::both;
  const bool fillsForwards = animation.fillMode == FillMode::forwards || animation.fillMode == FillMode::both;

  if (local < 0) {
    phase.state = AnimationPhase::State::before;
    phase.applies = fillsBackwards;
    return phase;
  }
  if (local >= active) {
    phase.state = AnimationPhase::State::after;
    phase.applies = !animation.removedOnCompletion && fillsForwards;
    if (!(d > 0)) return phase;
    // The last state: where the final (possibly partial) half-cycle stops.
    const double halves = (animation.repeatCount > 0 ? animation.repeatCount : 1) * (animation.autoreverses ? 2 : 1);
    const double whole = std::floor(halves);
    const double partial = halves - whole;
    const double lastHalf = partial > 0 ? whole : whole - 1;
    phase.reversed = animation.autoreverses && std::fmod(lastHalf, 2) == 1;
    const double along = partial > 0 ? partial * d : d;
    phase.iterationTime = phase.reversed ? d - along : along;
    return phase;
  }
  phase.state = AnimationPhase::State::active;
  phase.applies = true;
  if (!std::isfinite(d)) {
    phase.iterationTime = local;
    return phase;
  }
  const double half = std::floor(local / d);
  const double along = local - half * d;
  phase.reversed = animation.autoreverses && std::fmod(half, 2) == 1;
  phase.iterationTime = phase.reversed ? d - along : along;
  return phase;
}

void collectAnimatedValues(const Animation& animation, double parentTime, std::vector<AnimatedProperty>& out) {
  const AnimationPhase phase = phaseAt(animation, parentTime);
  if (!phase.applies) return;
  if (animation.kind == Animation::Kind::group) {
    const double groupTime = groupTimeOf(animation, phase);
    for (const Animation& member : animation.animations) collectAnimatedValues(member, groupTime, out);
    return;
  }
  if (auto value = leafValue(animation, progressOf(animation, phase))) out.push_back({animation.keyPath, *value});
}

std::optional<double> nextChangeAfter(const Animation& animation, double parentTime, double frameInterval) {
  const AnimationPhase phase = phaseAt(animation, parentTime);
  if (phase.state == AnimationPhase::State::before) return animation.beginTime;
  if (phase.state == AnimationPhase::State::after) return std::nullopt;

  const double end = animation.beginTime + animation.activeDuration();
  const double d = animation.duration;
  const double nextFrame = std::min(parentTime + frameInterval, end);

  if (!std::isfinite(d)) {
    // An endless group: its members decide.
    std::optional<double> best;
    for (const Animation& member : animation.animations)
      if (auto t = nextChangeAfter(member, phase.iterationTime, frameInterval)) {
        const double at = animation.beginTime + *t;
        if (!best || at < *best) best = at;
      }
    return best;
  }

  // Seconds already travelled in this half-cycle, and when it ends.
  const double along = phase.reversed ? d - phase.iterationTime : phase.iterationTime;
  const double halfStart = parentTime - along;
  const double halfEnd = std::min(halfStart + d, end);
  std::optional<double> inner;

  if (animation.kind == Animation::Kind::group) {
    if (phase.reversed || !animation.timingFunction.isLinear()) {
      inner = nextFrame;
    } else {
      for (const Animation& member : animation.animations)
        if (auto t = nextChangeAfter(member, phase.iterationTime, frameInterval)) {
          const double at = halfStart + *t;
          if (!inner || at < *inner) inner = at;
        }
    }
  } else if (movesContinuously(animation) || !animation.timingFunction.isLinear()) {
    inner = nextFrame;
  } else if (auto step = nextDiscreteStep(animation, phase)) {
    inner = halfStart + *step;
  }

  double next = halfEnd;
  if (inner && *inner < next) next = *inner;
  return std::max(next, parentTime);
}

bool isFinished(const Animation& animation, double parentTime) {
  return animation.removedOnCompletion && parentTime - animation.beginTime >= animation.activeDuration();
}

}  // namespace tarnwick::layers
