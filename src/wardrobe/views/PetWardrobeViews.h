// The pet wardrobe's views: `PetSkinPreview` draws a pet in one skin,
// loading its art while it is on screen (a spinner meanwhile, "Retry
// preview" once the download failed), and `PetWardrobeView` fills the
// generic wardrobe panel with one pet's skins.
//
//   auto* preview = new PetSkinPreview(RaidPet::wolf, "frostfang", {144, 90}, true, parent);
//   auto* wardrobe = new PetWardrobeView(RaidPet::wolf, "default", overlay);
//
// A preview answers only from the art in memory and loads its own asset,
// keyed by the asset name; a retry asks the store again, as often as the
// player clicks. Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprites/RaidPetSheet.h"
#include "raid/pets/RaidPets.h"
#include "support/Observable.h"
#include "support/Task.h"
#include "wardrobe/AppearanceWardrobe.h"

class QAbstractButton;

namespace tarnwick {

class ArtworkStore;
class AppearanceWardrobeView;
class WardrobePresenter;
namespace render {
class ArtTask;
class SpriteHostView;
}  // namespace render

// What a pet preview reaches of the artwork: the process's store in the
// game (`of`), a fake in tests.
struct PetPreviewArtwork {
  // The sheet of the pet in the skin, from memory only; null when absent.
  std::function<std::shared_ptr<const RaidPetSheet>(RaidPet pet, const std::string& skinID)> sheet;
  // Whether the asset's latest load failed.
  std::function<bool(std::string_view asset)> hasFailed;
  // Loads the asset into memory, or into the failures.
  std::function<Async<void>(std::string asset)> load;
  // Loads every named asset (fetched side by side) and returns when all are
  // in memory or among the failures.
  std::function<Async<void>(std::vector<std::string> assets)> loadAll;
  const ObservableBase* revision = nullptr;
  const ObservableBase* failures = nullptr;
  std::function<bool()> reduceMotion;

  static PetPreviewArtwork of(ArtworkStore& store, std::function<bool()> reduceMotion = {});
};

class PetSkinPreview final : public QWidget {
 public:
  enum class Shown { preview, retry, spinner };

  // `artwork` without functions: the process's store.
  PetSkinPreview(RaidPet pet, std::string skinID, QSize size, bool animates, QWidget* parent = nullptr,
                 PetPreviewArtwork artwork = {});

  Shown shown() const { return shown_; }
  const std::string& asset() const { return asset_; }
  QAbstractButton* retryButton() const { return retry_; }
  render::ArtTask& loader() const { return *loader_; }
  // Asks the store again for the asset.
  void retry();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  RaidPet pet_;
  std::string skinID_;
  std::string asset_;
  bool animates_;
  PetPreviewArtwork artwork_;
  Shown shown_ = Shown::spinner;
  render::SpriteHostView* sprite_;
  QAbstractButton* retry_;
  render::ArtTask* loader_;
  TaskScope retries_;
};

class PetWardrobeView final : public QWidget {
 public:
  // `previewID`: the skin previewed first (the overlay passes "default").
  PetWardrobeView(RaidPet pet, std::string previewID, QWidget* parent = nullptr, PetPreviewArtwork artwork = {},
                  WardrobePresenter* presenter = nullptr);
  ~PetWardrobeView() override;

  RaidPet pet() const { return pet_; }
  AppearanceWardrobe& wardrobe() { return *wardrobe_; }
  AppearanceWardrobeView* panel() const { return panel_; }

 private:
  RaidPet pet_;
  std::unique_ptr<AppearanceWardrobe> wardrobe_;
  AppearanceWardrobeView* panel_;
};

}  // namespace tarnwick
