// Stand-ins for the parts of the game server client the model wires at
// construction that are not built yet: the feature flags with their cache.
// The real LeaderboardService (server/LeaderboardService.h) is what they
// hold. Nothing here talks to a network or touches a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"

namespace tarnwick::standin {

// A flag's value: a Boolean, a number or a string.
using FlagValue = Json;

class FeatureFlags {
 public:
  // Loads the cached flags ("Mirefold.featureFlags" + suffix) when they decode.
  FeatureFlags(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults);

  // The flag's value; a flag the server did not send reads as false.
  FlagValue value(std::string_view flag) const;
  // On exactly when the value is the Boolean true.
  bool isOn(std::string_view flag) const;

  Observable<std::map<std::string, FlagValue>> values;

  // Asks for a refresh after a short wait. The stand-in runs no refresh
  // task, so it only counts the requests.
  void refreshSoon() { ++earlyRefreshRequests; }
  int earlyRefreshRequests = 0;

 private:
  std::shared_ptr<LeaderboardService> service_;
  PreferencesStore* defaults_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::FeatureFlags;
using standin::FlagValue;
}  // namespace tarnwick
