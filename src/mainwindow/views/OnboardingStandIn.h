// The keyboard setup screen's stand-in until the onboarding screen lands. It
// is reached from the header's keyboard button, the keyboard banner's "Fix"
// and the settings' "Setup & typing test", and keeps the screen's one way
// back at a time: "Skip for now" until a key typed in another window has been
// seen, "Back to the game" after. Both complete the onboarding.
#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class OnboardingStandIn final : public QWidget {
 public:
  explicit OnboardingStandIn(GameViewModel& vm, QWidget* parent = nullptr);
  ~OnboardingStandIn() override;

 private:
  QPushButton* back_;
  QPushButton* skip_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
