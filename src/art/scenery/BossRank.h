// BossRank: how important the foe being fought is. The model's fight stage
// carries it; the atmosphere behind a boss draws more of itself for a
// higher rank, and the effects choose their banners by it.
#pragma once

namespace tarnwick {

enum class BossRank { none, realm, dungeon, worldEvent };

}  // namespace tarnwick
