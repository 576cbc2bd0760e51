// What the settings' game-server section shows, decided from plain values:
// the three choices with their raw values and segment labels, the address a
// choice stands for, the custom address's warning, the relaunch button's
// title and enabled rule, and the section's state taken from the server the
// next start would use.
//
//   ServerPick pick = serverChoice::pickFor(configuredServerURL);
//   auto url = serverChoice::selectedURL(pick);          // none: an address the rules refuse
//   bool can = serverChoice::canRelaunch(url, service.baseURL());
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "server/WebURL.h"

namespace tarnwick::serverChoice {

inline constexpr std::string_view kTitle = "Leaderboard server";
inline constexpr std::string_view kSymbol = "testtube.2";
inline constexpr std::string_view kFieldPlaceholder = "https://\u2026 or http://localhost:1337";
inline constexpr std::string_view kWarning = "Use https, or http to this computer only.";
inline constexpr std::string_view kEnvironmentNote = "MIREFOLD_LEADERBOARD_URL is set and wins over this choice.";

enum class Choice { production, beta, custom };
inline constexpr std::array<Choice, 3> kAllChoices{Choice::production, Choice::beta, Choice::custom};

std::string_view rawValue(Choice choice);
std::optional<Choice> choiceFromRaw(std::string_view raw);
std::string_view segmentLabel(Choice choice);

// The section's own state: the choice and the typed custom address.
struct ServerPick {
  Choice choice = Choice::production;
  std::string customURL;
  friend bool operator==(const ServerPick&, const ServerPick&) = default;
};

// Production and beta give their built-in address; custom the validated
// typed text, or none when the rules refuse it.
std::optional<WebURL> selectedURL(const ServerPick& pick);
// Only for custom with a typed text the rules refuse.
bool showsWarning(const ServerPick& pick);
// "Relaunch on " and the selected server's label, or "…" without one.
std::string relaunchTitle(const std::optional<WebURL>& selected);
// An address is selected and it is not the one in use.
bool canRelaunch(const std::optional<WebURL>& selected, const WebURL& inUse);
// "In use: <base URL>. Each server keeps …"
std::string inUseNote(const WebURL& inUse);
// The state from the server the next start would use: the built-in ones by
// name, any other as custom with its text.
ServerPick pickFor(const WebURL& configured);

}  // namespace tarnwick::serverChoice
