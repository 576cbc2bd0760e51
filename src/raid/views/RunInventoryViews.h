// A raid run's read-only panels: the inventory (the hero, the five slots as
// item cards, how many are filled, the relic hunt, what survives the run and
// the boons), the relic hunt panel inside it, and the rule for keeping a
// relic that the loot screen shows beside a relic on offer. Each draws the
// texts of raid/screens/LootChoice.h and is set again with every published
// copy of the run.
//
//   auto* inventory = new RunInventoryView(vm.reduceMotion, parent);
//   inventory->setRun(run);
//
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/LootChoice.h"

class QLabel;
class QGridLayout;
class QVBoxLayout;

namespace tarnwick::ui {

class InventoryItemCard;

// The relic hunt: where this run's relic hides, or that it was found.
class RunRelicStatusView final : public QWidget {
 public:
  explicit RunRelicStatusView(QWidget* parent = nullptr);
  void setRun(const RoguelikeRun& run);
  const RoguelikeRun::RelicStatus& status() const { return status_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RoguelikeRun::RelicStatus status_;
  class RelicSymbolBox* symbol_;
  QLabel* headline_;
  QLabel* detail_;
};

// What it takes to keep a relic, for a full or a test run.
class RelicRuleCallout final : public QWidget {
 public:
  explicit RelicRuleCallout(QWidget* parent = nullptr);
  void setRun(const RoguelikeRun& run);
  const QLabel* titleLabel() const { return title_; }
  const QLabel* ruleLabel() const { return rule_; }
  const QLabel* noteLabel() const { return note_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;
  QLabel* rule_;
  QLabel* note_;
};

class RunInventoryView final : public QWidget {
 public:
  explicit RunInventoryView(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  void setRun(const RoguelikeRun& run);
  const screens::RunInventory& inventory() const { return inventory_; }
  const QLabel* titleLabel() const { return title_; }
  const std::vector<InventoryItemCard*>& cards() const { return cards_; }
  RunRelicStatusView* relicStatus() const { return status_; }
  // The boon rows shown, in order.
  const std::vector<QWidget*>& boonRows() const { return boonRows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  screens::RunInventory inventory_;
  class InventoryPortrait* portrait_;
  QLabel* title_;
  QLabel* count_;
  std::vector<InventoryItemCard*> cards_;
  RunRelicStatusView* status_;
  QLabel* survival_;
  QWidget* boons_;
  QVBoxLayout* boonList_;
  std::vector<QWidget*> boonRows_;
};

}  // namespace tarnwick::ui
