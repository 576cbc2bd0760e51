// LeaderboardView: the Ranks tab. A scrolling column with the header, the
// standing card, the guild notice, the period tabs, the board area (off,
// loading, failed, the clan race or the board itself) and, for a player
// without an account, the username panel;
// an open guild or clan panel takes the whole column's place. Under the
// scroll area, while the player's own row is out of view, the jump bar.
//
//   auto* ranks = new LeaderboardView(vm);   // loads while it is shown
//
// What it shows comes from its LeaderboardViewState and the rules of
// leaderboard/LeaderboardScreen.h, followed through one ModelFeed: the column
// is made again when anything it read changes. It is made anew whenever the
// tab is chosen or the window opens, and so is its state. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "leaderboard/LeaderboardViewState.h"

class QScrollArea;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class LeaderboardView final : public QWidget {
 public:
  explicit LeaderboardView(GameViewModel& vm, QWidget* parent = nullptr);
  ~LeaderboardView() override;

  LeaderboardViewState& state() { return *state_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rebuild();
  QWidget* mainColumn();
  QWidget* header();
  QWidget* noticeRow(const std::string& notice);
  QWidget* boardArea();
  QWidget* boardContent(const LeaderboardBoard& board);
  // The clan race in the board area's place: the standings, failed or loading.
  QWidget* standingsContent();
  // The weekly recap over the board, fading in when it comes while shown.
  QWidget* recapCard(const LeaderboardGroup& group, const LeaderboardRecap& recap);
  // The panel's view; null when the one shown is for the same panel and guild.
  QWidget* panelView(const LeaderboardGroupPanel& panel);
  QWidget* messageText(std::string_view text, const char* name);
  QWidget* loadingRow();
  // Whether the player's own row is out of view, into the state.
  void probeMyRow();
  QWidget* visibleMyRow() const;
  // Glides the own row to the middle of the view.
  void jumpToMyRow();
  void rebuildJumpBar();

  GameViewModel& vm_;
  std::unique_ptr<LeaderboardViewState> state_;
  QScrollArea* scroll_;
  QWidget* host_;
  QWidget* username_;
  QWidget* jumpHost_;
  // The open panel as it was built, so a rebuild for anything else keeps it.
  struct ShownPanel {
    LeaderboardGroupPanel value;
    std::optional<LeaderboardGroup> group;
    QPointer<QWidget> widget;
  };
  std::optional<ShownPanel> shownPanel_;
  // The last main column had the recap card.
  bool recapShown_ = false;
  std::unique_ptr<layers::ModelFeed> feed_;
  std::unique_ptr<layers::ModelFeed> jumpFeed_;
};

// The username panel below the board, for a player without an account.
QWidget* usernamePanelPlace(GameViewModel& vm, QWidget* parent);

}  // namespace tarnwick::leaderboard
