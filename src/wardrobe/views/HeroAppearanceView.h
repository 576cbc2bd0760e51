// HeroAppearanceView: where the player looks through one hero's skins and
// wears one. A stage shows the previewed skin between its neighbours (the
// previous and next controls, also the left and right arrow keys), with the
// name and status under it, a dot per skin with a counter, and "Equip".
// A drag on the stage, a horizontal two-finger swipe over the view and the
// caption's accessibility adjustment browse too; browsing only previews.
//
//   auto* view = new HeroAppearanceView("knight", std::nullopt, panel);
//   view->step(+1);        // the next skin, wrapping
//   view->equip();         // wears it, when it may be worn
//
// The view follows the wardrobe (a change of the worn skin redraws it) and
// prefetches every skin's art one after the other while it is shown.
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "wardrobe/HeroAppearance.h"

class QShortcut;

namespace tarnwick {

class ArtworkStore;
class AppearanceTrackpadInput;
class HeroWardrobe;
namespace layers {
class ModelFeed;
}
namespace render {
class ArtTask;
}

struct HeroAppearanceServices {
  HeroWardrobe* wardrobe = nullptr;  // null: the process's
  ArtworkStore* store = nullptr;     // null: the process's
};

class HeroAppearanceView final : public QWidget {
 public:
  using Services = HeroAppearanceServices;

  HeroAppearanceView(std::string heroID, std::optional<std::string> previewSkinID, QWidget* parent = nullptr,
                     Services services = {});
  ~HeroAppearanceView() override;

  // Another hero: the view opens on the skin it wears, with no event.
  void setHeroID(std::string heroID);
  const std::string& heroID() const { return browser_.heroID(); }
  HeroAppearanceBrowser& browser() { return browser_; }

  void step(int steps);
  // Wears the skin previewed when the action area was drawn.
  void equip();

  // Parts, for tests: the swipe area (null with fewer than two skins), the
  // caption that carries the adjustable accessibility action, the stage.
  AppearanceTrackpadInput* trackpad() const { return trackpad_; }
  QWidget* caption() const { return caption_; }
  QWidget* stage() const { return stage_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  QWidget* buildContent(const HeroAppearance& shown);
  void followTrackpad(const HeroAppearance& shown);

  HeroWardrobe& wardrobe_;
  ArtworkStore& store_;
  HeroAppearanceBrowser browser_;
  std::unique_ptr<layers::ModelFeed> feed_;
  render::ArtTask* prefetch_;
  QWidget* content_ = nullptr;
  QWidget* caption_ = nullptr;
  QWidget* stage_ = nullptr;
  AppearanceTrackpadInput* trackpad_ = nullptr;
  std::string trackpadHero_;
  std::optional<std::string> drawnSkin_;  // the skin the action area was drawn for
  QShortcut* previous_;
  QShortcut* next_;
  std::optional<QPointF> pressedAt_;  // where a drag on the stage began, globally
};

}  // namespace tarnwick
