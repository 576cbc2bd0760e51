// What the settings' leaderboard section shows, decided from plain values:
// its state block, the header's detail, and the recovery-code block with its
// transitions (hidden, shown, confirming a replacement). The section
// (leaderboard/views/LeaderboardSettingsSection.h) keeps one `RecoveryCode`
// as view state and lays out what `codeView` says.
//
//   RecoveryCode code;
//   code = code.shown(token);      // Show, with a stored token
//   code = code.askingToReplace(); // Replace code
//   code = code.replaced(std::nullopt);  // a failed rotation: the old code stays
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::leaderboardSettings {

inline constexpr std::string_view kTitle = "Leaderboard";
inline constexpr std::string_view kSymbol = "trophy";
inline constexpr std::string_view kNameLabel = "Name";
inline constexpr std::string_view kStorageNote =
    "Tarnwick stores this name and a private install key on its server, and checks them when it starts.";
inline constexpr std::string_view kCodeHeading = "Recovery code";
inline constexpr std::string_view kMoveNote = "Move your name and score to another computer.";
inline constexpr std::string_view kShowLabel = "Show recovery code";
inline constexpr std::string_view kCodeWarning =
    "Anyone with this code can act as you on the leaderboard. Paste it on your new computer to keep your name and "
    "score.";
inline constexpr std::string_view kHideLabel = "Hide";
inline constexpr std::string_view kReplaceCodeLabel = "Replace code";
inline constexpr std::string_view kConfirmTitle = "Replace your recovery code?";
inline constexpr std::string_view kConfirmNote =
    "The old code stops working, including on any computer that already uses it.";
inline constexpr std::string_view kCancelLabel = "Cancel";
inline constexpr std::string_view kReplaceLabel = "Replace";
inline constexpr std::string_view kNotOnBoardNote = "You are not on the leaderboard.";
inline constexpr std::string_view kRejoinLabel = "Rejoin leaderboard";
inline constexpr std::string_view kJoinStep = "Join the leaderboard";

enum class State { account, declined, pending, join };

// The first matching state: an account, declined, a pending name, else the
// embedded registration panel.
State state(bool hasAccount, bool declined, bool hasPendingName);

// The header's detail: the account's name, or none without an account.
std::optional<std::string> detail(const std::optional<std::string>& accountName);

// The recovery-code block's view state.
struct RecoveryCode {
  std::optional<std::string> shownCode;
  bool confirming = false;

  // Show: the token read, when there is one; with none nothing changes.
  RecoveryCode shown(const std::optional<std::string>& token) const;
  RecoveryCode hidden() const;
  RecoveryCode askingToReplace() const;
  RecoveryCode cancelled() const;
  // Replace pressed: the confirmation closes at once.
  RecoveryCode replacing() const;
  // The rotation's answer: a new code replaces the shown one; none keeps it.
  RecoveryCode replaced(const std::optional<std::string>& newCode) const;

  friend bool operator==(const RecoveryCode&, const RecoveryCode&) = default;
};

enum class CodeView {
  hidden,      // the move note and "Show recovery code"
  shown,       // the code, the warning, "Hide" and "Replace code"
  confirming,  // the code, the warning and the confirmation
};
CodeView codeView(const RecoveryCode& code);

}  // namespace tarnwick::leaderboardSettings
