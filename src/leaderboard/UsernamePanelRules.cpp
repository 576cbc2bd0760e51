#include "leaderboard/UsernamePanelRules.h"

#include "server/LeaderboardService.h"

namespace tarnwick::usernamePanel {

Block stateBlock(const Inputs& in) {
  if (!in.hasStore) return {State::off, std::string(kOffText), {}, Tone::muted};
  if (in.declined && !in.accountName) return {State::declined, std::string(kDeclinedText), {}, Tone::muted};
  if (in.pendingName && !in.accountName) {
    return {State::pending, *in.pendingName + std::string(kPendingSuffix), "clock", Tone::amber};
  }
  if (in.accountName) {
    return {State::registered, std::string(kRegisteredPrefix) + *in.accountName, "checkmark.circle.fill",
            Tone::green};
  }
  return {State::form, {}, {}, Tone::muted};
}

std::optional<std::string> validationMessage(std::string_view username) {
  if (username.empty()) return std::nullopt;
  return LeaderboardService::validateUsername(username);
}

std::string_view submitTitle(bool hasModelError) { return hasModelError ? "Retry" : "Register"; }

bool canSubmit(bool busy, std::string_view username) {
  return !busy && !username.empty() && !validationMessage(username);
}

StatusLine statusLine(std::string_view username, const std::optional<std::string>& modelError, bool canDefer,
                      bool busy) {
  const std::optional<std::string> invalid = validationMessage(username);
  if (invalid) return {StatusLine::Kind::problem, *invalid, Tone::amber, false};
  if (modelError) return {StatusLine::Kind::problem, *modelError, Tone::amber, canDefer};
  if (busy) return {StatusLine::Kind::busy, std::string(kBusyText), Tone::muted};
  return {StatusLine::Kind::hint, std::string(kHint), Tone::muted};
}

bool canRestore(bool busy, std::string_view code) {
  if (busy) return false;
  const std::size_t first = code.find_first_not_of(" \t");
  return first != std::string_view::npos;
}

}  // namespace tarnwick::usernamePanel
