// RunSetupView: the raid setup, through which every raid run begins. Three
// steps, always in order: the hero (the hero card with its lasting level and
// tiers), the pet, and the preparation (the relic vault while an offer
// waits, the relic shelf, the pace and, for a full run, the difficulty),
// ended by the begin button (`startRaidRun`). The window shows it in raid
// mode while no run is held, inside its card frame.
//
//   auto* setup = new RunSetupView(vm);                        // the window: no preview step
//   auto* preview = new RunSetupView(vm, RaidStep::prepare);  // a step shown over the draft's
//
// It keeps nothing of the player's: the hero, step, browsed pet, pace and
// difficulty are written into the setup draft at once (which stores itself),
// so the screen reopens where it was left, even after a restart. While it is
// in the window the tray previews the hero being chosen. The pet step shows
// the pet stage (wardrobe/views/PetStage.h): every browse writes the draft,
// and the step's continue button chooses the browsed pet, unless it is not
// found yet. Texts and rules are raid/screens/RunSetup.h. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "raid/screens/RunSetup.h"

class QLabel;
class QScrollArea;

namespace tarnwick {
class GameViewModel;
class PetStage;
namespace layers {
class ModelFeed;
}
namespace mainwindow {
class SettingsGearButton;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class GoldButton;
class HeroRaidStage;
class PixelSwitchBase;
class QuietChoiceButton;
class RaidTierRow;
class RelicShelf;
class RelicVault;

// A difficulty tier as a button: its tier row, disabled while locked.
class RaidTierButton final : public QAbstractButton {
 public:
  RaidTierButton(RaidDifficulty tier, QWidget* parent = nullptr);
  RaidTierRow* row() const { return row_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  RaidTierRow* row_;
};

class RunSetupView final : public QWidget {
 public:
  explicit RunSetupView(GameViewModel& vm, std::optional<screens::RaidStep> previewStep = std::nullopt,
                        QWidget* parent = nullptr);
  ~RunSetupView() override;

  screens::RaidStep shownStep() const { return shownStep_; }
  QLabel* stepCounter() const { return counter_; }
  HeroRaidStage* heroCard() const { return heroCard_; }
  GoldButton* heroContinue() const { return heroContinue_; }
  PetStage* petStage() const { return petStage_; }
  GoldButton* petContinue() const { return petContinue_; }
  RelicVault* vault() const { return vault_; }
  RelicShelf* shelf() const { return shelf_; }
  PixelSwitchBase* paceSwitch() const { return pace_; }
  QLabel* paceText() const { return paceText_; }
  QWidget* difficultySection() const { return difficulty_; }
  const std::array<RaidTierButton*, 5>& tiers() const { return tiers_; }
  QLabel* hint() const { return hintText_; }
  const std::string& hintSymbol() const { return hintSymbol_; }
  GoldButton* beginButton() const { return begin_; }
  mainwindow::SettingsGearButton* gear() const { return gear_; }

 private:
  void refresh();
  void goTo(screens::RaidStep step);
  void chooseHero(const RoguelikeHero& hero);
  void begin();

  GameViewModel& vm_;
  std::optional<screens::RaidStep> previewStep_;
  screens::RaidStep shownStep_ = screens::RaidStep::hero;
  std::optional<std::string> previewed_;

  QLabel* counter_;
  mainwindow::SettingsGearButton* gear_;
  QWidget* heroStep_;
  HeroRaidStage* heroCard_;
  GoldButton* heroContinue_;
  QWidget* petStep_;
  PetStage* petStage_;
  GoldButton* petContinue_;
  QWidget* prepareStep_;
  QScrollArea* scroll_;
  RelicVault* vault_;
  RelicShelf* shelf_;
  PixelSwitchBase* pace_;
  QLabel* paceText_;
  QWidget* difficulty_;
  std::array<RaidTierButton*, 5> tiers_{};
  QWidget* hintIcon_;
  QLabel* hintText_;
  std::string hintSymbol_;
  GoldButton* begin_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
