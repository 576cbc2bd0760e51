#include "art/layers/views/LiveTextView.h"

#include "art/layers/views/BossHealth.h"

namespace tarnwick::render {

LiveTextView::LiveTextView(const layers::LiveTextStyle& style, LiveTiming timing, QWidget* parent)
    : LayerHostView(timing.clock, timing.scheduler, parent), feed_(true, &timing.scheduler), line_(style) {
  installAccessibleElements();
  rootLayer().addSublayer(line_.layer());
}

void LiveTextView::show(const std::string& text, const std::string& label) {
  const std::string before = line_.label();
  line_.show(text, label);
  if (line_.label() != before) announceAccessibleChange(this, false);
}

std::optional<std::string> LiveTextView::accessibleLabel() const {
  if (!line_.shown()) return std::nullopt;
  return line_.label();
}

void LiveTextView::resizeEvent(QResizeEvent* event) {
  LayerHostView::resizeEvent(event);
  line_.layer()->setFrame({0, 0, static_cast<double>(width()), static_cast<double>(height())});
}

void LiveTextView::backingPropertiesChanged(double scale) { line_.layer()->setContentsScale(scale); }

namespace {

// The closure of a run line: nothing without a run or once the view is gone.
template <class Line>
layers::ModelFeed::Apply runLine(GameViewModel& vm, LiveTextView* view, Line line) {
  QPointer<LiveTextView> weak = view;
  return [&vm, weak, line] {
    const RoguelikeRun* run = vm.liveRun();
    if (!run || !weak) return;
    const layers::LiveLine shown = line(*run);
    weak->show(shown.text, shown.label);
  };
}

}  // namespace

HealthPoints::HealthPoints(GameViewModel& vm, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new LiveTextView(layers::healthPointsStyle(), timing), parent) {
  QPointer<LiveTextView> weak = view();
  view()->feed().set(
      [&vm, weak] {
        if (!weak) return;
        const BossHealth boss = shownBossHealth(vm);
        const layers::LiveLine line = layers::healthPointsLine(boss.current, boss.maximum);
        weak->show(line.text, line.label);
      },
      false);
}

RunHealthText::RunHealthText(GameViewModel& vm, bool barrier, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new LiveTextView(layers::runHealthStyle(barrier), timing), parent) {
  view()->feed().set(runLine(vm, view(), [barrier](const RoguelikeRun& run) {
                       return layers::runHealthLine(run, barrier);
                     }),
                     false);
}

RunExperienceText::RunExperienceText(GameViewModel& vm, QWidget* parent, LiveTiming timing)
    : LiveViewWrapper(new LiveTextView(layers::runExperienceStyle(), timing), parent) {
  view()->feed().set(runLine(vm, view(), [](const RoguelikeRun& run) { return layers::runExperienceLine(run); }),
                     false);
}

}  // namespace tarnwick::render
