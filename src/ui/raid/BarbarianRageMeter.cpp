#include "ui/raid/BarbarianRageMeter.h"

namespace tarnwick::ui {

void BarbarianRageMeter::build(GameViewModel& vm, const std::string& help, render::LiveTiming timing) {
  setFixedSize(kWidth, kHeight);
  setToolTip(QString::fromStdString(help));
  meter_ = new render::LiveRageMeter(vm, this, timing);
  meter_->setGeometry(0, 0, kWidth, kHeight);
}

}  // namespace tarnwick::ui
