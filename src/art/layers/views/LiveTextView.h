// The live number lines: `LiveTextView` shows one styled line and speaks the
// label last shown (static text); `HealthPoints`, `RunHealthText` and
// `RunExperienceText` feed it from the model. With no raid run the run lines
// keep their last text.
#pragma once

#include <optional>
#include <string>

#include "art/layers/LiveText.h"
#include "art/layers/ModelFeed.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/render/AccessibleElement.h"
#include "art/render/LayerHostView.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::render {

class LiveTextView final : public LayerHostView, public AccessibleElement {
 public:
  explicit LiveTextView(const layers::LiveTextStyle& style, LiveTiming timing = {}, QWidget* parent = nullptr);

  layers::ModelFeed& feed() { return feed_; }
  const layers::LiveText& line() const { return line_; }
  void show(const std::string& text, const std::string& label);

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void backingPropertiesChanged(double scale) override;

 private:
  layers::ModelFeed feed_;
  layers::LiveText line_;
};

class HealthPoints final : public LiveViewWrapper<LiveTextView> {
 public:
  explicit HealthPoints(GameViewModel& vm, QWidget* parent = nullptr, LiveTiming timing = {});
};

class RunHealthText final : public LiveViewWrapper<LiveTextView> {
 public:
  // `barrier`: the barrier alone instead of health over maximum.
  RunHealthText(GameViewModel& vm, bool barrier, QWidget* parent = nullptr, LiveTiming timing = {});
};

class RunExperienceText final : public LiveViewWrapper<LiveTextView> {
 public:
  explicit RunExperienceText(GameViewModel& vm, QWidget* parent = nullptr, LiveTiming timing = {});
};

}  // namespace tarnwick::render
