// Layer: one node of a retained picture tree that a host view paints.
//
// A layer has a geometry (bounds, position of its anchor point in the parent,
// a transform about the anchor), a look (background, corner radius, opacity,
// a bitmap as contents, clipping of its sublayers) and keyed animations that
// change those properties over media time without touching the stored
// values. The kinds that draw more than a plain layer (gradient, text,
// emitter) derive from it. Setters compare before they write, and a real
// change tells the tree's host (see `setChangeHandler`) so that it repaints.
//
//   auto sprite = Layer::make();
//   sprite->setFrame({10, 20, 32, 32});
//   sprite->setContents(bitmap);
//   sprite->setMagnificationFilter(ContentsFilter::nearest);
//   root->addSublayer(sprite);
//   sprite->addAnimation("frames", celAnimationGroup(cels, 0.18, Animation::kForever));
//
// There are no implicit animations: a set value shows at once. Layers are
// shared (`std::shared_ptr`); a layer belongs to at most one parent. Main
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/layers/Animation.h"
#include "art/layers/Geometry.h"
#include "art/layers/MediaClock.h"
#include "art/store/Bitmap.h"

namespace tarnwick::layers {

// How contents are sampled when drawn larger or smaller than their pixels.
enum class ContentsFilter { smoothed, nearest };

// The animatable properties, as stored on a layer or as shown at one time.
// The transform parts are applied on top of the layer's transform, about its
// anchor point: translate, then rotate, then scale. Only animations change
// them; the stored parts are always the identity.
struct LayerState {
  Rect bounds;
  Point position;
  double opacity = 1;
  BitmapRef contents;
  Color backgroundColor = Color::clear();
  double cornerRadius = 0;
  bool hidden = false;
  double translationX = 0;
  double translationY = 0;
  double scale = 1;
  double rotation = 0;
};

class Layer {
 public:
  enum class Kind { plain, gradient, text, emitter };

  static std::shared_ptr<Layer> make() { return std::shared_ptr<Layer>(new Layer(Kind::plain)); }
  virtual ~Layer();
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  Kind kind() const { return kind_; }

  // Geometry. The position is where the anchor point (unit coordinates of
  // the bounds, default the centre) lies in the parent's coordinates.
  const Rect& bounds() const { return state_.bounds; }
  void setBounds(Rect bounds);
  Point position() const { return state_.position; }
  void setPosition(Point position);
  Point anchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Point anchor);
  const AffineTransform& transform() const { return transform_; }
  void setTransform(const AffineTransform& transform);
  // The rectangle the layer covers in its parent, ignoring the transform.
  Rect frame() const;
  // Sets bounds size and position so that the layer covers `frame`.
  void setFrame(Rect frame);

  // Look.
  double opacity() const { return state_.opacity; }
  void setOpacity(double opacity);
  bool isHidden() const { return state_.hidden; }
  void setHidden(bool hidden);
  // Drawn stretched over the bounds.
  const BitmapRef& contents() const { return state_.contents; }
  void setContents(BitmapRef contents);
  // Pixels of contents per point, for owners that size layers by their image.
  double contentsScale() const { return contentsScale_; }
  void setContentsScale(double scale);
  ContentsFilter magnificationFilter() const { return magnificationFilter_; }
  void setMagnificationFilter(ContentsFilter filter);
  ContentsFilter minificationFilter() const { return minificationFilter_; }
  void setMinificationFilter(ContentsFilter filter);
  const Color& backgroundColor() const { return state_.backgroundColor; }
  void setBackgroundColor(Color color);
  // Rounds the background; with masksToBounds also the contents and sublayers.
  double cornerRadius() const { return state_.cornerRadius; }
  void setCornerRadius(double radius);
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks);

  // The tree, drawn in order (later sublayers over earlier ones).
  const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
  Layer* superlayer() const { return superlayer_; }
  // Adds on top; a layer that has a parent leaves it first.
  void addSublayer(std::shared_ptr<Layer> layer);
  void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
  void removeFromSuperlayer();
  void removeAllSublayers();

  // Animations, keyed. Adding under a key in use replaces that animation
  // (the new one applies last). A begin time of 0 becomes the clock's now.
  void addAnimation(std::string key, Animation animation, const MediaClock& clock = mediaClock());
  const Animation* animation(std::string_view key) const;
  void removeAnimation(std::string_view key);
  void removeAllAnimations();
  std::vector<std::string> animationKeys() const;
  bool hasAnimations() const { return !animations_.empty(); }
  const std::vector<std::pair<std::string, Animation>>& animations() const { return animations_; }
  // Drops the animations that have ended and are not kept, in the whole
  // subtree. What shows does not change, so the host is not told.
  void removeFinishedAnimations(double mediaTime);

  // Every layer of a tree runs on the media clock's timeline, so a time
  // converts to itself between any two layers.
  double convertTime(double time, const Layer* /*from*/) const { return time; }

  // The stored values of the animatable properties.
  const LayerState& modelState() const { return state_; }

  // The host of a tree listens on its root: called after any change of a
  // layer of the tree (a property, the sublayers, the animations).
  void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

 protected:
  explicit Layer(Kind kind) : kind_(kind) {}
  // Tells the tree's host that something it shows changed.
  void noteChanged();

  template <class T>
  void assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    noteChanged();
  }

 private:
  void detachSublayer(Layer* layer);

  Kind kind_;
  LayerState state_;
  Point anchorPoint_{0.5, 0.5};
  AffineTransform transform_;
  double contentsScale_ = 1;
  ContentsFilter magnificationFilter_ = ContentsFilter::smoothed;
  ContentsFilter minificationFilter_ = ContentsFilter::smoothed;
  bool masksToBounds_ = false;
  std::vector<std::shared_ptr<Layer>> sublayers_;
  Layer* superlayer_ = nullptr;
  std::vector<std::pair<std::string, Animation>> animations_;
  std::function<void()> changeHandler_;
};

}  // namespace tarnwick::layers
