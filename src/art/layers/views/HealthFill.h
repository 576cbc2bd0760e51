// The boss health bar's fill: `HealthFillView` draws the gradient as wide as
// the health left, and its wrapper `HealthFill` feeds it from the model: the
// current foe of a raid run, else the classic boss. A stroke moves it at once.
#pragma once

#include "art/layers/HealthFillBar.h"
#include "art/layers/ModelFeed.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/render/LayerHostView.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::render {

class HealthFillView : public LayerHostView {
 public:
  explicit HealthFillView(LiveTiming timing = {}, QWidget* parent = nullptr);

  layers::ModelFeed& feed() { return feed_; }
  const layers::HealthFillBar& bar() const { return bar_; }
  double fraction() const { return bar_.fraction(); }
  void setFraction(double share);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  layers::ModelFeed feed_;
  layers::HealthFillBar bar_;
};

class HealthFill final : public LiveViewWrapper<HealthFillView> {
 public:
  explicit HealthFill(GameViewModel& vm, QWidget* parent = nullptr, LiveTiming timing = {});
};

}  // namespace tarnwick::render
