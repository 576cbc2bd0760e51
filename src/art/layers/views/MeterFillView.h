// MeterFillView: the general meter bar as a widget (track, fill, shield
// segment; see MeterFill.h). Owners drive it with `setFill`; the run meter
// binds its feed to the model.
#pragma once

#include "art/layers/MeterFill.h"
#include "art/layers/ModelFeed.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/render/LayerHostView.h"

namespace tarnwick::render {

class MeterFillView : public LayerHostView {
 public:
  explicit MeterFillView(LiveTiming timing = {}, QWidget* parent = nullptr);

  layers::ModelFeed& feed() { return feed_; }
  layers::MeterFill& meter() { return meter_; }
  const layers::MeterFill& meter() const { return meter_; }
  void setFill(double fraction, double shield, const layers::Color& color, const layers::FillMotion& motion = {}) {
    meter_.setFill(fraction, shield, color, motion);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  layers::ModelFeed feed_;
  layers::MeterFill meter_;
};

}  // namespace tarnwick::render
