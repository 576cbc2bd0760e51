#include "mainwindow/WeaponArtwork.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "raid/screens/ItemArtwork.h"

namespace tarnwick::mainwindow {

WeaponArtworkFrame weaponArtworkFrame(double size, bool shaded) {
  const bool large = size > kLargeWeaponArtworkAbove;
  return {.large = large, .pixels = large ? 256 : 96, .inset = large ? 0.0 : 4.0, .tile = !large && !shaded};
}

std::string weaponLoadingLabel(std::string_view weaponName) {
  return "Loading " + std::string(weaponName) + " illustration";
}

std::string weaponReloadLabel(std::string_view weaponName) {
  return "Reload illustration for " + std::string(weaponName);
}

BitmapRef toneAdjusted(const Bitmap& image, double brightness, double saturation) {
  std::vector<std::uint8_t> out(image.bytes().begin(), image.bytes().end());
  for (std::size_t i = 0; i + 3 < out.size(); i += Bitmap::kBytesPerPixel) {
    const double a = out[i + 3] / 255.0;
    if (a <= 0) continue;
    double c[3];
    for (int k = 0; k < 3; ++k) c[k] = std::clamp(out[i + k] / 255.0 / a + brightness, 0.0, 1.0);
    // Rec. 709 luminance, the weights of the sRGB primaries.
    const double luma = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    for (int k = 0; k < 3; ++k) {
      const double v = std::clamp(luma + saturation * (c[k] - luma), 0.0, 1.0);
      out[i + k] = static_cast<std::uint8_t>(std::lround(v * a * 255.0));
    }
  }
  return Bitmap::make(image.width(), image.height(), std::move(out));
}

WeaponArtwork::WeaponArtwork(screens::ItemThumbnails& source, std::function<void()> changed)
    : source_(source), changed_(std::move(changed)) {}

WeaponArtwork::State WeaponArtwork::state() const {
  if (image_) return State::shown;
  return failed_ ? State::failed : State::loading;
}

void WeaponArtwork::set(BitmapRef image, bool failed) {
  if (image == image_ && failed == failed_) return;
  image_ = std::move(image);
  failed_ = failed;
  if (changed_) changed_();
}

bool WeaponArtwork::begin(const std::optional<std::string>& artworkName, int pixels) {
  if (!artworkName) {
    // The picture of a weapon shown before is not this one's.
    set(nullptr, true);
    return false;
  }
  BitmapRef cached = source_.cachedThumbnail(*artworkName, pixels);
  const bool wait = !cached;
  set(std::move(cached), false);
  return wait;
}

Async<void> WeaponArtwork::load(std::optional<std::string> artworkName, int pixels) {
  if (!begin(artworkName, pixels)) co_return;
  BitmapRef made = co_await source_.thumbnail(*artworkName, pixels);
  // Reached only when the wait was not cancelled: a cancelled task is
  // destroyed where it waits and never gets here.
  const bool failed = !made;
  set(std::move(made), failed);
}

}  // namespace tarnwick::mainwindow
