// The plain cards that stand in for the raid screens still to come: each a
// `standInCard` titled in the player's words, with one named button per way
// on, every button one model operation. A card follows what its source reads
// and is made again only when its buttons change.
//
//   auto* setup = new RaidStandInView(vm, [&vm] {
//     return screens::raidSetupStandIn(vm.setupDraft.get(), vm.legacy.get());
//   });
//
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "raid/screens/RaidStage.h"

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::ui {

// Makes the model operation of one stand-in button.
void perform(GameViewModel& vm, const screens::StageOperation& operation);

class RaidStandInView final : public QWidget {
 public:
  // Reads the model (tracked) and says what the card shows.
  using Source = std::function<screens::StandInScreen()>;

  RaidStandInView(GameViewModel& vm, Source source, QWidget* parent = nullptr);
  ~RaidStandInView() override;

  // Reads the source again now (the stage hands over a new copy of the run).
  void refresh();
  const std::optional<screens::StandInScreen>& shown() const { return shown_; }

 private:
  void apply();

  GameViewModel& vm_;
  Source source_;
  std::optional<screens::StandInScreen> shown_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
