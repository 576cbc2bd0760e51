// The hero's victory frames as one strip: one cell per frame, wide enough for
// the widest reach from any frame's centre point and tall enough for the
// highest head above and the lowest foot below the floor line.
#include <cmath>
#include <limits>

#include "social/RunSharePayload.h"
#include "social/SharePicture.h"
#include "support/NumberFormat.h"

namespace tarnwick {

std::optional<HeroVictoryStrip> HeroVictoryStrip::make(std::string_view heroID) {
  const std::vector<HeroSpriteSheet::Frame> frames =
      HeroSpriteSheet::Sheets::shared().frame(HeroPose::victory(), heroID, std::nullopt);
  return make(frames);
}

std::optional<HeroVictoryStrip> HeroVictoryStrip::make(std::span<const HeroSpriteSheet::Frame> frames) {
  if (frames.empty() || !(frames.front().scale > 0)) return std::nullopt;

  // The point of each frame to centre in its cell.
  std::vector<double> centres;
  centres.reserve(frames.size());
  double reach = 0, up = -INFINITY, down = 0;
  for (const HeroSpriteSheet::Frame& frame : frames) {
    if (!frame.image) return std::nullopt;
    const double width = frame.image->width(), height = frame.image->height();
    const double x = frame.anchorX - frame.offset / frame.scale;
    // A frame that cannot be placed (a later scale of 0, a NaN) spoils the strip.
    if (!std::isfinite(x) || !std::isfinite(frame.floorY)) return std::nullopt;
    centres.push_back(x);
    reach = std::max({reach, x, width - x});
    up = std::max(up, frame.floorY);
    down = std::max(down, height - frame.floorY);
  }
  const double halfWidth = std::ceil(reach), cellWidth = 2 * halfWidth;
  const double height = std::ceil(up) + std::ceil(down);
  if (!(cellWidth > 0 && cellWidth <= kMaxSide && height > 0 && height <= kMaxSide)) return std::nullopt;
  // Past this many frames the strip is wider than a picture can be.
  if (frames.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / kMaxSide)) return std::nullopt;

  const int cell = static_cast<int>(cellWidth);
  SharePicture picture(cell * static_cast<int>(frames.size()), static_cast<int>(height));
  if (!picture.valid()) return std::nullopt;
  for (std::size_t j = 0; j < frames.size(); ++j) {
    const HeroSpriteSheet::Frame& frame = frames[j];
    const int width = frame.image->width(), drawnHeight = frame.image->height();
    // Placed from the bottom left, each position rounded, then flipped.
    const int left = roundedPixel(static_cast<double>(j) * cellWidth + halfWidth - centres[j]);
    const int bottom = roundedPixel(frame.floorY - drawnHeight + std::ceil(down));
    picture.draw(*frame.image, left, picture.topFromBottom(bottom, drawnHeight), width, drawnHeight);
  }
  std::optional<std::string> image = picture.base64PNG();
  if (!image) return std::nullopt;
  return HeroVictoryStrip{.image = std::move(*image),
                          .frames = static_cast<int64_t>(frames.size()),
                          .bodyHeight = roundToInt64(HeroSpriteSheet::kBodyPoints / frames.front().scale),
                          .feetY = static_cast<int64_t>(std::ceil(up))};
}

}  // namespace tarnwick
