// The built-in sprite sheet table behind BossSpriteSheet::atlases().
#pragma once

#include <cstddef>
#include <vector>

#include "art/sprites/BossSpriteAtlas.h"

namespace tarnwick::boss_sprite_data {

inline constexpr std::size_t kSheetCount = 267;
inline constexpr std::size_t kCreatureCount = 774;

// The sheets in table order; called once, by BossSpriteSheet::atlases().
std::vector<BossSpriteSheet::Atlas> atlasTable();

}  // namespace tarnwick::boss_sprite_data
