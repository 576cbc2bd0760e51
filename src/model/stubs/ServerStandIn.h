// Stand-ins for the parts of the game server client the model wires at
// construction that are not built yet: the attack batcher and the player's
// standing. The real LeaderboardService
// (server/LeaderboardService.h) is what they hold. Nothing here talks to a
// network or touches a file.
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
using standin::LeaderboardBatcher;
using standin::LeaderboardMode;
using standin::LeaderboardStanding;
using standin::LeaderboardStatsAccumulator;
}  // namespace tarnwick
