#include "art/scenery/BossAtmosphere.h"

#include <array>

namespace tarnwick::scenery {

namespace {

using Weather = BossAtmosphere::Weather;
using Light = BossAtmosphere::Light;

struct RealmRow {
  std::string_view id;
  Weather weather;
  std::optional<Light> light;
  layers::Color tint;
};

// One row per realm, in the order the realms are reviewed and tested:
// realm id | weather | light (none when absent) | vignette tint.
const std::array<RealmRow, 20>& realmRows() {
  using A = BossAtmosphere;
  static const std::array<RealmRow, 20> rows{{
      {"forgotten-catacomb", Weather::dust, Light::torch(), A::purpleTint},
      {"cursed-tree", Weather::fireflies, std::nullopt, A::greenTint},
      {"dragons-volcano", Weather::embers, Light::lava(), A::redTint},
      {"scorched-sands", Weather::sand, std::nullopt, A::redTint},
      {"steaming-jungle", Weather::pollen, Light::shafts(), A::greenTint},
      {"frozen-wastes", Weather::snow, std::nullopt, A::blueTint},
      {"sunken-depths", Weather::bubbles, Light::shafts(), A::blueTint},
      {"goblin-warrens", Weather::dust, Light::torch(), A::redTint},
      {"crystal-caverns", Weather::sparkles, Light::pulse({0.55, 0.35, 0.95, 1}), A::purpleTint},
      {"haunted-moor", Weather::fog, Light::lightning(), A::purpleTint},
      {"nine-hells", Weather::embers, Light::lava(), A::redTint},
      {"clockwork-citadel", Weather::sparks, std::nullopt, A::redTint},
      {"giants-peak", Weather::snow, Light::lightning(), A::blueTint},
      {"fey-wildwood", Weather::sparkles, Light::shafts(), A::purpleTint},
      {"the-underdark", Weather::voidMotes, std::nullopt, A::purpleTint},
      {"fallen-cathedral", Weather::dust, Light::shafts(), A::redTint},
      {"serpent-temple", Weather::dust, Light::torch(), A::greenTint},
      {"whispering-savanna", Weather::pollen, std::nullopt, A::redTint},
      {"witchwood-hollow", Weather::leaves, Light::lightning(), A::greenTint},
      {"starless-void", Weather::voidMotes, Light::pulse({0.4, 0.1, 0.55, 1}), A::purpleTint},
  }};
  return rows;
}

}  // namespace

std::optional<BossAtmosphere> BossAtmosphere::forBiome(std::string_view id, BossRank rank) {
  if (rank == BossRank::none) return std::nullopt;
  for (const RealmRow& row : realmRows())
    if (row.id == id) return BossAtmosphere{row.weather, row.light, row.tint, rank};
  return BossAtmosphere{Weather::dust, std::nullopt, purpleTint, rank};
}

}  // namespace tarnwick::scenery
