#include "mainwindow/views/OnboardingStandIn.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"

namespace tarnwick::mainwindow {

OnboardingStandIn::OnboardingStandIn(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* card = standInCard("Keyboard setup", "BetaOnboardingView", this);
  layout->addWidget(card);
  back_ = addStandInAction(card, "Back to the game", "backToTheGame", [&vm] { vm.completeOnboarding(); });
  skip_ = addStandInAction(card, "Skip for now", "skipOnboarding", [&vm] { vm.completeOnboarding(); });
  // Each showing picks up a permission granted while the window was closed.
  vm.refreshKeyboardMonitoring();
  feed_->set(
      [this, &vm] {
        const bool verified = vm.hasVerifiedBackgroundInput.get();
        back_->setVisible(verified);
        skip_->setVisible(!verified);
      },
      false);
}

OnboardingStandIn::~OnboardingStandIn() { feed_.reset(); }

}  // namespace tarnwick::mainwindow
