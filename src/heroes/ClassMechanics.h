// What one stroke does through a hero's class kit, in both modes.
//
// Every accepted stroke runs the mechanic once, before its damage is settled:
// it reads the stroke, updates the class state (rage, resolve, line, aim,
// light, stance, doors, heat, song) and returns what the caller folds into the
// blow: (base × multiplier + extra) × the critical factor + burst, and, in a
// raid, the heal.
//
// The path runs on every keystroke and allocates nothing, except when an
// evoker bursts in a new window (the window joins the doors).
#pragma once

#include "heroes/HeroClassKit.h"
#include "heroes/HeroClassKits.h"
#include "heroes/HeroClassState.h"
#include "heroes/KeyContext.h"

namespace tarnwick {

// What a stroke's class mechanic adds to its blow.
struct ClassStrokeYield {
  double multiplier = 1;  // factor on the stroke's base damage
  double extra = 0;       // damage added before a critical hit is applied
  double burst = 0;       // damage added after a critical hit is applied
  double heal = 0;        // health mended, before the raid's level factor (raid only)

  friend bool operator==(const ClassStrokeYield&, const ClassStrokeYield&) = default;
};

// What one step of the monk's stances gives.
struct StanceStep {
  double factor = 1;    // damage factor of the stroke
  double kataHits = 0;  // hits of a kata fired by the stroke
  double heal = 0;      // health mended (":w" then Return)

  friend bool operator==(const StanceStep&, const StanceStep&) = default;
};

// One stroke through every kit in `kits`, in the order knight, archer,
// lightbringer, monk, wizard, evoker, barbarian, bard, engineer. `idleSeconds`
// is the silence before the stroke (the callers reset it afterwards);
// `isFighting` gates the wizard's charge; `kataScale` multiplies a monk's kata
// damage (1 in classic mode, 1 + the power sheet's burst power in a raid).
ClassStrokeYield applyClassMechanics(HeroClassState& state, const ClassKitRefs& kits, double idleSeconds,
                                     bool isFighting, const KeyContext& context, double base, double kataScale = 1);

// The monk's stance step for one stroke.
StanceStep applyStances(HeroClassState& state, const Stances& kit, const KeyContext& context);

// Fires a kata worth `worth` hits before flow: counts it into the flow,
// remembers it for ".", and returns its hits with the flow bonus.
double performKata(HeroClassState& state, const Stances& kit, double worth);

// The mechanics on any conformer, with the kits it answers now.
template <HeroClassKit K>
ClassStrokeYield applyClassKits(K& conformer, const KeyContext& context, double base, double kataScale = 1) {
  const K& k = conformer;
  // Each kit is asked once; a kit the conformer computes lives until the end.
  const auto& chivalry = k.chivalry();
  const auto& marksmanship = k.marksmanship();
  const auto& daylight = k.daylight();
  const auto& stances = k.stances();
  const auto& arcane = k.arcane();
  const auto& evocation = k.evocation();
  const auto& fury = k.fury();
  const auto& ballad = k.ballad();
  const auto& flame = k.flame();
  const ClassKitRefs kits{.chivalry = kitPointer(chivalry),
                          .marksmanship = kitPointer(marksmanship),
                          .daylight = kitPointer(daylight),
                          .stances = kitPointer(stances),
                          .arcane = kitPointer(arcane),
                          .evocation = kitPointer(evocation),
                          .fury = kitPointer(fury),
                          .ballad = kitPointer(ballad),
                          .flame = kitPointer(flame)};
  return applyClassMechanics(conformer.classState(), kits, k.idleSeconds, k.isFighting(), context, base, kataScale);
}

}  // namespace tarnwick
