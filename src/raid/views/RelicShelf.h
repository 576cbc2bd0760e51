// The relic pickers of the raid setup's prepare step.
//
// RelicShelf: every catalogue relic in a grid (the found ones as buttons that
// wear them, the missing ones as dark silhouettes, a no-relic cell first) and
// a panel under it describing the worn relic. RelicVault: the open relic
// offer, one card per relic, and a keep button for the one picked.
//
//   auto* shelf = new RelicShelf(vm, parent);   shelf->set(vm.legacy.get());
//   auto* vault = new RelicVault(vm, parent);   vault->set(vm.legacy.get(), hero);
//
// Neither changes anything itself: a click is one model operation
// (`equipLegacyRelic`, `keepVaultRelic`) and the host's feed hands the new
// legacy back. The vault's pick is its own and is dropped whenever the open
// offer changes (after a keep a waiting offer moves up without the kept
// relic). Values are raid/screens/RunSetup.h. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/RunSetup.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::ui {

class GoldButton;
class InventoryItemCard;
class LootItemIcon;

// One cell of the shelf's grid: the no-relic cell, a found relic or a
// missing one (not a button: disabled, it takes no click).
class RelicShelfCell final : public QAbstractButton {
 public:
  enum class Kind { none, found, missing };
  RelicShelfCell(Kind kind, std::optional<RelicItem> relic, QWidget* parent);
  void setLook(bool selected, double opacity);
  Kind kind() const { return kind_; }
  const std::optional<RelicItem>& relic() const { return relic_; }
  bool isSelected() const { return selected_; }
  double shownOpacity() const { return opacity_; }
  LootItemIcon* icon() const { return icon_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  std::optional<RelicItem> relic_;
  LootItemIcon* icon_ = nullptr;
  bool selected_ = false;
  double opacity_ = 1;
};

class RelicShelf final : public QWidget {
 public:
  explicit RelicShelf(GameViewModel& vm, QWidget* parent = nullptr);

  void set(const RoguelikeLegacy& legacy);

  const screens::RelicShelfState& state() const { return state_; }
  const std::vector<RelicShelfCell*>& cells() const { return cells_; }
  QWidget* wornPanel() const;
  const screens::WornRelicPanel& panelFace() const { return face_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class Panel;
  void rebuildCells();
  void showPanel();

  GameViewModel& vm_;
  screens::RelicShelfState state_;
  screens::WornRelicPanel face_;
  std::vector<std::string> builtFor_;  // the found ids (with ranks) the cells show
  QLabel* count_;
  QLabel* hint_;
  QWidget* grid_;
  QGridLayout* gridLayout_;
  std::vector<RelicShelfCell*> cells_;
  Panel* panel_;
};

class RelicVault final : public QWidget {
 public:
  explicit RelicVault(GameViewModel& vm, QWidget* parent = nullptr);

  // Shows the legacy's open offer; an empty offer leaves nothing to show.
  void set(const RoguelikeLegacy& legacy, const RoguelikeHero& hero);

  const std::optional<std::string>& selected() const { return selected_; }
  const std::vector<QAbstractButton*>& rows() const { return rows_; }
  GoldButton* keepButton() const { return keep_; }
  QLabel* title() const { return title_; }

 private:
  void refresh();

  GameViewModel& vm_;
  std::vector<std::string> offer_;
  std::string heroID_;
  std::optional<std::string> selected_;
  std::optional<screens::RelicVaultState> state_;
  QLabel* title_;
  QVBoxLayout* rowsLayout_;
  std::vector<QAbstractButton*> rows_;
  std::vector<InventoryItemCard*> cards_;
  GoldButton* keep_;
};

}  // namespace tarnwick::ui
