#include "raid/screens/RaidPalette.h"

namespace tarnwick::screens {

const Color& relicColor() { static const Color c{0.93, 0.55, 0.30, 1}; return c; }
const Color& upgradeColor() { static const Color c{0.25, 0.92, 0.80, 1}; return c; }

}  // namespace tarnwick::screens
