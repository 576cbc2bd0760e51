// The rules of the relic discovery banner: its texts, the campfire's frames
// and where each flame of the campfire is drawn at a tick.
//
//   auto flames = RelicPixelFlames::layout(300, 68, tick, frames.size());  // 11 flames
//   int tick = RelicPixelFlames::tick(scheduler.now(), reduceMotion);
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/store/Bitmap.h"
#include "support/Date.h"

namespace tarnwick {
struct RoguelikeDungeon;
}

namespace tarnwick::screens {

namespace RelicDiscoveryBanner {
inline constexpr std::string_view kHeading = "RELIC FOUND";
// "Recovered in " and the dungeon's title.
std::string recoveredLine(const RoguelikeDungeon& dungeon);
inline constexpr double kArtBoxHeight = 190;
inline constexpr double kPictureSide = 88;
inline constexpr double kPictureLift = 8;
inline constexpr int kThumbnailPixels = 88;
}  // namespace RelicDiscoveryBanner

namespace RelicPixelFlames {
inline constexpr double kFrameInterval = 0.14;  // seconds between redraws
inline constexpr double kHeight = 68;
inline constexpr double kSpacing = 34;
inline constexpr int kCampfireRows = 52;  // the top rows of each campfire picture

struct Flame {
  std::size_t frame = 0;
  layers::Rect rect;
  friend bool operator==(const Flame&, const Flame&) = default;
};

// The flames of a width × height canvas at `tick` with `frameCount` frames:
// ceil(width / 34) + 2 of them, flame i at x = 34·i − 20, 68 high when i is
// a multiple of 3 else 56, standing 8 points below the bottom edge, showing
// frame (tick + 3·i) mod frameCount. None without frames.
std::vector<Flame> layout(double width, double height, std::int64_t tick, std::size_t frameCount);

// The tick at `now`: the 0.14 s steps since the reference date, or 0 with
// reduced motion (the campfire then stands still).
std::int64_t tick(Date now, bool reduceMotion);

// Cuts the top 52 rows of each picture, in order (a shorter picture keeps
// all its rows); a missing picture is left out.
std::vector<BitmapRef> cutFrames(const std::vector<BitmapRef>& pictures);
// The campfire pictures "campfire_1" … "campfire_4" of the shipped images,
// read and cut once for the process.
const std::vector<BitmapRef>& campfireFrames();
}  // namespace RelicPixelFlames

}  // namespace tarnwick::screens
