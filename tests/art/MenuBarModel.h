// A game model for the tray status tests, kept in a source of its own: the
// model's records and the hero sprite sheets each name a `HeroPose`, so the
// two headers never meet in one file.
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
