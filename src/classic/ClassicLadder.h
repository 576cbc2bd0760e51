// The classic ladder: 99 bosses in ten biomes, their hit points, the gold of a
// kill and the guardian phases of the ten chapter bosses.
//
// Everything here is a pure function of the level; the model adds the
// situation (a test rush, the short first boss) on top in classicBossMaxHP.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

inline constexpr int kClassicFirstLevel = 1;
inline constexpr int kClassicLastLevel = 99;

// The level clamped into the ladder, 1 ... 99.
constexpr int clampClassicLevel(int level) {
  return level < kClassicFirstLevel ? kClassicFirstLevel
                                    : (level > kClassicLastLevel ? kClassicLastLevel : level);
}

// The chapter bosses: levels 10, 20, ..., 90 and 99 (not 100).
constexpr bool isChapterBossLevel(int level) {
  return level == kClassicLastLevel || (level >= 10 && level <= 90 && level % 10 == 0);
}

// The ten biomes, one per band of ten levels (the last band holds 91 ... 99).
inline constexpr std::array<std::string_view, 10> classicBiomes = {
    "Original Dungeon", "Crystal Cavern",   "Lava Abyss",     "Haunted Swamp",    "Frozen Crypt",
    "Cursed Cathedral", "Ancient Forest",   "Infernal Foundry", "Void Realm",     "Overgrown Temple",
};

// The band of a level (clamped first): 0 ... 9.
constexpr int classicBand(int level) { return (clampClassicLevel(level) - 1) / 10; }

// Gold paid for a kill on the level: level x 15, doubled for a chapter boss.
constexpr std::int64_t classicKillReward(int level) {
  return static_cast<std::int64_t>(level) * 15 * (isChapterBossLevel(level) ? 2 : 1);
}

// The stroke damage the ladder assumes a player has reached at the level: the
// best weapon that the starting gold plus every kill below the level buys, + 5.
double classicReferenceDamage(int level);

// The base hit points of the level's boss, before the rush's factor.
double classicBossHitPoints(int level);

// The hit points of a normal rush: round(classicBossHitPoints x 1.4).
double classicNormalBossMaxHP(int level);
// The hit points during a test rush: 3 % of the normal value, at least 10.
double classicTestBossMaxHP(int level);
// The short first boss of a first run.
inline constexpr double kShortFirstBossHP = 66;

// A chapter boss fights in three phases as its hit points fall.
enum class GuardianPhase { armored, unguarded, exposed };

// The damage factor of a phase; a boss without a phase takes factor 1.
constexpr double guardianDamageFactor(std::optional<GuardianPhase> phase) {
  if (!phase) return 1.0;
  switch (*phase) {
    case GuardianPhase::armored: return 0.5;
    case GuardianPhase::unguarded: return 1.0;
    case GuardianPhase::exposed: return 2.0;
  }
  return 1.0;
}

// The battle screen's texts for a phase.
struct GuardianPhaseLabel {
  std::string_view label;
  std::string_view symbol;
  std::string_view hint;
};
GuardianPhaseLabel guardianPhaseLabel(GuardianPhase phase);

// The phase of a boss on `level` with the given hit points; none for a boss
// that is no guardian or is beaten.
std::optional<GuardianPhase> guardianPhaseFor(int level, double currentHP, double maxHP);

}  // namespace tarnwick
