// One load of the Ranks tab's current key. A load whose task is cancelled
// (a new key, the tab gone) is destroyed at its suspension, so it stores
// nothing and leaves `loading` as it was; a Refresh load is never cancelled
// by a key change, and both write under the key they captured at the start.
#include <utility>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/LeaderboardViewState.h"

namespace tarnwick {

namespace {

template <class T>
void storeUnder(Observable<std::map<std::string, T>>& cache, const std::string& key, T value) {
  cache.modify([&](std::map<std::string, T>& map) { map[key] = std::move(value); });
}

void unmark(Observable<std::set<std::string>>& failed, const std::string& key) {
  if (failed.peek().contains(key)) failed.modify([&](std::set<std::string>& set) { set.erase(key); });
}

template <class T>
void markUnlessCached(Observable<std::set<std::string>>& failed, const std::map<std::string, T>& cache,
                      const std::string& key) {
  if (!cache.contains(key)) failed.modify([&](std::set<std::string>& set) { set.insert(key); });
}

}  // namespace

Async<void> LeaderboardViewState::load() {
  if (!store_) co_return;

  // The inputs are captured once: a later change of selection or scope
  // never sends this load's answer under another key.
  const LeaderboardPeriod period = this->period();
  const LeaderboardBoardMode mode = this->mode();
  const std::optional<LeaderboardGroup> group = selectedGroup();
  const LeaderboardScope scope = effectiveScope();
  const std::string key = boardKey();
  const std::string winnersKey = this->winnersKey();

  loading.set(true);

  if (group && scope.kind() == LeaderboardScope::Case::teams) {
    std::optional<LeaderboardTeamStandings> fetched = co_await service_.teamStandings(group->id, period, mode);
    if (fetched) {
      storeUnder(standings, key, std::move(*fetched));
      unmark(failedBoards, key);
    } else {
      markUnlessCached(failedBoards, standings.peek(), key);
    }
    loading.set(false);
    co_return;
  }

  LeaderboardGroupBoardOutcome outcome;
  if (!group) {
    std::optional<LeaderboardBoard> board = co_await service_.board(period, mode);
    outcome = board ? LeaderboardGroupBoardOutcome::of(std::move(*board)) : LeaderboardGroupBoardOutcome::unavailable();
  } else if (const auto teamID = scope.teamID()) {
    outcome = co_await service_.teamBoard(group->id, *teamID, period, mode);
  } else {
    outcome = co_await service_.groupBoard(group->id, period, mode);
  }

  switch (outcome.kind) {
    case LeaderboardGroupBoardOutcome::Kind::board:
      storeUnder(boards, key, service_.applySeenRank(*outcome.board, key));
      unmark(failedBoards, key);
      break;
    case LeaderboardGroupBoardOutcome::Kind::unavailable:
      markUnlessCached(failedBoards, boards.peek(), key);
      break;
    case LeaderboardGroupBoardOutcome::Kind::gone:
      if (scope.kind() == LeaderboardScope::Case::team) {
        this->scope.set(LeaderboardScope::everyone());
        // Its own task: the keyed load this scope change cancels must not
        // take the guild list's answer with it.
        tasks_.spawn(groups_.refresh());
      } else {
        groups_.removeGroup(group->id);
      }
      loading.set(false);
      co_return;
  }

  if (period == LeaderboardPeriod::season && scope.kind() == LeaderboardScope::Case::everyone) {
    std::optional<LeaderboardWinners> fetched;
    if (group) {
      fetched = co_await service_.groupWinners(group->id, mode);
    } else {
      fetched = co_await service_.winners(mode);
    }
    if (fetched) storeUnder(winners, winnersKey, std::move(*fetched));
  }
  loading.set(false);
}

}  // namespace tarnwick
