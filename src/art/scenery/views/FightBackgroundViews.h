// The painted backdrop of a fight. `FightBackgroundImage` draws one picture
// with its ground line on the figures' feet line (still, or drifting through
// a DriftingBackdrop) and fades a picture that ends above the view's bottom
// into near-black; `BiomeBackgroundView` loads a dungeon's biome atlas and
// shows its band, ground-anchored when it has a feet line, else filling.
//
//   auto* backdrop = new BiomeBackgroundView(reduceMotion, scene);
//   backdrop->set(dungeon, false, feetY, true);
//
// Both are decoration: hidden from accessibility, clicks pass through.
// Main thread only.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/render/ArtTask.h"
#include "art/render/DriftingBackdrop.h"
#include "art/scenery/FightBackground.h"
#include "art/store/Bitmap.h"
#include "raid/catalogue/RealmCatalogue.h"

class QPainter;

namespace tarnwick {
class ArtworkStore;
}

namespace tarnwick::render {

class FightBackgroundImage : public QWidget {
 public:
  explicit FightBackgroundImage(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  ~FightBackgroundImage() override;

  void set(BitmapRef image, double groundAnchor, double feetY, bool drift);
  // A still picture's shading, drawn over it in the view's coordinates and
  // composed with it, so that a repaint under a moving figure copies the
  // shaded pixels instead of filling the shading again. `key` names what
  // `draw` draws: another key composes anew. Not drawn under a drifting
  // picture; an empty `draw` leaves the picture unshaded.
  void setOverlay(std::string key, std::function<void(QPainter&)> draw);
  // Where the picture lies now (empty without a picture).
  const ::tarnwick::FightBackgroundImage::Layout& placed() const { return placed_; }
  DriftingBackdrop* backdrop() const { return backdrop_.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class FadeOverlay;
  void relayout();
  // The still picture scaled into its place, faded and laid on near-black
  // over the whole view, once per picture, place, size and pixel ratio; a
  // repaint only copies the exposed part of it.
  const QPixmap& composedPicture(const QRect& visible, qreal ratio);

  std::function<bool()> reduceMotion_;
  BitmapRef image_;
  double groundAnchor_ = 0;
  double feetY_ = 0;
  bool drift_ = false;
  ::tarnwick::FightBackgroundImage::Layout placed_;
  std::unique_ptr<DriftingBackdrop> backdrop_;
  FadeOverlay* overlay_ = nullptr;
  struct Composed {
    BitmapRef image;
    ::tarnwick::FightBackgroundImage::Layout placed;
    QRect visible;
    QSize size;
    qreal ratio = 0;
    std::string overlayKey;
    QPixmap picture;
  };
  Composed composed_;
  std::string overlayKey_;
  std::function<void(QPainter&)> overlayDraw_;
};

class BiomeBackgroundView : public QWidget {
 public:
  BiomeBackgroundView(std::function<bool()> reduceMotion, ArtworkStore& store, QWidget* parent = nullptr);
  explicit BiomeBackgroundView(std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  void set(const RoguelikeDungeon& dungeon, bool map, std::optional<double> feetY, bool drift);
  ArtTask& loader() const { return *loader_; }
  // Whether the band is drawn through the ground-anchored picture.
  bool isGroundAnchored() const;
  const BitmapRef& band() const { return band_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  // The band filling the view on near-black, once per band, size and pixel
  // ratio; a repaint only copies the exposed part of it.
  const QPixmap& filledPicture(qreal ratio);

  ArtworkStore& store_;
  std::optional<RoguelikeDungeon> dungeon_;
  bool map_ = false;
  std::optional<double> feetY_;
  bool drift_ = false;
  BitmapRef band_;
  // The atlas and the cut the band came from.
  BitmapRef bandAtlas_;
  std::string bandCut_;
  FightBackgroundImage* anchored_;
  ArtTask* loader_;
  struct Filled {
    BitmapRef band;
    QSize size;
    qreal ratio = 0;
    QPixmap picture;
  };
  Filled filled_;
};

}  // namespace tarnwick::render
