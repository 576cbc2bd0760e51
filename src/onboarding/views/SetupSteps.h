// SetupSteps: the two things the game needs before everyday typing attacks
// (keyboard access with a running monitor, and one key typed in another
// application), as a progress header and one entry per step. The row form
// (`compact` false) lists both steps in the onboarding window; the one-card
// form shows the current step alone, for the first-kill card.
//
// The widget reads the model's keyboard state and rebuilds its entries when
// that changes; its only state of its own is whether "Still not working?"
// is open. Each player decision calls one model operation; the access
// request also starts the shared permission guide.
//
//   auto* steps = new SetupSteps(vm, /*compact=*/false, column);
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "onboarding/SetupStepsRules.h"

class QVBoxLayout;
class QLabel;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::onboarding {

class SetupSteps final : public QWidget {
 public:
  SetupSteps(GameViewModel& vm, bool compact, QWidget* parent = nullptr);
  ~SetupSteps() override;

  bool compact() const { return compact_; }
  bool showsTroubleshooting() const { return showTroubleshooting_; }

  // The access request: marks it asked, starts the guide with the model's
  // probe, then re-checks access.
  void requestAccess();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild(const KeyboardSetup& setup);
  QWidget* stepEntry(SetupStep step, const KeyboardSetup& setup);
  QWidget* permissionBodyView(const KeyboardSetup& setup, QWidget* parent);
  QWidget* typingBodyView(const KeyboardSetup& setup, QWidget* parent);

  GameViewModel& vm_;
  bool compact_;
  bool showTroubleshooting_ = false;
  QVBoxLayout* column_;
  QWidget* header_ = nullptr;
  QWidget* entries_ = nullptr;
  std::optional<KeyboardSetup> shown_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::onboarding
