// The Ranks tab's controls that choose what the board shows, and the cards
// around it: the board switcher and the mode filter (pull-down menus drawn
// as plain labels with a chevron), the period tabs, the period line, the
// invite row of a guild of one, the standing card and the jump bar.
//
//   titleRow->addWidget(boardSwitcher(state));
//   column->addWidget(periodTabs(state));
//   column->addWidget(periodLineView(state, board.period, board.season, board.endsAt, now));
//   column->addWidget(new StandingCard(standingCardTexts(*notice), [&] { vm.dismissStandingNotice(); }));
//
// Each control reads its rules from leaderboard/BoardFilters.h when it is
// made and changes the state by one operation per choice; the screen makes
// it anew when what it showed changes. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/BoardFilters.h"

namespace tarnwick::leaderboard {

// A pull-down menu's button: its label and a "chevron.down", no menu arrow
// of the style; the whole label opens the menu.
class MenuButton final : public QPushButton {
 public:
  struct Look {
    QFont font;
    QColor color;
    double chevronPoints = 11;
    QColor chevronColor;
    int spacing = 4;
  };
  MenuButton(const std::string& text, Look look, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Look look_;
};

// The header's board switcher: Global and the cached guilds to pick from,
// then "New Guild…", "Join with Code…" and, for the owner, "New Clan in …".
MenuButton* boardSwitcher(LeaderboardViewState& state, QWidget* parent = nullptr);
// The mode filter of the period line.
MenuButton* modeMenu(LeaderboardViewState& state, QWidget* parent = nullptr);

// One row of tabs in a navy frame; the chosen one amber. The tabs show what
// they were given: a press only runs the option's action.
class BoardTabs final : public QWidget {
 public:
  struct Option {
    std::string title;
    bool selected = false;
    std::function<void()> choose;
  };
  BoardTabs(std::vector<Option> options, const std::string& label, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};
// "Today", "Week", "All-time", bound to the stored period.
BoardTabs* periodTabs(LeaderboardViewState& state, QWidget* parent = nullptr);

// The board's title, "·", the mode filter and "Resets …".
QWidget* periodLineView(LeaderboardViewState& state, LeaderboardPeriod period, const std::string& season,
                        const std::optional<std::string>& endsAt, Date now, QWidget* parent = nullptr);

// "Just you so far…" and the guild's code, which opens its invite panel.
QWidget* inviteRowView(LeaderboardViewState& state, const LeaderboardGroup& group, QWidget* parent = nullptr);

// The warning or suspension, on orange at 14 %, until "Got it".
class StandingCard final : public QWidget {
 public:
  StandingCard(const StandingCardTexts& texts, std::function<void()> dismiss, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// Under the scroll area while the player's own row is out of view: that row,
// on card black under a thin rule; a press scrolls to the row.
class JumpBar final : public QAbstractButton {
 public:
  JumpBar(const LeaderboardBoard::Entry& entry, std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tarnwick::leaderboard
