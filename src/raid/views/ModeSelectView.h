// ModeSelectView: the player chooses Classic or Raid and enters it with one
// button. The highlighted mode is the setup draft's (so a half-made choice
// survives closing the window); a card's tap writes only the draft, the
// confirm button calls `selectMode`. The raid card summarises the stored run
// (`RaidProgressSummary`), the classic card the ladder (`ModeProgressBar`).
// The texts and looks come from raid/screens/ModeSelect.h.
//
//   auto* picker = new ModeSelectView(vm);   // inside the window's card frame
//
// Main thread only; it follows the model and redraws on a change.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <memory>
#include <optional>

#include "raid/screens/ModeSelect.h"

class QLabel;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace render {
class HeroSpriteView;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {
class SettingsGearButton;
}  // namespace tarnwick::mainwindow

namespace tarnwick::ui {

class GoldButton;

// A capitals label with its floored percentage over a thin gold bar.
class ModeProgressBar final : public QWidget {
 public:
  explicit ModeProgressBar(QWidget* parent = nullptr);
  void setProgress(const screens::ModeProgress& progress);
  const screens::ModeProgress& progress() const { return progress_; }

 private:
  class Bar;
  screens::ModeProgress progress_;
  QLabel* label_;
  QLabel* percent_;
  Bar* bar_;
};

// The stored raid at a glance: the status badge, the hero line, the phase
// line and the dungeon's progress.
class RaidProgressSummary final : public QWidget {
 public:
  explicit RaidProgressSummary(QWidget* parent = nullptr);
  void setSummary(const screens::RaidSummary& summary);
  const screens::RaidSummary& summary() const { return summary_; }

 private:
  class Badge;
  screens::RaidSummary summary_;
  Badge* badge_;
  QLabel* hero_;
  QLabel* phase_;
  ModeProgressBar* dungeon_;
};

// One mode's card: the whole rounded rectangle takes the tap.
class ModeCardButton final : public QAbstractButton {
 public:
  ModeCardButton(GameViewModel& vm, QWidget* parent = nullptr);
  void setCard(const screens::ModeCard& card);
  const screens::ModeCard& card() const { return card_; }
  ModeProgressBar* bar() const { return bar_; }
  RaidProgressSummary* summary() const { return summary_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The draft, not the click, decides the checked look.
  void nextCheckState() override {}

 private:
  class Mark;
  screens::ModeCard card_;
  render::HeroSpriteView* portrait_;
  QLabel* title_;
  Mark* mark_;
  QLabel* description_;
  ModeProgressBar* bar_;
  RaidProgressSummary* summary_;
  QLabel* tagline_;
};

class ModeSelectView final : public QWidget {
 public:
  explicit ModeSelectView(GameViewModel& vm, QWidget* parent = nullptr);
  ~ModeSelectView() override;

  const screens::ModeSelectScreen& screenValue() const { return shown_; }
  ModeCardButton* raidCard() const { return raid_; }
  ModeCardButton* classicCard() const { return classic_; }
  GoldButton* confirmButton() const { return confirm_; }
  mainwindow::SettingsGearButton* gear() const { return gear_; }

 private:
  void refresh();
  void pick(GameMode mode);

  GameViewModel& vm_;
  screens::ModeSelectScreen shown_;
  ModeCardButton* raid_;
  ModeCardButton* classic_;
  GoldButton* confirm_;
  mainwindow::SettingsGearButton* gear_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::ui
