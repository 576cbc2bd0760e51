// A game model's arguments that keep everything it writes in the caller's
// store: no upload queue file, the account token in memory, and a game
// server on the loopback that never answers. The benchmarks build their
// models this way, so a run never leaves batches or a token in the user's
// real data folder for a later game to upload with the real account.
//
//   MemoryPreferencesStore store;
//   ManualScheduler clock;
//   GameViewModel model(testing::offlineModelArguments(store, clock));
#pragma once

#include <memory>

#include "model/GameViewModel.h"
#include "server/LeaderboardBatcher.h"
#include "server/LeaderboardService.h"
#include "server/TokenStores.h"

namespace tarnwick::testing {

inline GameViewModel::Arguments offlineModelArguments(PreferencesStore& store, Scheduler& scheduler) {
  GameViewModel::Arguments args;
  args.saveDefaults = &store;
  args.scheduler = &scheduler;
  args.leaderboard = std::make_shared<LeaderboardService>(
      scheduler, LeaderboardService::Setup{.baseURL = WebURL::parse("http://127.0.0.1:9"),
                                           .tokens = std::make_shared<InMemoryTokenStore>(),
                                           .defaults = &store});
  args.leaderboardBatcher = std::make_shared<LeaderboardBatcher>("offline-device", std::nullopt);
  return args;
}

}  // namespace tarnwick::testing
