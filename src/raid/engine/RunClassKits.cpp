// A raid run's class kits: the roster kits grown by the run's gear, pets and
// boons, and the run's answers to the class-mechanics protocol.

#include "raid/engine/RunClassKits.h"

#include <algorithm>
#include <cmath>

#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

Fury adjustedKit(const Fury& kit, const PowerSheet& s) {
  Fury k = kit;
  k.capacity += s.rageCapacity;
  k.smashStrokes *= 1 + s.burstPower;
  return k;
}

Stances adjustedKit(const Stances& kit, const PowerSheet& s) {
  Stances k = kit;
  k.insertShare = std::min(k.insertShare + s.insertPower, 0.8);
  k.saveHeal += s.saveMend;
  k.flowStep += s.flowPower;
  k.meditation += s.meditationGrace;
  return k;
}

ArcaneCraft adjustedKit(const ArcaneCraft& kit, const PowerSheet& s) {
  ArcaneCraft k = kit;
  k.fullChargeSeconds = k.chargeDelay + (1 - s.chargeSpeed) * (k.fullChargeSeconds - k.chargeDelay);
  k.burstStrokes *= 1 + s.burstPower;
  k.clickStrokes *= 1 + s.spellPower;
  k.scrollStrokes *= 1 + s.spellPower;
  k.gestureStrokes *= 1 + s.spellPower;
  return k;
}

Evocation adjustedKit(const Evocation& kit, const PowerSheet& s) {
  Evocation k = kit;
  k.burstStrokes *= 1 + s.burstPower;
  k.cooldownStrokes =
      static_cast<int64_t>(std::round((1 - s.swapRecovery) * static_cast<double>(k.cooldownStrokes)));
  k.newDoorBoost += s.varietyPower;
  return k;
}

Chivalry adjustedKit(const Chivalry& kit, const PowerSheet& s) {
  Chivalry k = kit;
  k.blowShare *= 1 + s.burstPower;
  return k;
}

Flamecraft adjustedKit(const Flamecraft& kit, const PowerSheet& s) {
  Flamecraft k = kit;
  k.gain += s.heatGain;
  k.grace += s.burnerGrace;
  k.coolPerSecond *= 1 - s.insulation;
  k.goutStrokes *= 1 + s.burstPower;
  return k;
}

Marksmanship adjustedKit(const Marksmanship& kit, const PowerSheet& s) {
  Marksmanship k = kit;
  k.aimGain *= 1 + s.aimGain;
  k.aimCap += s.aimCapacity;
  k.deleteLoss *= 1 - s.steadyHand;
  k.longShotAbove -= s.longShotReach;
  return k;
}

Daylight adjustedKit(const Daylight& kit, const PowerSheet& s) {
  Daylight k = kit;
  const double dusk = std::round(static_cast<double>(k.dusk) + s.lateDusk);
  k.dusk = static_cast<int>(std::min(dusk, 1110.0));
  k.dawnBonus *= 1 + s.sunPower;
  k.peakBonus *= 1 + s.sunPower;
  k.duskBonus *= 1 + s.sunPower;
  k.nightPenalty = std::max(k.nightPenalty - s.nightWard, 0.1);
  k.lightCap += s.lightCapacity;
  return k;
}

Balladry adjustedKit(const Balladry& kit, const PowerSheet& s) {
  Balladry k = kit;
  k.songHits *= 1 + s.songPower;
  k.strokeShare = std::min(k.strokeShare + s.lutePower, 1.0);
  k.warmup = std::max(k.warmup - s.quickTuning, 20.0);
  k.encorePerMinute += s.encoreLength;
  k.encoreBoost = 1 + (1 + s.burstPower) * (k.encoreBoost - 1);
  return k;
}

namespace {

template <class Kit>
std::optional<Kit> runKit(const RoguelikeRun& run, const std::optional<Kit>& rosterKit) {
  if (!rosterKit) return std::nullopt;
  return adjustedKit(*rosterKit, *run.powerSheet());
}

}  // namespace

std::optional<Fury> RoguelikeRun::fury() const { return runKit(*this, hero().fury); }
std::optional<Stances> RoguelikeRun::stances() const { return runKit(*this, hero().stances); }
std::optional<ArcaneCraft> RoguelikeRun::arcane() const { return runKit(*this, hero().arcane); }
std::optional<Evocation> RoguelikeRun::evocation() const { return runKit(*this, hero().evocation); }
std::optional<Chivalry> RoguelikeRun::chivalry() const { return runKit(*this, hero().chivalry); }
std::optional<Flamecraft> RoguelikeRun::flame() const { return runKit(*this, hero().flame); }
std::optional<Marksmanship> RoguelikeRun::marksmanship() const { return runKit(*this, hero().marksmanship); }
std::optional<Daylight> RoguelikeRun::daylight() const { return runKit(*this, hero().daylight); }
std::optional<Balladry> RoguelikeRun::ballad() const { return runKit(*this, hero().ballad); }

ClassStrokeYield RoguelikeRun::applyClassKits(const KeyContext& context, double base) {
  return tarnwick::applyClassKits(*this, context, base, 1 + powerSheet()->burstPower);
}

}  // namespace tarnwick
