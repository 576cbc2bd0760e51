// LeaderboardGroups: the player's guilds (groups on the wire) and clans
// (teams) as this install knows them, per game server: the list the server
// last sent, the selected board, an invite code waiting to be joined, the
// weekly recap last fetched for each guild and the recaps dismissed, and a
// one-line notice.
//
//   LeaderboardGroups groups(service, &preferences);   // loads its cache at once
//   co_await groups.refresh();                          // never fails
//   auto joined = co_await groups.join("k7m2-qx9p");   // the guild, or its error
//
// The four stored fields (`groups`, `selection`, `pendingJoinCode`,
// `recapsSeen`) write their preference, key plus the service's storage
// suffix, on every assignment, also an equal one; observers of all seven
// fields hear only of changes, except that `upsert`, `forgetGroup`,
// `dismissRecap` and a stored recap always notify. Without a preferences
// store everything works in memory.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/GroupRecords.h"
#include "server/LeaderboardService.h"
#include "server/WebURL.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Result.h"
#include "support/Task.h"

namespace tarnwick {

inline constexpr std::string_view kLeaderboardGroupsKey = "Mirefold.leaderboard.groups";
inline constexpr std::string_view kLeaderboardBoardKey = "Mirefold.leaderboard.board";
inline constexpr std::string_view kLeaderboardInviteKey = "Mirefold.leaderboard.invite";
inline constexpr std::string_view kLeaderboardRecapSeenKey = "Mirefold.leaderboard.recapSeen";

inline constexpr std::string_view kGroupJoinedEvent = "leaderboard_group_joined";
inline constexpr std::string_view kTeamJoinedEvent = "leaderboard_team_joined";
inline constexpr std::string_view kRecapDismissedEvent = "leaderboard_recap_dismissed";
inline constexpr std::string_view kJoinLinkOpenedEvent = "leaderboard_join_link_opened";

class LeaderboardGroups {
 public:
  using Board = LeaderboardGroupsBoard;

  LeaderboardGroups(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults);
  LeaderboardGroups(const LeaderboardGroups&) = delete;
  LeaderboardGroups& operator=(const LeaderboardGroups&) = delete;

  const std::shared_ptr<LeaderboardService>& service() const { return service_; }
  PreferencesStore* defaults() const { return defaults_; }

  Observable<std::vector<LeaderboardGroup>> groups;  // in the server's order; stored
  Observable<Board> selection;                       // stored
  Observable<std::optional<std::string>> pendingJoinCode;  // stored
  Observable<bool> inviteDeferred{false};
  Observable<std::map<std::string, LeaderboardRecap>> recaps;  // by group id
  Observable<std::set<std::string>> recapsSeen;                // recap keys; stored
  Observable<std::optional<std::string>> notice;

  // "<group id>:<season>": one weekly recap of one guild.
  static std::string recapKey(std::string_view groupID, std::string_view season);

  // The cached guild the selection names; none for the global board or
  // when no cached guild has that id.
  std::optional<LeaderboardGroup> selectedGroup() const;

  // Takes a fetched list: a selected guild missing from it is reported in
  // `notice` and the global board selected; the first guild a player ever
  // gets becomes the selected board.
  void applyGroupList(std::vector<LeaderboardGroup> fetched);
  // Fetches the list, applies it and refreshes the recap. A failure changes
  // nothing and is not reported. A list fetched while the cache changed here
  // (`upsert`, `forgetGroup`, `reset`) is fetched again, never applied.
  Async<void> refresh();
  // Fetches the recap of the selected, else the first cached, guild and
  // keeps it when it has players.
  Async<void> refreshRecap();

  // The selected guild's recap unless it has been dismissed.
  std::optional<LeaderboardRecap> pendingRecap() const;
  // Whether any fetched recap, of any guild, has not been dismissed.
  bool hasUnseenRecap() const;
  // Marks the selected guild's recap seen; nothing without one.
  void dismissRecap();

  // Replaces the cached guild with the same id in place, or appends it.
  void upsert(const LeaderboardGroup& group);
  // Drops a guild without a word (the player left or deleted it).
  void forgetGroup(const std::string& groupID);
  // Drops a guild the player is no longer in, with a notice when it was cached.
  void removeGroup(const std::string& groupID);

  // Joins by typed or pasted code text and selects the guild.
  Async<Result<LeaderboardGroup, LeaderboardGroupError>> join(std::string codeText);
  // Joins one of the guild's clans.
  Async<Status<LeaderboardGroupError>> joinTeam(std::string teamID, LeaderboardGroup group);
  // Removes a member (the player with the member id "me"), then refreshes;
  // the refresh's own failure does not count.
  Async<Status<LeaderboardGroupError>> removeMember(LeaderboardGroupMember member, LeaderboardGroup group);

  // Forgets the account's guilds and recaps and selects the global board;
  // the pending code, the deferral, the seen recaps and the notice stay.
  void reset();

  // An invitation link's code becomes the pending code (and the event is
  // captured); false, with nothing changed, for a link without one.
  bool handleJoinLink(const WebURL& url);

  // The preview route's reply read as a preview.
  static Result<LeaderboardGroupPreview, LeaderboardGroupError> decodeGroupPreview(const HttpResponse& response);
  // The list route's reply read as the list record.
  static Result<LeaderboardGroupList, LeaderboardGroupError> decodeGroupList(const HttpResponse& response);

 private:
  std::string key(std::string_view name) const;
  template <class T>
  std::optional<T> read(std::string_view name) const;
  template <class T>
  void write(std::string_view name, const T& value) const;
  void load();

  std::shared_ptr<LeaderboardService> service_;
  PreferencesStore* defaults_;
  std::uint64_t localChanges_ = 0;  // upserts, forgets and resets so far
};

}  // namespace tarnwick
