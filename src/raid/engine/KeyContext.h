// One stroke as the raid rules judge it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "raid/engine/PointerStroke.h"

namespace tarnwick {

// The input pipeline fills the stroke's own fields (key or pointer stroke,
// modifiers, previous key and gap, minute of the day); the blow fills the
// fight's (health, foe health, stroke number) before any condition is asked.
//
// A default-made context is the neutral one: no stroke at all, at noon, both
// sides at full health, before the first stroke of a fight.
struct KeyContext {
  // Key name as the input pipeline gives it ("A", "Return", "Del →", "F5" ...);
  // none for a pointer stroke.
  std::optional<std::string> key;
  // The pointer stroke; none for a key.
  std::optional<PointerStroke> pointer;
  bool command = false;
  bool control = false;
  bool option = false;
  bool shift = false;
  // The previous stroke's key name.
  std::optional<std::string> previousKey;
  // Seconds since the previous stroke; none when there is none.
  std::optional<double> secondsSincePrevious;
  // Local minute of the day, 0...1439.
  int minuteOfDay = 720;
  // The hero's health in percent of its maximum, 0...100.
  double healthPercent = 100;
  // The foe's health in percent of its maximum.
  double foePercent = 100;
  // This stroke's number within the current fight, 1 for the first.
  int64_t fightStroke = 0;

  // The context that stands for no stroke at all.
  static const KeyContext& neutral() {
    static const KeyContext context;
    return context;
  }

  friend bool operator==(const KeyContext&, const KeyContext&) = default;
};

}  // namespace tarnwick
