// The raid's difficulty ladder on screen: a tier's emblem, one line of the
// tier list, and the gold card frame the raid screens share.
//
//   auto* icon = new RaidDifficultyIcon(RaidDifficulty(2), parent);   // framed by its host
//   auto* row = new RaidTierRow(RaidDifficulty(1), record, parent);
//   row->setSelected(true);
//   QWidget* card = cardBorder(content, parent);                       // content inset 10
//
// The emblem shows the store's artwork once it has loaded (a tinted shield
// until then, or when it fails) and loads it only while shown. The row and
// the frame hold no state of the game: the host tells them what to show.
#pragma once

#include <QLabel>
#include <QWidget>

#include <optional>
#include <string>

#include "raid/engine/RaidDifficulty.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/RaidTiers.h"

namespace tarnwick {
class ArtworkStore;
namespace render {
class ArtTask;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class RaidDifficultyIcon final : public QWidget {
 public:
  RaidDifficultyIcon(RaidDifficulty difficulty, QWidget* parent = nullptr);
  RaidDifficultyIcon(RaidDifficulty difficulty, ArtworkStore& store, QWidget* parent = nullptr);

  RaidDifficulty difficulty() const { return difficulty_; }
  void setDifficulty(RaidDifficulty difficulty);
  void setOpacity(double opacity);
  // Whether the tier's artwork is drawn (else the tinted shield).
  bool showsArtwork() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void watch();

  ArtworkStore& store_;
  RaidDifficulty difficulty_;
  double opacity_ = 1;
  render::ArtTask* task_ = nullptr;
};

class RaidTierRow final : public QWidget {
 public:
  RaidTierRow(RaidDifficulty tier, HeroRunRecord record, QWidget* parent = nullptr);

  void setRecord(HeroRunRecord record);
  void setSelected(bool selected);
  void setCompact(bool compact);
  void setDense(bool dense);
  void setDetail(std::optional<std::string> detail);

  RaidDifficulty tier() const { return tier_; }
  const screens::RaidTierLine& line() const { return line_; }
  bool isSelected() const { return selected_; }
  // What a screen reader hears: the row's texts together.
  QString spokenText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void fitTexts();

  RaidDifficulty tier_;
  HeroRunRecord record_;
  screens::RaidTierLine line_;
  bool selected_ = false;
  bool compact_ = false;
  bool dense_ = false;
  std::optional<std::string> detail_;
  RaidDifficultyIcon* icon_;
  QLabel* name_;
  QLabel* band_;
  QLabel* statusSymbol_;
  QLabel* status_;
  QLabel* detailLabel_;
};

// `content` inset 10 points in a frame of gold at 8 % with a rounded 1-point
// gold outline at 50 %; the frame takes `content` over.
QWidget* cardBorder(QWidget* content, QWidget* parent = nullptr);

}  // namespace tarnwick::ui
