// The run end: the screen the raid stage shows once the hero fell or the
// dungeon boss was beaten, and the window fills with for a cleared run.
//
// `RunEndView` tells how the journey ended (the victory banner, or the
// fallen hero beside the foe), gives the recap, the fate of the relic found
// in the run, the dungeon's hoard (keep one or leave them all), the vault
// when an offer waits, and "Begin a new journey" in the action bar pinned
// under the scrolling content. `RunEndStageView` wraps it and lays the
// pet-found card over it while the model holds a find; the screen takes no
// clicks meanwhile. What shows is raid/screens/RunEnd.h.
//
//   auto* end = new RunEndStageView(vm, run);   // made by the stage
//   end->setRun(published);                     // each newly published copy
//   auto* whole = new RunEndStageView(vm);      // the window's: follows the run itself
//
// The view keeps only its small state (the hoard relic picked, the two open
// sections, the relic kept here); every decision is one model operation.
// Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/RunEnd.h"

class QAbstractButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace render {
class CreatureStillView;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class FullRowDisclosure;
class PetFoundCard;
class GoldButton;
class RelicOfferButtons;
class RelicOfferPanel;
class RelicVault;
class RunInventoryView;

class RunEndView final : public QWidget {
 public:
  RunEndView(GameViewModel& vm, RoguelikeRun run, QWidget* parent = nullptr);
  ~RunEndView() override;

  void setRun(RoguelikeRun run);
  const RoguelikeRun& run() const { return run_; }
  const screens::RunEndPlan& plan() const { return plan_; }

  // The view state.
  const std::optional<std::string>& pickedRelic() const { return relic_; }
  const std::optional<std::string>& keptRelic() const { return keptRelic_; }
  void pickRelic(const std::string& id);

  // The parts tests read.
  QScrollArea* scrollArea() const { return scroll_; }
  QAbstractButton* newJourneyButton() const;
  GoldButton* keepButton() const { return keep_; }
  QAbstractButton* leaveButton() const { return leave_; }
  QLabel* barMessage() const { return message_; }
  // One per hoard relic the catalogue knows, named "hoardRelic-<id>".
  const std::vector<QAbstractButton*>& hoardRows() const { return hoardButtons_; }
  RelicOfferPanel* deathHoard() const { return deathHoard_; }
  RelicVault* vault() const { return vault_; }
  FullRowDisclosure* recapSection() const { return recapSection_; }
  FullRowDisclosure* inventorySection() const { return inventorySection_; }
  // The share block, once shown.
  QWidget* shareBlock() const { return share_; }
  QWidget* section(screens::RunEndSection s) const;

 private:
  class HeroArtView;
  class RelicRow;
  class RecapCard;
  class ActionBar;

  void build();
  void refresh();
  void keepChosenRelic();
  void leaveHoard();
  void beginNewJourney();
  QWidget* makeVictoryContent(QVBoxLayout* column);
  QWidget* makeDeathContent(QVBoxLayout* column);
  QWidget* makeRecapStrip(QWidget* parent);
  QWidget* makeRecapSection(QWidget* parent);
  QWidget* makeClosingNote(QWidget* parent);
  void refreshHoard();
  void refreshNews();
  void refreshRecap();

  GameViewModel& vm_;
  RoguelikeRun run_;
  screens::RunEndPlan plan_;
  std::optional<screens::RunEndVariant> built_;
  std::optional<std::string> relic_;
  bool recapExpanded_ = false;
  bool inventoryExpanded_ = false;
  std::optional<std::string> keptRelic_;

  QWidget* body_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  std::vector<std::pair<screens::RunEndSection, QWidget*>> sections_;
  HeroArtView* heroArt_ = nullptr;
  std::vector<QLabel*> stripValues_;
  QLabel* headline_ = nullptr;
  QLabel* heroLine_ = nullptr;
  QLabel* foeLine_ = nullptr;
  QLabel* deathLine_ = nullptr;
  QWidget* fallenScene_ = nullptr;
  render::CreatureStillView* foeStill_ = nullptr;
  QLabel* wornDownLine_ = nullptr;
  QWidget* fateRow_ = nullptr;
  QLabel* fateSymbol_ = nullptr;
  QLabel* fateText_ = nullptr;
  QLabel* legacyTitle_ = nullptr;
  QLabel* legacyText_ = nullptr;
  QVBoxLayout* hoardList_ = nullptr;
  std::vector<std::string> hoardIDs_;
  std::vector<RelicRow*> hoardRowViews_;
  std::vector<QAbstractButton*> hoardButtons_;
  RelicOfferPanel* deathHoard_ = nullptr;
  RunInventoryView* inventory_ = nullptr;
  FullRowDisclosure* recapSection_ = nullptr;
  FullRowDisclosure* inventorySection_ = nullptr;
  RecapCard* recapCard_ = nullptr;
  QWidget* shareHost_ = nullptr;
  QWidget* share_ = nullptr;
  QVBoxLayout* newsList_ = nullptr;
  std::vector<std::string> newsShown_;
  QLabel* testNote_ = nullptr;
  RelicVault* vault_ = nullptr;
  ActionBar* bar_ = nullptr;
  QLabel* message_ = nullptr;
  GoldButton* keep_ = nullptr;
  QAbstractButton* leave_ = nullptr;
  GoldButton* newJourney_ = nullptr;
  RelicOfferButtons* offerButtons_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

class RunEndStageView final : public QWidget {
 public:
  RunEndStageView(GameViewModel& vm, RoguelikeRun run, QWidget* parent = nullptr);
  // Follows the model's published run itself (the window's cleared-run
  // screen, which no stage feeds); a run gone meanwhile leaves the last copy.
  explicit RunEndStageView(GameViewModel& vm, QWidget* parent = nullptr);
  ~RunEndStageView() override;

  void setRun(RoguelikeRun run);
  RunEndView* view() const { return view_; }
  // The pet-found card while the model holds a find, else null.
  QWidget* petCard() const;

 private:
  void followPetFind();

  GameViewModel& vm_;
  RunEndView* view_;
  PetFoundCard* petCard_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
  std::unique_ptr<layers::ModelFeed> runFeed_;
};

}  // namespace tarnwick::ui
