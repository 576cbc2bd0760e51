// One install of the cloud-save journeys: a whole game model over its own
// store, knowing the account through its token, with cloud saves on, played
// to a level and signed in (the sign-in forces a check of the server's copy).
//
//   CloudSaveInstall first;
//   first.tokens->save(token);
//   GameViewModel& a = first.start(makeService(&first.store, first.tokens), clock, 12);
#pragma once

#include <cstdint>
#include <memory>

#include "model/GameViewModel.h"
#include "server/FeatureFlags.h"
#include "server/TokenStores.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"

namespace tarnwick::testing {

struct CloudSaveInstall {
  MemoryPreferencesStore store;
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::shared_ptr<LeaderboardService> service;
  std::unique_ptr<GameViewModel> model;

  GameViewModel& start(std::shared_ptr<LeaderboardService> leaderboard, ManualScheduler& clock, std::int64_t level) {
    service = std::move(leaderboard);
    GameViewModel::Arguments args;
    args.saveDefaults = &store;
    args.scheduler = &clock;
    args.missionDate = [&clock] { return clock.now(); };
    args.leaderboard = service;
    args.releaseChannel = std::nullopt;
    model = std::make_unique<GameViewModel>(std::move(args));
    GameViewModel& m = *model;
    m.featureFlags->values.set({{"cloud-saves", FlagValue(true)}});
    m.isFirstRun.set(false);
    m.bossLevel.set(level);
    m.saveNow();
    m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
    return m;
  }
};

}  // namespace tarnwick::testing
