// A layer that emits particles, without any state that time changes.
//
// Particle k is born at beginTime + k / birthRate (k = 0, 1, ...). Everything
// about it (where on the emitter shape it starts, its speed, direction,
// lifetime, scale, opacity and spin) is drawn from a SplitMix64 generator
// seeded by the emitter's seed and k, and its place at time t follows from
// its age by the equations of motion. The particles at time t are therefore a
// pure function of t: nothing ticks, and a begin time in the past shows a
// scene that is already full.
//
//   auto snow = EmitterLayer::make();
//   snow->setShape(EmitterShape::line);
//   snow->setEmitterPosition({width / 2, -10});
//   snow->setEmitterSize({1.3 * width, 1});
//   snow->setCell(cell);                           // see EmitterCell
//   snow->setBeginTime(clock.now() - cell.lifetime);
//   auto now = snow->particlesAt(clock.now());
//
// Angles are radians in the y-down system: 0 points right, π/2 down.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "art/layers/Layer.h"

namespace tarnwick::layers {

enum class EmitterShape { line, rectangle };

// One kind of particle. Each "range" spreads its value uniformly by plus or
// minus the range.
struct EmitterCell {
  BitmapRef contents;            // drawn tinted by `color`
  Color color = Color::white();  // multiplies the picture; its alpha is the starting opacity
  double birthRate = 0;          // particles per second
  double lifetime = 0;           // seconds
  double lifetimeRange = 0;
  double velocity = 0;  // points per second
  double velocityRange = 0;
  double emissionLongitude = 0;  // direction of emission
  double emissionRange = 0;
  double xAcceleration = 0;  // points per second squared, rightward
  double yAcceleration = 0;  // points per second squared, downward
  double scale = 1;          // of the picture's pixel size
  double scaleRange = 0;
  double alphaSpeed = 0;  // change of opacity per second
  double alphaRange = 0;
  double spin = 0;  // radians per second
  double spinRange = 0;
  friend bool operator==(const EmitterCell&, const EmitterCell&) = default;
};

// One particle as it shows at one time, in the emitter layer's coordinates.
struct Particle {
  Point position;  // the picture's centre
  double scale = 1;
  double rotation = 0;
  double opacity = 1;
};

class EmitterLayer final : public Layer {
 public:
  static std::shared_ptr<EmitterLayer> make() { return std::shared_ptr<EmitterLayer>(new EmitterLayer()); }

  EmitterShape shape() const { return shape_; }
  void setShape(EmitterShape shape) { assign(shape_, shape); }
  // The centre of the shape. A rectangle spans the size; a line runs
  // through the centre from one corner of that box to the other, so a size of
  // (w, 1) is a horizontal line and (1, h) a vertical one.
  Point emitterPosition() const { return emitterPosition_; }
  void setEmitterPosition(Point position) { assign(emitterPosition_, position); }
  Size emitterSize() const { return emitterSize_; }
  void setEmitterSize(Size size) { assign(emitterSize_, size); }
  const EmitterCell& cell() const { return cell_; }
  void setCell(EmitterCell cell) { assign(cell_, std::move(cell)); }
  // The media time of the first birth.
  double beginTime() const { return beginTime_; }
  void setBeginTime(double time) { assign(beginTime_, time); }
  // Seeds every particle's draws; emitters with different seeds differ.
  std::uint64_t seed() const { return seed_; }
  void setSeed(std::uint64_t seed) { assign(seed_, seed); }

  // Whether the emitter shows anything that moves.
  bool isEmitting() const;
  // The live particles at media time t, oldest first.
  std::vector<Particle> particlesAt(double mediaTime) const;
  void particlesAt(double mediaTime, std::vector<Particle>& out) const;

 private:
  EmitterLayer() : Layer(Kind::emitter) {}

  EmitterShape shape_ = EmitterShape::rectangle;
  Point emitterPosition_;
  Size emitterSize_;
  EmitterCell cell_;
  double beginTime_ = 0;
  std::uint64_t seed_ = 0x5EED'0F'E1'11'7E'55ULL;
};

}  // namespace tarnwick::layers
