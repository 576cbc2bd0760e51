// Where the raid screens' item pictures come from, and the one rule by which
// a card, an icon or the relic banner picks and loads its picture.
//
// The screens read thumbnails through `ItemThumbnails`: the game passes the
// artwork store's (`ItemThumbnails::shared()`), tests a fake they complete by
// hand. A view keeps the picture its own load brought back together with the
// item id it was loaded for, so a late picture of an item it no longer shows
// is never drawn.
//
//   BitmapRef shown = ItemPicture::shown(loaded_, item, thumbnails, 88);
//   task->setKey(item.id, [=, this] { return ItemPicture::load(thumbnails_, item.id, item.artworkName(), 88, deliver); });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "art/store/Bitmap.h"
#include "raid/catalogue/RelicItem.h"
#include "support/Observable.h"
#include "support/Task.h"

namespace tarnwick {
class ArtworkStore;
}

namespace tarnwick::screens {

class ItemThumbnails {
 public:
  virtual ~ItemThumbnails() = default;
  // The thumbnail "name@size" if memory has it; starts nothing.
  virtual BitmapRef cachedThumbnail(std::string_view name, int size) = 0;
  // Makes (or finds) the thumbnail; null when the artwork cannot be had.
  virtual Async<BitmapRef> thumbnail(std::string name, int size) = 0;
  // What a view redraws on.
  virtual const ObservableBase& revision() const = 0;
  virtual const ObservableBase& failures() const = 0;

  // The process's artwork store behind this face.
  static ItemThumbnails& shared();
};

// The artwork store as a thumbnail source.
class StoreThumbnails final : public ItemThumbnails {
 public:
  explicit StoreThumbnails(ArtworkStore& store) : store_(store) {}
  BitmapRef cachedThumbnail(std::string_view name, int size) override;
  Async<BitmapRef> thumbnail(std::string name, int size) override;
  const ObservableBase& revision() const override;
  const ObservableBase& failures() const override;

 private:
  ArtworkStore& store_;
};

namespace ItemPicture {
// A picture a view's own load brought back, with the item id it belongs to.
using Loaded = std::optional<std::pair<std::string, BitmapRef>>;

// The picture to draw of `item`: the loaded one while it belongs to this
// item, else the cached thumbnail of the item's artwork, else null.
BitmapRef shown(const Loaded& loaded, const RelicItem& item, ItemThumbnails& source, int pixels);

// The load of one item's picture: nothing without an artwork name or when
// the thumbnail is already in memory (the view finds it there); else it
// waits for the thumbnail and hands a picture to `deliver` with the id.
// Cancelling the task drops a late result. Arguments by value: the closure
// that starts it may be replaced while it runs.
Async<void> load(ItemThumbnails& source, std::string itemID, std::optional<std::string> artworkName, int pixels,
                 std::function<void(std::string, BitmapRef)> deliver);
}  // namespace ItemPicture

}  // namespace tarnwick::screens
