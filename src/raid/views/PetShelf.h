// PetShelf: the classic setup's compact pet picker. It counts the pets found
// ("PET · 3 OF 19"), shows a row of small chips (walking alone, then every
// found pet) and, beside it, the chosen pet's name with that pet's compact
// Appearance button; before the first find, a one-line hint stands in place
// of the row.
//
//   auto* shelf = new PetShelf(vm, parent);   // follows vm.legacy by itself
//
// A chip's click is `choosePet` with its option; the shelf keeps no choice
// and draws again from the legacy (raid/screens/PetShelf.h has the values).
// It loads the found pets' art so each chip can show its pet's first frame
// ("pawprint.fill" until then). Main thread only.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "raid/screens/PetShelf.h"

class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace tarnwick {
class ArtworkStore;
class GameViewModel;
class PetAppearanceButton;
namespace layers {
class ModelFeed;
}
namespace render {
class ArtTask;
}
}  // namespace tarnwick

namespace tarnwick::ui {

// One option of the shelf: its pet's first frame, else its symbol, on a
// 28-point pixel tile, gold-rimmed when selected.
class PetShelfChip final : public QAbstractButton {
 public:
  PetShelfChip(screens::PetShelfChip chip, ArtworkStore& store, QWidget* parent);
  const screens::PetShelfChip& chip() const { return chip_; }
  // Takes the pet's first frame from the art in memory; false while it is not there.
  bool refreshGlyph();
  bool showsFrame() const { return !glyph_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  screens::PetShelfChip chip_;
  ArtworkStore& store_;
  QImage glyph_;
};

class PetShelf final : public QWidget {
 public:
  PetShelf(GameViewModel& vm, QWidget* parent = nullptr);
  PetShelf(GameViewModel& vm, ArtworkStore& store, QWidget* parent = nullptr);
  ~PetShelf() override;

  const screens::PetShelfScreen& shelf() const { return shown_; }
  const std::vector<PetShelfChip*>& chips() const { return chips_; }
  PetAppearanceButton* appearanceButton() const { return appearance_; }
  render::ArtTask& loader() const { return *loader_; }

 private:
  void refresh();
  void rebuild();
  void refreshGlyphs();

  GameViewModel& vm_;
  ArtworkStore& store_;
  screens::PetShelfScreen shown_;
  bool built_ = false;
  QLabel* count_;
  QLabel* hint_;
  QScrollArea* scroller_;
  QWidget* row_;
  QHBoxLayout* rowLayout_;
  QWidget* captionBox_;
  QLabel* caption_;
  PetAppearanceButton* appearance_ = nullptr;
  std::vector<PetShelfChip*> chips_;
  render::ArtTask* loader_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
