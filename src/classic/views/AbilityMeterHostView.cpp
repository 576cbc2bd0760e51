#include "classic/views/AbilityMeterHostView.h"

#include <QWindow>

#include <cmath>

#include "art/render/LayerRenderer.h"
#include "model/GameViewModel.h"
#include "ui/symbols/SymbolImageView.h"

namespace tarnwick::render {

namespace {

constexpr double kSecondsPastTheMinute = 0.01;

}  // namespace

AbilityMeterHostView::AbilityMeterHostView(LiveTiming timing, QWidget* parent)
    : LayerHostView(timing.clock, timing.scheduler, parent),
      feed_(false, &timing.scheduler),
      meter_(timing.clock),
      icon_(new ui::SymbolImageView(this)),
      self_(std::make_shared<AbilityMeterHostView*>(this)) {
  installAccessibleElements();
  const layers::Rect& f = AbilityMeter::kIconFrame;
  icon_->setGeometry(static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.width),
                     static_cast<int>(f.height));
  meter_.addTo(rootLayer());
}

AbilityMeterHostView::~AbilityMeterHostView() { stopClock(); }

void AbilityMeterHostView::apply(const AbilityMeterReading& reading) {
  const AbilityMeter::Changes changes = meter_.apply(reading);
  if (!changes.any) return;
  if (changes.icon) {
    icon_->setSymbol(reading.icon);
    icon_->setTint(toQColor(inkColor(reading.tint)));
  }
  announceAccessibleChange(this, true);
  if (changes.kind) rearmMinuteClock();
}

AccessibleElement::Role AbilityMeterHostView::accessibleRole() const {
  const auto& r = meter_.reading();
  return r && r->kind == AbilityMeterKind::monk ? Role::staticText : Role::progressIndicator;
}

std::optional<std::string> AbilityMeterHostView::accessibleLabel() const {
  if (!meter_.reading()) return std::nullopt;
  return abilityMeterLabel(meter_.reading()->kind);
}

std::optional<std::string> AbilityMeterHostView::accessibleValue() const {
  if (!meter_.reading()) return std::nullopt;
  return meter_.reading()->accessibility;
}

void AbilityMeterHostView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  meter_.layout(width());
}

void AbilityMeterHostView::backingPropertiesChanged(double scale) { meter_.setContentsScale(scale); }

void AbilityMeterHostView::showEvent(QShowEvent* event) {
  LayerHostView::showEvent(event);
  watchWindow();
  rearmMinuteClock();
}

void AbilityMeterHostView::hideEvent(QHideEvent* event) {
  LayerHostView::hideEvent(event);
  rearmMinuteClock();
}

void AbilityMeterHostView::watchWindow() {
  QWindow* handle = window()->windowHandle();
  if (handle == watchedWindow_) return;
  QObject::disconnect(visibilityObserver_);
  watchedWindow_ = handle;
  if (!handle) return;
  // Shown, hidden or minimised: the clock runs only while the window shows.
  std::weak_ptr<AbilityMeterHostView*> weak = self_;
  visibilityObserver_ = QObject::connect(handle, &QWindow::visibilityChanged, handle, [weak](QWindow::Visibility) {
    if (auto self = weak.lock()) (*self)->rearmMinuteClock();
  });
}

void AbilityMeterHostView::stopClock() {
  if (minuteClock_) minuteClock_->park();
  QObject::disconnect(visibilityObserver_);
  watchedWindow_ = nullptr;
}

void AbilityMeterHostView::rearmMinuteClock() {
  if (minuteClock_) minuteClock_->park();
  const QWidget* top = window();
  const QWindow* handle = top->windowHandle();
  // Visibility, not occlusion: a covered window keeps its clock.
  const bool windowShows = handle && top->isVisible() && handle->visibility() != QWindow::Hidden &&
                           handle->visibility() != QWindow::Minimized;
  if (!windowShows || !meter_.reading() || meter_.reading()->kind != AbilityMeterKind::cleric) return;
  if (!minuteClock_) {
    std::weak_ptr<AbilityMeterHostView*> weak = self_;
    minuteClock_ = std::make_unique<MainTimer>(scheduler(), [weak] {
      if (auto self = weak.lock()) (*self)->minuteTick();
    });
  }
  const double t = scheduler().now().secondsSinceReference + Date::kUnixOffset;
  minuteClock_->schedule(60 - std::fmod(t, 60) + kSecondsPastTheMinute);
}

void AbilityMeterHostView::minuteTick() {
  // The reading is rebuilt for the new minute and applied.
  feed_.refresh();
  rearmMinuteClock();
}

LiveAbilityMeter::LiveAbilityMeter(GameViewModel& vm, AbilityMeterKind kind, std::string help, QWidget* parent,
                                   LiveTiming timing)
    : LiveViewWrapper(new AbilityMeterHostView(timing), parent), kind_(kind) {
  view()->setStaticHelp(std::move(help));
  view()->setReduceMotion([&vm] { return vm.reduceMotion && vm.reduceMotion(); });
  QPointer<AbilityMeterHostView> weak = view();
  view()->feed().set(
      [&vm, weak, kind] {
        const auto reading = vm.abilityMeterReading();
        // Another hero's reading is not this meter's to show.
        if (!reading || reading->kind != kind || !weak) return;
        weak->apply(*reading);
      },
      false);
}

LiveAbilityMeter::~LiveAbilityMeter() {
  if (view()) view()->stopClock();
}

void LiveAbilityMeter::setHelp(std::string help) {
  if (view()) view()->setStaticHelp(std::move(help));
}

}  // namespace tarnwick::render
