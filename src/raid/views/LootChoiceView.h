// LootChoiceView: the raid stage's screen after a won fight. The chest's new
// items one at a time on a stage with their dimmed neighbours (chevrons, the
// arrow keys, a swipe, the wheel and the header's dots step through them),
// the shown item's heading with the chest's best gain marked, what wearing it
// takes off and puts on, its full stats against what is worn in a popover,
// and "Wear …" or "Leave …". A relic, and a chest with nothing to show, get
// the relic layout: the discovery banner, the rule for keeping it, the worn
// and new cards and the same buttons.
//
//   auto* loot = new LootChoiceView(vm, *vm.activeRun());
//   loot->setRun(newCopy);   // each copy the model publishes
//
// The screen never changes the run: each decision is one `chooseLoot` call,
// and it ignores any further press until the model hands it the next copy.
// Its own state (the shown item, the open popover) lives as long as the
// screen. Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/LootChoice.h"
#include "raid/screens/LootComparison.h"

class QAbstractButton;

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::ui {

class UpgradeOfferRowView;

class LootChoiceView final : public QWidget {
 public:
  LootChoiceView(GameViewModel& vm, RoguelikeRun run, QWidget* parent = nullptr);
  ~LootChoiceView() override;

  // A newly published copy of the run.
  void setRun(RoguelikeRun run);
  const RoguelikeRun& run() const { return run_; }
  const screens::LootChoiceState& state() const { return state_; }
  const screens::LootChoice& choice() const { return *choice_; }
  // The shown full-stats popover, null while closed.
  QWidget* popover() const { return popover_; }

  // The upgrade offer rows on show: those of the shown item's slot.
  const std::vector<UpgradeOfferRowView*>& offerRows() const { return offerRows_; }

  // The step rule and a dot's pick (tests and the controls share them).
  void step(int d);
  void select(std::size_t index);
  // An offer row's toggle: opens it and closes any other, or closes it.
  void toggleOffer(std::string_view offerID);

 private:
  class Showcase;
  class Popover;

  void render();
  QWidget* mainLayout();
  QWidget* relicLayout();
  QWidget* header();
  QWidget* actionRow();
  void openPopover(QWidget* anchor);
  void popoverClosed();
  void leave();
  void wear();
  void upgrade(const std::string& offerID);
  screens::LootChoiceView::StatComparison comparisonOf(const RelicItem& item, const RoguelikeRun& preview) const;
  QWidget* comparisonList(const RelicItem& item, const RoguelikeRun& preview, bool boxed);

  GameViewModel& vm_;
  RoguelikeRun run_;
  screens::LootChoiceState state_;
  std::unique_ptr<screens::LootChoice> choice_;
  QWidget* popover_ = nullptr;
  std::vector<UpgradeOfferRowView*> offerRows_;
  // A decision was made on this copy of the run: every press waits for the next.
  bool decided_ = false;
};

}  // namespace tarnwick::ui
