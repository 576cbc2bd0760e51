// The share section's rules: which block shows, the username's problem,
// the titles and enabled states of its buttons and the outcome messages.
//
// The section (`social::views::VictoryShareSection`) keeps the state; these
// functions say what that state shows. Knows nothing of raids or rushes.
//
//   VictoryShareBlock block = victoryShareBlock(link.has_value(), askingName, hasAccount, declined);
//
// Pure; safe anywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "social/RunShareOutcome.h"

namespace tarnwick {

// The section's main block, the first that applies.
enum class VictoryShareBlock {
  link,         // a link exists: its header and row
  declined,     // asking, no account, leaderboard data deleted: the note
  prompt,       // asking, no account: title, field row and hint
  shareButton,  // otherwise
};
VictoryShareBlock victoryShareBlock(bool hasLink, bool askingName, bool hasAccount, bool declined);

// Nothing for an empty field, else the validator's message for the name.
std::optional<std::string> usernameProblem(std::string_view username);

// The prompt's Share button: only with a name, a valid one, when no share runs.
bool promptShareEnabled(bool working, std::string_view username);
// The hint under the field and whether it is a problem (shown in red).
struct UsernameHint {
  std::string text;
  bool problem = false;
};
UsernameHint usernameHint(std::string_view username);

inline std::string_view shareButtonTitle(bool working) { return working ? "Making your link…" : "Share your victory"; }
inline std::string_view promptShareTitle(bool working) { return working ? "Sharing…" : "Share"; }
inline std::string_view copyTitle(bool copied) { return copied ? "Copied" : "Copy"; }

// What Start share does when pressed: nothing, open the prompt, or share.
enum class StartShareStep { ignore, openPrompt, share };
StartShareStep startShareStep(bool working, bool hasAccount, bool askingName, std::string_view username);

// The message for a server outcome; none for a link.
std::optional<std::string> shareOutcomeMessage(const RunShareOutcome& outcome);
// A failed registration: the model's own message, else the unreachable one.
std::string registrationFailureMessage(const std::optional<std::string>& leaderboardError);

inline constexpr std::string_view kShareDeclinedNote =
    "You deleted your leaderboard data. Rejoin from Settings to share.";
inline constexpr std::string_view kSharePromptTitle = "Pick a username first: the shared page shows it.";
inline constexpr std::string_view kShareUsernamePlaceholder = "Username";
inline constexpr std::string_view kShareUsernameHint = "It's also your name on the leaderboard.";
inline constexpr std::string_view kShareLinkHeader = "Your victory has a link";
inline constexpr std::string_view kSharePrivacyCaption =
    "Anyone with the link sees your username, your hero and this run's numbers.";
inline constexpr std::string_view kShareNoCardMessage = "Couldn't draw the victory card.";
inline constexpr std::string_view kShareUnreachableMessage = "Couldn't reach Tarnwick's server. Try again in a moment.";
inline constexpr std::string_view kShareButtonTooltip = "Share…";
// How long "Copied" shows after a copy, in seconds.
inline constexpr double kShareCopiedSeconds = 1.8;

}  // namespace tarnwick
