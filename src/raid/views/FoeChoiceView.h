// FoeChoiceView: the raid stage's screen while the run chooses a foe. It
// pages through the run's offers one card at a time (the hero facing the
// foe over the realm's art, the tag, threat and flavour, the skills, the
// time, experience and loot columns, the tabs) and ends in one button that
// fights the foe on show or joins the day's world event. The card's rules
// are raid/screens/FoeChoice.h; this lays them out.
//
//   auto* choice = new FoeChoiceView(vm, run);   // the stage makes one per choosing phase
//   choice->setRun(published);                    // each newly published run copy
//
// The screen keeps only its page. On show and whenever the run makes new
// offers it asks the model to check the world event (the previous check
// cancelled); leaving the screen cancels it. The arrow keys, a swipe or the
// wheel over the portrait, and the tabs page. Main thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/FoeChoice.h"
#include "support/Task.h"

class QAbstractButton;
class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace render {
class ArtTask;
class LiveSpriteView;
}  // namespace render
}  // namespace tarnwick

namespace tarnwick::ui {

class GoldButton;

// The portrait of a foe on the foe choice card: its idle sprite in the
// 180 × 130 boss box, a spinner until its art is ready. While shown, a task
// keyed by the name prepares the creature's art; a new name cancels it.
class FaceOffFoe final : public QWidget {
 public:
  explicit FaceOffFoe(std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  ~FaceOffFoe() override;

  void setName(std::string name);
  const std::string& name() const { return name_; }
  bool showsSprite() const { return showsSprite_; }
  render::ArtTask& loader() const { return *loader_; }

 private:
  void refresh();

  std::function<bool()> reduceMotion_;
  std::string name_;
  bool showsSprite_ = false;
  QWidget* spinner_;
  std::unique_ptr<render::LiveSpriteView> sprite_;
  render::ArtTask* loader_;
};

class FoeChoiceView final : public QWidget {
 public:
  // The world-event check the screen starts (the model's by default).
  using WorldEventCheck = std::function<Async<void>(Date)>;

  FoeChoiceView(GameViewModel& vm, RoguelikeRun run, QWidget* parent = nullptr);
  FoeChoiceView(GameViewModel& vm, RoguelikeRun run, WorldEventCheck check, QWidget* parent = nullptr);
  ~FoeChoiceView() override;

  void setRun(RoguelikeRun run);
  const RoguelikeRun& run() const { return run_; }
  std::int64_t page() const { return page_.index; }
  // Steps as the arrows, swipes and the wheel do.
  void step(int by);
  void selectTab(std::size_t index);
  GoldButton* fightButton() const { return fight_; }
  FaceOffFoe* portrait() const { return foe_; }
  QWidget* portraitStage() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class Stage;

  void refresh();
  void rebuildCard();
  void startCheck();
  void fight();

  GameViewModel& vm_;
  RoguelikeRun run_;
  screens::FoeChoicePage page_;
  WorldEventCheck check_;
  TaskScope tasks_;
  TaskHandle running_;
  bool shownOnce_ = false;

  QLabel* title_ = nullptr;
  QWidget* difficulty_ = nullptr;
  QWidget* card_ = nullptr;  // the page: everything under the portrait stage
  QVBoxLayout* page_layout_ = nullptr;
  Stage* stage_ = nullptr;
  FaceOffFoe* foe_ = nullptr;
  QWidget* details_ = nullptr;
  QLabel* notice_ = nullptr;
  GoldButton* fight_ = nullptr;
  QLabel* noFoe_ = nullptr;              // with no foe on offer, why the run cannot go on
  QAbstractButton* newJourney_ = nullptr;  // and the way on
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
