// PetStage: the pet choice before a raid run. The chosen option stands large
// on a lit spot between its two darkened neighbours; below come its name, the
// Appearance button of a found pet, its description, the art retry while some
// pet art has failed, its powers, the count of pets found and a grid of all
// twenty options (the nineteen pets, then walking alone).
//
//   auto* stage = new PetStage(vm, {[&] { return selectedPet(); },
//                                   [&](PetOption pet) { writeDraft(pet); }}, parent);
//
// The stage keeps no choice: every move (the chevrons and the arrow keys, a
// side preview, a swipe across the showcase, the wheel over it, a grid click)
// only writes the binding, and the stage draws again from the binding and the
// legacy, which it follows by itself. Pets not found yet can be browsed and
// chosen; they stay hidden. While it is shown the stage loads the nineteen
// pets' default art. The values are wardrobe/PetStage.h; the gestures are the
// shared ones of raid/views/PagingInput.h. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "support/Task.h"
#include "wardrobe/PetStage.h"
#include "wardrobe/views/PetWardrobeViews.h"

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace tarnwick {

class GameViewModel;
class PetAppearanceButton;
class PetPowerList;
class PetStill;
namespace layers {
class ModelFeed;
}
namespace mainwindow {
class ScrollWheelStepper;
}
namespace render {
class ArtTask;
}

class PetStage final : public QWidget {
 public:
  // The choice lives behind these: the stage reads `get` and writes `set`.
  struct Choice {
    std::function<PetOption()> get;
    std::function<void(PetOption)> set;
  };

  // `artwork` without functions: the process's store.
  PetStage(GameViewModel& vm, Choice choice, QWidget* parent = nullptr, PetPreviewArtwork artwork = {});
  ~PetStage() override;

  const PetStageScreen& shown() const { return shown_; }
  // Writes the option `offset` steps from the current choice.
  void step(int offset);
  // Asks the store again for all nineteen pets' art; runs to its end.
  void retry();

  QWidget* showcase() const { return showcase_; }
  // The picture in the centre: "figure.walk", the sprite, the placeholder or the silhouette.
  QWidget* centre() const;
  QAbstractButton* previousButton() const { return previousArrow_; }
  QAbstractButton* nextButton() const { return nextArrow_; }
  QAbstractButton* previousPreview() const { return previousPreview_; }
  QAbstractButton* nextPreview() const { return nextPreview_; }
  QLabel* nameLabel() const { return name_; }
  QLabel* descriptionLabel() const { return description_; }
  QAbstractButton* retryButton() const { return retry_; }
  PetPowerList* powerList() const { return powers_; }
  QLabel* countLabel() const { return count_; }
  PetAppearanceButton* appearanceButton() const { return appearance_; }
  const std::vector<QAbstractButton*>& cells() const { return cells_; }
  render::ArtTask& loader() const { return *loader_; }

  class Centre;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Showcase;
  class Chevron;
  class SidePreview;
  class Cell;
  class RetryButton;

  void refresh();
  void choose(PetOption option);
  void crossFade();
  Centre* makeCentre();
  void placeShowcase();
  void fitDescription();

  GameViewModel& vm_;
  Choice choice_;
  PetPreviewArtwork artwork_;
  PetStageScreen shown_;
  bool hasShown_ = false;

  QVBoxLayout* column_;
  QWidget* showcase_;
  Centre* centre_ = nullptr;
  Centre* leaving_ = nullptr;
  QAbstractButton* previousPreview_;
  QAbstractButton* nextPreview_;
  QAbstractButton* previousArrow_;
  QAbstractButton* nextArrow_;
  mainwindow::ScrollWheelStepper* wheel_ = nullptr;
  QLabel* name_;
  QHBoxLayout* appearanceRow_;
  PetAppearanceButton* appearance_ = nullptr;
  QLabel* description_;
  QAbstractButton* retry_;
  PetPowerList* powers_;
  QLabel* count_;
  std::vector<QAbstractButton*> cells_;
  render::ArtTask* loader_;
  TaskScope retries_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick
