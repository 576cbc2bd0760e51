// RunKitReadings: a raid run seen through the hero class-kit protocol.
//
// The run answers the nine kit requirements with its sheet-adjusted kits but
// derives none of the readings; this snapshot copies the run's class state
// and its adjusted kits so the readings (`effectiveHero()`, `currentRage()`,
// `daylightNowText(now)`, ...) and every view generic over a kit (the ability
// meter, the powers card) serve the run as they serve the classic hero.
//
//   const RunKitReadings kit(run);
//   HeroAbilityMeter meter(kit, vm);
//
// A value: it does not follow the run after it is made.
#pragma once

#include <optional>
#include <string>

#include "heroes/HeroClassKit.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

struct RunKitReadings : HeroClassState, HeroClassKitReadings<RunKitReadings> {
  explicit RunKitReadings(const RoguelikeRun& run)
      : HeroClassState(run.classState()),
        heroID(run.heroID),
        idleSeconds(run.idleSeconds),
        fighting(run.isFighting()),
        arcaneKit(run.arcane()),
        evocationKit(run.evocation()),
        chivalryKit(run.chivalry()),
        marksmanshipKit(run.marksmanship()),
        daylightKit(run.daylight()),
        stancesKit(run.stances()),
        furyKit(run.fury()),
        flameKit(run.flame()),
        balladKit(run.ballad()) {}

  std::string heroID;
  double idleSeconds = 0;
  bool fighting = false;
  std::optional<ArcaneCraft> arcaneKit;
  std::optional<Evocation> evocationKit;
  std::optional<Chivalry> chivalryKit;
  std::optional<Marksmanship> marksmanshipKit;
  std::optional<Daylight> daylightKit;
  std::optional<Stances> stancesKit;
  std::optional<Fury> furyKit;
  std::optional<Flamecraft> flameKit;
  std::optional<Balladry> balladKit;

  bool isFighting() const { return fighting; }
  const std::optional<ArcaneCraft>& arcane() const { return arcaneKit; }
  const std::optional<Evocation>& evocation() const { return evocationKit; }
  const std::optional<Chivalry>& chivalry() const { return chivalryKit; }
  const std::optional<Marksmanship>& marksmanship() const { return marksmanshipKit; }
  const std::optional<Daylight>& daylight() const { return daylightKit; }
  const std::optional<Stances>& stances() const { return stancesKit; }
  const std::optional<Fury>& fury() const { return furyKit; }
  const std::optional<Flamecraft>& flame() const { return flameKit; }
  const std::optional<Balladry>& ballad() const { return balladKit; }
  HeroClassState& classState() noexcept { return *this; }
  const HeroClassState& classState() const noexcept { return *this; }
};
static_assert(HeroClassKit<RunKitReadings>);

}  // namespace tarnwick
