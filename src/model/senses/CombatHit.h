// CombatHit: one landed stroke, for floating damage numbers and hit effects.
//
// The model keeps a short list of recent hits, oldest first, which the effects
// renderer draws. Every producer (classic strike, raid strike, idle blows)
// updates it the same way, in three observed steps:
//   1. drop every hit 0.65 s old or older (even when nothing is added);
//   2. append the new hit, only while damage numbers or hit effects are on;
//   3. keep at most the newest 8.
// A player types all day, so a hit costs no system call and no allocation:
// the list is edited in place and the id is text in the hit itself.
//
//   recordCombatHit(model.combatHits, now, showsHits, CombatHitFacts{level, damage});
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/Date.h"
#include "support/Observable.h"

namespace tarnwick {

inline constexpr std::size_t kHitIdLength = 36;

struct CombatHit {
  // A random UUID (version 4) in lowercase text form, NUL-terminated, new
  // for every hit.
  char id[kHitIdLength + 1] = {};
  Date createdAt;     // wall clock
  std::int64_t level = 0;  // the level of the foe struck
  double damage = 0;
  bool critical = false;
  bool defeated = false;
  std::int64_t reward = 0;  // classic kill gold; 0 otherwise
  // The multiplier the foe applied to the blow (raid); 1 for classic and
  // idle hits. The renderer marks a hit whose factor is off 1 by over 0.001.
  double foeFactor = 1;

  bool operator==(const CombatHit&) const = default;
};

// What a producer knows of a new hit; the id and the date are added.
struct CombatHitFacts {
  std::int64_t level = 0;
  double damage = 0;
  bool critical = false;
  bool defeated = false;
  std::int64_t reward = 0;
  double foeFactor = 1;
};

inline constexpr double kCombatHitLifetime = 0.65;
inline constexpr std::size_t kMaxCombatHits = 8;

// Writes a fresh random UUID (version 4) in lowercase text form. Ids must be
// unique, not unpredictable: they come from one generator per process,
// seeded once from the system's random source.
void writeNewHitId(char (&id)[kHitIdLength + 1]);

CombatHit makeCombatHit(Date now, const CombatHitFacts& facts);

// Step 1: drops the hits 0.65 s old or older at `now`; true when any went.
bool dropStaleHits(std::vector<CombatHit>& hits, Date now);
// Step 3: keeps the newest 8 of the list; true when any went.
bool keepNewestHits(std::vector<CombatHit>& hits);

// All three steps on the model's observable list, in place; each step that
// changes the list tells the observers once. `showsHits` is whether damage
// numbers or hit effects are on.
void recordCombatHit(Observable<std::vector<CombatHit>>& hits, Date now, bool showsHits,
                     const CombatHitFacts& facts);

}  // namespace tarnwick
