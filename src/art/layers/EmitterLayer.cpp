#include "art/layers/EmitterLayer.h"

#include <algorithm>
#include <cmath>

#include "support/Random.h"

namespace tarnwick::layers {

namespace {

// A value spread by plus or minus `range`, from one draw.
double spread(double value, double range, SplitMix64& generator) {
  if (range == 0) {
    generator.next();  // every particle uses the same number of draws
    return value;
  }
  const double u = generator.nextUnit();
  return value + range * (2 * u - 1);
}

}  // namespace

bool EmitterLayer::isEmitting() const {
  return cell_.birthRate > 0 && cell_.lifetime + cell_.lifetimeRange > 0 && std::isfinite(cell_.birthRate);
}

std::vector<Particle> EmitterLayer::particlesAt(double mediaTime) const {
  std::vector<Particle> out;
  particlesAt(mediaTime, out);
  return out;
}

void EmitterLayer::particlesAt(double mediaTime, std::vector<Particle>& out) const {
  out.clear();
  if (!isEmitting() || mediaTime < beginTime_) return;
  const double rate = cell_.birthRate;
  const double longest = cell_.lifetime + std::abs(cell_.lifetimeRange);
  const double elapsed = mediaTime - beginTime_;
  if (!std::isfinite(elapsed) || !std::isfinite(longest)) return;
  const auto last = static_cast<std::int64_t>(std::floor(elapsed * rate));
  const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil((elapsed - longest) * rate)));
  out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, last - first + 1)));

  for (std::int64_t k = first; k <= last; ++k) {
    const double born = static_cast<double>(k) / rate;
    const double age = elapsed - born;
    // One generator per particle: its draws depend on the emitter and k only.
    SplitMix64 generator(seed_ ^ (static_cast<std::uint64_t>(k) * 0xD1B54A32D192ED03ULL));
    const double lifetime = spread(cell_.lifetime, cell_.lifetimeRange, generator);
    const double along = generator.nextUnit() - 0.5;
    const double across = generator.nextUnit() - 0.5;
    const double speed = spread(cell_.velocity, cell_.velocityRange, generator);
    const double angle = spread(cell_.emissionLongitude, cell_.emissionRange, generator);
    const double scale = spread(cell_.scale, cell_.scaleRange, generator);
    const double alpha = spread(cell_.color.a, cell_.alphaRange, generator);
    const double spin = spread(cell_.spin, cell_.spinRange, generator);
    if (!(age < lifetime)) continue;

    Point start = emitterPosition_;
    start.x += along * emitterSize_.width;
    start.y += (shape_ == EmitterShape::line ? along : across) * emitterSize_.height;

    Particle p;
    p.position.x = start.x + speed * std::cos(angle) * age + 0.5 * cell_.xAcceleration * age * age;
    p.position.y = start.y + speed * std::sin(angle) * age + 0.5 * cell_.yAcceleration * age * age;
    p.scale = std::max(0.0, scale);
    p.rotation = spin * age;
    p.opacity = std::clamp(alpha + cell_.alphaSpeed * age, 0.0, 1.0);
    if (p.opacity <= 0 || p.scale <= 0) continue;
    out.push_back(p);
  }
}

}  // namespace tarnwick::layers
