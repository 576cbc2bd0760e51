// BattlefieldView: the battle tab. Back to front: the dungeon scene, the
// combat effects, the controls column (the fight header, a spacer, and the
// strike panel in classic fights or the hero's vitality with a hidden Space
// strike in raid fights), and the boss intro overlay, all following the
// model's stage. The scene and the effects keep their content below the band
// the header covers once its height has been measured.
//
//   auto* tab = new BattlefieldView(vm);
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "art/layers/views/LiveViewWrapper.h"

namespace tarnwick {
class ArtworkStore;
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace render {
class CombatEffectsView;
}
namespace ui {
class HeroVitalityBar;
}
}  // namespace tarnwick

namespace tarnwick::battle {

class BossIntroOverlay;
class DungeonSceneView;
class FightHeader;
class StrikePanel;

class BattlefieldView final : public QWidget {
 public:
  explicit BattlefieldView(GameViewModel& vm, QWidget* parent = nullptr);
  // `store` and `timing`: the artwork and the clock and scheduler of the live
  // views (a test's, or the process's).
  BattlefieldView(GameViewModel& vm, ArtworkStore& store, render::LiveTiming timing, QWidget* parent = nullptr);
  ~BattlefieldView() override;

  // The band the header covers, none until it has been measured.
  std::optional<double> clearance() const;
  bool showsStrikePanel() const;
  bool showsVitality() const;

  DungeonSceneView* scene() const { return scene_; }
  FightHeader* header() const { return header_; }
  StrikePanel* strikePanel() const { return panel_; }
  // The raid fight's zero-size Space strike.
  QWidget* hiddenStrike() const { return hiddenStrike_; }
  BossIntroOverlay* bossIntro() const { return bossIntro_; }
  // The raid hero's panel, shown in raid fights.
  ui::HeroVitalityBar* vitality() const { return vitality_; }

  // The full stage row (396 points) with its padding, and room above it.
  QSize sizeHint() const override { return {428, 620}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setHeaderHeight(int height);
  void showStage(bool raid);
  void place();

  GameViewModel& vm_;
  double headerHeight_ = 0;
  DungeonSceneView* scene_;
  render::CombatEffectsView* effects_;
  FightHeader* header_;
  StrikePanel* panel_;
  ui::HeroVitalityBar* vitality_;
  QWidget* hiddenStrike_;
  // The boss intro overlay, over everything and the size of the tab.
  BossIntroOverlay* bossIntro_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
  std::optional<bool> raid_;
};

}  // namespace tarnwick::battle
