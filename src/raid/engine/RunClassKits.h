// A raid run's class kits: the roster kit of the run's hero, adjusted by the
// run's power sheet.
#pragma once

#include "heroes/HeroClassKits.h"
#include "heroes/PowerSheet.h"

namespace tarnwick {

// Each kit adjusted by a sheet; fields a sheet term does not touch keep the
// roster value. An empty sheet leaves every kit as it is.
Fury adjustedKit(const Fury& kit, const PowerSheet& sheet);
Stances adjustedKit(const Stances& kit, const PowerSheet& sheet);
ArcaneCraft adjustedKit(const ArcaneCraft& kit, const PowerSheet& sheet);
Evocation adjustedKit(const Evocation& kit, const PowerSheet& sheet);
Chivalry adjustedKit(const Chivalry& kit, const PowerSheet& sheet);
Flamecraft adjustedKit(const Flamecraft& kit, const PowerSheet& sheet);
Marksmanship adjustedKit(const Marksmanship& kit, const PowerSheet& sheet);
// Dusk later by the sheet's late dusk (whole minutes, at most 18:30), the
// bonuses grown by the sun power, the night penalty lowered (never below 0.1).
Daylight adjustedKit(const Daylight& kit, const PowerSheet& sheet);
// The song's hits grown, the stroke share raised (at most 1), the warm-up
// shortened (never below 20 s), encores longer and stronger.
Balladry adjustedKit(const Balladry& kit, const PowerSheet& sheet);

}  // namespace tarnwick
