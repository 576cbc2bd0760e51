#include "MenuBarModel.h"

#include "model/GameViewModel.h"
#include "support/PreferencesStore.h"

namespace tarnwick::testing_menubar {

struct MenuBarModel::Parts {
  MemoryPreferencesStore store;
  std::unique_ptr<GameViewModel> game;
};

MenuBarModel::MenuBarModel(ManualScheduler& clock) : parts_(std::make_unique<Parts>()) {
  GameViewModel::Arguments args;
  args.saveDefaults = &parts_->store;
  args.scheduler = &clock;
  args.missionDate = [&clock] { return clock.now(); };
  parts_->game = std::make_unique<GameViewModel>(std::move(args));
}

MenuBarModel::~MenuBarModel() = default;

GameViewModel& MenuBarModel::game() { return *parts_->game; }
void MenuBarModel::setShowOnboarding(bool shown) { parts_->game->showOnboarding.set(shown); }
void MenuBarModel::setHeroHurt(bool hurt) { parts_->game->heroHurt.set(hurt); }
void MenuBarModel::setReduceMotion(bool reduced) {
  parts_->game->reduceMotion = [reduced] { return reduced; };
}
bool MenuBarModel::strike(HeroAttack attack) {
  if (!parts_->game->onMenuBarStrike) return false;
  parts_->game->onMenuBarStrike(attack);
  return true;
}

}  // namespace tarnwick::testing_menubar
