#include "model/senses/CombatHit.h"

#include <algorithm>
#include <array>

#include "support/Random.h"

namespace tarnwick {

namespace {

SplitMix64& hitIdGenerator() {
  static SplitMix64 generator(systemRandom64());
  return generator;
}

}  // namespace

void writeNewHitId(char (&id)[kHitIdLength + 1]) {
  std::array<std::uint8_t, 16> bytes{};
  for (int half = 0; half < 2; ++half) {
    std::uint64_t word = hitIdGenerator().next();
    for (int i = 0; i < 8; ++i) {
      bytes[static_cast<std::size_t>(half * 8 + i)] = static_cast<std::uint8_t>(word >> (8 * i));
    }
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t out = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id[out++] = '-';
    id[out++] = kHex[bytes[i] >> 4];
    id[out++] = kHex[bytes[i] & 0x0F];
  }
  id[out] = '\0';
}

CombatHit makeCombatHit(Date now, const CombatHitFacts& facts) {
  CombatHit hit{.createdAt = now,
                .level = facts.level,
                .damage = facts.damage,
                .critical = facts.critical,
                .defeated = facts.defeated,
                .reward = facts.reward,
                .foeFactor = facts.foeFactor};
  writeNewHitId(hit.id);
  return hit;
}

bool dropStaleHits(std::vector<CombatHit>& hits, Date now) {
  return std::erase_if(hits, [now](const CombatHit& hit) {
           return now.secondsSince(hit.createdAt) >= kCombatHitLifetime;
         }) > 0;
}

bool keepNewestHits(std::vector<CombatHit>& hits) {
  if (hits.size() <= kMaxCombatHits) return false;
  hits.erase(hits.begin(), hits.end() - static_cast<std::ptrdiff_t>(kMaxCombatHits));
  return true;
}

void recordCombatHit(Observable<std::vector<CombatHit>>& hits, Date now, bool showsHits,
                     const CombatHitFacts& facts) {
  hits.mutate([now](std::vector<CombatHit>& list) { return dropStaleHits(list, now); });
  if (showsHits) {
    hits.mutate([&](std::vector<CombatHit>& list) {
      list.push_back(makeCombatHit(now, facts));
      return true;
    });
  }
  hits.mutate(keepNewestHits);
}

}  // namespace tarnwick
