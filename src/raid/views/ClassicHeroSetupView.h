// ClassicHeroSetupView: the player picks the one hero of the whole classic
// rush and its pace, sees that hero's classic record, picks a pet for coming
// raids and starts the rush. The window shows it in classic mode while no
// classic hero is set (inside its card frame).
//
//   auto* setup = new ClassicHeroSetupView(vm);
//
// It keeps nothing: the hero browsed to and the pace are written into the
// setup draft at once, the records come from `classicRecords`, and the
// start button is `startClassicRush`. While it is in the window the tray
// item previews the hero browsed to (`menuBarPreviewHeroID`), cleared when it
// goes. Texts and counts are raid/screens/ClassicHeroSetup.h. Main thread only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "raid/screens/ClassicHeroSetup.h"

class QLabel;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {
class SettingsGearButton;
}

namespace tarnwick::ui {

class GoldButton;
class HeroStage;
class PetShelf;
class PixelSwitchBase;

// The 33-segment bar of the rush panel.
class ClassicRushBar final : public QWidget {
 public:
  explicit ClassicRushBar(QWidget* parent = nullptr);
  void setLit(int lit);
  int lit() const { return lit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lit_ = 0;
};

class ClassicHeroSetupView final : public QWidget {
 public:
  explicit ClassicHeroSetupView(GameViewModel& vm, QWidget* parent = nullptr);
  ~ClassicHeroSetupView() override;

  HeroStage* stage() const { return stage_; }
  PetShelf* petShelf() const { return shelf_; }
  ClassicRushBar* rushBar() const { return bar_; }
  PixelSwitchBase* paceSwitch() const { return pace_; }
  GoldButton* startButton() const { return start_; }
  QWidget* crownBadge() const { return crown_; }
  QWidget* testNote() const { return note_; }
  mainwindow::SettingsGearButton* gear() const { return gear_; }

 private:
  void refresh();
  void previewHero(const std::string& heroID);

  GameViewModel& vm_;
  HeroStage* stage_;
  QWidget* crown_;
  QLabel* crownText_;
  QLabel* heading_;
  QLabel* tally_;
  ClassicRushBar* bar_;
  QLabel* line_;
  PetShelf* shelf_;
  QLabel* paceCaption_;
  PixelSwitchBase* pace_;
  QWidget* note_;
  QLabel* noteText_;
  GoldButton* start_;
  mainwindow::SettingsGearButton* gear_;
  std::optional<std::string> previewed_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
