// CombatInputGate: the cap on accepted attacks, at most 20 in any rolling
// second of system uptime.
//
// The model keeps one gate for its whole life and asks it about every stroke
// before anything is counted. A refused stroke leaves no trace, so it never
// counts against later ones.
//
//   CombatInputGate gate;
//   if (gate.accept(isAutoRepeat, uptime)) strike();
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace tarnwick {

class CombatInputGate {
 public:
  static constexpr std::size_t kCapacity = 20;
  static constexpr double kWindow = 1.0;

  // Refuses an auto-repeat and a time that is not finite. Otherwise forgets
  // every accepted time at or before t − 1 s, refuses when 20 remain, and
  // accepts (recording t) when fewer do.
  bool accept(bool isAutoRepeat, double t);

  // Forgets every accepted time (a new game, the end of a test rush).
  void forget() { count_ = 0; }

  // The accepted times still held, oldest first.
  std::span<const double> acceptedTimes() const { return {times_.data(), count_}; }

  friend bool operator==(const CombatInputGate& a, const CombatInputGate& b);

 private:
  // Held inline: the gate is copied on every stroke through its observable.
  std::array<double, kCapacity> times_{};
  std::size_t count_ = 0;
};

}  // namespace tarnwick
