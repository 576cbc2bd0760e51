// SpriteHostView: a layer view that plays one animated figure.
//
// It owns a SpriteHost over its root layer and a model feed that follows
// artwork, so a LiveSpriteView can drive it from the model. Values given
// directly through `update` suit owners that rebuild them themselves.
//
//   auto* boss = new SpriteHostView(parent);
//   boss->update(value);            // a SpriteLayerView
#pragma once

#include "art/layers/ModelFeed.h"
#include "art/layers/SpriteHost.h"
#include "art/render/LayerHostView.h"

namespace tarnwick::render {

class SpriteHostView : public LayerHostView {
 public:
  explicit SpriteHostView(QWidget* parent = nullptr);
  SpriteHostView(const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent = nullptr);

  // Applies a new value (QWidget's own update() still schedules a repaint).
  void update(const layers::SpriteLayerView& value) { host_.update(value); }
  using QWidget::update;
  layers::ModelFeed& feed() { return feed_; }
  layers::SpriteHost& host() { return host_; }

 private:
  layers::ModelFeed feed_;
  layers::SpriteHost host_;
};

}  // namespace tarnwick::render
