// WorldEventPartyStrip: the one-line strip along the bottom of the
// battlefield while a world-event fight runs: the party's members with their
// shares of the damage and how much of the boss is left. It follows the
// model's `worldEventParty` and `runPhase` itself and hides when either says
// there is nothing to show. Member names are other players' and are drawn as
// plain text.
//
//   auto* strip = new WorldEventPartyStrip(vm, stage);   // the stage places it
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "raid/screens/FoeChoice.h"

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class WorldEventPartyStrip final : public QWidget {
 public:
  explicit WorldEventPartyStrip(GameViewModel& vm, QWidget* parent = nullptr);
  ~WorldEventPartyStrip() override;

  // What it shows now; none while hidden.
  const std::optional<screens::PartyStrip>& strip() const { return strip_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  GameViewModel& vm_;
  std::optional<screens::PartyStrip> strip_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
