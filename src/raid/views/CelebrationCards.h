// The two cards that interrupt a raid run at its high points, each laid over
// the screen beneath it on an 80 % black scrim that takes that screen's
// clicks: `BossFallCard` over the chest after a realm boss falls ("Open the
// chest"), `PetFoundCard` over the run's end when the run found its pet
// ("Take it home"). A card fills its parent and follows the parent's size;
// its one gold button is the window's default action, so Return presses it
// while the card shows. The texts are raid/screens/CelebrationCards.h's.
//
//   auto* card = new BossFallCard(*vm.bossFall.peek(), [&vm] { vm.bossFall.set(std::nullopt); }, lootView);
//   new PetFoundCard(vm, runEndView);   // shows itself while vm.petFind is set
//
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "model/ModelRecords.h"

class QLabel;
class QVBoxLayout;

namespace tarnwick {
class ArtworkStore;
class GameViewModel;
struct RaidPetSheet;
namespace layers {
class Layer;
class ModelFeed;
class SpriteHost;
}  // namespace layers
namespace render {
class BiomeBackgroundView;
class ArtTask;
class LayerHostView;
}  // namespace render
namespace mainwindow {
class FittedLabel;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class GoldButton;

// The frame both cards share: the scrim, the framed panel with its art block
// on top and its texts below, and the one gold button.
class CelebrationCardFrame : public QWidget {
 public:
  GoldButton* button() const { return button_; }
  QWidget* panel() const { return panel_; }
  QWidget* artBlock() const { return art_; }

 protected:
  CelebrationCardFrame(double artHeight, QWidget* parent);
  ~CelebrationCardFrame() override;

  // The text column under the art; the button goes last.
  void addText(QWidget* text, int topPadding = 0);
  void addButton(const QString& label, std::function<void()> onContinue);
  // Places the art block's layers in its box.
  virtual void layoutArt(const QRect& box) = 0;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  class Panel;
  class KeyWatch;

  QWidget* panel_;
  QWidget* art_;
  QVBoxLayout* texts_;
  GoldButton* button_ = nullptr;
  std::unique_ptr<KeyWatch> keys_;
};

class BossFallCard final : public CelebrationCardFrame {
 public:
  BossFallCard(BossFall fall, std::function<void()> onContinue, QWidget* parent);
  BossFallCard(BossFall fall, std::function<void()> onContinue, std::function<bool()> reduceMotion,
               ArtworkStore& store, QWidget* parent);

  const BossFall& fall() const { return fall_; }

 protected:
  void layoutArt(const QRect& box) override;

 private:
  BossFall fall_;
  render::BiomeBackgroundView* biome_;
  QWidget* shade_;
};

class PetFoundCard final : public CelebrationCardFrame {
 public:
  // Follows the model's found pet: shown over `parent` while `petFind` is
  // set, gone from sight once it clears; "Take it home" acknowledges it.
  PetFoundCard(GameViewModel& vm, QWidget* parent);
  PetFoundCard(GameViewModel& vm, ArtworkStore& store, QWidget* parent);
  ~PetFoundCard() override;

  // The find shown now; none while the card is hidden.
  const std::optional<PetFind>& find() const { return find_; }
  // Whether the pet's victory clip shows (else the paw print).
  bool showsSprite() const { return static_cast<bool>(sheet_); }
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void layoutArt(const QRect& box) override;

 private:
  class Art;

  void follow();
  void show(const PetFind& find);
  void refreshSprite();

  GameViewModel& vm_;
  ArtworkStore& store_;
  std::optional<PetFind> find_;
  std::shared_ptr<const RaidPetSheet> sheet_;
  render::BiomeBackgroundView* biome_;
  Art* artwork_;
  render::LayerHostView* petHost_;
  std::shared_ptr<layers::Layer> petLayer_;
  std::unique_ptr<layers::SpriteHost> pet_;
  mainwindow::FittedLabel* name_;
  QLabel* guard_;
  QLabel* note_;
  QLabel* count_;
  render::ArtTask* loader_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
