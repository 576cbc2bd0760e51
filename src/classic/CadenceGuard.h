// CadenceGuard: tells machine-even typing from a person's.
//
// It watches the intervals between accepted strokes. Once 24 intervals in a
// row are each at most 0.5 s, every further stroke is judged on the newest
// 24: when the median relative difference between neighbouring intervals is
// below 0.05 the stroke is robotic. A longer pause, or a time that does not
// advance, starts the collection over.
//
// A robotic verdict never stops an attack; it only keeps the stroke out of
// the leaderboard's counts.
//
//   CadenceGuard guard;
//   const bool robotic = guard.check(uptime);
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace tarnwick {

class CadenceGuard {
 public:
  static constexpr std::size_t kWindow = 24;     // intervals judged
  static constexpr double kLongestGap = 0.5;     // seconds; longer empties the window
  static constexpr double kRoboticJitter = 0.05; // a median below this is robotic

  // Judges a stroke at `now` (system uptime in seconds); true for robotic.
  bool check(double now);

  // The collected intervals, oldest first (at most 24).
  std::span<const double> gaps() const { return {gaps_.data(), count_}; }
  // The time of the previous stroke the guard saw.
  std::optional<double> last() const { return last_; }

  friend bool operator==(const CadenceGuard& a, const CadenceGuard& b);

 private:
  bool judge() const;

  // Held inline: the guard is copied on every stroke through its observable.
  std::array<double, kWindow> gaps_{};
  std::size_t count_ = 0;
  std::optional<double> last_;
};

}  // namespace tarnwick
