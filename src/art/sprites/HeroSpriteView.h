// The hero's layout rules: frames stood on the 108-point hero canvas (the
// feet at x = 54, the floor at y = 108), and the whole figure as a view shows
// it in its 126 × 110 frame: standing, centred, or fitted as a portrait.
//
//   auto cels = HeroSpriteView::placedFrames(sheets.frame(pose, hero, skin), still, pose);
//   auto shown = HeroSpriteView::figure(options, reduceMotion, sheets, catalog);
//   host.update(shown.sprite);
//
// Pure functions of the frames and the catalogue; `figure` reads cut frames
// from the hero sheets (main thread).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/layers/SpriteLayerView.h"
#include "art/sprites/HeroSpriteSheet.h"

namespace tarnwick::HeroSpriteView {

using Cels = std::vector<layers::SpriteLayerView::Cel>;

inline constexpr double kCanvas = 108;                 // the hero canvas's side
inline constexpr layers::Size kFrame{126, 110};        // the view's frame
inline constexpr double kDefaultAttackDuration = 0.30;
inline constexpr double kVictoryFrame = 0.20;
inline constexpr double kPoseFrame = 0.18;

// Each frame on the canvas; with `still` only one: the last of "victory",
// the first of any other pose.
Cels placedFrames(const std::vector<HeroSpriteSheet::Frame>& frames, bool still, const HeroPose& pose);
Cels placedFrames(const HeroPose& pose, std::string_view heroID, bool still, std::optional<std::string_view> skinID,
                  const HeroSpriteSheet::Sheets& sheets);

// The union of the idle frames' cels; none without idle frames.
std::optional<layers::Rect> idleBounds(const std::vector<HeroSpriteSheet::Frame>& idleFrames);
// Moves the first idle frame's picture to the frame's centre (63, 55); (0, 0)
// without idle frames.
layers::Point centringOffset(const std::vector<HeroSpriteSheet::Frame>& idleFrames);
// The portrait's fit times the catalogue's portrait scale; 1 without a
// portrait size or without bounds of some width and height.
double portraitScale(std::optional<layers::Size> portraitSize, std::optional<layers::Rect> idleBounds,
                     const HeroSpriteCatalog::Portrait& portrait);
// Seconds a cel shows. `poseClip` is the pose's own clip time for the skin
// given (none without a skin or without the clip), `attackClip` the equipped
// skin's attack clip time.
double frameDuration(const HeroPose& pose, std::size_t celCount, bool hasSkin, std::optional<double> poseClip,
                     std::optional<double> attackClip);

// What a hero view shows.
struct Options {
  HeroPose pose = HeroPose::idle();
  std::string heroID;
  bool centeredInFrame = false;
  std::optional<layers::Size> portraitSize;
  std::optional<std::string> skinID;
  bool animates = true;
};

// The sprite in the 126 × 110 frame's coordinates, offset and portrait
// scale already applied to its cels.
struct Figure {
  layers::SpriteLayerView sprite;
  layers::Point offset;
  double scale = 1;
};
Figure figure(const Options& options, bool reduceMotion, const HeroSpriteSheet::Sheets& sheets,
              const HeroSpriteCatalog& catalog);

}  // namespace tarnwick::HeroSpriteView
