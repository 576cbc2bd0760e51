// What the guild panels show and allow, apart from their widgets: the create
// panel's name problem, line, button title and readiness; the join panel's
// pre-fill, preview key, preview line, button title and readiness; the one
// failure text of every request; the invite panel's title and note and the
// code's spoken form.
//
//   groupPanel::createLine("a", std::nullopt);       // error "Use at least 3 characters."
//   groupPanel::prefilledCode("", "K7M2QX9P");        // "K7M2-QX9P"
//   groupPanel::previewLine({"Owls", 1204, false});   // "Owls · 1,204 members"
//   groupPanel::codeAccessibleName("K7M2-QX9P");      // "Invite code K 7 M 2 - Q X 9 P"
//
// Pure functions of their arguments; safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/GroupRecords.h"
#include "support/Text.h"

namespace tarnwick::groupPanel {

// ------------------------------------------------------------------ create
inline constexpr std::string_view kCreateTitle = "New guild";
inline constexpr std::string_view kCreateSubtitle =
    "A board for your company, your team or a few friends. Only people with the code can join.";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kNameLabel = "Name";
inline constexpr std::string_view kNamePlaceholder = "Company or team";
inline constexpr std::string_view kNameHint =
    "3 to 32 characters. Members see the name. Split it into clans later from Manage.";

// The line under a field: an error line, or a hint (`SettingsNote`).
struct FieldLine {
  enum class Kind { error, hint };
  Kind kind = Kind::hint;
  std::string text;
  friend bool operator==(const FieldLine&, const FieldLine&) = default;
};

// None while the field is empty (before any trimming: spaces are a name
// that is too short); otherwise what the name rules say of it.
std::optional<std::string> nameProblem(std::string_view name);
// The name's problem, else the last failure, else the hint.
FieldLine createLine(std::string_view name, const std::optional<std::string>& error);
std::string createButtonTitle(bool working);  // "Creating…", "Create guild"
// The button is enabled, and Return and the button create, only for a
// non-empty name without a problem while nothing runs.
bool canCreate(std::string_view name, bool working);

// -------------------------------------------------------------------- join
inline constexpr std::string_view kJoinTitle = "Join a guild";
inline constexpr std::string_view kJoinSubtitle = "Enter the code a coworker shared.";
inline constexpr std::string_view kCodeLabel = "Invite code";
inline constexpr std::string_view kCodePlaceholder = "K7M2-QX9P";
inline constexpr std::string_view kCodeHint = "8 characters. Pasting the whole invite message works too.";
inline constexpr std::string_view kNoCodeKey = "no code";

// What the field starts with: `current` when it holds anything; else an
// 8-character code with a dash after its fourth character, or any other
// initial text as it is.
std::string prefilledCode(std::string_view current, std::string_view initialCode);
// What the preview run is keyed by: the code the text holds, else "no code".
std::string previewKey(std::string_view text);
// "<guild> · 1 member", "<guild> · 0 members", "<guild> · 1,204 members".
std::string previewLine(const LeaderboardGroupPreview& preview, const std::string& localeId = currentLocaleId());
// "Joining…", "Open" for a guild the player is in, "Join <guild>", "Join".
std::string joinButtonTitle(bool working, const std::optional<LeaderboardGroupPreview>& preview);
// The button is enabled only with a preview while nothing runs.
bool joinEnabled(bool working, const std::optional<LeaderboardGroupPreview>& preview);
// Return and the button join only when, besides, the text holds a code.
bool canJoin(std::string_view text, bool working, const std::optional<LeaderboardGroupPreview>& preview);

// --------------------------------------------------------------- failures
// What a failed request of a panel shows. Every failure of the group routes,
// a transport failure included ("You're offline. Try again when you're
// connected."), is a group error: its message is the text.
std::string failureText(const LeaderboardGroupError& error, const std::string& localeId = currentLocaleId());

// ------------------------------------------------------------------ invite
inline constexpr std::string_view kInviteSubtitle =
    "Share the link in your team chat. It opens Tarnwick, or the download page.";
inline constexpr std::string_view kDone = "Done";
inline constexpr std::string_view kCopyLink = "Copy link";
inline constexpr std::string_view kCopied = "Copied";
inline constexpr std::string_view kShare = "Share\u2026";
// How long "Copied" stays after a press.
inline constexpr double kCopiedSeconds = 2;

// "<guild> is ready" just after creating it, else "Invite to <guild>".
std::string inviteTitle(std::string_view guildName, bool justCreated);
// The owner's and the member's note on who can make a new code.
std::string inviteNote(const LeaderboardGroup& group);
// "Invite code " and every character of the shown code, one space apart.
std::string codeAccessibleName(std::string_view shownCode);

}  // namespace tarnwick::groupPanel
