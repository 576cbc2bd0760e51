// HeroWardrobeView: the hero wardrobe panel the overlay shows, a fixed
// 440 × 438 card with "Back" (also Escape), the title "<Name>’s appearance"
// and the hero appearance view that does the real work.
//
//   auto* panel = new HeroWardrobeView("knight", std::nullopt, overlay);
//
// Back closes the wardrobe through the presenter; the preview is dropped
// with the panel, so the next opening starts on the worn skin. Main thread
// only.
#pragma once

#include <optional>
#include <string>

#include "wardrobe/views/HeroAppearanceView.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick {

class WardrobePresenter;

class HeroWardrobeView final : public wardrobe::WardrobeCard {
 public:
  static constexpr int kWidth = 440;
  static constexpr int kHeight = 438;

  // `presenter` null: the process's.
  HeroWardrobeView(std::string heroID, std::optional<std::string> previewSkinID, QWidget* parent = nullptr,
                   HeroAppearanceView::Services services = {}, WardrobePresenter* presenter = nullptr);

  HeroAppearanceView* appearance() const { return appearance_; }

 private:
  HeroAppearanceView* appearance_;
};

}  // namespace tarnwick
