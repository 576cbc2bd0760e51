// BetaOnboardingView: the whole-window introduction shown while the model's
// showOnboarding is set past the first run (and from the header's keyboard
// button, the keyboard banner's "Fix" and the settings' keyboard setup). It
// explains the game in a line, promises privacy, runs the keyboard setup
// steps in their row form, and offers one way on at a time: "Skip for now"
// until a key from another application is verified, "Back to the game"
// after; "Quit Tarnwick" saves first. The steps scroll; the buttons stay.
//
//   auto* onboarding = new BetaOnboardingView(vm, parent);
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::onboarding {

class FirstBossSprite;
class SetupSteps;

class BetaOnboardingView final : public QWidget {
 public:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 520;

  explicit BetaOnboardingView(GameViewModel& vm, QWidget* parent = nullptr);
  ~BetaOnboardingView() override;

  // What ends the process after "Quit Tarnwick" has saved (tests record it).
  void setTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }
  void setCornerRadius(double radius);
  QScrollArea* scrollArea() const { return scroll_; }
  SetupSteps* steps() const { return steps_; }
  FirstBossSprite* portrait() const { return portrait_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  GameViewModel& vm_;
  std::function<void()> terminate_;
  double radius_ = 0;
  QScrollArea* scroll_;
  SetupSteps* steps_;
  FirstBossSprite* portrait_ = nullptr;
  QPushButton* back_;
  QPushButton* skip_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::onboarding
