// HeroStage: the hero carousel of both set-up screens. The chosen hero stands
// large and animated on a lit stage between the dark, still silhouettes of
// its neighbours; below come its name with the caller's badge, its
// Appearance button, its how-to-play line, the caller's details and a row of
// portraits of every offered hero.
//
//   auto* stage = new HeroStage(heroes, paletteGold(), rosterHelp,
//                               [&](const RoguelikeHero& h) { writeDraft(h.id); }, reduceMotion, parent);
//   stage->setBadge(crown);          // beside the name; may be none
//   stage->setDetails(details);      // under the how-to-play line
//   stage->setHero(chosenHero);      // from the caller's model feed, on every change
//
// The stage keeps no choice: every move (arrow buttons and keys, side
// silhouettes, a drag across the stage, the wheel over it, a portrait
// click) hands the new hero to `choose`, and the caller's feed sets it back.
// Where a move leads is raid/screens/HeroCarousel.h; the gestures are the
// shared ones of raid/views/PagingInput.h. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/layers/Geometry.h"
#include "heroes/RoguelikeHero.h"
#include "support/Task.h"

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace tarnwick {
class ArtworkStore;
class HeroAppearanceButton;
namespace HeroSpriteSheet {
class Sheets;
}
namespace mainwindow {
class ScrollWheelStepper;
}
namespace render {
class ArtTask;
class HeroSpriteView;
}  // namespace render
}  // namespace tarnwick

namespace tarnwick::ui {

class SwipePaging;

// The first idle frame of a hero as a near-black navy silhouette, fitted in
// the view with its pixels kept hard. The silhouette is built once per hero
// by the view's art task, never while drawing, and the previous one stays
// until the new one is ready; a hero without idle art leaves the view empty.
class HeroShadowStill final : public QWidget {
 public:
  explicit HeroShadowStill(QWidget* parent = nullptr);
  HeroShadowStill(ArtworkStore& store, HeroSpriteSheet::Sheets& sheets, QWidget* parent = nullptr);

  void setHeroID(std::string heroID);
  void setMirrored(bool mirrored);
  const std::string& heroID() const { return heroID_; }
  bool isMirrored() const { return mirrored_; }
  // The silhouette shown now (null: none) and the hero it was built for.
  const QImage& frame() const { return frame_; }
  const std::string& frameHeroID() const { return frameHeroID_; }
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Async<void> build(std::string heroID);
  // Takes the idle frame if the art is in memory; false when it is not.
  bool takeFrame(const std::string& heroID);

  ArtworkStore& store_;
  HeroSpriteSheet::Sheets& sheets_;
  std::string heroID_;
  bool mirrored_ = false;
  QImage frame_;
  std::string frameHeroID_;
  render::ArtTask* loader_;
};

class HeroStage final : public QWidget {
 public:
  using Choose = std::function<void(const RoguelikeHero&)>;
  using RosterHelp = std::function<std::string(const RoguelikeHero&)>;

  // `heroes` is the offered list in display order; `tint` colours the glow.
  HeroStage(std::vector<RoguelikeHero> heroes, layers::Color tint, RosterHelp rosterHelp, Choose choose,
            std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  // The bound hero, from the caller's model; a hero outside the list shows
  // large with no portrait selected. Cheap when nothing changed.
  void setHero(const RoguelikeHero& hero);
  // Asks `rosterHelp` again for every portrait (the caller's records moved).
  void refreshRosterHelp();
  void setBadge(QWidget* badge);
  // The glow's colour (the raid card follows the hero's level tier).
  void setTint(layers::Color tint);
  layers::Color tint() const;
  void setDetails(QWidget* details);

  // The one write path of the arrows, silhouettes, drag and wheel: chooses
  // the neighbour `offset` places away. Nothing with an empty list.
  void step(int offset);

  const std::string& heroID() const { return heroID_; }
  const std::vector<RoguelikeHero>& heroes() const { return heroes_; }
  QWidget* stageArea() const { return stage_; }
  render::HeroSpriteView* sprite() const { return sprite_; }
  HeroShadowStill* previousShadow() const { return previousShadow_; }
  HeroShadowStill* nextShadow() const { return nextShadow_; }
  QAbstractButton* previousSilhouette() const { return previousSilhouette_; }
  QAbstractButton* nextSilhouette() const { return nextSilhouette_; }
  QAbstractButton* previousArrow() const { return previousArrow_; }
  QAbstractButton* nextArrow() const { return nextArrow_; }
  const std::vector<QAbstractButton*>& portraits() const { return portraits_; }
  HeroAppearanceButton* appearanceButton() const { return appearance_; }
  mainwindow::ScrollWheelStepper* wheel() const { return wheel_; }

 private:
  class Stage;
  class Silhouette;
  class Arrow;
  class Portrait;
  void placeStage();
  void showNeighbours();
  render::HeroSpriteView* makeSprite();
  void crossFade();

  std::vector<RoguelikeHero> heroes_;
  RosterHelp rosterHelp_;
  Choose choose_;
  std::function<bool()> reduceMotion_;
  std::string heroID_;
  bool shown_ = false;

  QWidget* stage_ = nullptr;
  render::HeroSpriteView* sprite_ = nullptr;
  render::HeroSpriteView* leaving_ = nullptr;  // the old hero while the cross-fade runs
  QAbstractButton* previousSilhouette_ = nullptr;
  QAbstractButton* nextSilhouette_ = nullptr;
  HeroShadowStill* previousShadow_ = nullptr;
  HeroShadowStill* nextShadow_ = nullptr;
  QAbstractButton* previousArrow_ = nullptr;
  QAbstractButton* nextArrow_ = nullptr;
  mainwindow::ScrollWheelStepper* wheel_ = nullptr;
  QHBoxLayout* nameRow_ = nullptr;
  QLabel* name_ = nullptr;
  QWidget* badge_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  QHBoxLayout* appearanceRow_ = nullptr;
  HeroAppearanceButton* appearance_ = nullptr;
  QLabel* howToPlay_ = nullptr;
  QWidget* details_ = nullptr;
  std::vector<QAbstractButton*> portraits_;
};

}  // namespace tarnwick::ui
