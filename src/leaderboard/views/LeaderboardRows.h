// The Ranks tab's small widgets: one standing row as a card, the move badge
// of the player's own row, a winner row, a plain symbol button, and the
// selectable chip the clan chips and the onboarding's invited join step use.
//
//   column->addWidget(standingRow(standingRowContent(entry), reduceMotion));
//   auto* chip = new BoardChip({.title = "Everyone", .selected = true, .action = [&] { … }});
//
// Rows keep no state: each is made from its content and read-only after.
// Main thread only.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "leaderboard/LeaderboardScreen.h"

namespace tarnwick::leaderboard {

// A standing row's card: padding 10 and 7, radius 8, the amber accent at
// 12 % on the player's own row and white at 4 % on the others.
QWidget* standingRow(const StandingRowContent& row, std::function<bool()> reduceMotion, QWidget* parent = nullptr);
// "–", or the arrow chip with "+1" / "−12"; its accessible name says the move.
QWidget* rankDeltaBadgeView(const RankDeltaBadge& badge, QWidget* parent = nullptr);
// One of last season's winners: rank, name, count.
QWidget* winnerRowView(const WinnerRowContent& row, QWidget* parent = nullptr);

// A flat button that shows one symbol.
class SymbolButton final : public QAbstractButton {
 public:
  SymbolButton(std::string symbol, QColor tint, QSize frame, double points, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string symbol_;
  QColor tint_;
  double points_;
};

// A selectable chip: bold and amber when selected, amber when it invites an
// action, muted otherwise.
class BoardChip final : public QAbstractButton {
 public:
  struct Fields {
    std::string title;
    std::optional<std::string> icon;
    bool selected = false;
    bool prompt = false;
    std::function<void()> action;
  };
  explicit BoardChip(Fields fields, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  const Fields& fields() const { return fields_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor foreground() const;
  Fields fields_;
};

}  // namespace tarnwick::leaderboard
