#include "art/layers/Presentation.h"

#include <algorithm>
#include <vector>

#include "art/layers/EmitterLayer.h"

namespace tarnwick::layers {

namespace {

double asNumber(const AnimatedValue& value, double fallback) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return fallback;
}

void applyValue(LayerState& state, const AnimatedProperty& property) {
  const AnimatedValue& v = property.value;
  switch (property.keyPath) {
    case KeyPath::contents:
      if (const auto* b = std::get_if<BitmapRef>(&v)) state.contents = *b;
      break;
    case KeyPath::bounds:
      if (const auto* r = std::get_if<Rect>(&v)) state.bounds = *r;
      break;
    case KeyPath::boundsWidth: state.bounds.width = asNumber(v, state.bounds.width); break;
    case KeyPath::boundsHeight: state.bounds.height = asNumber(v, state.bounds.height); break;
    case KeyPath::position:
      if (const auto* p = std::get_if<Point>(&v)) state.position = *p;
      break;
    case KeyPath::positionX: state.position.x = asNumber(v, state.position.x); break;
    case KeyPath::positionY: state.position.y = asNumber(v, state.position.y); break;
    case KeyPath::opacity: state.opacity = asNumber(v, state.opacity); break;
    case KeyPath::backgroundColor:
      if (const auto* c = std::get_if<Color>(&v)) state.backgroundColor = *c;
      break;
    case KeyPath::cornerRadius: state.cornerRadius = asNumber(v, state.cornerRadius); break;
    case KeyPath::hidden: state.hidden = asNumber(v, state.hidden ? 1 : 0) >= 0.5; break;
    case KeyPath::translationX: state.translationX = asNumber(v, state.translationX); break;
    case KeyPath::translationY: state.translationY = asNumber(v, state.translationY); break;
    case KeyPath::scale: state.scale = asNumber(v, state.scale); break;
    case KeyPath::rotation: state.rotation = asNumber(v, state.rotation); break;
  }
}

// A subtree that shows nothing and has no animation of its own can change
// only when its owner changes it, which the host hears about anyway.
bool isDormant(const Layer& layer) {
  if (layer.hasAnimations()) return false;
  const LayerState& s = layer.modelState();
  return s.hidden || s.opacity <= 0;
}

void earliestChange(const Layer& layer, double mediaTime, double frameInterval, std::optional<double>& best) {
  if (isDormant(layer)) return;
  auto consider = [&](double at) {
    if (!best || at < *best) best = at;
  };
  for (const auto& [key, animation] : layer.animations())
    if (auto at = nextChangeAfter(animation, layer.convertTime(mediaTime, nullptr), frameInterval)) consider(*at);
  if (layer.kind() == Layer::Kind::emitter && static_cast<const EmitterLayer&>(layer).isEmitting())
    consider(std::max(mediaTime + frameInterval, static_cast<const EmitterLayer&>(layer).beginTime()));
  for (const auto& child : layer.sublayers()) earliestChange(*child, mediaTime, frameInterval, best);
}

}  // namespace

LayerState presentation(const Layer& layer, double mediaTime) {
  LayerState state = layer.modelState();
  if (!layer.hasAnimations()) return state;
  // Asked for several times a frame for every animated layer of every
  // view: one list a thread serves them all, emptied after use so that it
  // holds no picture alive.
  thread_local std::vector<AnimatedProperty> values;
  values.clear();
  const double local = layer.convertTime(mediaTime, nullptr);
  for (const auto& [key, animation] : layer.animations()) collectAnimatedValues(animation, local, values);
  for (const AnimatedProperty& property : values) applyValue(state, property);
  values.clear();
  return state;
}

std::optional<double> nextChangeTime(const Layer& root, double mediaTime, double frameInterval) {
  std::optional<double> best;
  earliestChange(root, mediaTime, frameInterval, best);
  return best;
}

AffineTransform layerToParent(const Layer& layer, const LayerState& shown) {
  const Point anchor = layer.anchorPoint();
  const Rect& b = shown.bounds;
  const double ax = b.x + anchor.x * b.width;
  const double ay = b.y + anchor.y * b.height;
  AffineTransform parts = AffineTransform::translation(shown.translationX, shown.translationY)
                              .after(AffineTransform::rotation(shown.rotation))
                              .after(AffineTransform::scaling(shown.scale, shown.scale));
  return AffineTransform::translation(shown.position.x, shown.position.y)
      .after(parts)
      .after(layer.transform())
      .after(AffineTransform::translation(-ax, -ay));
}

}  // namespace tarnwick::layers
