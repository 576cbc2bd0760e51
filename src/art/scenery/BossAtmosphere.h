// BossAtmosphere: what the scene behind a boss shows — drifting particles
// (the weather), for some realms a moving light, and for dungeon bosses a
// coloured vignette — chosen from the realm's id and the boss's rank.
//
//   if (auto atmosphere = BossAtmosphere::forBiome(stage.dungeonID.value_or(""), stage.bossRank))
//     atmosphereView.update(*atmosphere);
//
// A plain value compared field by field: two calls with equal arguments give
// equal atmospheres, which lets the layers skip a rebuild when nothing
// changed. Main thread, like its only caller.
#pragma once

#include <optional>
#include <string_view>

#include "art/layers/Geometry.h"
#include "art/scenery/BossRank.h"

namespace tarnwick::scenery {

struct BossAtmosphere {
  // The particle recipes that drift over the scene.
  enum class Weather { dust, fireflies, embers, sand, pollen, snow, bubbles, sparkles, fog, sparks, leaves, voidMotes };

  // A moving light. Only a pulse carries a colour: the wash that pulses over
  // the whole scene. The colour of any other kind takes no part in equality.
  struct Light {
    enum class Kind { pulse, torch, lava, shafts, lightning };
    Kind kind = Kind::torch;
    layers::Color color;

    static Light pulse(layers::Color color) { return {Kind::pulse, color}; }
    static Light torch() { return {Kind::torch, {}}; }
    static Light lava() { return {Kind::lava, {}}; }
    static Light shafts() { return {Kind::shafts, {}}; }
    static Light lightning() { return {Kind::lightning, {}}; }

    friend bool operator==(const Light& a, const Light& b) {
      return a.kind == b.kind && (a.kind != Kind::pulse || a.color == b.color);
    }
  };

  // The vignette colours that every atmosphere shares.
  static constexpr layers::Color redTint{0.85, 0.18, 0.08, 1};
  static constexpr layers::Color purpleTint{0.42, 0.16, 0.62, 1};
  static constexpr layers::Color blueTint{0.2, 0.38, 0.7, 1};
  static constexpr layers::Color greenTint{0.24, 0.48, 0.2, 1};

  Weather weather = Weather::dust;
  std::optional<Light> light;
  layers::Color tint = purpleTint;
  BossRank rank = BossRank::none;

  // The atmosphere of realm `id` (compared exactly: case and spaces count)
  // for a boss of `rank`; an unknown id gets dust, no light and the purple
  // tint. Rank `none` has no atmosphere, whatever the id.
  static std::optional<BossAtmosphere> forBiome(std::string_view id, BossRank rank);

  friend bool operator==(const BossAtmosphere&, const BossAtmosphere&) = default;
};

}  // namespace tarnwick::scenery
