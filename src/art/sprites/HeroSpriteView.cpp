#include "art/sprites/HeroSpriteView.h"

#include <algorithm>

namespace tarnwick::HeroSpriteView {

namespace {

using layers::Point;
using layers::Rect;
using layers::SpriteLayerView;

Rect placed(const HeroSpriteSheet::Frame& frame) {
  const double w = frame.image ? frame.image->width() : 0;
  const double h = frame.image ? frame.image->height() : 0;
  return {frame.offset + kCanvas / 2 - frame.anchorX * frame.scale, kCanvas - frame.floorY * frame.scale,
          w * frame.scale, h * frame.scale};
}

std::optional<std::string_view> viewOf(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return std::string_view(*s);
}

}  // namespace

Cels placedFrames(const std::vector<HeroSpriteSheet::Frame>& frames, bool still, const HeroPose& pose) {
  Cels cels;
  if (frames.empty()) return cels;
  if (still) {
    const auto& frame = pose == HeroPose::victory() ? frames.back() : frames.front();
    cels.push_back({frame.image, placed(frame)});
    return cels;
  }
  for (const auto& frame : frames) cels.push_back({frame.image, placed(frame)});
  return cels;
}

Cels placedFrames(const HeroPose& pose, std::string_view heroID, bool still, std::optional<std::string_view> skinID,
                  const HeroSpriteSheet::Sheets& sheets) {
  return placedFrames(sheets.frame(pose, heroID, skinID), still, pose);
}

std::optional<Rect> idleBounds(const std::vector<HeroSpriteSheet::Frame>& idleFrames) {
  std::optional<Rect> bounds;
  for (const auto& frame : idleFrames) {
    const Rect r = placed(frame);
    if (!bounds) {
      bounds = r;
      continue;
    }
    const double left = std::min(bounds->minX(), r.minX()), top = std::min(bounds->minY(), r.minY());
    const double right = std::max(bounds->maxX(), r.maxX()), bottom = std::max(bounds->maxY(), r.maxY());
    bounds = Rect{left, top, right - left, bottom - top};
  }
  return bounds;
}

Point centringOffset(const std::vector<HeroSpriteSheet::Frame>& idleFrames) {
  if (idleFrames.empty() || !idleFrames.front().image) return {};
  const auto& f = idleFrames.front();
  const double w = f.image->width(), h = f.image->height();
  return {kFrame.width / 2 - (kCanvas / 2 + (w / 2 - f.anchorX) * f.scale),
          kFrame.height / 2 - (kCanvas + (h / 2 - f.floorY) * f.scale)};
}

double portraitScale(std::optional<layers::Size> portraitSize, std::optional<Rect> bounds,
                     const HeroSpriteCatalog::Portrait& portrait) {
  if (!portraitSize || !bounds || !(bounds->width > 0) || !(bounds->height > 0)) return 1;
  return std::min(portraitSize->width / bounds->width, portraitSize->height / bounds->height) *
         portrait.scale.value_or(1);
}

double frameDuration(const HeroPose& pose, std::size_t celCount, bool hasSkin, std::optional<double> poseClip,
                     std::optional<double> attackClip) {
  const double attack = attackClip.value_or(kDefaultAttackDuration);
  const double count = static_cast<double>(std::max<std::size_t>(celCount, 1));
  if (hasSkin) return poseClip.value_or(attack) / count;
  if (pose == HeroPose::attack()) return attack / count;
  if (pose == HeroPose::victory()) return kVictoryFrame;
  return kPoseFrame;
}

Figure figure(const Options& o, bool reduceMotion, const HeroSpriteSheet::Sheets& sheets,
              const HeroSpriteCatalog& catalog) {
  const bool still = !o.animates || reduceMotion;
  const auto skin = viewOf(o.skinID);
  Figure out;
  SpriteLayerView& sprite = out.sprite;
  sprite.cels = placedFrames(o.pose, o.heroID, still, skin, sheets);
  const std::optional<double> poseClip = skin ? sheets.clipDuration(o.pose, o.heroID, skin) : std::nullopt;
  sprite.frameDuration = frameDuration(o.pose, sprite.cels.size(), skin.has_value(), poseClip,
                                       sheets.clipDuration(HeroPose::attack(), o.heroID, std::nullopt));
  if (still) {
    sprite.playback = SpriteLayerView::Playback::still;
  } else {
    sprite.playback = o.pose == HeroPose::victory() ? SpriteLayerView::Playback::once : SpriteLayerView::Playback::loop;
  }
  sprite.synchronizesLoop = o.pose == HeroPose::idle();

  const std::vector<HeroSpriteSheet::Frame> idle = sheets.frame(HeroPose::idle(), o.heroID, skin);
  const HeroSpriteCatalog::Portrait portrait = catalog.layout(o.heroID);
  if (!o.portraitSize) {
    if (o.centeredInFrame) out.offset = centringOffset(idle);
  } else if (const std::optional<Rect> bounds = idleBounds(idle)) {
    const double c = portrait.centerOffset ? *portrait.centerOffset + kCanvas / 2 : bounds->midX();
    out.offset = {kFrame.width / 2 - c, kFrame.height / 2 - bounds->midY()};
    out.scale = portraitScale(o.portraitSize, bounds, portrait);
  }
  // Offset, then the portrait's scale about the frame's centre, folded into the cels.
  const Point mid{kFrame.width / 2, kFrame.height / 2};
  for (auto& cel : sprite.cels) {
    const Rect r = cel.rect;
    cel.rect = {(r.x + out.offset.x - mid.x) * out.scale + mid.x, (r.y + out.offset.y - mid.y) * out.scale + mid.y,
                r.width * out.scale, r.height * out.scale};
  }
  return out;
}

}  // namespace tarnwick::HeroSpriteView
