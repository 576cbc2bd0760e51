// Dates: wall-clock instants as seconds since 2001-01-01 00:00:00 UTC.
//
// That reference is what every saved record stores ("dates as numbers of
// seconds since 2001"), so the model keeps dates in the same form and never
// converts on the way to disk. Uptime (seconds since boot) is a plain double
// and is used for input pacing only.
#pragma once

#include <compare>
#include <functional>

namespace tarnwick {

struct Date {
  // Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC.
  static constexpr double kUnixOffset = 978307200.0;

  double secondsSinceReference = 0;

  static constexpr Date fromUnix(double unixSeconds) { return Date{unixSeconds - kUnixOffset}; }
  constexpr double unixSeconds() const { return secondsSinceReference + kUnixOffset; }
  static Date distantPast() { return Date{-63114076800.0}; }
  static Date distantFuture() { return Date{63113904000.0}; }

  constexpr Date addingSeconds(double s) const { return Date{secondsSinceReference + s}; }
  constexpr double secondsSince(Date other) const {
    return secondsSinceReference - other.secondsSinceReference;
  }

  constexpr auto operator<=>(const Date&) const = default;
};

// The current wall-clock date.
Date systemNow();

// A clock the model is given, so that a test can substitute its own.
using WallClock = std::function<Date()>;

}  // namespace tarnwick
