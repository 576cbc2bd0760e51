#include "raid/screens/RelicBanner.h"

#include <algorithm>
#include <cmath>

#include "art/store/ArtworkStore.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "support/NumberFormat.h"
#include "support/ResourceFolder.h"

namespace tarnwick::screens {

std::string RelicDiscoveryBanner::recoveredLine(const RoguelikeDungeon& dungeon) {
  return "Recovered in " + dungeon.title;
}

std::vector<RelicPixelFlames::Flame> RelicPixelFlames::layout(double width, double height, std::int64_t tick,
                                                              std::size_t frameCount) {
  std::vector<Flame> flames;
  if (frameCount == 0 || !(width > 0)) return flames;
  // A canvas can be no wider than a screen; the cap only keeps a wild width
  // from asking for millions of flames.
  const std::int64_t count = roundToInt64(std::min(std::ceil(width / kSpacing), 4096.0)) + 2;
  const auto frames = static_cast<std::int64_t>(frameCount);
  // A non-negative remainder whatever the tick's sign.
  const std::int64_t base = ((tick % frames) + frames) % frames;
  flames.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    const double h = i % 3 == 0 ? 68 : 56;
    flames.push_back({static_cast<std::size_t>((base + 3 * (i % frames)) % frames),
                      {kSpacing * static_cast<double>(i) - 20, height - h + 8, 72, h}});
  }
  return flames;
}

std::int64_t RelicPixelFlames::tick(Date now, bool reduceMotion) {
  if (reduceMotion) return 0;
  return truncateToInt64(now.secondsSinceReference / kFrameInterval);
}

std::vector<BitmapRef> RelicPixelFlames::cutFrames(const std::vector<BitmapRef>& pictures) {
  std::vector<BitmapRef> frames;
  for (const BitmapRef& picture : pictures) {
    if (!picture) continue;
    if (BitmapRef cut = cropBitmap(*picture, 0, 0, picture->width(), kCampfireRows)) frames.push_back(std::move(cut));
  }
  return frames;
}

const std::vector<BitmapRef>& RelicPixelFlames::campfireFrames() {
  static const std::vector<BitmapRef> frames = [] {
    const auto images = resourceFile("images");
    std::vector<BitmapRef> pictures;
    for (int n = 1; n <= 4; ++n)
      pictures.push_back(ArtworkStore::decodeFileIfPossible(images / ("campfire_" + std::to_string(n) + ".png")));
    return cutFrames(pictures);
  }();
  return frames;
}

}  // namespace tarnwick::screens
