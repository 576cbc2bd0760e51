// The clan pieces of a guild board on the Ranks tab: the scope chips under
// the period tabs, one clan's row in the clan race, the cut line under a
// clan's counted players, the header of a clan's board and the weekly recap
// card over the board.
//
//   column->addWidget(new ScopeChips(group, state.scope.get(), setScope, pickTeam));
//   rows->addWidget(new TeamStandingRow(entry, standings.countedPerTeam, gap, open));
//   column->addWidget(new RecapCard(group, recap, dismiss, vm.reduceMotion));
//
// None keeps state: each is made from its fields and acts only through the
// closures it is given; the tab makes them anew when what they show changes.
// Texts come from leaderboard/TeamBoardRules.h; names from the server are
// plain text. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "leaderboard/GroupRecords.h"
#include "leaderboard/LeaderboardScope.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;

namespace tarnwick::leaderboard {

class BoardChip;

// "Everyone", "Clans" and the player's clan or the "Pick your clan" prompt,
// 6 apart, in one accessibility container labelled "Show".
class ScopeChips final : public QWidget {
 public:
  ScopeChips(const LeaderboardGroup& group, const LeaderboardScope& scope,
             std::function<void(LeaderboardScope)> setScope, std::function<void()> pickTeam,
             QWidget* parent = nullptr);
  BoardChip* chip(int index) const { return chips_[index]; }

 private:
  BoardChip* chips_[3] = {};
};

// One clan of the clan race: rank, name (and "YOUR TEAM"), the counted line
// with the gap, the score and a chevron; a press shows the clan's players.
class TeamStandingRow final : public QAbstractButton {
 public:
  TeamStandingRow(const LeaderboardTeamStandings::Entry& entry, std::int64_t countedPerTeam,
                  std::optional<std::string> gap, std::function<void()> open, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool mine_;
};

// A rule, "Best 5 make North's 1,234", a rule.
class TeamCutLine final : public QWidget {
 public:
  TeamCutLine(const std::string& team, std::int64_t counted, std::int64_t total, QWidget* parent = nullptr);
  QLabel* textLabel() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLabel* text_;
};

// Above a clan's board: back to "Clans", the clan's name and member count,
// and "Join <clan>" or "Switch to <clan>"; neither button on the player's
// own clan.
class TeamBoardHeader final : public QWidget {
 public:
  TeamBoardHeader(const LeaderboardGroup& group, const LeaderboardTeam& team, std::function<void()> back,
                  std::function<void()> join, QWidget* parent = nullptr);
  // Null when the clan is the player's own.
  QAbstractButton* backButton() const { return back_; }
  QPushButton* joinButton() const { return join_; }

 private:
  QAbstractButton* back_ = nullptr;
  QPushButton* join_ = nullptr;
};

// The week's winners: headline and margin, the clan and player places, the
// player's own line, "Share to chat…" and "Got it" (also Escape). "Got it"
// fades the card out over 0.2 s, then dismisses; at once with reduced motion.
class RecapCard final : public QWidget {
 public:
  // `dismiss` may run after the card is gone: a card dropped while fading
  // out still dismisses, from the event loop.
  RecapCard(const LeaderboardGroup& group, const LeaderboardRecap& recap, std::function<void()> dismiss,
            std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  ~RecapCard() override;

  // The card coming into a tab already on screen fades in.
  void fadeIn();
  QPushButton* shareButton() const { return share_; }
  QPushButton* gotItButton() const { return gotIt_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void gotIt();
  void dismissOnce();
  QGraphicsOpacityEffect* fade();

  std::string shareText_;
  std::function<void()> dismiss_;
  std::function<bool()> reduceMotion_;
  QPushButton* share_;
  QPushButton* gotIt_;
  bool leaving_ = false;
  bool dismissed_ = false;
};

}  // namespace tarnwick::leaderboard
