// The barbarian's rage meter as a widget: `RageMeterHostView` shows the
// flame, the bar, the caption and the count (see RageMeter.h) and speaks as
// a progress bar "Barbarian rage" with the value "12 of 40"; its wrapper
// `LiveRageMeter` feeds it from the model's rage gauge. When the hero has no
// rage the meter keeps its last picture.
#pragma once

#include <optional>
#include <string>

#include "art/layers/ModelFeed.h"
#include "art/layers/RageMeter.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/render/AccessibleElement.h"
#include "art/render/LayerHostView.h"

namespace tarnwick {
class GameViewModel;
}
namespace tarnwick::ui {
class SymbolImageView;
}

namespace tarnwick::render {

class RageMeterHostView final : public LayerHostView, public AccessibleElement {
 public:
  static constexpr std::string_view kLabel = "Barbarian rage";

  explicit RageMeterHostView(LiveTiming timing = {}, QWidget* parent = nullptr);

  layers::ModelFeed& feed() { return feed_; }
  const layers::RageMeter& rage() const { return rage_; }
  const ui::SymbolImageView& flame() const { return *flame_; }
  void setReduceMotion(std::function<bool()> reduceMotion) { rage_.setReduceMotion(std::move(reduceMotion)); }

  void render(double rage, double gain, double capacity, double smashStrokes);

  Role accessibleRole() const override { return Role::progressIndicator; }
  std::optional<std::string> accessibleLabel() const override { return std::string(kLabel); }
  std::optional<std::string> accessibleValue() const override { return rage_.accessibilityValue(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void backingPropertiesChanged(double scale) override;

 private:
  // Tightens the caption just enough to fit the view's width.
  void fitCaption();

  layers::ModelFeed feed_;
  layers::RageMeter rage_;
  ui::SymbolImageView* flame_;
};

class LiveRageMeter final : public LiveViewWrapper<RageMeterHostView> {
 public:
  explicit LiveRageMeter(GameViewModel& vm, QWidget* parent = nullptr, LiveTiming timing = {});
};

}  // namespace tarnwick::render
