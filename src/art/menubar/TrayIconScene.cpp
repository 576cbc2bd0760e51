#include "art/menubar/TrayIconScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "art/menubar/MenuBarPictures.h"
#include "progress/CreatureSize.h"

namespace tarnwick {
namespace {

// How tall each figure is drawn, as a share of the icon's side: the hero and
// an ordinary foe fill most of it, a tiny foe stays visibly small and a
// gargantuan one towers over the hero.
double foeShare(CreatureSize size) {
  switch (size) {
    case CreatureSize::tiny: return 0.5;
    case CreatureSize::small: return 0.66;
    case CreatureSize::medium: return 0.78;
    case CreatureSize::large: return 0.82;
    case CreatureSize::huge: return 0.86;
    case CreatureSize::gargantuan: return 0.9;
  }
  return 0.78;
}
constexpr double kHeroShare = 0.78;
// The widest a figure is drawn before its height gives way (down to its
// least height, and never wider than the icon).
constexpr double kFigureWidthShare = 0.62;
// Where the camp's fire and chest stand beside the hero.
constexpr double kPropHeightShare = 0.5;
constexpr double kPropWidthShare = 0.42;
// How much smaller than asked a prop may be drawn to keep whole pixels.
constexpr double kPropWholePixelGive = 0.85;

// The factor itself, or its whole part when that still reaches `least`:
// pixel art scaled by whole pixels keeps every pixel the same size.
double wholePixels(double factor, double least) {
  if (factor >= 1) {
    const double whole = std::floor(factor);
    if (whole >= least) return whole;
  }
  return factor;
}

struct Placed {
  UnitRect rect;
  BitmapRef drawn;  // the pixels laid into the rectangle, for the tint's mask
};

// A sprite shrunk for an icon, kept for the next picture of the same fight:
// a foe's frame stands at the same size in the still, the hurt still and
// every frame of each swing, and shrinking it by area is most of an icon's
// cost. Kept by the sprite's identity while the sprite lives.
class ShrunkSprites {
 public:
  BitmapRef shrunk(const BitmapRef& image, int w, int h) {
    const std::lock_guard lock(mutex_);
    for (const Kept& kept : kept_)
      if (kept.source == image.get() && kept.w == w && kept.h == h && kept.alive.lock() == image)
        return kept.shrunk;
    BitmapRef shrunk = shrunkPixelArt(*image, w, h, kIconSolidShare);
    if (shrunk) kept_[next_++ % kept_.size()] = Kept{image.get(), image, w, h, shrunk};
    return shrunk;
  }

 private:
  struct Kept {
    const Bitmap* source = nullptr;
    std::weak_ptr<const Bitmap> alive;
    int w = 0, h = 0;
    BitmapRef shrunk;
  };
  std::mutex mutex_;
  std::array<Kept, 16> kept_;
  std::size_t next_ = 0;
};

BitmapRef shrunkSprite(const BitmapRef& image, int w, int h) {
  static ShrunkSprites sprites;
  return sprites.shrunk(image, w, h);
}

// Lays `image` scaled by `factor` with its bottom left at (left, bottom),
// rounded to whole pixels: larger by nearest neighbour, smaller by area so a
// thin bright part survives.
std::optional<Placed> place(UnitCanvas& canvas, const BitmapRef& image, double left, double bottom, double factor) {
  if (!image || !(factor > 0) || !std::isfinite(factor)) return std::nullopt;
  const int w = std::max(1, static_cast<int>(std::lround(image->width() * factor)));
  const int h = std::max(1, static_cast<int>(std::lround(image->height() * factor)));
  const UnitRect rect{std::round(left), std::round(bottom), static_cast<double>(w), static_cast<double>(h)};
  BitmapRef drawn = image;
  if (w < image->width() || h < image->height()) drawn = shrunkSprite(image, w, h);
  if (!drawn) return std::nullopt;
  canvas.drawImage(*drawn, rect);
  return Placed{rect, drawn};
}

void drawHero(UnitCanvas& canvas, const IconScene::Hero& hero, int side, double shift, std::optional<double> clipWidth) {
  const HeroSpriteSheet::Frame& ref = hero.reference.image ? hero.reference : hero.frame;
  if (!hero.frame.image || !ref.image) return;
  const double s = side;
  const double room = s - 2;
  const double refW = ref.image->width(), refH = ref.image->height();
  const double least = std::ceil(kIconHeroShare * s) / refH;
  double fit = std::min(std::min(room, std::round(kHeroShare * s)) / refH, kFigureWidthShare * s / refW);
  fit = std::min(std::max(fit, least), std::min(room / refH, room / refW));
  fit = wholePixels(fit, std::min(least, room / refW));
  // Points to icon pixels, by the reference frame: every frame of the hero
  // is drawn at its own scale in the same proportion.
  const double perPoint = fit / (ref.scale > 0 ? ref.scale : 1);
  const double f = (hero.frame.scale > 0 ? hero.frame.scale : 1) * perPoint;
  const double w = hero.frame.image->width() * f;
  double left;
  if (hero.centred) {
    left = (s - w) / 2;
  } else {
    // The reference frame's left edge one pixel in; each frame's feet where
    // the reference's are.
    const double anchor = 1 - ref.offset * perPoint + ref.anchorX * fit;
    left = anchor + hero.frame.offset * perPoint - hero.frame.anchorX * f;
  }
  const double bottom = 1 - (hero.frame.image->height() - hero.frame.floorY) * f;
  if (clipWidth) canvas.setClip({0, 0, *clipWidth, s});
  const auto placed = place(canvas, hero.frame.image, left + shift, bottom, f);
  canvas.resetClip();
  if (placed && hero.hurt) {
    canvas.setClip(placed->rect, placed->drawn.get());
    canvas.fillRect(placed->rect, kHurtTint, UnitCanvas::Blend::color);
    canvas.resetClip();
  }
}

void drawFoe(UnitCanvas& canvas, const IconScene::Foe& foe, int side, double shift) {
  const double s = side;
  const double room = s - 2;
  const auto& frame = foe.frame;
  const double pw = frame ? frame->poseSize.width : 0, ph = frame ? frame->poseSize.height : 0;
  if (!frame || !frame->image || !(pw > 0) || !(ph > 0)) {
    const double w = std::round(0.42 * s), h = std::round(0.5 * s);
    canvas.fillRect({std::round(s - 1 - w + shift), 2, w, h}, kMissingFoeColour);
    return;
  }
  const CreatureSize size = CreatureSizes::classify(foe.name);
  const double leastShare = size == CreatureSize::tiny ? kIconTinyFoeShare : kIconFoeShare;
  const double least = std::min(std::ceil(leastShare * s) / ph, room / pw);
  double m = std::min(std::min(room, std::round(foeShare(size) * s)) / ph, kFigureWidthShare * s / pw);
  m = std::min(std::max(m, least), std::min(room / ph, room / pw));
  m = wholePixels(m, least);
  // The pose box (the largest of the creature's frames) stands one pixel in
  // from the right, so every pose of one foe shares a centre.
  const double centre = s - 1 - pw * m / 2;
  const double w = frame->image->width() * m;
  place(canvas, frame->image, centre - w / 2 + shift, 1, m);
}

// A prop fitted into a box of `boxW` × `boxH` centred on `centre`, on the floor.
void drawProp(UnitCanvas& canvas, const BitmapRef& image, double centre, double boxW, double boxH) {
  if (!image) return;
  const double fit = std::min(boxW / image->width(), boxH / image->height());
  const double f = wholePixels(fit, fit * kPropWholePixelGive);
  place(canvas, image, centre - image->width() * f / 2, 1, f);
}

}  // namespace

int strikeShift(int side) { return std::max(2, static_cast<int>(std::lround(side / 11.0))); }

BitmapRef drawIconScene(const IconScene& scene, int side) {
  if (side < 1) return nullptr;
  UnitCanvas canvas(side, side, 1);
  const double s = side;
  const double hurt = -1;
  const double strike = scene.strike ? strikeShift(side) : 0;
  if (scene.camp) {
    const double propW = std::round(kPropWidthShare * s), propH = std::round(kPropHeightShare * s);
    if (scene.hero) drawHero(canvas, *scene.hero, side, 0, std::round(s - 1 - propW));
    const BitmapRef prop = scene.chest ? scene.chest : scene.fire;
    if (scene.hero)
      drawProp(canvas, prop, s - 1 - propW / 2, propW, propH);
    else if (scene.chest)
      drawProp(canvas, prop, s / 2, std::round(0.7 * s), std::round(0.62 * s));
    else
      drawProp(canvas, prop, s / 2, s - 2, s - 2);
  } else {
    if (scene.hero) drawHero(canvas, *scene.hero, side, (scene.hero->hurt ? hurt : 0) + strike, std::nullopt);
    if (scene.foe) drawFoe(canvas, *scene.foe, side, (scene.foe->hurt ? hurt : 0) + strike);
  }
  const BitmapRef drawn = canvas.toBitmap();
  return drawn ? outlined(*drawn, kOutlineColour) : nullptr;
}

}  // namespace tarnwick
