// CombatHit: one landed stroke, for floating damage numbers and hit effects.
//
// The model keeps a short list of recent hits, oldest first, which the effects
// renderer draws. Every producer (classic strike, raid strike, idle blows)
// updates it the same way, in three observed steps:
//   1. drop every hit 0.65 s old or older (even when nothing is added);
//   2. append the new hit, only while damage numbers or hit effects are on;
//   3. keep at most the newest 8.
//
//   recordCombatHit(model.combatHits, now, showsHits, CombatHitFacts{level, damage});
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/Date.h"
#include "support/Observable.h"

namespace tarnwick {

struct CombatHit {
  std::string id;     // a random UUID in text form, new for every hit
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

// A fresh random UUID (version 4) in lowercase text form.
std::string newHitId();

CombatHit makeCombatHit(Date now, const CombatHitFacts& facts);

// Step 1: the hits younger than 0.65 s at `now`.
std::vector<CombatHit> withoutStaleHits(std::vector<CombatHit> hits, Date now);
// Step 3: the newest 8 of the list.
std::vector<CombatHit> keepingNewestHits(std::vector<CombatHit> hits);

// All three steps on the model's observable list, each one write. `showsHits`
// is whether damage numbers or hit effects are on.
void recordCombatHit(Observable<std::vector<CombatHit>>& hits, Date now, bool showsHits,
                     const CombatHitFacts& facts);

}  // namespace tarnwick
