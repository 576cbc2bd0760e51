// BlacksmithView: the shop tab of classic play. One weapon at a time on a
// lit stage between its neighbours, its name with its status badge, a card
// of what changes if it is equipped (the swap, the damage of one stroke
// against the current boss, the gold after buying), a strip of every weapon
// and one button: buy and equip, equip, or nothing.
//
//   auto* shop = new BlacksmithView(vm);
//   shop->setContentsMargins(12, 12, 12, 12);
//
// What it shows is worked out by progress/Blacksmith.h from the model's
// classic values, which it follows through one ModelFeed; it is built once
// and updated in place. Its only state is `picked`, the weapon browsed to,
// empty at first: until the player browses, the shop shows the default
// weapon and follows the gold. Browsing: the chevrons and the arrow keys, the
// neighbour tiles, a swipe or the scroll wheel over the stage, a tile of the
// strip. It changes the game only through `buyWeapon` and `equipWeapon`.
// Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "progress/Blacksmith.h"

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::progress {

class BlacksmithView final : public QWidget {
 public:
  explicit BlacksmithView(GameViewModel& vm, QWidget* parent = nullptr);
  ~BlacksmithView() override;

  // One step through the catalogue (−1 back, +1 on), wrapping.
  void step(int by);
  // Shows `weapon` directly.
  void pick(const Weapon& weapon);

  const std::optional<std::string>& picked() const { return picked_; }
  // What is on screen now; none while the catalogue is empty.
  const std::optional<BlacksmithScreen>& shownScreen() const { return screen_; }
  // The shown picture's fade after a change of weapon, while it runs.
  bool isFading() const;

 private:
  struct Parts;
  BlacksmithInputs read() const;
  void apply();
  void show(const BlacksmithScreen& s);
  void act();

  GameViewModel& vm_;
  std::optional<std::string> picked_;
  std::optional<BlacksmithScreen> screen_;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::progress
