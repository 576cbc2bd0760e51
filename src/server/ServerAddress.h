// The game server's addresses: the two built-in servers, the check of a
// custom address, the storage suffix that keeps each server's local state
// apart, the stored server override and the short label of an address.
//
// One process talks to one server, chosen at start (LeaderboardService);
// choosing another stores the override and starts the game again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/WebURL.h"
#include "support/PreferencesStore.h"

namespace tarnwick {

// The stored choice of server, read on the beta channel only. No suffix.
inline constexpr std::string_view kServerOverrideKey = "Mirefold.leaderboard.serverOverride";

// The built-in servers, from the build's settings (support/BuildInfo.h).
const WebURL& productionURL();
const WebURL& betaURL();

// A custom server address, or none: the text trimmed of white space and line
// breaks, parsed, with a non-empty host; https to any host, http only to
// this machine ("localhost", "127.0.0.1", "::1"); any other scheme refused.
// A plain-http address elsewhere would carry the install token in clear.
std::optional<WebURL> validatedURL(std::string_view text);

// Empty for the production server's host (any scheme, port or path);
// otherwise "." + host (or "custom" without one) + ":" + port when named.
std::string serverStorageSuffix(const WebURL& url);

// Stores `url`'s text under the override key, or removes the key for no URL
// or the production URL. Without a store nothing happens.
void setServerOverride(const std::optional<WebURL>& url, PreferencesStore* defaults);

// "Production", "Beta", the text of a URL without a host, else host[:port].
std::string serverLabel(const WebURL& url);

}  // namespace tarnwick
