// The Hero tab of a raid: the run's pack in four sections chosen with a row
// of tabs. Equipment shows the run's inventory and pet card; Stats the live
// sheet of the moment, redrawn every 2 s while it is on screen; Class the
// hero's traits and every bonus in force by its source; Appearance the run
// hero's skins.
//
//   auto* tab = new RunPackTab(vm);       // the main window's content for the tab
//   tab->content()->selectSection(RunPackContent::Section::stats);
//
// `RunPackTab` follows the model's published run (at most every 2 s) and
// shows nothing without one; a new tab opens on Equipment. The section is
// the only state, kept while the pack stays on screen. Nothing here writes
// the model. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/render/AccessibleElement.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/RunPack.h"
#include "support/Calendar.h"
#include "support/Scheduler.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
class HeroAppearanceView;
class RunPetCard;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::ui {

class RunInventoryView;
class StatRowView;

// One tab of the section bar: symbol and title, gold on gold at 12 % when
// selected (read as checked), muted grey otherwise.
class PackSectionTab final : public QAbstractButton {
 public:
  PackSectionTab(screens::RunPackContent::Section section, QWidget* parent);
  screens::RunPackContent::Section section() const { return section_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The pack, not the click, decides which tab is selected.
  void nextCheckState() override {}

 private:
  screens::RunPackContent::Section section_;
};

// A source of bonuses: its title in a 98-point column and its effects'
// summary beside it, read as one element.
class PackBonusRow final : public QWidget, public render::AccessibleElement {
 public:
  PackBonusRow(const screens::BonusRow& row, QWidget* parent);
  const screens::BonusRow& row() const { return row_; }
  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override;

 private:
  screens::BonusRow row_;
};

// The framed stats sheet: "STATS", the rows, the footer.
class PackStatsPanel final : public QWidget {
 public:
  explicit PackStatsPanel(QWidget* parent);
  void show(const screens::PackStatsSheet& sheet);
  const screens::PackStatsSheet& sheet() const { return sheet_; }
  const std::vector<StatRowView*>& rows() const { return rows_; }
  QLabel* footerLabel() const { return footer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  screens::PackStatsSheet sheet_;
  QVBoxLayout* list_;
  std::vector<StatRowView*> rows_;
  QLabel* footer_;
};

class RunPackContent final : public QWidget {
 public:
  using Section = screens::RunPackContent::Section;
  static constexpr double kStatsRefreshSeconds = 2;

  RunPackContent(GameViewModel& vm, RoguelikeRun run, Section section = Section::equipment,
                 std::optional<std::string> appearancePreviewID = std::nullopt, QWidget* parent = nullptr);
  ~RunPackContent() override;

  // A newly published copy of the run: the shown section follows it.
  void setRun(RoguelikeRun run);
  const RoguelikeRun& run() const { return run_; }

  Section section() const { return section_; }
  void selectSection(Section section);

  // Parts, for tests: the tabs in order; the shown section's scroll area
  // (none for Appearance) and its views (null when another section shows).
  const std::vector<PackSectionTab*>& tabs() const { return tabs_; }
  QScrollArea* scrollArea() const { return scroll_; }
  RunInventoryView* inventory() const { return inventory_; }
  RunPetCard* petCard() const { return petCard_; }
  PackStatsPanel* statsPanel() const { return stats_; }
  HeroAppearanceView* appearance() const { return appearance_; }
  const std::vector<PackBonusRow*>& bonusRows() const { return bonusRows_; }
  QLabel* bonusHint() const { return hint_; }
  // Stats sheets drawn since the pack was made.
  int statsRedraws() const { return statsRedraws_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildSection();
  QWidget* buildEquipment();
  QWidget* buildStats();
  QWidget* buildClass();
  void fillClass(QVBoxLayout* column);
  void redrawStats();
  void startStatsRefresh();
  void stopStatsRefresh();
  std::size_t petsFound() const;

  GameViewModel& vm_;
  RoguelikeRun run_;
  Section section_;
  std::optional<std::string> appearancePreviewID_;
  LocalCalendar calendar_;
  QVBoxLayout* layout_;
  std::vector<PackSectionTab*> tabs_;
  QWidget* body_ = nullptr;  // the shown section, scrolled or not
  QScrollArea* scroll_ = nullptr;
  RunInventoryView* inventory_ = nullptr;
  RunPetCard* petCard_ = nullptr;
  PackStatsPanel* stats_ = nullptr;
  QWidget* classBox_ = nullptr;
  std::vector<PackBonusRow*> bonusRows_;
  QLabel* hint_ = nullptr;
  HeroAppearanceView* appearance_ = nullptr;
  DelayedCall nextStats_;
  bool statsTicking_ = false;
  int statsRedraws_ = 0;
};

class RunPackTab final : public QWidget {
 public:
  explicit RunPackTab(GameViewModel& vm, QWidget* parent = nullptr);
  ~RunPackTab() override;
  // The pack while a run is published, else null.
  RunPackContent* content() const { return content_; }

 private:
  void follow();

  GameViewModel& vm_;
  std::unique_ptr<layers::ModelFeed> feed_;
  RunPackContent* content_ = nullptr;
};

}  // namespace tarnwick::ui
