#include "art/sprites/RaidPetSheet.h"

#include <algorithm>

#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/ArtworkStore.h"
#include "wardrobe/PetWardrobe.h"

namespace tarnwick {

namespace {

using layers::Point;
using layers::Rect;
using layers::SpriteLayerView;

// A pixel at this alpha or above counts as part of the pet.
constexpr std::uint8_t kOpaqueAlpha = 41;

// Cell 0 squashing toward the ground: the y shift and the height of each cel.
constexpr std::array<std::array<double, 2>, 4> kDefeatSquash{{{0, 64}, {2.4, 61.44}, {8.4, 55.04}, {10.2, 53.12}}};

constexpr double kActivationFrame = 0.075;

double frameDuration(RaidPetClip clip, bool restsInCombat) {
  switch (clip) {
    case RaidPetClip::idle: return restsInCombat ? 0.36 : 0.18;
    case RaidPetClip::activation: return kActivationFrame;
    case RaidPetClip::victory: return 0.15;
    case RaidPetClip::defeat: return 0.105;
  }
  return 0.18;
}

Rect unionRect(const Rect& a, const Rect& b) {
  const double left = std::min(a.minX(), b.minX()), top = std::min(a.minY(), b.minY());
  const double right = std::max(a.maxX(), b.maxX()), bottom = std::max(a.maxY(), b.maxY());
  return {left, top, right - left, bottom - top};
}

// The row's cels before scaling: each cell's offset at half size, 64 × 64.
std::vector<SpriteLayerView::Cel> rowCels(const RaidPetSheet& sheet, int row) {
  std::vector<SpriteLayerView::Cel> cels;
  for (int column = 0; column < 4; ++column) {
    const auto cell = static_cast<std::size_t>(row * 4 + column);
    const Point offset = cell < sheet.offsets.size() ? sheet.offsets[cell] : Point{};
    cels.push_back({sheet.frames[cell], {offset.x * 0.5, offset.y * 0.5, 64, 64}});
  }
  return cels;
}

void scaleAboutFeet(std::vector<SpriteLayerView::Cel>& cels, double s) {
  const Point foot = RaidPetSheet::kFootPoint;
  for (auto& cel : cels) {
    cel.rect = {(cel.rect.x - foot.x) * s + foot.x, (cel.rect.y - foot.y) * s + foot.y, cel.rect.width * s,
                cel.rect.height * s};
  }
}

}  // namespace

std::optional<RaidPetClip> raidPetClipFromRawValue(int rawValue) {
  if (rawValue < 0 || rawValue > 3) return std::nullopt;
  return static_cast<RaidPetClip>(rawValue);
}

const std::array<RaidPetClip, 4>& allRaidPetClips() {
  static constexpr std::array<RaidPetClip, 4> clips{RaidPetClip::idle, RaidPetClip::activation,
                                                    RaidPetClip::victory, RaidPetClip::defeat};
  return clips;
}

Rect opaqueBounds(const Bitmap& image) {
  const HeroSpriteSheet::PixelRect whole{0, 0, image.width(), image.height()};
  const auto bounds = HeroSpriteSheet::opaqueBounds(kOpaqueAlpha - 1, static_cast<std::size_t>(image.width()),
                                                    image.bytes(), whole);
  const HeroSpriteSheet::PixelRect r = bounds.value_or(whole);
  return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
          static_cast<double>(r.height)};
}

std::string RaidPetSheet::artName(RaidPet pet, std::optional<std::string_view> skinID) {
  return PetWardrobe::shared().skin(pet, skinID).asset;
}

std::optional<RaidPetSheet> RaidPetSheet::cut(RaidPet pet, const Bitmap& image) {
  if (image.width() != kSheetWidth || image.height() != kSheetHeight) return std::nullopt;
  RaidPetSheet sheet;
  for (int cell = 0; cell < kCellCount; ++cell) {
    BitmapRef frame = cropBitmap(image, (cell % 4) * kCellPixels, (cell / 4) * kCellPixels, kCellPixels, kCellPixels);
    if (!frame) return std::nullopt;
    sheet.frames.push_back(std::move(frame));
  }
  const Rect bounds = opaqueBounds(*sheet.frames[0]);
  sheet.scale = spriteHeight(pet) / std::max(0.5 * bounds.height, 1.0);
  sheet.halfWidth = bounds.width * 0.5 * sheet.scale * 0.5;
  sheet.offsets.assign(kCellCount, Point{});
  sheet.restsInCombat = !attack(pet).has_value();
  sheet.name = std::string(displayName(pet));
  sheet.idleBounds = bounds;
  for (int cell = 1; cell < 4; ++cell) sheet.idleBounds = unionRect(sheet.idleBounds, opaqueBounds(*sheet.frames[cell]));
  return sheet;
}

std::shared_ptr<const RaidPetSheet> RaidPetSheet::load(RaidPet pet, std::optional<std::string> skinID) {
  return RaidPetSheetCache::shared().load(pet, std::move(skinID), ArtworkStore::shared());
}

RaidPetSheetCache& RaidPetSheetCache::shared() {
  static RaidPetSheetCache cache;
  return cache;
}

std::shared_ptr<const RaidPetSheet> RaidPetSheetCache::load(RaidPet pet, std::optional<std::string> skinID,
                                                            ArtworkStore& store) {
  const std::string name = RaidPetSheet::artName(pet, skinID);
  if (auto found = sheets_.find(name); found != sheets_.end()) return found->second;
  const BitmapRef image = store.image(name);
  if (!image) return nullptr;
  std::optional<RaidPetSheet> sheet = RaidPetSheet::cut(pet, *image);
  if (!sheet) return nullptr;
  auto made = std::make_shared<const RaidPetSheet>(std::move(*sheet));
  sheets_.emplace(name, made);
  return made;
}

SpriteLayerView RaidPetSheet::spriteCels(RaidPetClip clip, std::int64_t swingID, bool still, double s,
                                         bool reduceMotion) const {
  if (frames.size() != static_cast<std::size_t>(kCellCount)) return {};
  std::vector<SpriteLayerView::Cel> cels;
  if (clip == RaidPetClip::defeat) {
    const Point offset = offsets.empty() ? Point{} : offsets[0];
    for (const auto& [y, h] : kDefeatSquash) cels.push_back({frames[0], {offset.x * 0.5, offset.y * 0.5 + y, 64, h}});
  } else {
    cels = rowCels(*this, static_cast<int>(clip));
  }
  if (reduceMotion) {
    cels = {clip == RaidPetClip::defeat ? cels.back() : cels.front()};
  }
  scaleAboutFeet(cels, s);

  SpriteLayerView view;
  view.cels = std::move(cels);
  view.frameDuration = frameDuration(clip, restsInCombat);
  if (reduceMotion) {
    view.playback = SpriteLayerView::Playback::still;
  } else {
    view.playback = clip == RaidPetClip::idle ? SpriteLayerView::Playback::loop : SpriteLayerView::Playback::once;
  }
  view.synchronizesLoop = clip == RaidPetClip::idle;
  if (clip == RaidPetClip::idle && !still && !restsInCombat && !reduceMotion) {
    std::vector<SpriteLayerView::Cel> strike = rowCels(*this, static_cast<int>(RaidPetClip::activation));
    scaleAboutFeet(strike, s);
    SpriteLayerView::Swing swing;
    swing.id = swingID;
    swing.cels = std::move(strike);
    swing.frameDuration = kActivationFrame;
    swing.finishesBeforeRestart = true;
    view.swing = std::move(swing);
  }
  return view;
}

SpriteLayerView RaidPetSheet::preview(bool animating, double width, double height, bool reduceMotion) const {
  if (frames.empty()) return {};
  const Rect& u = idleBounds;
  const double k = u.height >= 1 ? height / u.height : height;
  const double e = std::min(k, width / std::max(u.width, 1.0));
  const bool animates = animating && !reduceMotion;
  const std::size_t count = animates ? std::min<std::size_t>(frames.size(), 4) : 1;
  const Rect square{width / 2 - u.midX() * e, height / 2 - u.midY() * e, kCellPixels * e, kCellPixels * e};

  SpriteLayerView view;
  for (std::size_t i = 0; i < count; ++i) view.cels.push_back({frames[i], square});
  view.frameDuration = 0.18;
  view.playback = animates ? SpriteLayerView::Playback::loop : SpriteLayerView::Playback::still;
  view.synchronizesLoop = animates;
  return view;
}

}  // namespace tarnwick
