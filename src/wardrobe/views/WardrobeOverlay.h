// WardrobeOverlay: the open wardrobe over the whole main window. It follows
// the presenter's target: with none it is hidden and the window takes its
// clicks as usual; with a hero or a pet it dims the window (black at 65 %)
// and centres that wardrobe's panel on it. A single click on the dimmed
// area closes the wardrobe; clicks on the panel stay there. Another target
// replaces the panel under the same backdrop.
//
//   auto* wardrobe = new WardrobeOverlay(mainView);   // covers its parent, follows its size
//   wardrobe->raise();                                 // after the parent lays a new screen out
//
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {

namespace layers {
class ModelFeed;
}

struct WardrobeOverlayServices {
  WardrobePresenter* presenter = nullptr;  // null: the process's
  std::function<bool()> reduceMotion;
};

class WardrobeOverlay final : public QWidget {
 public:
  using Services = WardrobeOverlayServices;

  explicit WardrobeOverlay(QWidget* parent, Services services = {});
  ~WardrobeOverlay() override;

  // The panel shown now; null while no wardrobe is open.
  QWidget* panel() const { return panel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();
  void centrePanel();

  WardrobePresenter& presenter_;
  Services services_;
  std::unique_ptr<layers::ModelFeed> feed_;
  std::optional<WardrobeTarget> shown_;
  QWidget* panel_ = nullptr;
  bool pressedOnBackdrop_ = false;
};

}  // namespace tarnwick
