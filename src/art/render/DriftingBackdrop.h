// DriftingBackdrop: what the battle scene keeps to show its background
// painting drifting. It makes one DriftHostView with a zero frame as a child
// of the scene; each of the scene's updates hands it the image, the
// rectangle the image is drawn in and the ground line's height within that
// rectangle (its distance from the top over the rectangle's height, 1 when
// the rectangle has no height). Updates that change nothing cost nothing.
//
//   DriftingBackdrop backdrop(scene, [&model] { return model.reduceMotion(); });
//   backdrop.update(background, imageRect, groundLine);   // on every update
//
// Main thread only.
#pragma once

#include <QPointer>

#include <functional>

#include "art/render/DriftHostView.h"

namespace tarnwick::render {

class DriftingBackdrop {
 public:
  DriftingBackdrop(QWidget* parent, std::function<bool()> reduceMotion);
  // Removes the host from the scene.
  ~DriftingBackdrop();
  DriftingBackdrop(const DriftingBackdrop&) = delete;
  DriftingBackdrop& operator=(const DriftingBackdrop&) = delete;

  void update(BitmapRef image, layers::Rect rect, double anchorY);
  // Null once the parent has deleted it.
  DriftHostView* hostView() const { return host_; }

 private:
  QPointer<DriftHostView> host_;
};

}  // namespace tarnwick::render
