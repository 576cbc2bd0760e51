#include "raid/screens/ItemArtwork.h"

#include "art/store/ArtworkStore.h"

namespace tarnwick::screens {

namespace {
// Asks the process's store anew each time: `releaseShared` may replace it.
class ProcessThumbnails final : public ItemThumbnails {
 public:
  BitmapRef cachedThumbnail(std::string_view name, int size) override {
    return ArtworkStore::shared().cachedThumbnail(name, size);
  }
  Async<BitmapRef> thumbnail(std::string name, int size) override {
    return ArtworkStore::shared().thumbnail(std::move(name), size);
  }
  const ObservableBase& revision() const override { return ArtworkStore::shared().revision(); }
  const ObservableBase& failures() const override { return ArtworkStore::shared().failures(); }
};
}  // namespace

ItemThumbnails& ItemThumbnails::shared() {
  static ProcessThumbnails shared;
  return shared;
}

BitmapRef StoreThumbnails::cachedThumbnail(std::string_view name, int size) {
  return store_.cachedThumbnail(name, size);
}
Async<BitmapRef> StoreThumbnails::thumbnail(std::string name, int size) {
  return store_.thumbnail(std::move(name), size);
}
const ObservableBase& StoreThumbnails::revision() const { return store_.revision(); }
const ObservableBase& StoreThumbnails::failures() const { return store_.failures(); }

BitmapRef ItemPicture::shown(const Loaded& loaded, const RelicItem& item, ItemThumbnails& source, int pixels) {
  if (loaded && loaded->first == item.id) return loaded->second;
  const std::optional<std::string> name = item.artworkName();
  if (!name) return nullptr;
  return source.cachedThumbnail(*name, pixels);
}

Async<void> ItemPicture::load(ItemThumbnails& source, std::string itemID, std::optional<std::string> artworkName,
                              int pixels, std::function<void(std::string, BitmapRef)> deliver) {
  if (!artworkName) co_return;
  if (source.cachedThumbnail(*artworkName, pixels)) co_return;
  BitmapRef picture = co_await source.thumbnail(*artworkName, pixels);
  if (picture) deliver(std::move(itemID), std::move(picture));
}

}  // namespace tarnwick::screens
