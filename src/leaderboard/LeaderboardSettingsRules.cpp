#include "leaderboard/LeaderboardSettingsRules.h"

namespace tarnwick::leaderboardSettings {

State state(bool hasAccount, bool declined, bool hasPendingName) {
  if (hasAccount) return State::account;
  if (declined) return State::declined;
  if (hasPendingName) return State::pending;
  return State::join;
}

std::optional<std::string> detail(const std::optional<std::string>& accountName) { return accountName; }

RecoveryCode RecoveryCode::shown(const std::optional<std::string>& token) const {
  RecoveryCode next = *this;
  if (token) next.shownCode = token;
  return next;
}

RecoveryCode RecoveryCode::hidden() const { return {std::nullopt, confirming}; }

RecoveryCode RecoveryCode::askingToReplace() const { return {shownCode, true}; }

RecoveryCode RecoveryCode::cancelled() const { return {shownCode, false}; }

RecoveryCode RecoveryCode::replacing() const { return {shownCode, false}; }

RecoveryCode RecoveryCode::replaced(const std::optional<std::string>& newCode) const {
  return {newCode ? newCode : shownCode, confirming};
}

CodeView codeView(const RecoveryCode& code) {
  if (!code.shownCode) return CodeView::hidden;
  return code.confirming ? CodeView::confirming : CodeView::shown;
}

}  // namespace tarnwick::leaderboardSettings
