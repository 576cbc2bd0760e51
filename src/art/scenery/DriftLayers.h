// DriftLayers: a background painting that slowly breathes and sways. The
// painting is the root's only sublayer; it covers its target rectangle and
// grows by 3.5 % and sways 5 points to either side over 28 s, about the
// height `anchorY` (0 top, 1 bottom) within the target, so that the ground
// line there keeps its place.
//
//   DriftLayers drift(view.rootLayer(), clock, [&] { return model.reduceMotion(); });
//   if (drift.show(image, imageRect, groundLine)) drift.layout();   // and after every resize
//
// The owner calls `layout` whenever `show` asks for it and after the root
// changes size; every layout restarts the drift, and with reduced motion
// (read anew at every layout) the painting stands still. Main thread only;
// the root outlives this object.
#pragma once

#include <functional>
#include <memory>

#include "art/layers/Layer.h"
#include "art/layers/MediaClock.h"

namespace tarnwick::scenery {

class DriftLayers {
 public:
  DriftLayers(layers::Layer& root, const layers::MediaClock& clock, std::function<bool()> reduceMotion);

  // Stores the painting, where it lies in the root (an empty rectangle: the
  // whole root) and its anchor height. Returns whether a layout is needed:
  // false when the image is the same object and the rectangle and the
  // anchor are equal (an anchor that is not a number is never equal).
  bool show(BitmapRef image, layers::Rect rect, double anchorY);
  // Places the painting over its target and restarts its drift.
  void layout();

  layers::Layer& painting() { return *painting_; }
  const layers::Layer& painting() const { return *painting_; }

 private:
  layers::Layer& root_;
  const layers::MediaClock& clock_;
  std::function<bool()> reduceMotion_;
  std::shared_ptr<layers::Layer> painting_;
  BitmapRef image_;
  layers::Rect rect_;
  double anchorY_ = 1;
};

}  // namespace tarnwick::scenery
