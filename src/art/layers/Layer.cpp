#include "art/layers/Layer.h"

#include <algorithm>

namespace tarnwick::layers {

Layer::~Layer() {
  for (auto& child : sublayers_) child->superlayer_ = nullptr;
}

void Layer::setBounds(Rect bounds) { assign(state_.bounds, bounds); }
void Layer::setPosition(Point position) { assign(state_.position, position); }
void Layer::setAnchorPoint(Point anchor) { assign(anchorPoint_, anchor); }
void Layer::setTransform(const AffineTransform& transform) { assign(transform_, transform); }

Rect Layer::frame() const {
  const Rect& b = state_.bounds;
  return {state_.position.x - anchorPoint_.x * b.width, state_.position.y - anchorPoint_.y * b.height, b.width,
          b.height};
}

void Layer::setFrame(Rect frame) {
  assign(state_.bounds, Rect{state_.bounds.x, state_.bounds.y, frame.width, frame.height});
  assign(state_.position,
         Point{frame.x + anchorPoint_.x * frame.width, frame.y + anchorPoint_.y * frame.height});
}

void Layer::setOpacity(double opacity) { assign(state_.opacity, opacity); }
void Layer::setHidden(bool hidden) { assign(state_.hidden, hidden); }
void Layer::setContents(BitmapRef contents) { assign(state_.contents, std::move(contents)); }
void Layer::setContentsScale(double scale) { assign(contentsScale_, scale); }
void Layer::setMagnificationFilter(ContentsFilter filter) { assign(magnificationFilter_, filter); }
void Layer::setMinificationFilter(ContentsFilter filter) { assign(minificationFilter_, filter); }
void Layer::setBackgroundColor(Color color) { assign(state_.backgroundColor, color); }
void Layer::setCornerRadius(double radius) { assign(state_.cornerRadius, radius); }
void Layer::setMasksToBounds(bool masks) { assign(masksToBounds_, masks); }

void Layer::addSublayer(std::shared_ptr<Layer> layer) { insertSublayer(std::move(layer), sublayers_.size()); }

void Layer::insertSublayer(std::shared_ptr<Layer> layer, std::size_t index) {
  if (!layer || layer.get() == this) return;
  // Keep it alive while it moves out of its old parent (which may be us).
  std::shared_ptr<Layer> keep = layer;
  if (layer->superlayer_) layer->superlayer_->detachSublayer(layer.get());
  index = std::min(index, sublayers_.size());
  layer->superlayer_ = this;
  sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
  noteChanged();
}

void Layer::detachSublayer(Layer* layer) {
  auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == layer; });
  if (it == sublayers_.end()) return;
  (*it)->superlayer_ = nullptr;
  sublayers_.erase(it);
  noteChanged();
}

void Layer::removeFromSuperlayer() {
  if (superlayer_) superlayer_->detachSublayer(this);
}

void Layer::removeAllSublayers() {
  if (sublayers_.empty()) return;
  for (auto& child : sublayers_) child->superlayer_ = nullptr;
  sublayers_.clear();
  noteChanged();
}

void Layer::addAnimation(std::string key, Animation animation, const MediaClock& clock) {
  if (animation.beginTime == 0) animation.beginTime = convertTime(clock.now(), nullptr);
  removeAnimation(key);
  animations_.emplace_back(std::move(key), std::move(animation));
  noteChanged();
}

const Animation* Layer::animation(std::string_view key) const {
  for (const auto& [k, a] : animations_)
    if (k == key) return &a;
  return nullptr;
}

void Layer::removeAnimation(std::string_view key) {
  auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& e) { return e.first == key; });
  if (it == animations_.end()) return;
  animations_.erase(it);
  noteChanged();
}

void Layer::removeAllAnimations() {
  if (animations_.empty()) return;
  animations_.clear();
  noteChanged();
}

std::vector<std::string> Layer::animationKeys() const {
  std::vector<std::string> keys;
  keys.reserve(animations_.size());
  for (const auto& entry : animations_) keys.push_back(entry.first);
  return keys;
}

void Layer::removeFinishedAnimations(double mediaTime) {
  std::erase_if(animations_, [&](const auto& entry) { return isFinished(entry.second, mediaTime); });
  for (auto& child : sublayers_) child->removeFinishedAnimations(mediaTime);
}

void Layer::noteChanged() {
  Layer* top = this;
  while (top->superlayer_) top = top->superlayer_;
  if (top->changeHandler_) top->changeHandler_();
}

}  // namespace tarnwick::layers
