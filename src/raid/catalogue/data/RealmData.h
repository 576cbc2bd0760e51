// The built-in realm table behind RoguelikeDungeon, transcribed mechanically
// from the design tables. RoguelikeDungeon wraps it in a build-once static;
// nothing else should read it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarnwick::realm_data {

inline constexpr std::size_t kRealmCount = 20;

struct RealmSource {
  std::string_view id;
  std::string_view title;
  std::string_view subtitle;
  // The monster names as one comma-separated text.
  std::string_view monsters;
  std::array<std::string_view, 3> bosses;
  std::array<double, 3> accent;
};

extern const std::array<RealmSource, kRealmCount> kRealms;
// The sea creatures as one comma-separated text.
extern const std::string_view kSeaCreatures;

}  // namespace tarnwick::realm_data
