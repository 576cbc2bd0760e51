// LiveViewWrapper: the owner widget of one live layer view.
//
// Screens place wrappers (`HealthFill`, `RunMeter`, `LiveRageMeter`, ...)
// rather than the layer views themselves. A wrapper makes its view as a
// child covering itself, binds the view's feed to the model at once, and
// stops the feed when it goes, so a view that is being torn down never
// reads the model again. The feed's closure holds the view weakly.
//
//   auto* bar = new RunMeter(vm, RunGauge::health, panel);
//   bar->setFixedHeight(6);
#pragma once

#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include "art/layers/MediaClock.h"
#include "support/Scheduler.h"

namespace tarnwick::render {

// The clock and scheduler a live view runs on: the process's, or a test's.
struct LiveTiming {
  const layers::MediaClock& clock = layers::mediaClock();
  Scheduler& scheduler = Scheduler::main();
};

template <class View>
class LiveViewWrapper : public QWidget {
 public:
  // Null once the view is gone.
  View* view() const { return view_; }

 protected:
  LiveViewWrapper(View* view, QWidget* parent) : QWidget(parent), view_(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    view->setParent(this);
  }
  ~LiveViewWrapper() override {
    if (view_) view_->feed().set(nullptr, false);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (view_) view_->setGeometry(rect());
  }

 private:
  QPointer<View> view_;
};

}  // namespace tarnwick::render
