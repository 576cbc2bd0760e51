// The banner of a found relic: the relic's picture over a small campfire in
// front of the dungeon's biome art, "RELIC FOUND", its name and where it was
// recovered; and the campfire itself.
//
//   auto* banner = new RelicDiscoveryBanner(reduceMotion, parent);
//   banner->set(relic, RoguelikeDungeon::named(run.currentDungeon().id));
//
// The flames redraw every 0.14 s while they are shown and motion is not
// reduced; with reduced motion they draw their still frames once. The
// banner loads the relic's 88-pixel thumbnail itself. Main thread only.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/render/AccessibleElement.h"
#include "art/render/ArtTask.h"
#include "art/store/Bitmap.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/screens/ItemArtwork.h"
#include "support/MainTimer.h"
#include "support/Scheduler.h"

namespace tarnwick {
class ArtworkStore;
}
namespace tarnwick::render {
class BiomeBackgroundView;
}

namespace tarnwick::ui {

class RelicPixelFlames final : public QWidget {
 public:
  explicit RelicPixelFlames(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  // `frames`: the campfire's cut frames (the shipped ones by default).
  RelicPixelFlames(std::function<bool()> reduceMotion, std::vector<BitmapRef> frames, Scheduler& scheduler,
                   QWidget* parent = nullptr);

  // Whether a next frame is due: shown, with motion, and with frames.
  bool isAnimating() const { return timer_.isArmed(); }
  int paints() const { return paints_; }
  std::int64_t lastTick() const { return lastTick_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void advance();
  void arm();

  std::function<bool()> reduceMotion_;
  std::vector<BitmapRef> frames_;
  Scheduler& scheduler_;
  MainTimer timer_;
  int paints_ = 0;
  std::int64_t lastTick_ = 0;
};

class RelicDiscoveryBanner final : public QWidget, public render::AccessibleElement {
 public:
  explicit RelicDiscoveryBanner(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  RelicDiscoveryBanner(std::function<bool()> reduceMotion, screens::ItemThumbnails& thumbnails, ArtworkStore& store,
                       std::vector<BitmapRef> campfire, Scheduler& scheduler, QWidget* parent = nullptr);

  void set(RelicItem item, RoguelikeDungeon dungeon);
  // The relic's picture now; null shows its symbol in gold.
  BitmapRef shownImage() const;
  render::ArtTask& loader() const { return *loader_; }
  RelicPixelFlames* flames() const { return flames_; }
  const QLabel* nameLabel() const { return name_; }
  const QLabel* recoveredLabel() const { return recovered_; }
  const QLabel* headingLabel() const { return heading_; }

  Role accessibleRole() const override { return Role::heading; }
  std::optional<std::string> accessibleLabel() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Picture;
  class Outline;

  screens::ItemThumbnails& thumbnails_;
  std::optional<RelicItem> item_;
  std::optional<RoguelikeDungeon> dungeon_;
  screens::ItemPicture::Loaded loaded_;
  QWidget* artBox_;
  render::BiomeBackgroundView* biome_;
  RelicPixelFlames* flames_;
  Picture* picture_;
  Outline* outline_;
  QLabel* heading_;
  QLabel* name_;
  QLabel* recovered_;
  render::ArtTask* loader_;
};

}  // namespace tarnwick::ui
