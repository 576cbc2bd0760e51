#include "leaderboard/ServerChoice.h"

#include "server/ServerAddress.h"

namespace tarnwick::serverChoice {

std::string_view rawValue(Choice choice) {
  switch (choice) {
    case Choice::production: return "production";
    case Choice::beta: return "beta";
    case Choice::custom: return "custom";
  }
  return "production";
}

std::optional<Choice> choiceFromRaw(std::string_view raw) {
  for (Choice choice : kAllChoices) {
    if (rawValue(choice) == raw) return choice;
  }
  return std::nullopt;
}

std::string_view segmentLabel(Choice choice) {
  switch (choice) {
    case Choice::production: return "Production";
    case Choice::beta: return "Beta";
    case Choice::custom: return "Custom";
  }
  return "Production";
}

std::optional<WebURL> selectedURL(const ServerPick& pick) {
  switch (pick.choice) {
    case Choice::production: return productionURL();
    case Choice::beta: return betaURL();
    case Choice::custom: return validatedURL(pick.customURL);
  }
  return std::nullopt;
}

bool showsWarning(const ServerPick& pick) {
  return pick.choice == Choice::custom && !pick.customURL.empty() && !selectedURL(pick);
}

std::string relaunchTitle(const std::optional<WebURL>& selected) {
  return "Relaunch on " + (selected ? serverLabel(*selected) : std::string("\u2026"));
}

bool canRelaunch(const std::optional<WebURL>& selected, const WebURL& inUse) {
  return selected && !(*selected == inUse);
}

std::string inUseNote(const WebURL& inUse) {
  return "In use: " + inUse.text +
         ". Each server keeps its own account, scores and groups; switching back finds yours untouched. Applies "
         "after a relaunch.";
}

ServerPick pickFor(const WebURL& configured) {
  if (configured == productionURL()) return {Choice::production, {}};
  if (configured == betaURL()) return {Choice::beta, {}};
  return {Choice::custom, configured.text};
}

}  // namespace tarnwick::serverChoice
