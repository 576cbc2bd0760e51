// WeaponArtworkView: one classic weapon's illustration in a square of a given
// side. It shows the picture once loaded, a small spinner while loading, and
// a retry button after a load that brought no picture. The load is keyed by
// the weapon's artwork name (and the thumbnail size its side asks for): a new
// key cancels the running load and starts the next, hiding the view cancels
// it, showing the view again starts it anew.
//
//   auto* art = new WeaponArtworkView(card);
//   art->set(weapon, 56, false);
//
// Main thread only.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <utility>

#include "art/render/ArtTask.h"
#include "classic/Weapons.h"
#include "mainwindow/WeaponArtwork.h"
#include "support/Task.h"

class QAbstractButton;

namespace tarnwick::screens {
class ItemThumbnails;
}

namespace tarnwick::mainwindow {

class WeaponArtworkView final : public QWidget {
 public:
  // From the process's artwork store.
  explicit WeaponArtworkView(QWidget* parent = nullptr);
  WeaponArtworkView(screens::ItemThumbnails& thumbnails, Scheduler& scheduler, QWidget* parent = nullptr);
  ~WeaponArtworkView() override;

  void set(Weapon weapon, double size, bool shaded);

  WeaponArtwork::State state() const { return artwork_.state(); }
  const WeaponArtwork& artwork() const { return artwork_; }
  const WeaponArtworkFrame& frame() const { return frame_; }
  QAbstractButton* retryButton() const { return retry_; }
  QWidget* spinner() const { return spinner_; }
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  using Key = std::pair<std::optional<std::string>, int>;
  void retry();
  void showState();

  screens::ItemThumbnails& thumbnails_;
  Weapon weapon_;
  double size_ = 0;
  bool shaded_ = false;
  WeaponArtworkFrame frame_;
  std::optional<Key> key_;
  WeaponArtwork artwork_;
  // The shaded copy of the picture shown, made once per picture.
  std::pair<BitmapRef, BitmapRef> shadedCopy_;
  QWidget* spinner_;
  QAbstractButton* retry_;
  render::ArtTask* loader_;
  TaskHandle retrying_;
  TaskScope retries_;  // last: its task reaches the members above
};

}  // namespace tarnwick::mainwindow
