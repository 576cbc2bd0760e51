// The classic hero: which roster hero climbs the ladder, and the running
// values of its class kit. Saved whole inside the saved game under
// "classicHero".
#pragma once

#include <optional>
#include <string>

#include "heroes/ClassMechanics.h"
#include "heroes/HeroClassKit.h"
#include "heroes/HeroClassKits.h"
#include "heroes/HeroClassState.h"
#include "heroes/KeyContext.h"
#include "heroes/PowerSheet.h"
#include "heroes/SongRule.h"
#include "support/Json.h"

namespace tarnwick {

// One classic stroke's outcome.
struct ClassicStrike {
  double damage = 0;      // the blow
  double classBonus = 0;  // the part of it the class kit added (extra + burst)
  bool critical = false;

  friend bool operator==(const ClassicStrike&, const ClassicStrike&) = default;
};

// The class state comes from `HeroClassState`, the record the raid run
// composes too; the kits are the roster kits of `heroID`, unchanged.
struct ClassicHero : HeroClassState, HeroClassKitReadings<ClassicHero> {
  std::string heroID;      // roster id; an unknown id reads as the knight
  double idleSeconds = 0;  // silence since the last stroke (the idle clock adds to it)

  // An empty hero id, which reads as the knight; decoding starts from it.
  ClassicHero() = default;
  // A fresh hero: every class-state field none, no doors, no idle time.
  explicit ClassicHero(std::string heroID);

  // The classic hero always fights.
  bool isFighting() const noexcept { return true; }

  // The kits of the roster record, none for another class.
  const std::optional<ArcaneCraft>& arcane() const { return hero().arcane; }
  const std::optional<Evocation>& evocation() const { return hero().evocation; }
  const std::optional<Chivalry>& chivalry() const { return hero().chivalry; }
  const std::optional<Marksmanship>& marksmanship() const { return hero().marksmanship; }
  const std::optional<Daylight>& daylight() const { return hero().daylight; }
  const std::optional<Stances>& stances() const { return hero().stances; }
  const std::optional<Fury>& fury() const { return hero().fury; }
  const std::optional<Flamecraft>& flame() const { return hero().flame; }
  const std::optional<Balladry>& ballad() const { return hero().ballad; }

  HeroClassState& classState() noexcept { return *this; }
  const HeroClassState& classState() const noexcept { return *this; }

  // The power sheet of the hero's innate effects.
  const PowerSheet& powerSheet() const;

  // One stroke through the hero's kit: changes the class state and returns
  // what the kit adds to the blow. Leaves `idleSeconds` as it is.
  ClassStrokeYield applyClassKits(const KeyContext& context, double base);
  // The monk's stance step on this hero.
  StanceStep applyStances(const KeyContext& context, const Stances& kit);
  double performKata(const Stances& kit, double worth);

  // One accepted classic stroke: the critical chance (the sheet's keyed chance
  // plus the aim, at most 0.75) and multiplier (raised to the long shot's
  // while the foe is above its threshold) are read as the hero stood before
  // the stroke; then the kit runs, `idleSeconds` becomes 0, and the blow is
  // (base × multiplier + extra) × the critical factor + burst. `roll` is a
  // uniform draw in 0...1; the stroke is critical when the chance exceeds it.
  ClassicStrike strike(const KeyContext& context, double base, double roll);

  // The bard's song over `seconds` of singing on the date, at the kit's song
  // hits per minute: the hits of the full beats reached (what classic mode
  // strikes with) and of the whole span at the song's rate. Nothing without a
  // song kit, a song being sung or a span above 0.
  SongAdvance advanceSong(Date now, double seconds);
  SongAdvance advanceSong(Date now, double seconds, const LocalCalendar& calendar);

  // The 22 fields in order; strings by canonical Unicode equivalence.
  friend bool operator==(const ClassicHero& a, const ClassicHero& b);
};

// "heroID", "idleSeconds" and "recentApps" always, every other field only when
// it holds a value; those three are required when reading.
void toJson(Json& out, const ClassicHero& hero);
bool fromJson(const Json& in, ClassicHero& hero, JsonDecoder& d);

}  // namespace tarnwick
