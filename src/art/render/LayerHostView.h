// LayerHostView: a widget that owns a layer tree and paints it.
//
// The base of every live layer view (sprites, meters, effects, scenery). Its
// root layer covers the widget; coordinates are y-down points. Mouse events
// pass through to the widgets beneath. The view paints its tree at the media
// clock's time and is its tree's frame driver: after any change, and after
// each frame it asked for, it asks the tree when it next changes on screen
// and asks the frame clock it shares with every other view for a frame then
// (a key boundary, or the next frame while something moves), so the views
// that move together repaint in one turn and their window is put on screen
// once per frame. It asks for nothing while its window is hidden or not
// exposed, or when nothing will change: an idle view costs no wake-ups.
// A frame repaints only where the tree showed and where it shows now, so a
// small effect over a large view costs its own few pixels. A change made
// while frames are running (a stroke's swing and number beside the moving
// effects) is shown in the next shared frame rather than in a paint and
// flush of its own; one made while all is still is shown at once.
//
//   auto* view = new LayerHostView(parent);
//   auto glow = layers::GradientLayer::make();
//   view->rootLayer().addSublayer(glow);   // the view repaints on its own
//
// Main thread only.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "art/layers/Layer.h"
#include "art/layers/MediaClock.h"
#include "art/render/FrameClock.h"
#include "art/render/LayerRenderer.h"
#include "support/Scheduler.h"

class QWindow;

namespace tarnwick::render {

class LayerHostView : public QWidget {
 public:
  // The process's media clock and main scheduler.
  explicit LayerHostView(QWidget* parent = nullptr);
  LayerHostView(const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
  ~LayerHostView() override;

  layers::Layer& rootLayer() { return *root_; }
  const layers::Layer& rootLayer() const { return *root_; }
  const layers::MediaClock& mediaClock() const { return clock_; }
  Scheduler& scheduler() const { return scheduler_; }

  // Called whenever the view asks Qt for a repaint (for tests).
  void setRepaintHook(std::function<void()> hook) { repaintHook_ = std::move(hook); }
  // Whether a frame is scheduled.
  bool isFrameTimerArmed() const;
  // The uptime of the frame scheduled, if any (for tests).
  std::optional<double> frameDueAt() const;

  // Pixels per point where the view shows: its window's device pixel ratio,
  // or 2 while it has no window.
  double backingScale() const;

 protected:
  // After the view was shown or moved to another screen: subclasses with
  // pictures of their own (text) give them the new scale.
  virtual void backingPropertiesChanged(double /*scale*/) {}
  bool event(QEvent* event) override;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void treeChanged();
  void showChange();
  void frameDue();
  void requestRepaint();
  void scheduleNextFrame();
  bool isOnScreen() const;
  void watchWindow();
  // Where the tree paints at a media time, in the view's pixels.
  QRegion regionOf(const DrawnExtent& extent) const;
  // Where the tree draws at `mediaTime`: the extent found when the last
  // frame was asked for while the tree has not changed since and its next
  // step lies ahead, found anew otherwise.
  DrawnExtent extentAt(double mediaTime);

  const layers::MediaClock& clock_;
  Scheduler& scheduler_;
  std::shared_ptr<layers::Layer> root_;
  LayerRenderer renderer_;
  std::shared_ptr<FrameClock> frames_;
  FrameClock::Id frameId_;
  double lastFrameRequest_ = -1e300;
  bool changeQueued_ = false;
  // The pixels the tree may cover on screen now, and the repaint asked for
  // and not yet painted.
  QRegion shown_;
  QRegion requested_;
  // The extent of the tree when the last repaint was asked for, and until
  // when it holds: a figure between two cels paints what it asked for
  // without walking its tree again. Any change to the tree ends it.
  struct KeptExtent {
    DrawnExtent extent;
    double from = 0;
    double until = 0;
    std::uint64_t generation = 0;
  };
  std::optional<KeptExtent> kept_;
  // Whether the tree is next asked when it changes from the time the kept
  // extent was found (right after a repaint was asked for).
  bool keptFresh_ = false;
  std::uint64_t generation_ = 0;
  QPointer<QWindow> watchedWindow_;
  std::function<void()> repaintHook_;
  std::shared_ptr<LayerHostView*> self_;
};

}  // namespace tarnwick::render
