// Stand-in for the game server client the model wires at construction: the
// leaderboard service with its account cache, the feature flags with their
// cache, and the attack batcher. Nothing here talks to a network or touches
// a file; the storage suffix is always the production server's (empty).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/Date.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"

namespace tarnwick::standin {

struct LeaderboardAccount {
  std::string id;
  std::string name;
  friend bool operator==(const LeaderboardAccount&, const LeaderboardAccount&) = default;
};
void toJson(Json& out, const LeaderboardAccount& account);
bool fromJson(const Json& in, LeaderboardAccount& account, JsonDecoder& d);

struct LeaderboardStanding {
  enum class State { good, warned, suspended };
  State state = State::good;
  std::int64_t strikes = 0;
  std::optional<std::string> suspendedUntil;
  friend bool operator==(const LeaderboardStanding&, const LeaderboardStanding&) = default;
};
std::span<const EnumName<LeaderboardStanding::State>> jsonEnumNames(LeaderboardStanding::State);
void toJson(Json& out, const LeaderboardStanding& standing);
bool fromJson(const Json& in, LeaderboardStanding& standing, JsonDecoder& d);

// Where the service keeps its install token.
class TokenStore {
 public:
  virtual ~TokenStore() = default;
};
class InMemoryTokenStore final : public TokenStore {};

class LeaderboardService {
 public:
  // No token store means the default one (the keyring with a file fallback).
  LeaderboardService(std::optional<std::string> baseURL, std::shared_ptr<TokenStore> tokens,
                     PreferencesStore* defaults);

  const std::string& storageSuffix() const { return storageSuffix_; }
  PreferencesStore* defaults() const { return defaults_; }
  const std::shared_ptr<TokenStore>& tokens() const { return tokens_; }

  // The cached account under "Mirefold.leaderboard.account" + suffix; none
  // when absent, undecodable or without a preferences store.
  std::optional<LeaderboardAccount> account() const;

 private:
  std::optional<std::string> baseURL_;
  std::shared_ptr<TokenStore> tokens_;
  PreferencesStore* defaults_;
  std::string storageSuffix_;
};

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

// Which game an attack window counts.
enum class LeaderboardMode { classic, raid };

// The keystroke statistics of one attack window. The stand-in counts the
// keyed strokes and remembers the last date; the gap statistics come with
// the real batcher.
struct LeaderboardStatsAccumulator {
  std::map<std::string, std::int64_t, std::less<>> keyCounts;
  std::int64_t keyed = 0;
  std::optional<Date> last;

  void record(Date date, std::optional<std::string_view> keyLabel);
};

class LeaderboardBatcher {
 public:
  LeaderboardBatcher(std::string deviceID, std::optional<std::filesystem::path> queueFile);

  const std::string& deviceID() const { return deviceID_; }
  const std::optional<std::filesystem::path>& queueFile() const { return queueFile_; }

  // The default queue file for a storage suffix.
  static std::filesystem::path queueFileURL(std::string_view storageSuffix);

  void closeWindow() {}
  void save() {}

  // Rolls the open window for an attack at `date`; the caller counts it. The
  // stand-in keeps one window and remembers the mode and the last attack.
  void recordAttack(Date date, LeaderboardMode mode);

  // The open window's counts.
  std::int64_t openAttacks = 0;
  std::int64_t openFlagged = 0;
  LeaderboardStatsAccumulator openStats;
  std::optional<LeaderboardMode> openMode;
  std::optional<Date> lastAttack;
  // Seconds added to the local clock to match the server's.
  double clockOffset = 0;

 private:
  std::string deviceID_;
  std::optional<std::filesystem::path> queueFile_;
};

}  // namespace tarnwick::standin

namespace tarnwick {
using standin::FeatureFlags;
using standin::FlagValue;
using standin::InMemoryTokenStore;
using standin::LeaderboardAccount;
using standin::LeaderboardBatcher;
using standin::LeaderboardMode;
using standin::LeaderboardService;
using standin::LeaderboardStanding;
using standin::LeaderboardStatsAccumulator;
using standin::TokenStore;
}  // namespace tarnwick
