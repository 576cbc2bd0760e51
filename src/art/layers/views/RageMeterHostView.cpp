#include "art/layers/views/RageMeterHostView.h"

#include "art/render/LayerRenderer.h"
#include "art/render/TextDrawing.h"
#include "model/GameViewModel.h"
#include "ui/symbols/SymbolImageView.h"

namespace tarnwick::render {

namespace {

QRect qRect(const layers::Rect& r) {
  return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
}

}  // namespace

RageMeterHostView::RageMeterHostView(LiveTiming timing, QWidget* parent)
    : LayerHostView(timing.clock, timing.scheduler, parent),
      feed_(false, &timing.scheduler),
      rage_(timing.clock),
      flame_(new ui::SymbolImageView(this)) {
  installAccessibleElements();
  flame_->setSymbol("flame.fill");
  flame_->setGeometry(qRect(layers::RageMeter::kFlameFrame));
  rage_.addTo(rootLayer());
}

void RageMeterHostView::render(double rage, double gain, double capacity, double smashStrokes) {
  const std::optional<std::string> before = rage_.accessibilityValue();
  const std::string captionBefore = rage_.captionText();
  if (!rage_.render(rage, gain, capacity, smashStrokes)) return;
  if (rage_.captionText() != captionBefore) fitCaption();
  if (const layers::Color* tint = rage_.flameTint()) flame_->setTint(toQColor(*tint));
  if (rage_.accessibilityValue() != before) announceAccessibleChange(this, true);
}

void RageMeterHostView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  flame_->setGeometry(qRect(layers::RageMeter::kFlameFrame));
  rage_.layout(width());
  fitCaption();
}

void RageMeterHostView::fitCaption() {
  std::vector<layers::TextRun> natural = rage_.caption().runs();
  if (natural.empty()) return;
  for (layers::TextRun& run : natural) run.letterSpacing = 0;
  // A point of room keeps the last glyph's edge off the frame.
  const double excess = measureText(natural).width - (width() - 1);
  const QString text = QString::fromStdString(rage_.captionText());
  const double gaps = std::max<qsizetype>(text.size() - 1, 1);
  // At most a point tighter per character: beyond that it stops reading well.
  rage_.setCaptionTracking(excess > 0 ? std::max(-1.0, -excess / gaps) : 0);
}

void RageMeterHostView::backingPropertiesChanged(double scale) { rage_.setContentsScale(scale); }

LiveRageMeter::LiveRageMeter(GameViewModel& vm, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new RageMeterHostView(timing), parent) {
  view()->setReduceMotion([&vm] { return vm.reduceMotion && vm.reduceMotion(); });
  QPointer<RageMeterHostView> weak = view();
  view()->feed().set(
      [&vm, weak] {
        const auto gauge = vm.rageGauge();
        if (!gauge || !weak) return;
        weak->render(gauge->rage, gauge->kit.gain, gauge->kit.capacity, gauge->kit.smashStrokes);
      },
      false);
}

}  // namespace tarnwick::render
