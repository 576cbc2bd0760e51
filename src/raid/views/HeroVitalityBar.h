// HeroVitalityBar: the raid hero's panel under the battlefield, 78 points
// high: health with the blue barrier segment and its numbers, the level with
// its experience gauge, and a gold border that flashes on every level-up
// (never with Reduce Motion). One accessibility element speaks for the whole
// panel.
//
//   auto* bar = new HeroVitalityBar(vm, timing, parent);   // follows vm.liveRun()
//
// The gauges and numbers are live views fed by the model; the panel's own
// feed only swaps the texts that change (the wound label, the level, the
// sizing strings), so a stroke that leaves them alone lays nothing out.
// Reads the model, never writes it. Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "art/layers/ModelFeed.h"
#include "art/layers/views/LiveTextView.h"
#include "art/layers/views/RunMeter.h"
#include "art/render/AccessibleElement.h"
#include "raid/screens/HeroVitality.h"
#include "support/Scheduler.h"

class QLabel;

namespace tarnwick {
class GameViewModel;
}
namespace tarnwick::mainwindow {
class SymbolView;
}

namespace tarnwick::ui {

class SizedNumber;
class LevelFlash;

class HeroVitalityBar final : public QWidget, public render::AccessibleElement {
 public:
  static constexpr int kHeight = 78;

  HeroVitalityBar(GameViewModel& vm, render::LiveTiming timing = {}, QWidget* parent = nullptr);
  ~HeroVitalityBar() override;

  // The texts last applied; none before a run was seen.
  const std::optional<screens::VitalityTexts>& texts() const { return texts_; }
  render::RunMeter* healthMeter() const { return healthMeter_; }
  render::RunMeter* experienceMeter() const { return experienceMeter_; }
  QWidget* barrierRow() const { return barrierRow_; }
  render::RunHealthText* healthText() const;
  // The gold border's opacity now, and how many flashes have started.
  double flashOpacity() const;
  int flashCount() const;

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void apply(const screens::VitalityTexts& texts, int64_t level);

  GameViewModel& vm_;
  mainwindow::SymbolView* healthSymbol_ = nullptr;
  QLabel* healthLabel_ = nullptr;
  render::RunMeter* healthMeter_ = nullptr;
  SizedNumber* healthNumber_ = nullptr;
  QWidget* barrierRow_ = nullptr;
  SizedNumber* barrierNumber_ = nullptr;
  QLabel* levelLabel_ = nullptr;
  QLabel* nextLevel_ = nullptr;
  render::RunMeter* experienceMeter_ = nullptr;
  LevelFlash* flash_ = nullptr;
  std::optional<screens::VitalityTexts> texts_;
  std::optional<int64_t> level_;
  layers::ModelFeed feed_;
};

}  // namespace tarnwick::ui
