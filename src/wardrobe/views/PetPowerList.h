// PetPowerList: a pet's powers, one line each, under the pet on the pet stage
// (centred) and on the run pet card (leading). A line is its icon (the gold
// bolt for the timed attack, the steel-blue paw print for a passive effect)
// and its text in semibold 10 points; long lines wrap, never cut. Lines are
// 2 points apart. No pet draws nothing and takes no height.
//
//   auto* powers = new PetPowerList(RaidPet::wolf, Qt::AlignLeft, card);
//   powers->setPet(std::nullopt);   // walking alone: empty
//
// Assistive technology reads the whole list as one text. The values come
// from wardrobe/PetPowers.h. Main thread only.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "art/render/AccessibleElement.h"
#include "raid/pets/RaidPets.h"
#include "wardrobe/PetPowers.h"

namespace tarnwick {

class PetPowerList final : public QWidget, public render::AccessibleElement {
 public:
  // `alignment`: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
  PetPowerList(std::optional<RaidPet> pet, Qt::Alignment alignment, QWidget* parent = nullptr);

  std::optional<RaidPet> pet() const { return pet_; }
  void setPet(std::optional<RaidPet> pet);
  Qt::Alignment alignment() const { return alignment_; }
  const std::vector<PetPowerLine>& lines() const { return lines_; }

  // Where each line's icon and text stand at `width`, in order.
  struct Placed {
    QRectF icon;
    QRect text;
  };
  std::vector<Placed> placement(int width) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<RaidPet> pet_;
  Qt::Alignment alignment_;
  std::vector<PetPowerLine> lines_;
};

}  // namespace tarnwick
