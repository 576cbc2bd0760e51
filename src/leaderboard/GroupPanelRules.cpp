#include "leaderboard/GroupPanelRules.h"

#include "leaderboard/InviteCodes.h"

namespace tarnwick::groupPanel {

std::optional<std::string> nameProblem(std::string_view name) {
  if (name.empty()) return std::nullopt;
  return validateName(name);
}

FieldLine createLine(std::string_view name, const std::optional<std::string>& error) {
  if (std::optional<std::string> problem = nameProblem(name)) return {FieldLine::Kind::error, std::move(*problem)};
  if (error) return {FieldLine::Kind::error, *error};
  return {FieldLine::Kind::hint, std::string(kNameHint)};
}

std::string createButtonTitle(bool working) { return working ? "Creating\u2026" : "Create guild"; }

bool canCreate(std::string_view name, bool working) { return !working && !name.empty() && !nameProblem(name); }

std::string prefilledCode(std::string_view current, std::string_view initialCode) {
  if (!current.empty()) return std::string(current);
  if (graphemeCount(initialCode) != 8) return std::string(initialCode);
  const std::string_view head = graphemePrefix(initialCode, 4);
  return std::string(head) + "-" + std::string(initialCode.substr(head.size()));
}

std::string previewKey(std::string_view text) {
  std::optional<std::string> code = codeFromText(text);
  return code ? std::move(*code) : std::string(kNoCodeKey);
}

std::string previewLine(const LeaderboardGroupPreview& preview, const std::string& localeId) {
  const std::string count =
      preview.members == 1 ? "1 member" : formatGroupedInteger(preview.members, localeId) + " members";
  return preview.name + " \u00B7 " + count;
}

std::string joinButtonTitle(bool working, const std::optional<LeaderboardGroupPreview>& preview) {
  if (working) return "Joining\u2026";
  if (preview && preview->isMember) return "Open";
  if (preview) return "Join " + preview->name;
  return "Join";
}

bool joinEnabled(bool working, const std::optional<LeaderboardGroupPreview>& preview) {
  return !working && preview.has_value();
}

bool canJoin(std::string_view text, bool working, const std::optional<LeaderboardGroupPreview>& preview) {
  return joinEnabled(working, preview) && codeFromText(text).has_value();
}

std::string failureText(const LeaderboardGroupError& error, const std::string& localeId) {
  return error.message(localeId);
}

std::string inviteTitle(std::string_view guildName, bool justCreated) {
  return justCreated ? std::string(guildName) + " is ready" : "Invite to " + std::string(guildName);
}

std::string inviteNote(const LeaderboardGroup& group) {
  if (group.role == LeaderboardGroup::Role::owner)
    return "Anyone with the code can join, until you make a new one in Manage.";
  return "Anyone with the code can join. Only " + group.ownerName + " can make a new one.";
}

std::string codeAccessibleName(std::string_view shownCode) {
  std::string spoken = "Invite code";
  while (!shownCode.empty()) {
    const std::string_view one = graphemePrefix(shownCode, 1);
    spoken += ' ';
    spoken += one;
    shownCode.remove_prefix(one.size());
  }
  return spoken;
}

}  // namespace tarnwick::groupPanel
