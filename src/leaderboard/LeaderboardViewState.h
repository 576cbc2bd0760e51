// LeaderboardViewState: what the Ranks tab keeps while it is on screen and
// how it loads its boards. One board at a time is loaded, keyed by scope,
// period and mode; every board fetched is kept under its key, after the
// client has worked out the player's move since the last look.
//
//   LeaderboardViewState state({.scheduler = clock, .groups = *vm.leaderboardGroups, ...});
//   state.appear();                 // loads the current key, opens a pending invitation
//   state.saveSelection(LeaderboardPeriod::daily, state.mode());   // a new key loads
//   state.refresh();                // the header's Refresh
//   state.disappear();              // the keyed loads stop
//
// The widget that shows it is made anew each time the tab is shown, and so
// is this state; only the period and mode choice is stored, under keys
// without the server's suffix, so every server shares it. The state reads
// the model's parts through the references it is given (this folder sits
// below the model).
//
// Threads: main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/GroupRecords.h"
#include "leaderboard/LeaderboardGroups.h"
#include "leaderboard/LeaderboardScope.h"
#include "server/FeatureFlags.h"
#include "server/LeaderboardBoard.h"
#include "server/LeaderboardService.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

inline constexpr std::string_view kLeaderboardPeriodKey = "Mirefold.leaderboard.period";  // no suffix
inline constexpr std::string_view kLeaderboardModeKey = "Mirefold.leaderboard.mode";      // no suffix

class LeaderboardViewState {
 public:
  struct Setup {
    Scheduler& scheduler;
    LeaderboardGroups& groups;
    LeaderboardService& service;
    FeatureFlags& flags;
    // The model's preferences store; none means no online features at all.
    PreferencesStore* store = nullptr;
    const Observable<std::optional<LeaderboardAccount>>& account;
    const Observable<bool>& isFirstRun;
    const Observable<bool>& firstKillPending;
  };

  explicit LeaderboardViewState(Setup setup);
  ~LeaderboardViewState();
  LeaderboardViewState(const LeaderboardViewState&) = delete;
  LeaderboardViewState& operator=(const LeaderboardViewState&) = delete;

  // Stored as they were written, also a text that is no period or mode.
  Observable<std::string> savedPeriod;
  Observable<std::string> savedMode;
  Observable<LeaderboardScope> scope;
  Observable<std::map<std::string, LeaderboardBoard>> boards;              // by board key
  Observable<std::map<std::string, LeaderboardTeamStandings>> standings;   // by board key
  Observable<std::map<std::string, LeaderboardWinners>> winners;           // by winners key
  // Board keys whose last fetch failed while nothing was cached under them.
  Observable<std::set<std::string>> failedBoards;
  Observable<bool> loading{false};
  Observable<std::optional<LeaderboardGroupPanel>> panel;
  // The player's own row is out of the visible part of the list.
  Observable<bool> myRowHidden{false};

  // ------------------------------------------------- derived, observed reads
  bool hasStore() const { return store_ != nullptr; }
  bool workspacesOn() const { return flags_.isOn(FeatureFlag::workspaces); }
  bool teamsOn() const { return flags_.isOn(FeatureFlag::workspaceTeams); }
  // The selected guild while "workspaces" is on; none otherwise.
  std::optional<LeaderboardGroup> selectedGroup() const;
  // Any text but the three periods reads as season, but the two modes as all.
  LeaderboardPeriod period() const;
  LeaderboardBoardMode mode() const;
  // The stored scope while guilds and clans are on and the selected guild
  // has the clan it names; everyone otherwise.
  LeaderboardScope effectiveScope() const;
  std::optional<LeaderboardTeam> selectedTeam() const;
  // "global", "<guild>", "<guild>/teams" or "<guild>/team/<clan>".
  std::string scopeKey() const;
  // "<scope key>:<period>:<mode>"
  std::string boardKey() const;
  // "<scope key>:<mode>"
  std::string winnersKey() const;
  std::optional<LeaderboardBoard> currentBoard() const;
  std::optional<LeaderboardTeamStandings> currentStandings() const;
  // The player's entry for the jump bar, while it is out of view.
  std::optional<LeaderboardBoard::Entry> pinnedRowEntry() const;

  // ------------------------------------------------------------ operations
  // Writes both stored texts at once.
  void saveSelection(LeaderboardPeriod period, LeaderboardBoardMode mode);
  // One load of the current key. Nothing without a store.
  Async<void> load();
  // Opens the join panel for a pending code once the first run and the
  // first-kill card are over; leaves the code pending otherwise.
  void openPendingInvitation();

  // The tab came on screen: the keyed load and the account task start and
  // follow their keys, a pending invitation opens, and from now on a new
  // code or guild selection is answered.
  void appear();
  // The tab left the screen: the keyed loads and the account task stop.
  void disappear();
  bool isShown() const { return shown_; }
  // The header's Refresh: a load of its own that no key change cancels.
  void refresh();

  // ------------------------------------------------- the panels' outcomes
  void showPanel(LeaderboardGroupPanel value) { panel.set(std::move(value)); }
  void closePanel() { panel.set(std::nullopt); }
  // A joined guild with clans, none of them the player's, goes on to the
  // clan picker while both flags are on; any other join closes the panel.
  void panelJoined(const LeaderboardGroup& group);
  // The new guild's board is selected, then its invite card shows.
  void panelCreated(const LeaderboardGroup& group);
  // The clan picker is done: the player's clan in the guild as cached now,
  // if any, becomes the scope; the panel closes.
  void teamPicked(const std::string& groupID);
  // A new clan: the clan race shows and the panel closes.
  void teamCreated();

  const LeaderboardService& service() const { return service_; }
  const LeaderboardGroups& groups() const { return groups_; }
  LeaderboardGroups& groups() { return groups_; }
  bool hasAccount() const { return account_.get().has_value(); }

 private:
  // What restarts the keyed load: the board key and what it is made of.
  struct LoadKey {
    std::string boardKey;
    std::optional<std::string> groupID;
    std::optional<std::vector<LeaderboardTeam>> teams;
    bool workspaces = false;
    bool teamsFlag = false;
    friend bool operator==(const LoadKey&, const LoadKey&) = default;
  };
  LoadKey loadKey() const;
  std::string accountKey() const;
  void followLoadKey();
  void followAccountKey();

  Scheduler& scheduler_;
  LeaderboardGroups& groups_;
  LeaderboardService& service_;
  FeatureFlags& flags_;
  PreferencesStore* store_;
  const Observable<std::optional<LeaderboardAccount>>& account_;
  const Observable<bool>& isFirstRun_;
  const Observable<bool>& firstKillPending_;

  bool shown_ = false;
  std::optional<LoadKey> runningKey_;
  std::optional<std::string> runningAccountKey_;
  std::unique_ptr<TrackedReads> loadKeyReads_;
  std::unique_ptr<TrackedReads> accountKeyReads_;
  std::vector<Subscription> hooks_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Declared last: destroyed first, so no task outlives what it reads.
  TaskScope tasks_;     // refreshes and the guild refresh after a gone clan
  TaskScope keyed_;     // the keyed load
  TaskScope accounts_;  // the account-and-flag task
};

}  // namespace tarnwick
