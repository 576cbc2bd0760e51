#include "model/senses/CombatHit.h"

#include <algorithm>
#include <array>

#include "support/Random.h"

namespace tarnwick {

std::string newHitId() {
  std::array<std::uint8_t, 16> bytes{};
  for (int half = 0; half < 2; ++half) {
    std::uint64_t word = systemRandom64();
    for (int i = 0; i < 8; ++i) {
      bytes[static_cast<std::size_t>(half * 8 + i)] = static_cast<std::uint8_t>(word >> (8 * i));
    }
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0F]);
  }
  return text;
}

CombatHit makeCombatHit(Date now, const CombatHitFacts& facts) {
  return CombatHit{newHitId(),     now,           facts.level,  facts.damage,
                   facts.critical, facts.defeated, facts.reward, facts.foeFactor};
}

std::vector<CombatHit> withoutStaleHits(std::vector<CombatHit> hits, Date now) {
  std::erase_if(hits, [now](const CombatHit& hit) {
    return now.secondsSince(hit.createdAt) >= kCombatHitLifetime;
  });
  return hits;
}

std::vector<CombatHit> keepingNewestHits(std::vector<CombatHit> hits) {
  if (hits.size() > kMaxCombatHits) {
    hits.erase(hits.begin(), hits.end() - static_cast<std::ptrdiff_t>(kMaxCombatHits));
  }
  return hits;
}

void recordCombatHit(Observable<std::vector<CombatHit>>& hits, Date now, bool showsHits,
                     const CombatHitFacts& facts) {
  hits.set(withoutStaleHits(hits.peek(), now));
  if (showsHits) {
    hits.modify([&](std::vector<CombatHit>& list) { list.push_back(makeCombatHit(now, facts)); });
  }
  hits.set(keepingNewestHits(hits.peek()));
}

}  // namespace tarnwick
