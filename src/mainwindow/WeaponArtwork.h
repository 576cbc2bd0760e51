// WeaponArtwork: how one classic weapon's illustration is framed and loaded,
// without any widget. The frame follows from the side of its square (large
// above 80 pt: a 256-pixel thumbnail edge to edge; small otherwise: 96 pixels
// inset by 4 pt on a near-black rounded tile, which a shaded picture never
// has). The load reads the thumbnail cache first and waits for the artwork
// store only on a miss; its state is loading, shown or failed.
//
//   WeaponArtwork art(ItemThumbnails::shared(), [this] { update(); });
//   tasks.spawn(art.load(weapon.artworkName, weaponArtworkFrame(56, false).pixels));
//   if (art.state() == WeaponArtwork::State::failed) showRetry();
//
// Main thread only. The owner keeps the task in a scope it outlives: a
// cancelled load is never resumed, so it leaves `failed` as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "art/store/Bitmap.h"
#include "support/Task.h"

namespace tarnwick::screens {
class ItemThumbnails;
}

namespace tarnwick::mainwindow {

struct WeaponArtworkFrame {
  bool large = false;  // above 80 pt
  int pixels = 96;     // the thumbnail's longest side
  double inset = 4;    // points on every side of the fitted picture
  bool tile = true;    // the near-black rounded tile behind it
};
inline constexpr double kLargeWeaponArtworkAbove = 80;
inline constexpr double kWeaponTileRadius = 6;
inline constexpr double kShadedBrightness = -0.3;
inline constexpr double kShadedSaturation = 0.6;

WeaponArtworkFrame weaponArtworkFrame(double size, bool shaded);

// "Loading <name> illustration", "Reload illustration for <name>".
std::string weaponLoadingLabel(std::string_view weaponName);
std::string weaponReloadLabel(std::string_view weaponName);
inline constexpr std::string_view kWeaponRetryHelp = "Retry illustration";

// The picture with `brightness` added to each colour component (−1 … 1) and
// then its saturation scaled about its luminance (0 grey, 1 unchanged), alpha
// kept; components are clamped to 0 … 1.
BitmapRef toneAdjusted(const Bitmap& image, double brightness, double saturation);

class WeaponArtwork {
 public:
  enum class State { loading, shown, failed };

  WeaponArtwork(screens::ItemThumbnails& source, std::function<void()> changed);

  // The load's steps before any wait: clears `failed`, fails at once without
  // an artwork name, and takes the cached thumbnail (replacing the picture
  // shown before). True when the thumbnail must still be awaited.
  bool begin(const std::optional<std::string>& artworkName, int pixels);
  // The whole load: `begin`, then the store's thumbnail on a miss, then
  // `failed` when no picture came.
  Async<void> load(std::optional<std::string> artworkName, int pixels);

  State state() const;
  const BitmapRef& image() const { return image_; }
  bool failed() const { return failed_; }

 private:
  void set(BitmapRef image, bool failed);

  screens::ItemThumbnails& source_;
  std::function<void()> changed_;
  BitmapRef image_;
  bool failed_ = false;
};

}  // namespace tarnwick::mainwindow
