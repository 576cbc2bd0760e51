// DungeonSceneView: the painted stage behind the fight. Back to front: the
// backdrop (the scenery dungeon's biome band, else the classic chapter's
// picture when it is in memory, else near-black), the shading, for a ranked
// boss the vignette and the rank-tinted glow under its feet, the boss's
// weather, and the stage row: the hero (with the raid pet behind him) on the
// left and the boss on the right on one feet line. The figures follow the
// model's poses and counters through their own feeds, so a stroke never
// rebuilds the scene. While artwork is missing a strip at the bottom says so
// (with "Retry" after a failure).
//
//   auto* scene = new DungeonSceneView(vm, ArtworkStore::shared(), tab);
//   scene->set(vm.stage.get(), dungeon, clearance);   // on every change of the stage
//
// Decoration takes no clicks; only the strip's "Retry" does. Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/layers/views/LiveViewWrapper.h"
#include "battle/BattleTab.h"
#include "battle/SceneFigures.h"
#include "model/ModelRecords.h"
#include "support/Task.h"

class QLabel;
class QPushButton;

namespace tarnwick {
class ArtworkStore;
class GameViewModel;
struct RaidPetSheet;
struct RoguelikeDungeon;
namespace render {
class ArtTask;
class BiomeBackgroundView;
class BossAtmosphereView;
class FightBackgroundImage;
class LiveSpriteView;
}  // namespace render
}  // namespace tarnwick

namespace tarnwick::battle {

class DungeonSceneView final : public QWidget {
 public:
  // `poses`: the model whose stances and counters the figures follow.
  DungeonSceneView(GameViewModel& poses, ArtworkStore& store, QWidget* parent = nullptr,
                   render::LiveTiming timing = {});
  ~DungeonSceneView() override;

  void set(const FightStage& stage, const RoguelikeDungeon* dungeon, std::optional<double> clearance);

  // What the scene shows now, for the tab and the tests.
  SceneGeometry geometryNow() const;
  const StageMarks& marks() const { return marks_; }
  bool hasPet() const { return petSheet_ != nullptr; }
  bool showsRankLayers() const { return stage_.bossRank != BossRank::none; }
  bool hasAtmosphere() const { return atmosphere_ != nullptr; }
  bool showsBiome() const;
  bool showsChapterPicture() const;
  SceneArtwork artwork() const { return artwork_; }
  QWidget* statusStrip() const;
  QPushButton* retryButton() const;
  render::ArtTask& sceneTask() const { return *sceneTask_; }
  render::ArtTask& heroTask() const { return *heroTask_; }
  render::ArtTask& petTask() const { return *petTask_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Shade;
  class StatusStrip;
  // Everything that follows the stage, the size or the store.
  void refresh();
  void placeFigures();
  void retry();
  bool isRaidScene() const { return dungeon_ != nullptr; }
  std::function<Async<void>()> sceneWork() const;

  GameViewModel& poses_;
  ArtworkStore& store_;
  render::LiveTiming timing_;
  std::function<bool()> reduceMotion_;
  FightStage stage_;
  const RoguelikeDungeon* dungeon_ = nullptr;
  std::optional<double> clearance_;
  std::shared_ptr<const RaidPetSheet> petSheet_;
  StageMarks marks_;
  // Each figure's placement inside its own view.
  StageMarks shownMarks_;
  SceneArtwork artwork_ = SceneArtwork::downloading;

  render::BiomeBackgroundView* biome_;
  render::FightBackgroundImage* chapter_;
  Shade* shade_;
  std::unique_ptr<render::BossAtmosphereView> atmosphere_;
  std::unique_ptr<render::LiveSpriteView> pet_;
  std::unique_ptr<render::LiveSpriteView> hero_;
  std::unique_ptr<render::LiveSpriteView> boss_;
  StatusStrip* strip_;
  render::ArtTask* sceneTask_;
  render::ArtTask* heroTask_;
  render::ArtTask* petTask_;
  TaskScope retries_;
};

}  // namespace tarnwick::battle
