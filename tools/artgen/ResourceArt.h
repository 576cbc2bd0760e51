// The small pictures shipped with the program rather than in the pack: the
// "tarnwick_logo" wordmark for the window's header, the four "campfire_N"
// frames of the tray's and the relic banner's fire (each exactly 52 pixels
// tall, the flames moving from frame to frame) and the "loot_chest".
#pragma once

#include <string>
#include <vector>

#include "art/pixels/PixelCanvas.h"

namespace tarnwick::artgen {

inline constexpr int kCampfireWidth = 72;
inline constexpr int kCampfireHeight = 52;

PixelCanvas drawLogo();
// Frame 1 ... 4.
PixelCanvas drawCampfire(int frame);
PixelCanvas drawLootChest();

}  // namespace tarnwick::artgen
