// The input gate, the cadence flag and the leaderboard's count of one attack.

#include "model/GameViewModel.h"
#include "model/Saturating.h"
#include "server/LeaderboardBatcher.h"

namespace tarnwick {

GameViewModel& InputGateState::self() { return static_cast<GameViewModel&>(*this); }

void InputGateState::registerAttack(bool isAutoRepeat, std::optional<std::string_view> keyLabel,
                                    bool postedByProcess, bool shortcut, double uptime) {
  GameViewModel& m = self();
  if (m.isNewGameConfirmationPresented.peek()) return;

  bool accepted = false;
  inputGate.modify([&](CombatInputGate& gate) { accepted = gate.accept(isAutoRepeat, uptime); });
  if (!accepted) return;

  bool robotic = false;
  cadenceGuard.modify([&](CadenceGuard& guard) { robotic = guard.check(uptime); });
  const bool flagged = robotic || postedByProcess;

  if (m.leaderboardRecording) {
    LeaderboardBatcher& batcher = *m.leaderboardBatcher;
    const Date at = m.missionDate().addingSeconds(batcher.clockOffset);
    batcher.recordAttack(at, m.mode.peek() == GameMode::roguelike ? LeaderboardMode::raid : LeaderboardMode::classic);
    if (flagged) {
      batcher.openFlagged = saturatingAdd(batcher.openFlagged, 1);
    } else {
      batcher.openAttacks = saturatingAdd(batcher.openAttacks, 1);
      batcher.openStats.record(at, keyLabel);
    }
  }

  pendingShortcut = shortcut;
  m.strike(keyLabel);
  pendingShortcut = false;
}

void InputGateState::forgetAcceptedAttacks() {
  inputGate.modify([](CombatInputGate& gate) { gate.forget(); });
}

}  // namespace tarnwick
