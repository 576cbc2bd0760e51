#include "wardrobe/views/AppearanceTrackpadInput.h"

#include <QApplication>

#include "support/Scheduler.h"
#include "ui/main/WheelReading.h"

namespace tarnwick {

namespace {

std::uint32_t phaseBits(ui::WheelReading::Phase phase) {
  switch (phase) {
    case ui::WheelReading::Phase::began: return scrollPhase::began;
    case ui::WheelReading::Phase::changed: return scrollPhase::changed;
    case ui::WheelReading::Phase::ended: return scrollPhase::ended;
    case ui::WheelReading::Phase::none:
    case ui::WheelReading::Phase::momentum: return scrollPhase::none;
  }
  return scrollPhase::none;
}

}  // namespace

AppearanceTrackpadInput::AppearanceTrackpadInput(Browse browse, QWidget* parent, std::function<double()> clock)
    : QWidget(parent), browse_(std::move(browse)), clock_(std::move(clock)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  if (!clock_) clock_ = [] { return Scheduler::main().uptime(); };
}

AppearanceTrackpadInput::~AppearanceTrackpadInput() { watch(false); }

void AppearanceTrackpadInput::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  watch(true);
}

void AppearanceTrackpadInput::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  watch(false);
}

void AppearanceTrackpadInput::watch(bool on) {
  if (on == watching_ || !qApp) return;
  watching_ = on;
  if (on) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
    gesture_.reset();
  }
}

bool AppearanceTrackpadInput::eventFilter(QObject* watched, QEvent* event) {
  const std::optional<ui::WheelReading> wheel = ui::readWheelOver(*this, watched, *event);
  if (!wheel) return false;
  const bool momentum = wheel->phase == ui::WheelReading::Phase::momentum;
  // A touchpad's begin and end may carry no delta at all; only an event with
  // neither pixels nor a phase is a wheel's notch, which never browses.
  const bool touchpad = wheel->precise || wheel->phase != ui::WheelReading::Phase::none;
  const std::uint32_t reported = phaseBits(wheel->phase);
  const std::uint32_t phase = momentum ? reported : phases_.phase(touchpad, reported, clock_());
  if (auto step = gesture_.handle(wheel->deviceDx(), wheel->deviceDy(), phase, momentum); step && browse_) {
    browse_(*step);
  }
  return false;
}

}  // namespace tarnwick
