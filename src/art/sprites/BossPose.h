// BossPose: the pose in which a boss or foe is shown. The model keeps the
// current boss's pose; the sprite frame store picks a creature's frame by it.
#pragma once

#include <cstdint>

namespace tarnwick {

enum class BossPose : std::uint8_t { idle, damaged, defeated };

}  // namespace tarnwick
