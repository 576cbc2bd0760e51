// RunPetCard: the run's pet in the Equipment section of the raid's Hero tab.
// A header ("PET", the pet's compact Appearance button, the found count),
// then the portrait tile beside the name, the lore and the power list; a
// hero walking alone shows the walking figure, "Walking alone" in muted grey
// and what a Dungeon Boss may guard, with no button and no powers.
//
//   auto* card = new RunPetCard(screens::petOfRun(run), vm.legacy.get().pets().size(), section);
//
// While shown the card asks the artwork store for the pet's default art,
// keyed by the pet; until the sheet is in memory the tile shows the paw
// print, and art that never comes leaves it there (no retry of its own).
// Reads only; main thread only.
#pragma once

#include <QWidget>

#include <cstddef>
#include <optional>

#include "raid/pets/RaidPets.h"
#include "raid/screens/RunPack.h"
#include "wardrobe/views/PetWardrobeViews.h"

class QLabel;
class QHBoxLayout;

namespace tarnwick {

class PetAppearanceButton;
class PetPowerList;
class WardrobePresenter;
namespace render {
class ArtTask;
class SpriteHostView;
}  // namespace render

class RunPetCard final : public QWidget {
 public:
  enum class Portrait { walking, pawprint, sprite };

  // `artwork` without functions: the process's store; `presenter` null: the
  // process's.
  RunPetCard(std::optional<RaidPet> pet, std::size_t found, QWidget* parent = nullptr, PetPreviewArtwork artwork = {},
             WardrobePresenter* presenter = nullptr);

  void set(std::optional<RaidPet> pet, std::size_t found);
  std::optional<RaidPet> pet() const { return pet_; }
  const screens::RunPetCardFace& face() const { return face_; }
  Portrait portrait() const { return portrait_; }

  // Parts, for tests.
  QLabel* nameLabel() const { return name_; }
  QLabel* descriptionLabel() const { return description_; }
  QLabel* countLabel() const { return count_; }
  PetAppearanceButton* appearanceButton() const { return appearance_; }
  PetPowerList* powerList() const { return powers_; }
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The parts that follow the pet: the button, the texts, the powers, the
  // loading key and the portrait.
  void showPet();
  void refreshPortrait();

  std::optional<RaidPet> pet_;
  screens::RunPetCardFace face_;
  PetPreviewArtwork artwork_;
  WardrobePresenter* presenter_;
  Portrait portrait_ = Portrait::walking;
  QHBoxLayout* header_;
  QLabel* count_;
  PetAppearanceButton* appearance_ = nullptr;
  class RunPetPortrait* tile_;
  QLabel* name_;
  QLabel* description_;
  PetPowerList* powers_;
  render::ArtTask* loader_;
};

}  // namespace tarnwick
