// Strokes, pinned clocks and a raid-like conformer for the class-kit tests.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/ScopedNumberMarks.h"
#include "heroes/HeroClassKit.h"
#include "heroes/HeroClassState.h"
#include "heroes/KeyContext.h"
#include "heroes/RoguelikeHero.h"
#include "heroes/RunTexts.h"
#include "support/Calendar.h"
#include "support/Date.h"

namespace tarnwick::classtest {

// A key as the input pipeline names it, no modifiers.
inline KeyContext key(std::string label) {
  KeyContext context;
  context.key = std::move(label);
  return context;
}

inline KeyContext pointer(PointerStroke::Kind kind, std::optional<double> sinceSpell = std::nullopt) {
  KeyContext context;
  context.pointer = PointerStroke{kind, sinceSpell};
  return context;
}
inline KeyContext click(std::optional<double> since = std::nullopt) {
  return pointer(PointerStroke::Kind::click, since);
}
inline KeyContext scroll(std::optional<double> since = std::nullopt) {
  return pointer(PointerStroke::Kind::scroll, since);
}
inline KeyContext gesture(std::optional<double> since = std::nullopt) {
  return pointer(PointerStroke::Kind::gesture, since);
}

inline KeyContext at(KeyContext context, int minuteOfDay) {
  context.minuteOfDay = minuteOfDay;
  return context;
}
inline KeyContext after(KeyContext context, double gap) {
  context.secondsSincePrevious = gap;
  return context;
}

// The key a player means when typing `token` at a keyboard: a lower-case
// letter is its key's capital without Shift, a capital is the same key with
// Shift, "⏎" is Return; anything else ("Esc", ":", "0", "←") as it is.
inline KeyContext typedKey(std::string_view token) {
  if (token == "\u23CE") return key("Return");
  if (token.size() == 1 && token[0] >= 'a' && token[0] <= 'z')
    return key(std::string(1, static_cast<char>(token[0] - 'a' + 'A')));
  KeyContext context = key(std::string(token));
  if (token.size() == 1 && token[0] >= 'A' && token[0] <= 'Z') context.shift = true;
  return context;
}

// Europe/Berlin: a zone away from UTC, so local days and minutes are tested
// for real.
inline const LocalCalendar& berlin() {
  static const LocalCalendar calendar = *LocalCalendar::inTimeZone("Europe/Berlin");
  return calendar;
}

// A wall-clock moment in Berlin (winter time, UTC+1) on 2024-01-15.
inline Date berlinWinterDay(int hour, int minute) {
  // 2024-01-15 00:00 UTC is 1705276800 s after the Unix epoch.
  return Date::fromUnix(1705276800.0 + (hour - 1) * 3600.0 + minute * 60.0);
}

// Sets the player's number marks for one test and puts them back after.
using tarnwick::testing::ScopedNumberMarks;

inline NumberMarks germanMarks() { return NumberMarks{",", ".", "-"}; }

// A conformer shaped like the raid run: it composes the shared class state,
// fights only while told so, and answers kits of its own (as a run answers
// the kits its power sheet has adjusted).
struct RunLikeKit : HeroClassState, HeroClassKitReadings<RunLikeKit> {
  std::string heroID;
  double idleSeconds = 0;
  bool fighting = true;
  std::optional<ArcaneCraft> arcaneKit;
  std::optional<Evocation> evocationKit;
  std::optional<Chivalry> chivalryKit;
  std::optional<Marksmanship> marksmanshipKit;
  std::optional<Daylight> daylightKit;
  std::optional<Stances> stancesKit;
  std::optional<Fury> furyKit;
  std::optional<Flamecraft> flameKit;
  std::optional<Balladry> balladKit;

  // A run of a roster hero, its kits as the roster has them.
  explicit RunLikeKit(std::string id) : heroID(std::move(id)) {
    const RoguelikeHero& h = RoguelikeHero::lookup(heroID);
    arcaneKit = h.arcane;
    evocationKit = h.evocation;
    chivalryKit = h.chivalry;
    marksmanshipKit = h.marksmanship;
    daylightKit = h.daylight;
    stancesKit = h.stances;
    furyKit = h.fury;
    flameKit = h.flame;
    balladKit = h.ballad;
  }

  bool isFighting() const { return fighting; }
  // Answered by value, as a run computes its kits.
  std::optional<ArcaneCraft> arcane() const { return arcaneKit; }
  std::optional<Evocation> evocation() const { return evocationKit; }
  std::optional<Chivalry> chivalry() const { return chivalryKit; }
  std::optional<Marksmanship> marksmanship() const { return marksmanshipKit; }
  std::optional<Daylight> daylight() const { return daylightKit; }
  std::optional<Stances> stances() const { return stancesKit; }
  std::optional<Fury> fury() const { return furyKit; }
  std::optional<Flamecraft> flame() const { return flameKit; }
  std::optional<Balladry> ballad() const { return balladKit; }
  HeroClassState& classState() { return *this; }
  const HeroClassState& classState() const { return *this; }
};

static_assert(HeroClassKit<RunLikeKit>);

}  // namespace tarnwick::classtest
