// The loot screen's comparison widgets: the list of what wearing a chest item
// changes (numbers before → after, keyed crits, perks or effects old → new),
// the framed "WHAT CHANGES" box of the relic layout, and the row of one
// upgrade offer for a worn item, whose details open under its face.
//
//   auto* list = new StatComparisonList(*LootChoiceView::statComparison(run, item, locale), parent);
//   auto* row = new UpgradeOfferRowView(std::move(offer), comparison, expanded, reduceMotion, parent);
//   row->onToggle = [&] { ... };  row->onUpgrade = [&] { vm.chooseLoot(id, true); };
//
// They draw the values of raid/screens/LootComparison.h and keep no state but
// the row's open or closed look, which its owner sets. Main thread only.
#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "raid/screens/LootComparison.h"

class QAbstractButton;
class QLabel;

namespace tarnwick::ui {

class SymbolImageView;

// The rows in a column, 4 pt apart. Each numeric and keyed crit row is one
// widget named "comparisonRow" whose accessible name reads it whole; effect
// pairs are "upgradeEffectRow", perks "perkRow".
class StatComparisonList final : public QWidget {
 public:
  explicit StatComparisonList(const screens::LootChoiceView::StatComparison& list, QWidget* parent = nullptr);
  const screens::LootChoiceView::StatComparison& list() const { return list_; }

 private:
  screens::LootChoiceView::StatComparison list_;
};

// "WHAT CHANGES" over the list, framed: deep navy inside the pixel border
// stroked in panel blue.
class WhatChangesBox final : public QWidget {
 public:
  explicit WhatChangesBox(const screens::LootChoiceView::StatComparison& list, QWidget* parent = nullptr);
  StatComparisonList* list() const { return list_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StatComparisonList* list_;
};

// One upgrade offer: its face names it and sums up what changes; pressing it
// asks the owner to toggle. Open, and with a preview, the details explain the
// step, list the comparison and offer "Upgrade <name>". Opening and closing
// ease out over 0.15 s, or happen at once while motion is reduced.
class UpgradeOfferRowView final : public QWidget {
 public:
  static constexpr int kToggleMilliseconds = 150;

  UpgradeOfferRowView(screens::UpgradeOfferRow row, std::optional<screens::LootChoiceView::StatComparison> comparison,
                      bool expanded, std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  const screens::UpgradeOfferRow& row() const { return row_; }
  bool isExpanded() const { return expanded_; }
  void setExpanded(bool expanded);
  QAbstractButton* face() const { return face_; }
  // Null without a preview (the details never show).
  QAbstractButton* upgradeButton() const { return upgrade_; }
  QWidget* details() const { return details_; }

  std::function<void()> onToggle;
  std::function<void()> onUpgrade;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showFace();
  void settle();

  screens::UpgradeOfferRow row_;
  bool expanded_;
  std::function<bool()> reduceMotion_;
  QAbstractButton* face_;
  QLabel* toggleText_;
  SymbolImageView* chevron_;
  QWidget* details_ = nullptr;
  QAbstractButton* upgrade_ = nullptr;
  QVariantAnimation motion_;
};

}  // namespace tarnwick::ui
