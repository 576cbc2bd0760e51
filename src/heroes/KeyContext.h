// One stroke as the raid rules judge it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "heroes/PointerStroke.h"
#include "support/Date.h"

namespace tarnwick {

class LocalCalendar;

// The keys that unleash a barbarian's stored rage. (`deleteKey` because
// "delete" is taken by the language.)
enum class RageReleaseKey {
  deleteKey,  // "Delete" (backspace) or "Del →" (forward delete)
  escape,     // "Esc"
  undo,       // "Z" with Control held: the desktop's undo
};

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

  // The key as the monk's stances read it: none for a pointer stroke or while
  // Control or Option is held; a key name of one letter in lower case unless
  // Shift is held ("W" reads "w", Shift-"W" stays "W"); any other name as it
  // is ("Return", "Esc", ":", "←").
  //
  // Asked on every stroke of a monk. Key names are a few bytes long, so the
  // text stays inside the string's own buffer and nothing is allocated.
  std::optional<std::string> vimKey() const {
    if (!key || control || option) return std::nullopt;
    const std::string& name = *key;
    if (shift || name.empty()) return name;
    const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    int32_t offset = 0;
    UChar32 scalar = 0;
    U8_NEXT(bytes, offset, length, scalar);
    if (scalar < 0 || offset != length || !u_isalpha(scalar)) return name;
    const UChar32 lower = u_tolower(scalar);
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t written = 0;
    U8_APPEND_UNSAFE(buffer, written, lower);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written));
  }

  // Which rage-release key the stroke is, if any.
  std::optional<RageReleaseKey> rageReleaseKey() const noexcept {
    if (!key) return std::nullopt;
    const std::string_view name = *key;
    if (name == "Delete" || name == "Del →") return RageReleaseKey::deleteKey;
    if (name == "Esc") return RageReleaseKey::escape;
    if (name == "Z" && control) return RageReleaseKey::undo;
    return std::nullopt;
  }

  // The keyless context of a moment: the neutral context at the date's local
  // minute of the day (noon when the calendar cannot place it). Pet strikes,
  // songs and the pace estimates judge key conditions against it.
  static KeyContext atTime(Date date, const LocalCalendar& calendar);

  // The context that stands for no stroke at all.
  static const KeyContext& neutral() {
    static const KeyContext context;
    return context;
  }

  friend bool operator==(const KeyContext&, const KeyContext&) = default;
};

}  // namespace tarnwick
