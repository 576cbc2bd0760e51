// RoguelikeStageView: the raid stage, the battle tab's content (and the shop
// and missions tabs') while a raid run is on. It shows the screen of the
// run's phase and nothing around it: the fight at once when `runPhase` turns
// to fighting, otherwise the screen the published run's phase names (the
// realm, foe and loot choices and the run end). During a world-event fight
// the party strip lies over the battlefield's bottom edge.
//
// The stage keeps one screen per phase and hands it each newly published run
// copy, so a screen's own state lasts as long as its phase; a new phase
// builds a new screen. While the run is fighting the stage reads `runPhase`
// alone: a stroke changes the run but never evaluates the stage again.
//
//   auto* stage = new RoguelikeStageView(vm);
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/RaidStage.h"

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class BossFallCard;
class LootChoiceView;
class FoeChoiceView;
class RunEndStageView;
class WorldEventPartyStrip;
class RealmChoiceView;

class RoguelikeStageView final : public QWidget {
 public:
  // Makes the fight's screen; the game's is the battle tab's `BattlefieldView`.
  using BattlefieldFactory = std::function<QWidget*(GameViewModel&)>;

  explicit RoguelikeStageView(GameViewModel& vm, QWidget* parent = nullptr);
  RoguelikeStageView(GameViewModel& vm, BattlefieldFactory battlefield, QWidget* parent = nullptr);
  ~RoguelikeStageView() override;

  screens::StageScreen shownScreen() const { return shown_.screen; }
  bool showsBossFallCard() const { return shown_.bossFallCard; }
  // The screen shown now; null while the stage shows nothing.
  QWidget* screenWidget() const { return screen_; }
  // How many times the stage chose its screen (a test hook: a fight's
  // strokes must not make it choose again).
  int evaluations() const { return evaluations_; }

  // The world-event party strip laid over the battlefield.
  WorldEventPartyStrip* partyStrip() const { return partyStrip_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void route();
  void placeStrip();
  void placeBossFallCard();

  GameViewModel& vm_;
  BattlefieldFactory battlefield_;
  screens::StageChoice shown_;
  QWidget* screen_ = nullptr;
  RunEndStageView* runEnd_ = nullptr;
  LootChoiceView* loot_ = nullptr;
  FoeChoiceView* foeChoice_ = nullptr;
  WorldEventPartyStrip* partyStrip_ = nullptr;
  QPointer<QWidget> vitality_;  // the fight's vitality panel, the strip's floor
  RealmChoiceView* realmChoice_ = nullptr;
  QPointer<BossFallCard> bossCard_;  // over the loot
  // The run copy the shown screen reads; replaced at each publication.
  std::optional<RoguelikeRun> run_;
  int evaluations_ = 0;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
