#include "input/ChosenKeyboardMonitor.h"

namespace tarnwick {

KeyboardMonitoring* ChosenKeyboardMonitor::chosen() {
  if (make_) {
    // Cleared first: a maker that asks for the monitor again gets no second.
    const Maker make = std::move(make_);
    make_ = nullptr;
    made_ = make();
    if (made_) {
      // Read at each event, so a callback the model sets again later is the
      // one called.
      made_->onKey = [this](const InputEvent& event) {
        if (onKey) onKey(event);
      };
      made_->onClick = [this](const InputEvent& event) {
        if (onClick) onClick(event);
      };
      made_->onGesture = [this](bool postedByProcess, GestureKind kind) {
        if (onGesture) onGesture(postedByProcess, kind);
      };
    }
  }
  return made_.get();
}

bool ChosenKeyboardMonitor::start() {
  KeyboardMonitoring* monitor = chosen();
  return monitor && monitor->start();
}

void ChosenKeyboardMonitor::stop() {
  if (made_) made_->stop();
}

}  // namespace tarnwick
