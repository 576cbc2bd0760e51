// The pet stage's small pictures: `PetStill` draws one pet's first idle frame
// in a shade (its own colours, the side previews' shadow, or the silhouette
// of a pet not found yet), and `PetArtworkPlaceholder` stands in while the
// pet's art is not in memory: a small spinner while it loads, "wifi.slash"
// once it failed.
//
//   auto* still = new PetStill(RaidPet::moth, PetStill::Shade::silhouette, cell);
//   still->setGeometry(4, 3, 30, 30);   // no size of its own: it fills its frame
//
// A still loads its own pet's default art while it is shown (keyed by the
// pet) and turns into the picture as soon as the art arrives. The tinted
// frames come from the process-wide cache (wardrobe/PetStills.h) and are
// wrapped for painting once each, never while painting. Both views draw
// only from memory. Main thread only.
#pragma once

#include <QImage>
#include <QWidget>

#include <string>

#include "raid/pets/RaidPets.h"
#include "wardrobe/PetStills.h"
#include "wardrobe/views/PetWardrobeViews.h"

namespace tarnwick {

namespace render {
class ArtTask;
}

// The pet's tinted first idle frame, ready to paint; null while the sheet
// is not in memory. Each tinted frame is wrapped once for the life of the
// process.
QImage petStillImage(RaidPet pet, PetStillShade shade);
// How many frames were wrapped so far (for tests and benchmarks).
int petStillWrapCount();

class PetArtworkPlaceholder final : public QWidget {
 public:
  enum class Shown { spinner, unavailable };

  // `artwork` without functions: the process's store.
  explicit PetArtworkPlaceholder(RaidPet pet, QWidget* parent = nullptr, PetPreviewArtwork artwork = {});

  RaidPet pet() const { return pet_; }
  void setPet(RaidPet pet);
  Shown shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  RaidPet pet_;
  PetPreviewArtwork artwork_;
  Shown shown_ = Shown::spinner;
  render::ArtTask* watcher_;
};

class PetStill final : public QWidget {
 public:
  using Shade = PetStillShade;

  PetStill(RaidPet pet, Shade shade, QWidget* parent = nullptr, PetPreviewArtwork artwork = {});

  RaidPet pet() const { return pet_; }
  Shade shade() const { return shade_; }
  // Another pet starts loading that pet's art; another shade only redraws.
  void set(RaidPet pet, Shade shade);
  // Drawn flipped left to right (the previous preview).
  void setMirrored(bool mirrored);
  bool isMirrored() const { return mirrored_; }
  bool showsPicture() const { return !image_.isNull(); }
  PetArtworkPlaceholder* placeholder() const { return placeholder_; }
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();

  RaidPet pet_;
  Shade shade_;
  PetPreviewArtwork artwork_;
  bool mirrored_ = false;
  QImage image_;
  PetArtworkPlaceholder* placeholder_;
  render::ArtTask* loader_;
};

}  // namespace tarnwick
