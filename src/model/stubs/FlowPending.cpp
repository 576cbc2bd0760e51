// STAND-IN until the raid flow and run conclusion land: nothing is concluded
// or reported. Delete this file when they do.
#include "model/GameViewModel.h"

namespace tarnwick {

GameViewModel& RaidFlowState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& RaidFlowState::self() const { return static_cast<const GameViewModel&>(*this); }

void RaidFlowState::concludeRun() {}
void RaidFlowState::reportRaidFightWon(int64_t /*levelBefore*/) {}

}  // namespace tarnwick
