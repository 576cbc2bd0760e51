// The hero ability meter as a widget.
//
// `AbilityMeterHostView` shows a reading (icon, bar, counter, two lines; see
// AbilityMeter.h) and speaks as a progress bar named for the hero's kind
// (a monk's stance as static text). For a cleric it wakes 10 ms after each
// whole minute while its window is visible, so the daylight line follows
// the clock. `LiveAbilityMeter` owns one and feeds it the model's reading of
// the kind it was made for; `HeroAbilityMeter` picks the barbarian's rage
// meter or the live ability meter for a hero kit and sizes it.
//
//   auto* meter = new HeroAbilityMeter(*vm.classicHeroStorage, vm, panel);
//
// Main thread only.
#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <string>

#include "art/layers/ModelFeed.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/render/AccessibleElement.h"
#include "art/render/LayerHostView.h"
#include "classic/AbilityMeter.h"
#include "support/MainTimer.h"

class QWindow;

namespace tarnwick {
class GameViewModel;
}
namespace tarnwick::ui {
class SymbolImageView;
}

namespace tarnwick::render {

class AbilityMeterHostView final : public LayerHostView, public AccessibleElement {
 public:
  explicit AbilityMeterHostView(LiveTiming timing = {}, QWidget* parent = nullptr);
  ~AbilityMeterHostView() override;

  layers::ModelFeed& feed() { return feed_; }
  const AbilityMeter& meter() const { return meter_; }
  const ui::SymbolImageView& icon() const { return *icon_; }
  void setReduceMotion(std::function<bool()> reduceMotion) { meter_.setReduceMotion(std::move(reduceMotion)); }
  void setStaticHelp(std::string help) { staticHelp_ = std::move(help); }

  void apply(const AbilityMeterReading& reading);
  // Stops the minute clock and lets go of the window (the meter goes away).
  void stopClock();
  bool isMinuteClockArmed() const { return minuteClock_ && minuteClock_->isArmed(); }

  Role accessibleRole() const override;
  std::optional<std::string> accessibleLabel() const override;
  std::optional<std::string> accessibleValue() const override;
  std::string accessibleHelp() const override { return staticHelp_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void backingPropertiesChanged(double scale) override;

 private:
  void watchWindow();
  void rearmMinuteClock();
  void minuteTick();

  layers::ModelFeed feed_;
  AbilityMeter meter_;
  ui::SymbolImageView* icon_;
  std::string staticHelp_;
  QPointer<QWindow> watchedWindow_;
  QMetaObject::Connection visibilityObserver_;
  std::unique_ptr<MainTimer> minuteClock_;
  std::shared_ptr<AbilityMeterHostView*> self_;
};

class LiveAbilityMeter final : public LiveViewWrapper<AbilityMeterHostView> {
 public:
  LiveAbilityMeter(GameViewModel& vm, AbilityMeterKind kind, std::string help, QWidget* parent = nullptr,
                   LiveTiming timing = {});
  ~LiveAbilityMeter() override;

  AbilityMeterKind kind() const { return kind_; }
  // The framework's update: only the help follows; the kind stays.
  void setHelp(std::string help);

 private:
  AbilityMeterKind kind_;
};

}  // namespace tarnwick::render
