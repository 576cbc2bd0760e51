// The small "Appearance" buttons that open a wardrobe: `HeroAppearanceButton`
// beside a hero (the status footer, the hero carousel) and
// `PetAppearanceButton` beside a pet (the pet stage, the run pet card). Each
// only sets the presenter's target; the overlay does the rest, also
// switching an open wardrobe to its subject.
//
//   footerRow->addWidget(new HeroAppearanceButton("knight", /*compact=*/true, footer));
//   stageRow->addWidget(new PetAppearanceButton(RaidPet::wolf, /*compact=*/false, stage));
//
// The label is the "tshirt" symbol and "Appearance" in semibold 11-point
// gold, at its natural width; the insets (10 × 7, or 0 × 2 compact) take
// clicks too. No chrome. Main thread only.
#pragma once

#include <QAbstractButton>

#include <string>

#include "raid/pets/RaidPets.h"

namespace tarnwick {

class WardrobePresenter;

class AppearanceButton : public QAbstractButton {
 public:
  bool isCompact() const { return compact_; }
  QMargins insets() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  AppearanceButton(bool compact, WardrobePresenter* presenter, QWidget* parent);
  WardrobePresenter& presenter() const;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool compact_;
  WardrobePresenter* presenter_;
};

class HeroAppearanceButton final : public AppearanceButton {
 public:
  // `presenter` null: the process's.
  HeroAppearanceButton(std::string heroID, bool compact, QWidget* parent = nullptr,
                       WardrobePresenter* presenter = nullptr);
  const std::string& heroID() const { return heroID_; }
  void openWardrobe();

 private:
  std::string heroID_;
};

class PetAppearanceButton final : public AppearanceButton {
 public:
  PetAppearanceButton(RaidPet pet, bool compact, QWidget* parent = nullptr, WardrobePresenter* presenter = nullptr);
  RaidPet pet() const { return pet_; }
  void openWardrobe();

 private:
  RaidPet pet_;
};

}  // namespace tarnwick
