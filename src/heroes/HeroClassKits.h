// The nine hero class kits: the numbers behind each class's mechanic and the
// description lines the hero screens and the class help text show.
//
// A hit is one ordinary stroke's damage: a kit that grants N hits adds N times
// the stroke's base damage. The classic hero uses its roster kit as it is; a
// raid run adjusts it by its power sheet, and the lines of an adjusted kit show
// the adjusted numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"

namespace tarnwick {

// Barbarian.
struct Fury {
  double gain = 0;          // rage added by each ordinary stroke
  double capacity = 0;      // the most rage that can be stored
  double smashStrokes = 0;  // hits per point of rage when the rage is unleashed

  std::vector<std::string> lines() const;
  friend bool operator==(const Fury&, const Fury&) = default;
};

// Knight.
struct Chivalry {
  double resolveStep = 0;     // strokes of a fight per step of resolve
  double resolvePerStep = 0;  // damage bonus per step (0.03 = +3%)
  double resolveCap = 0;      // the largest resolve bonus
  double woundKeep = 0;       // share of the resolve strokes kept when wounded
  double blowShare = 0;       // hits of the line blow per stroke typed on the line
  int64_t blowCap = 0;        // the most line strokes one Return counts

  std::vector<std::string> lines() const;
  friend bool operator==(const Chivalry&, const Chivalry&) = default;
};

// Archer.
struct Marksmanship {
  double aimGain = 0;             // critical chance added to the aim per stroke that is not Delete
  double aimCap = 0;              // the most aim that can be stored
  double deleteLoss = 0;          // aim taken away by each Delete
  double longShotAbove = 0;       // enemy health in percent above which the long shot applies
  double longShotMultiplier = 0;  // critical multiplier of a long shot (the larger one is used)

  std::vector<std::string> lines() const;
  friend bool operator==(const Marksmanship&, const Marksmanship&) = default;
};

// Lightbringer.
struct Daylight {
  int dawn = 0;               // minute of the day at which the day begins
  int noon = 0;               // minute of the peak
  int dusk = 0;               // minute at which night begins
  double dawnBonus = 0;       // damage bonus at dawn
  double peakBonus = 0;       // damage bonus at noon
  double duskBonus = 0;       // damage bonus reached just before dusk
  double nightPenalty = 0;    // damage taken off at night
  double lightPerStroke = 0;  // light stored by each daytime stroke
  double lightCap = 0;        // the most light that can be stored

  // The damage factor at a minute of the day: rising from dawn to noon,
  // falling from noon to dusk, 1 − nightPenalty at night.
  double factor(int minute) const;
  std::vector<std::string> lines() const;
  // The current strength line: "Now: +80% damage · peaks at 12:00" by day,
  // "Now: full strength, 12 light left" or "Now: −50% until 6:00" at night.
  std::string statusLine(int minute, double storedLight) const;
  friend bool operator==(const Daylight&, const Daylight&) = default;
};

// Monk.
struct Stances {
  // The monk's stance; stored as its name. A stored stance of none reads as
  // insert.
  enum class Mode { insert, normal, visual, command };

  double insertShare = 0;    // damage share of strokes in insert mode
  double kataStrokes = 0;    // hits of one kata (an operator with its motion)
  int64_t countCap = 0;      // the largest count that multiplies a kata
  double saveHeal = 0;       // health mended by ":w" then Return
  double flowStep = 0;       // bonus each kata adds to the katas after it
  int64_t flowCap = 0;       // the most earlier katas whose flow counts
  double selectionStep = 0;  // bonus of each motion of a visual selection
  int64_t selectionCap = 0;  // the most motions a selection counts
  double meditation = 0;     // factor on the time between enemy blows out of insert mode

  std::vector<std::string> lines() const;
  friend bool operator==(const Stances&, const Stances&) = default;
};

// The stance's name: "insert", "normal", "visual", "command".
std::string_view rawValue(Stances::Mode mode);
std::span<const EnumName<Stances::Mode>> jsonEnumNames(Stances::Mode);

// Wizard.
struct ArcaneCraft {
  double chargeDelay = 0;        // seconds of silence before the charge builds
  double fullChargeSeconds = 0;  // seconds of silence at which the charge is full
  double burstStrokes = 0;       // hits released by a full charge
  double clickStrokes = 0;       // damage factor of a click spell
  double spellRecharge = 0;      // seconds until a click is at full strength again
  double scrollStrokes = 0;      // damage factor of a scroll spell
  double scrollRecharge = 0;
  double gestureStrokes = 0;     // damage factor of a pinch, rotate or swipe
  double gestureRecharge = 0;
  double typedShare = 0;         // damage share of typed keys
  double typedSpill = 0;         // share of the charge a typed key releases

  std::vector<std::string> lines() const;
  friend bool operator==(const ArcaneCraft&, const ArcaneCraft&) = default;
};

// Evoker.
struct Evocation {
  double burstStrokes = 0;      // hits of the first stroke after a window switch
  int64_t cooldownStrokes = 0;  // strokes after a burst before a switch bursts again
  double newDoorBoost = 0;      // factor on a burst in a window new to this fight

  std::vector<std::string> lines() const;
  friend bool operator==(const Evocation&, const Evocation&) = default;
};

// Engineer.
struct Flamecraft {
  double gain = 0;           // heat added by each stroke
  double capacity = 0;       // full heat; reaching it fires a gout
  double grace = 0;          // seconds of pause that cost no heat
  double coolPerSecond = 0;  // heat lost per second of pause beyond the grace
  double coldShare = 0;      // damage share of a stroke at no heat
  double hotShare = 0;       // damage share at full heat (linear in between)
  double ventTo = 0;         // heat left after a gout
  double goutStrokes = 0;    // hits of a gout

  std::vector<std::string> lines() const;
  friend bool operator==(const Flamecraft&, const Flamecraft&) = default;
};

// Bard.
struct Balladry {
  double strokeShare = 0;      // damage share of each of the bard's strokes
  double warmup = 0;           // seconds of a call before the song begins
  double songHits = 0;         // hits per minute of singing
  double beatSeconds = 0;      // the song strikes in beats of this length
  double voiceMinutes = 0;     // minutes of singing per calendar day
  double encorePerMinute = 0;  // encore strokes earned per minute of a call
  double encoreBoost = 0;      // damage factor of an encore stroke
  double callSilence = 0;      // factor on the enemy's blow rate during a call

  std::vector<std::string> lines() const;
  friend bool operator==(const Balladry&, const Balladry&) = default;
};

}  // namespace tarnwick
