// For one test: a preferences store as the standard one and an analytics
// client installed behind the facade; both defaults come back afterwards.
// Declare it after the store and the client it installs.
#pragma once

#include <memory>

#include "support/Analytics.h"
#include "support/PreferencesStore.h"

namespace tarnwick::testing {

class ScopedAnalytics {
 public:
  ScopedAnalytics(std::shared_ptr<PreferencesStore> preferences, std::shared_ptr<AnalyticsClient> client) {
    PreferencesStore::setStandard(std::move(preferences));
    Analytics::setClient(std::move(client));
  }
  ~ScopedAnalytics() {
    Analytics::setClient(nullptr);
    PreferencesStore::setStandard(nullptr);
  }
  ScopedAnalytics(const ScopedAnalytics&) = delete;
  ScopedAnalytics& operator=(const ScopedAnalytics&) = delete;
};

}  // namespace tarnwick::testing
