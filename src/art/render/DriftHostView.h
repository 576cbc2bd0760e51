// DriftHostView: the layer view of a background painting that slowly
// breathes and sways (see scenery::DriftLayers).
//
//   auto* view = new DriftHostView([&model] { return model.reduceMotion(); }, scene);
//   view->show(background, imageRect, groundLine);
//
// A `show` that changes something asks for one layout on the scheduler's
// next turn (several changes in a row share it); a resize lays out at once.
// `reduceMotion` is read at every layout; nothing watches it. Clicks pass
// through. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "art/render/LayerHostView.h"
#include "art/scenery/DriftLayers.h"

namespace tarnwick::render {

class DriftHostView : public LayerHostView {
 public:
  explicit DriftHostView(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  DriftHostView(const layers::MediaClock& clock, Scheduler& scheduler, std::function<bool()> reduceMotion,
                QWidget* parent = nullptr);

  void show(BitmapRef image, layers::Rect rect, double anchorY);
  // Whether a layout is waiting to run.
  bool needsLayout() const { return needsLayout_; }
  const layers::Layer& painting() const { return drift_.painting(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setNeedsLayout();
  void layout();

  scenery::DriftLayers drift_;
  bool needsLayout_ = false;
  std::shared_ptr<DriftHostView*> self_;
};

}  // namespace tarnwick::render
