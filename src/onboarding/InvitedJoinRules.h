// The rules of the invited join step inside the first-kill card: how the
// invitation's code and guild read, the username check of a player without
// an account, the guild shown once joined (the service's fresher copy when it
// has one), whether its clans show and which may be picked, the buttons'
// titles and enabled states, and the texts of a failure. The widget in
// onboarding/views/InvitedJoinStep.h keeps the step's state and runs the
// join; these rules decide what it shows.
//
//   invitedJoin::codeText("K7M2QX9P");                 // "K7M2-QX9P"
//   invitedJoin::joinButton(working, hasAccount, name);  // title and enabled
//
// Plain values; safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/GroupRecords.h"

namespace tarnwick::onboarding::invitedJoin {

// A code of exactly 8 characters as its first four, "-" and its last four;
// any other code unchanged.
std::string codeText(std::string_view code);

// The title: "Join your coworkers in <guild>." with a preview, else
// "Join your coworkers.".
std::string title(const std::optional<LeaderboardGroupPreview>& preview);
// The fact under it: the guild's grouped member count with a preview, else
// the code sentence.
std::string fact(const std::optional<LeaderboardGroupPreview>& preview, std::string_view code,
                 const std::string& localeId);

// None while the name is empty, else the username rules' message, if any.
std::optional<std::string> usernameError(std::string_view username);

// Whether a join may start now: never while one runs; without an account
// only with a non-empty name the rules accept.
bool canJoin(bool working, bool hasAccount, std::string_view username);
struct Button {
  std::string title;
  bool enabled = false;
};
Button joinButton(bool working, bool hasAccount, std::string_view username);

// The service's current copy of the joined guild, else the guild as joined.
LeaderboardGroup displayedGroup(const LeaderboardGroup& joined, const std::vector<LeaderboardGroup>& groups);
// "You're in <guild>."
std::string joinedText(const LeaderboardGroup& group);
// The clan section shows for a guild with clans while both the "workspaces"
// and the "workspace-teams" flags are on.
bool showsClans(const LeaderboardGroup& group, bool workspacesOn, bool teamsOn);
// "Racing for <clan>." or "Which clan are you in?".
std::string clanHeading(const LeaderboardGroup& group);
// A chip's pick does something only while nothing runs and only for a clan
// the player is not in already.
bool canPickClan(bool working, const LeaderboardGroup& group, std::string_view teamID);

// What a failed registration shows: the model's text, else the offline line.
std::string registrationFailureText(const std::optional<std::string>& leaderboardError);
// What a failed join or clan pick shows.
std::string groupFailureText(const LeaderboardGroupError& error, const std::string& localeId);

inline constexpr std::string_view kOffline = "You're offline. Try again when you're connected.";
inline constexpr std::string_view kNameCaption = "Your name on the board";
inline constexpr std::string_view kNamePlaceholder = "Username";
inline constexpr std::string_view kJoin = "Join guild";
inline constexpr std::string_view kJoining = "Joining\u2026";
inline constexpr std::string_view kLater = "Later";
inline constexpr std::string_view kContinue = "Continue";
inline constexpr std::string_view kClanNote = "Your score counts for one clan. Switch any time in Ranks.";

}  // namespace tarnwick::onboarding::invitedJoin
