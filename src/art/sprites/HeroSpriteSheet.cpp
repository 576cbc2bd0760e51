#include "art/sprites/HeroSpriteSheet.h"

#include <algorithm>
#include <thread>

namespace tarnwick::HeroSpriteSheet {

namespace {

void runDetached(std::function<void()> job) { std::thread(std::move(job)).detach(); }

// Whether the layout can describe an image at all: the cells and the body
// have a size, and no clip has a negative frame count.
bool isCuttable(const HeroSheetLayout& layout) {
  if (layout.cellWidth <= 0 || layout.cellHeight <= 0 || layout.bodyHeight <= 0) return false;
  return std::none_of(layout.clips.begin(), layout.clips.end(), [](const auto& clip) { return clip.frames < 0; });
}

// A copy of the sheet's pixels inside `bounds`.
BitmapRef crop(const Bitmap& image, const PixelRect& bounds) {
  return cropBitmap(image, bounds.x, bounds.y, bounds.width, bounds.height);
}

std::vector<std::string_view> candidates(const HeroPose& pose, bool alwaysFallBack) {
  const std::string_view id = pose.rawValue;
  if (!alwaysFallBack && (id == "idle" || id == "victory" || id == "attack")) return {id};
  return {id, "attack"};
}

const HeroSheetLayout::Clip* findClip(const HeroSheetLayout& layout, std::string_view id) {
  for (const auto& clip : layout.clips) {
    if (clip.id == id) return &clip;
  }
  return nullptr;
}

}  // namespace

std::optional<PixelRect> opaqueBounds(std::uint8_t threshold, std::size_t rowLength,
                                      std::span<const std::uint8_t> pixels, const PixelRect& area) {
  std::int64_t minX = 0, minY = 0, maxX = -1, maxY = -1;
  bool found = false;
  for (std::int64_t y = area.y; y < area.y + area.height; ++y) {
    for (std::int64_t x = area.x; x < area.x + area.width; ++x) {
      const std::size_t alpha = (static_cast<std::size_t>(y) * rowLength + static_cast<std::size_t>(x)) * 4 + 3;
      if (alpha >= pixels.size() || pixels[alpha] <= threshold) continue;
      if (!found) {
        minX = maxX = x;
        minY = maxY = y;
        found = true;
      } else {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (!found) return std::nullopt;
  return PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

SheetFrames cut(const Bitmap& image, const HeroSheetLayout& layout) {
  if (!isCuttable(layout)) return {};
  std::int64_t maxFrames = 0;
  for (const auto& clip : layout.clips) maxFrames = std::max(maxFrames, clip.frames);
  const auto clipCount = static_cast<std::int64_t>(layout.clips.size());
  std::int64_t width = 0, height = 0;
  if (__builtin_mul_overflow(layout.cellWidth, maxFrames, &width) ||
      __builtin_mul_overflow(layout.cellHeight, clipCount, &height)) {
    return {};
  }
  if (image.width() != width || image.height() != height) return {};

  const double scale = kBodyPoints / static_cast<double>(layout.bodyHeight);
  SheetFrames result;
  for (std::int64_t r = 0; r < clipCount; ++r) {
    const HeroSheetLayout::Clip& clip = layout.clips[static_cast<std::size_t>(r)];
    std::vector<Frame> frames;
    for (std::int64_t c = 0; c < clip.frames; ++c) {
      const PixelRect cell{c * layout.cellWidth, r * layout.cellHeight, layout.cellWidth, layout.cellHeight};
      const std::optional<PixelRect> bounds =
          opaqueBounds(0, static_cast<std::size_t>(image.width()), image.bytes(), cell);
      if (!bounds) continue;
      BitmapRef picture = crop(image, *bounds);
      if (!picture) continue;
      frames.push_back({std::move(picture), static_cast<double>(cell.x + layout.feetX - bounds->x),
                        static_cast<double>(cell.y + layout.feetY - bounds->y), scale, 0});
    }
    result.insert_or_assign(clip.id, std::move(frames));
  }
  return result;
}

double motionOffset(HeroSheetLayout::Motion motion, std::size_t index, std::size_t count) {
  if (count < 2) return 0;
  const double x = static_cast<double>(index) / static_cast<double>(count - 1);
  switch (motion) {
    case HeroSheetLayout::Motion::lunge:
      if (x < 0.2) return 0;
      if (x < 0.4) return -1.8;
      if (x < 0.65) return 9.6;
      if (x < 0.9) return 4.8;
      return 0;
    case HeroSheetLayout::Motion::brace:
      return x > 0 && x < 0.6 ? -2.4 : 0;
  }
  return 0;
}

Sheets::Sheets(Scheduler& scheduler, const HeroSpriteCatalog& catalog, HeroWardrobe& wardrobe, WorkLauncher launcher)
    : scheduler_(scheduler),
      catalog_(catalog),
      wardrobe_(wardrobe),
      launch_(launcher ? std::move(launcher) : WorkLauncher(runDetached)) {}

Sheets::~Sheets() = default;

namespace {

struct SharedSheets {
  Scheduler* scheduler = nullptr;
  std::unique_ptr<Sheets> sheets;
};

// Never destroyed at exit: the owner releases the sheets while their
// scheduler runs, and nothing else may tear them down after it.
SharedSheets& sharedSheets() {
  static SharedSheets* const slot = new SharedSheets;
  return *slot;
}

}  // namespace

Sheets& Sheets::shared() {
  SharedSheets& slot = sharedSheets();
  if (!slot.sheets) {
    slot.sheets = std::make_unique<Sheets>(slot.scheduler ? *slot.scheduler : Scheduler::main(),
                                           HeroSpriteCatalog::shared(), HeroWardrobe::shared());
  }
  return *slot.sheets;
}

void Sheets::configureShared(Scheduler* scheduler) { sharedSheets().scheduler = scheduler; }

void Sheets::releaseShared() { sharedSheets().sheets.reset(); }

std::vector<std::string> Sheets::load(std::string_view heroID, std::optional<std::string_view> skinID) const {
  const std::string hero = catalog_.resolveHero(heroID);
  std::optional<std::string> defaultSheet;
  if (auto found = catalog_.heroes.find(hero); found != catalog_.heroes.end() && !found->second.skins.empty()) {
    defaultSheet = found->second.skins.front().sheet;
  }
  const std::optional<HeroSpriteCatalog::Skin> chosen =
      skinID ? catalog_.skin(hero, skinID) : wardrobe_.equippedSkin(heroID, catalog_);

  std::vector<std::string> sheets;
  if (chosen) sheets.push_back(chosen->sheet);
  if (defaultSheet && (sheets.empty() || sheets.front() != *defaultSheet)) sheets.push_back(*defaultSheet);
  return sheets;
}

Async<void> Sheets::prepare(std::string sheet, BitmapRef image) {
  scheduler_.assertOnMain();
  if (cache_.contains(sheet)) co_return;
  const auto layout = catalog_.sheets.find(sheet);
  if (layout == catalog_.sheets.end()) co_return;
  auto load = pending_.find(sheet);
  if (load == pending_.end()) {
    if (!image) co_return;
    load = pending_.emplace(sheet, std::make_shared<Load>()).first;
    // The cut is the sheets' own task: a caller that goes away cancels its
    // wait, never the cut that others may be waiting for.
    tasks_.spawn(runCut(sheet, std::move(image), layout->second));
  }
  auto [done, finished] = makePromise<bool>(scheduler_);
  load->second->waiters.push_back(done);
  co_await finished;
}

Async<void> Sheets::runCut(std::string sheet, BitmapRef image, HeroSheetLayout layout) {
  auto [result, cutDone] = makePromise<SheetFrames>(scheduler_);
  launch_([result, image = std::move(image), layout = std::move(layout)] { result.fulfill(cut(*image, layout)); });
  SheetFrames frames = co_await cutDone;
  if (!frames.empty()) cache_.emplace(sheet, std::move(frames));
  auto finished = pending_.extract(sheet);
  if (!finished.empty()) {
    for (const auto& waiter : finished.mapped()->waiters) waiter.fulfill(true);
  }
}

std::optional<ChosenClip> Sheets::clip(const HeroPose& pose, std::string_view heroID,
                                       std::optional<std::string_view> skinID) const {
  const std::vector<std::string> sheets = load(heroID, skinID);
  for (std::string_view candidate : candidates(pose, false)) {
    for (const std::string& sheet : sheets) {
      const auto cut = cache_.find(sheet);
      if (cut == cache_.end() || cut->second.empty()) continue;
      const auto frames = cut->second.find(candidate);
      if (frames == cut->second.end()) continue;
      const auto layout = catalog_.sheets.find(sheet);
      if (layout == catalog_.sheets.end()) continue;
      if (const HeroSheetLayout::Clip* found = findClip(layout->second, candidate)) {
        return ChosenClip{*found, frames->second};
      }
    }
  }
  return std::nullopt;
}

std::vector<Frame> Sheets::frame(const HeroPose& pose, std::string_view heroID,
                                 std::optional<std::string_view> skinID) const {
  std::optional<ChosenClip> chosen = clip(pose, heroID, skinID);
  if (!chosen) return {};
  if (chosen->clip.motion) {
    const std::size_t count = chosen->frames.size();
    for (std::size_t i = 0; i < count; ++i) chosen->frames[i].offset = motionOffset(*chosen->clip.motion, i, count);
  }
  return std::move(chosen->frames);
}

std::optional<double> Sheets::clipDuration(const HeroPose& pose, std::string_view heroID,
                                           std::optional<std::string_view> skinID) const {
  const std::vector<std::string> sheets = load(heroID, skinID);
  for (std::string_view candidate : candidates(pose, true)) {
    for (const std::string& sheet : sheets) {
      const auto layout = catalog_.sheets.find(sheet);
      if (layout == catalog_.sheets.end()) continue;
      if (const HeroSheetLayout::Clip* found = findClip(layout->second, candidate)) return found->duration;
    }
  }
  return std::nullopt;
}

}  // namespace tarnwick::HeroSpriteSheet
