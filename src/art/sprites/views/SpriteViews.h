// The figure views of the fight and the cards: a creature's still picture
// (or its grey silhouette), a hero in any pose or as a portrait, and a hero
// with its raid pet walking beside it.
//
//   auto* still = new CreatureStillView(scene);
//   still->set("Wolf", 64, false);
//   auto* hero = new HeroSpriteView(reduceMotion, card);
//   hero->set({.pose = HeroPose::victory(), .heroID = "knight", .animates = false});
//
// Each view loads its art through an ArtTask keyed by what it shows, and is
// drawn again when the artwork store's revision rises. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/render/ArtTask.h"
#include "art/render/SpriteHostView.h"
#include "art/sprites/HeroSpriteView.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/Bitmap.h"

namespace tarnwick {
class ArtworkStore;
}

namespace tarnwick::render {

class CreatureStillView : public QWidget {
 public:
  static constexpr double kDebounce = 0.12;  // seconds before a still is asked for

  explicit CreatureStillView(QWidget* parent = nullptr);
  CreatureStillView(ArtworkStore& store, Scheduler& scheduler, QWidget* parent = nullptr);

  void set(std::string name, double size, bool silhouette);
  // The picture shown now: the loaded still while its name matches, else the
  // store's cached still; null shows the question mark.
  BitmapRef shownImage() const;
  ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The view's own task (its ArtTask is its child): it may reach the view.
  Async<void> loadStill(std::string name);

  ArtworkStore& store_;
  Scheduler& scheduler_;
  std::string name_;
  double size_ = 0;
  bool silhouette_ = false;
  std::optional<std::pair<std::string, BitmapRef>> loaded_;
  ArtTask* loader_;
};

class HeroSpriteView : public QWidget {
 public:
  using Options = ::tarnwick::HeroSpriteView::Options;

  HeroSpriteView(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  HeroSpriteView(std::function<bool()> reduceMotion, ArtworkStore& store, HeroSpriteSheet::Sheets& sheets,
                 const HeroSpriteCatalog& catalog, const layers::MediaClock& clock, Scheduler& scheduler,
                 QWidget* parent = nullptr);

  void set(Options options);
  // Draws the figure scaled by `scale` about the frame's centre, in a view
  // of `box` with that centre at the box's: the mode cards' smaller
  // portraits, and at scale 1 a box larger than the 126 × 110 frame, so a
  // portrait larger than the frame is not cut off.
  void setDisplayScale(double scale, QSize box);
  const ::tarnwick::HeroSpriteView::Figure& figure() const { return figure_; }
  SpriteHostView* host() const { return host_; }
  ArtTask& loader() const { return *loader_; }

 private:
  void rebuild();
  // The art task's work (the task is the view's child): prepares the art,
  // then draws with it.
  Async<void> prepare(std::string heroID, std::optional<std::string> skinID);

  std::function<bool()> reduceMotion_;
  ArtworkStore& store_;
  HeroSpriteSheet::Sheets& sheets_;
  const HeroSpriteCatalog& catalog_;
  Options options_;
  ::tarnwick::HeroSpriteView::Figure figure_;
  double displayScale_ = 1;
  SpriteHostView* host_;
  ArtTask* loader_;
};

// The pair's layout, in points; see RaidPetPair.
struct RaidPetPairLayout {
  double pad = 24;
  double gap = 24;
  double lead = 0;
  layers::Size size;        // the pair's frame
  layers::Rect petFrame;    // the pet's 64 × 64 cell
  layers::Rect heroFrame;   // the hero's 126 × 110 frame before its 0.9 scale
  friend bool operator==(const RaidPetPairLayout&, const RaidPetPairLayout&) = default;
  static RaidPetPairLayout make(double halfWidth, double sheetScale, double rowWidth);
};

// A hero with its pet walking beside it; the hero falls over on `defeat`.
class RaidPetPair : public QWidget {
 public:
  static constexpr double kFallAngle = 1.3962634015954636;  // 80°, in radians
  static constexpr double kFallDuration = 0.42;
  static constexpr double kHeroScale = 0.9;

  RaidPetPair(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  RaidPetPair(std::function<bool()> reduceMotion, ArtworkStore& store, HeroSpriteSheet::Sheets& sheets,
              const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent = nullptr);

  void set(std::shared_ptr<const RaidPetSheet> sheet, std::string heroID, RaidPetClip clip, double rowWidth);
  bool fallen() const { return fallen_; }
  const RaidPetPairLayout& layout() const { return layout_; }
  LayerHostView* host() const { return host_; }
  ArtTask& loader() const { return *loader_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild();
  Async<void> prepare(std::string heroID);
  // Falls on a new clip of defeat, stands up on any other.
  void followClip();
  void setFallen(bool fallen, bool animated);

  std::function<bool()> reduceMotion_;
  ArtworkStore& store_;
  HeroSpriteSheet::Sheets& sheets_;
  const layers::MediaClock& clock_;
  std::shared_ptr<const RaidPetSheet> sheet_;
  std::string heroID_;
  RaidPetClip clip_ = RaidPetClip::idle;
  std::optional<RaidPetClip> shownClip_;
  double rowWidth_ = 0;
  bool fallen_ = false;
  RaidPetPairLayout layout_;
  LayerHostView* host_;
  std::shared_ptr<layers::Layer> petLayer_;
  std::shared_ptr<layers::Layer> heroScale_;
  std::shared_ptr<layers::Layer> heroTurn_;
  std::unique_ptr<layers::SpriteHost> pet_;
  std::unique_ptr<layers::SpriteHost> hero_;
  ArtTask* loader_;
};

}  // namespace tarnwick::render
