// FeatureFlags: the server's last answer on which optional features are on
// for this player, kept across restarts.
//
// The model creates it once with the shared service and its preferences. It
// starts with the cached answer ("Mirefold.featureFlags" plus the server's
// storage suffix), so what was on when the game last ran is on before the
// first refresh; each successful refresh replaces the whole answer.
//
//   FeatureFlags flags(service, &preferences);
//   flags.isOn(FeatureFlag::workspaces);          // false until the server says true
//   co_await flags.refresh(context);              // never fails; a failure changes nothing
//
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/FlagRecords.h"
#include "server/LeaderboardService.h"
#include "support/Date.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Task.h"

namespace tarnwick {

inline constexpr std::string_view kFeatureFlagsKey = "Mirefold.featureFlags";

class FeatureFlags {
 public:
  // Reads the cache once (an unreadable one counts as empty) and writes it
  // back at once, so a fresh install holds an empty object after start.
  FeatureFlags(std::shared_ptr<LeaderboardService> service, PreferencesStore* defaults);
  FeatureFlags(const FeatureFlags&) = delete;
  FeatureFlags& operator=(const FeatureFlags&) = delete;

  // The last accepted answer, by flag name. Every assignment writes the
  // cache, also an equal one (which notifies nobody).
  Observable<std::map<std::string, FlagValue>> values;
  // When the last refresh succeeded; never stored.
  Observable<std::optional<Date>> lastRefresh;

  // The flag's value (a read that is observed); a missing flag is false.
  FlagValue value(FeatureFlag flag) const;
  // On exactly when the value is the Boolean true.
  bool isOn(FeatureFlag flag) const { return value(flag).isOn(); }

  // Asks for all five flags (each offered as false) with `context`. An
  // answer replaces `values` as a whole, so a flag it leaves out is off.
  Async<void> refresh(FlagContext context);

  const std::shared_ptr<LeaderboardService>& service() const { return service_; }
  std::string cacheKey() const;

 private:
  void writeCache();

  std::shared_ptr<LeaderboardService> service_;
  PreferencesStore* defaults_;
};

}  // namespace tarnwick
