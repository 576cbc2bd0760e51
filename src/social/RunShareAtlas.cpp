// The icons of the build and the foes in one picture: ten 64-pixel cells a
// row, each icon enlarged (up to four times) or reduced to fit 60 pixels and
// centred in its cell.
#include <algorithm>

#include "art/store/ArtworkStore.h"
#include "art/store/ImageCodec.h"
#include "social/RunSharePayload.h"
#include "social/SharePicture.h"

namespace tarnwick {

namespace {

constexpr double kIconSide = 60;
constexpr double kMostEnlargement = 4;

}  // namespace

std::optional<RunShareAtlas> RunShareAtlas::make(std::span<const BitmapRef> items, std::span<const BitmapRef> foes) {
  std::vector<BitmapRef> all(items.begin(), items.end());
  all.insert(all.end(), foes.begin(), foes.end());
  if (std::none_of(all.begin(), all.end(), [](const BitmapRef& picture) { return picture != nullptr; })) {
    return std::nullopt;
  }

  const std::size_t rowCount = (all.size() + kColumns - 1) / kColumns;
  if (rowCount > static_cast<std::size_t>(ImageCodec::kMaxSide / kCell)) return std::nullopt;
  const int rows = static_cast<int>(rowCount);
  SharePicture picture(kColumns * kCell, kCell * rows);
  if (!picture.valid()) return std::nullopt;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const BitmapRef& icon = all[k];
    if (!icon) continue;
    const double w = icon->width(), h = icon->height();
    const double factor = std::min(kMostEnlargement, kIconSide / std::max(w, h));
    const int drawnWidth = roundedPixel(w * factor), drawnHeight = roundedPixel(h * factor);
    const int column = static_cast<int>(k % kColumns), row = static_cast<int>(k / kColumns);
    // Placed from the bottom left, each position rounded, then flipped.
    const int left = roundedPixel(column * kCell + (kCell - drawnWidth) / 2.0);
    const int bottom = roundedPixel((rows - 1 - row) * kCell + (kCell - drawnHeight) / 2.0);
    picture.draw(*icon, left, picture.topFromBottom(bottom, drawnHeight), drawnWidth, drawnHeight);
  }
  std::optional<std::string> image = picture.base64PNG();
  if (!image) return std::nullopt;
  return RunShareAtlas{.image = std::move(*image),
                       .cell = kCell,
                       .columns = kColumns,
                       .items = static_cast<int64_t>(items.size()),
                       .foes = static_cast<int64_t>(foes.size())};
}

Async<std::vector<BitmapRef>> RunShareAtlas::foeStills(std::vector<SharedFoe> foes, ArtworkStore* store) {
  ArtworkStore& artwork = store ? *store : ArtworkStore::shared();
  std::vector<BitmapRef> stills;
  stills.reserve(foes.size());
  for (const SharedFoe& foe : foes) stills.push_back(co_await artwork.creatureStill(foe.name));
  co_return stills;
}

}  // namespace tarnwick
