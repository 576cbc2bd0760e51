// A game model for the tray status tests, with the artwork it reads.
#pragma once

#include <functional>
#include <memory>

#include "classic/SwingMix.h"
#include "support/ManualScheduler.h"

namespace tarnwick {

class GameViewModel;

namespace testing_menubar {

class MenuBarModel {
 public:
  explicit MenuBarModel(ManualScheduler& clock);
  ~MenuBarModel();

  GameViewModel& game();
  void setShowOnboarding(bool shown);
  void setHeroHurt(bool hurt);
  void setReduceMotion(bool reduced);
  // The model's strike hook, as a hero swing calls it; false when none is set.
  bool strike(HeroAttack attack);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace testing_menubar
}  // namespace tarnwick
