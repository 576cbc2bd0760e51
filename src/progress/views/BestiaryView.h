// BestiaryView: the Bestiary tab, the player's field journal. A header with
// the count of the 774 creatures met and its bar, a search row with the
// filter toggle, the sort and biome controls, the switch between
// "Discovered" (the creatures met, searchable, filtered and sorted) and
// "Collection" (the whole numbered journal, unmet creatures as
// silhouettes), a summary of the active filters with "Reset", and below
// them the creature grid (BestiaryList) or the empty journal.
//
//   auto* tab = new BestiaryView(vm);   // every visit: Collection, journal order
//
// It only reads the model's `creatureBestiary`, through one ModelFeed, so a
// creature met while the tab is open shows up at once. Its filters are its
// own view state (progress/BestiaryTab.h), from the defaults at every visit
// and never saved; it calls no model operation. Only the player's own edits
// of the controls run the tab's reactions: the tab's own settings of them
// never do. Main thread only.
#pragma once

#include <QWidget>

#include <memory>

#include "progress/BestiaryTab.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QGraphicsOpacityEffect;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::progress {

class BestiaryButton;
class BestiaryList;
class DiscoveryBar;

class BestiaryView final : public QWidget {
 public:
  explicit BestiaryView(GameViewModel& vm, QWidget* parent = nullptr);
  ~BestiaryView() override;

  const BestiaryViewState& viewState() const { return state_; }
  BestiaryList* list() const { return list_; }

 private:
  void apply();
  void render();
  // One player decision on the view state, then the tab drawn again.
  template <typename Edit>
  void edit(Edit&& change) {
    change(state_);
    render();
  }

  GameViewModel& vm_;
  BestiaryViewState state_;
  CreatureBestiary bestiary_;
  bool showedEmpty_ = false;

  QLabel* count_ = nullptr;
  DiscoveryBar* bar_ = nullptr;
  QWidget* searchRow_ = nullptr;
  QGraphicsOpacityEffect* searchDim_ = nullptr;
  QLineEdit* search_ = nullptr;
  BestiaryButton* clear_ = nullptr;
  BestiaryButton* toggle_ = nullptr;
  QWidget* sortRow_ = nullptr;
  QComboBox* sortPicker_ = nullptr;
  BestiaryButton* direction_ = nullptr;
  QComboBox* biomePicker_ = nullptr;
  BestiaryButton* discovered_ = nullptr;
  BestiaryButton* collection_ = nullptr;
  QWidget* summaryRow_ = nullptr;
  QLabel* summary_ = nullptr;
  QWidget* emptyJournal_ = nullptr;
  BestiaryList* list_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::progress
