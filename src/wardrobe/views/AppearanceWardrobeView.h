// AppearanceWardrobeView: the generic skin browser panel, 440 × 620: a
// header with the title and the close button (also Escape), an animated
// preview of the previewed skin with its name and status, a two-column grid
// of every skin with a still thumbnail, and the detail panel with the equip
// button. It draws an AppearanceWardrobe (owned by the caller, which also
// owns the previewed id) and asks `renderPreview` for every picture.
//
//   auto* panel = new AppearanceWardrobeView(wardrobe, [pet](const std::string& id, QSize size, bool animates,
//                                                            QWidget* into) { return new PetSkinPreview(...); },
//                                            parent);
//
// Only the stage animates; the cells ask for stills. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wardrobe/AppearanceWardrobe.h"
#include "wardrobe/views/WardrobeParts.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QScrollArea;

namespace tarnwick {

namespace layers {
class ModelFeed;
}
namespace ui {
class GoldButton;
}

class AppearanceWardrobeView final : public wardrobe::WardrobeCard {
 public:
  // Makes the picture of a skin at `size`, a child of `into`.
  using RenderPreview = std::function<QWidget*(const std::string& skinID, QSize size, bool animates, QWidget* into)>;

  AppearanceWardrobeView(AppearanceWardrobe& wardrobe, RenderPreview renderPreview, QWidget* parent = nullptr);
  ~AppearanceWardrobeView() override;

  AppearanceWardrobe& wardrobe() const { return wardrobe_; }
  // Parts, for tests.
  QWidget* stage() const { return stage_; }
  QWidget* stagePreview() const { return stagePreview_; }
  std::vector<QAbstractButton*> cells() const;
  ui::GoldButton* equipButton() const { return equip_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class SkinCell;
  void refresh();

  AppearanceWardrobe& wardrobe_;
  RenderPreview renderPreview_;
  std::unique_ptr<layers::ModelFeed> feed_;
  QScrollArea* scroll_ = nullptr;
  wardrobe::SpokenBox* stage_ = nullptr;
  QWidget* stagePreview_ = nullptr;
  std::string stageID_;
  QLabel* name_ = nullptr;
  wardrobe::SymbolTextLabel* status_ = nullptr;
  std::vector<SkinCell*> cells_;
  QLabel* lockNote_ = nullptr;
  ui::GoldButton* equip_ = nullptr;
};

}  // namespace tarnwick
