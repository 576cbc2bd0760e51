// The journey map of a raid run: one row per realm, three fights per row,
// the third the realm's boss. Built from the run on demand; never stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

struct JourneyStep {
  enum class State { won, current, ahead };

  int64_t fight = 0;  // from 0, prologue first
  bool isBoss = false;
  State state = State::ahead;
  std::optional<std::string> name;  // the foe's name when known
  int64_t level = 1;                // known or projected

  friend bool operator==(const JourneyStep&, const JourneyStep&) = default;
};

struct JourneyRealm {
  int64_t number = 1;  // from 1
  std::optional<std::string> realmID;  // entered or planned
  bool isPrologue = false;
  bool isFinal = false;
  bool holdsRelic = false;  // the run's relic is still to be found in this row
  std::vector<JourneyStep> steps;  // always three

  // Every step won (also for a row without steps).
  bool isComplete() const;

  friend bool operator==(const JourneyRealm&, const JourneyRealm&) = default;
};

}  // namespace tarnwick
