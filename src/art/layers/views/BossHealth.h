// The health the boss bar and its number line follow: the current foe of a
// raid run, else the classic boss. Read under observation by the feeds.
#pragma once

#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::render {

struct BossHealth {
  double current = 0;
  double maximum = 0;
};

inline BossHealth shownBossHealth(const GameViewModel& vm) {
  if (const RoguelikeRun* run = vm.liveRun()) return {run->enemyHP, run->enemyMaxHP};
  return {vm.bossCurrentHP.get(), vm.bossMaxHP.get()};
}

}  // namespace tarnwick::render
