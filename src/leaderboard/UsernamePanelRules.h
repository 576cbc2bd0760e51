// What the registration panel shows, decided from plain values: the state
// block, the checked name's message, the Register button and the status line
// under the entry row, and the recovery-code form's button. The panel
// (leaderboard/views/LeaderboardUsernamePanel.h) reads the model and lays
// these out; nothing here knows the model.
//
//   auto block = usernamePanel::stateBlock({.hasStore = true, .pendingName = "Ann"});
//   block.state == usernamePanel::State::pending
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::usernamePanel {

inline constexpr std::string_view kOffText = "The leaderboard is off in this build.";
inline constexpr std::string_view kDeclinedText = "You deleted your leaderboard data. You can rejoin from Settings.";
inline constexpr std::string_view kPendingSuffix = " will be registered when the server is reachable";
inline constexpr std::string_view kRegisteredPrefix = "Registered as ";
inline constexpr std::string_view kHeadingSymbol = "person.crop.circle.badge.checkmark";
inline constexpr std::string_view kFormTitle = "Pick the name other raiders will see.";
inline constexpr std::string_view kPlaceholder = "Username";
inline constexpr std::string_view kHint = "3 to 20 characters: letters, numbers, spaces, dots, dashes, underscores.";
inline constexpr std::string_view kBusyText = "Registering\u2026";
inline constexpr std::string_view kDeferLabel = "Play now, register later";
inline constexpr std::string_view kRestoreTitle = "Already play on another computer?";
inline constexpr std::string_view kCodePlaceholder = "Recovery code";
inline constexpr std::string_view kRestoreLabel = "Restore";
inline constexpr std::string_view kRestoreNote =
    "Find it in Settings on your other computer. Both computers then count toward the same player.";

// One explanation row of the form: its symbol and its text.
struct Explanation {
  std::string_view symbol;
  std::string_view text;
};
inline constexpr Explanation kExplanations[] = {
    {"calendar",
     "A weekly race. The board ranks attacks counted this week, Monday to Monday (UTC). It resets each season and "
     "keeps the top 3."},
    {"checkmark.shield", "The server does the counting from your attacks, never your level or gold."},
    {"arrow.up.circle",
     "Counts upload in the background every few minutes. Offline play is counted when you are back online."},
    {"lock", "Tarnwick sends this name, a private install key and attack counts. Never what you type."},
};

// The colour a text of the panel is drawn in, by role.
enum class Tone { muted, amber, green };

enum class State { off, declined, pending, registered, form };

struct Inputs {
  bool hasStore = false;  // the model keeps preferences
  bool declined = false;  // the player deleted their leaderboard data
  std::optional<std::string> pendingName;
  std::optional<std::string> accountName;
};

struct Block {
  State state;
  std::string text;         // empty for the form
  std::string_view symbol;  // empty for none
  Tone tone = Tone::muted;
};

// The first matching state: no store, declined without an account, a
// pending name without an account, an account (which wins over a pending
// name), else the form.
Block stateBlock(const Inputs& in);

// Nothing for an empty field, else the username rule's message for the
// text exactly as typed.
std::optional<std::string> validationMessage(std::string_view username);

// "Retry" while the model holds an error, else "Register".
std::string_view submitTitle(bool hasModelError);
// Register (and Return) may go ahead: not busy, a name typed, and it passes.
bool canSubmit(bool busy, std::string_view username);

struct StatusLine {
  enum class Kind { problem, busy, hint };
  Kind kind;
  std::string text;
  Tone tone;
  bool offersDefer = false;  // "Play now, register later" under a problem
};
// A problem (the name's message, else the model's error; the defer button
// only with deferring allowed and a name that passes), else busy, else the
// hint.
StatusLine statusLine(std::string_view username, const std::optional<std::string>& modelError, bool canDefer,
                      bool busy);

// The Restore button: not busy and a code that is not blank once spaces and
// tabs (never line breaks) are trimmed from both ends.
bool canRestore(bool busy, std::string_view code);

}  // namespace tarnwick::usernamePanel
