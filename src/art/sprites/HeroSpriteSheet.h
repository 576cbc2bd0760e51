// Hero sheets: one image per hero skin holding all its animation clips, cut
// into anchored frames once per process.
//
// A sheet is a grid of equal cells, one row per clip of its catalogue layout
// and one column per frame. Cutting trims every cell to its visible pixels and
// records where the feet (`anchorX`) and the floor (`floorY`) lie in the
// trimmed picture, so a viewer places a frame with its feet on a floor point
// (fx, fy): left edge at fx + offset − anchorX × scale, top edge at
// fy − floorY × scale, drawn scale times its pixel size.
//
// `Sheets` holds the process-wide cache (never evicted) and the cuts in
// flight; it lives on the main thread, and cutting runs on a worker thread
// with its own copy of the layout. The artwork store's hero preparation feeds
// it; screens read frames by pose and draw again when the store's revision
// rises.
//
//   auto& sheets = HeroSpriteSheet::Sheets::shared();
//   for (const auto& name : sheets.load("knight", std::nullopt)) co_await sheets.prepare(name, image);
//   auto swing = sheets.frame(HeroPose::attack(), "knight", std::nullopt);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprites/HeroPose.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/Bitmap.h"
#include "support/Scheduler.h"
#include "support/Task.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick {

namespace HeroSpriteSheet {

struct Frame {
  BitmapRef image;      // exactly the visible part of one cell
  double anchorX = 0;   // the feet, in pixels from the picture's left edge
  double floorY = 0;    // the floor line, in pixels from the picture's top edge
  double scale = 1;     // points per pixel
  double offset = 0;    // points added to the frame's horizontal position
};

// A sheet's frames by clip id, each list in column order.
using SheetFrames = std::map<std::string, std::vector<Frame>, std::less<>>;

// The clip chosen for a pose, with its cut frames (possibly none).
struct ChosenClip {
  HeroSheetLayout::Clip clip;
  std::vector<Frame> frames;
};

// A rectangle of whole pixels, origin at the top left, y downwards.
struct PixelRect {
  std::int64_t x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The visible height, in points, that a body of `bodyHeight` pixels is drawn at.
inline constexpr double kBodyPoints = 52.5;

// The smallest rectangle holding every pixel of `area` whose alpha is above
// `threshold`, in a buffer of RGBA rows `rowLength` pixels long; nothing
// when no pixel counts.
std::optional<PixelRect> opaqueBounds(std::uint8_t threshold, std::size_t rowLength,
                                         std::span<const std::uint8_t> pixels, const PixelRect& area);

// Cuts a sheet by its layout. Empty when the image is not exactly cellWidth ×
// the most frames of any clip wide and cellHeight × the clips high, and for a
// layout that cannot describe an image (a negative frame count, a cell or
// body height of 0 or less). Any thread.
SheetFrames cut(const Bitmap& image, const HeroSheetLayout& layout);

class Sheets {
 public:
  // Runs a job off the main thread. The default starts a detached thread;
  // tests pass one that holds jobs until they choose to run them.
  using WorkLauncher = std::function<void(std::function<void()> job)>;

  Sheets(Scheduler& scheduler, const HeroSpriteCatalog& catalog, HeroWardrobe& wardrobe, WorkLauncher launcher = {});
  ~Sheets();
  Sheets(const Sheets&) = delete;
  Sheets& operator=(const Sheets&) = delete;

  // The process's sheets, over the main scheduler (or the one given to
  // configureShared), the shipped catalogue and the process's wardrobe;
  // made on first use and kept until releaseShared.
  static Sheets& shared();
  // The scheduler the next shared() is made over; null: Scheduler::main().
  static void configureShared(Scheduler* scheduler);
  // Tears the process's sheets down (at the end of the process, or of a test,
  // while their scheduler still runs), cancelling the cuts in flight; a later
  // shared() makes new ones. Frames already handed out stay valid.
  static void releaseShared();

  // The hero's sheets, first choice first: the chosen skin's (by id, or the
  // worn one when no id is given, a read the wardrobe's observers track),
  // then the default skin's, without a repeat. Unknown heroes are the
  // default hero.
  std::vector<std::string> load(std::string_view heroID, std::optional<std::string_view> skinID) const;

  // Makes sure the sheet is cut from `image` and cached. Returns at once for
  // a sheet already cut or one the catalogue lacks; a second call while a cut
  // runs waits for that cut. A cut that gives nothing caches nothing, so a
  // later call cuts again.
  Async<void> prepare(std::string sheet, BitmapRef image);

  // The clip that shows the pose, from the first sheet that has it cut.
  // "idle", "victory" and "attack" stand alone; every other pose falls back
  // to "attack".
  std::optional<ChosenClip> clip(const HeroPose& pose, std::string_view heroID,
                                 std::optional<std::string_view> skinID) const;
  // The pose's frames with the clip's motion laid over their offsets; empty
  // when nothing is cut for it.
  std::vector<Frame> frame(const HeroPose& pose, std::string_view heroID, std::optional<std::string_view> skinID) const;
  // The seconds of the clip that plays the pose (the pose's, else the
  // attack's), from the catalogue alone.
  std::optional<double> clipDuration(const HeroPose& pose, std::string_view heroID,
                                     std::optional<std::string_view> skinID) const;

  const std::map<std::string, SheetFrames, std::less<>>& cache() const { return cache_; }
  bool isPending(std::string_view sheet) const { return pending_.contains(sheet); }

 private:
  struct Load {
    std::vector<Promise<bool>> waiters;
  };
  Async<void> runCut(std::string sheet, BitmapRef image, HeroSheetLayout layout);

  Scheduler& scheduler_;
  const HeroSpriteCatalog& catalog_;
  HeroWardrobe& wardrobe_;
  WorkLauncher launch_;
  std::map<std::string, SheetFrames, std::less<>> cache_;
  std::map<std::string, std::shared_ptr<Load>, std::less<>> pending_;
  TaskScope tasks_{scheduler_};
};

// The offset of frame i of n under a motion (points).
double motionOffset(HeroSheetLayout::Motion motion, std::size_t index, std::size_t count);

}  // namespace HeroSpriteSheet

}  // namespace tarnwick
