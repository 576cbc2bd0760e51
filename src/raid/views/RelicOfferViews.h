// The relic offer, after a realm boss (the realm choice) and at a run's end:
// `RelicOfferPanel` lists the offered relics as item cards with what keeping
// each would do and lets the player pick one; `RelicOfferButtons` holds the
// decision ("Take none", or keep, keep and wear, or add a star). Both share
// the host's picked id through a `RelicPick`, and follow the run the host
// hands them. Their texts are raid/screens/RealmChoice.h's.
//
//   RelicPick pick{[this] { return relic_; }, [this](auto id) { relic_ = id; refresh(); }};
//   auto* panel = new RelicOfferPanel(pick, parent);
//   panel->set(run, screens::relicOfferTitle(run), screens::relicOfferFamily(run));
//   auto* buttons = new RelicOfferButtons(vm, pick, parent);
//   buttons->setRun(run);
//
// Main thread only.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/RealmChoice.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::ui {

class GoldButton;
class InventoryItemCard;

// The host's picked relic id: read it, and set it (the host then hands the
// panel and buttons the new pick).
struct RelicPick {
  std::function<std::optional<std::string>()> get;
  std::function<void(std::optional<std::string>)> set;
};

class RelicOfferPanel final : public QWidget {
 public:
  explicit RelicOfferPanel(RelicPick pick, QWidget* parent = nullptr);

  // Rows are made again only when the offered relics change.
  void set(const RoguelikeRun& run, const std::string& title, const std::optional<ItemFamily>& family);

  QLabel* titleLabel() const { return title_; }
  QLabel* familyLabel() const { return family_; }
  QLabel* explanationLabel() const { return explanation_; }
  // One per offered relic the catalogue knows, named "relicOffer-<id>".
  const std::vector<QAbstractButton*>& rows() const { return rows_; }
  const std::vector<QLabel*>& captions() const { return captions_; }

 private:
  RelicPick pick_;
  QLabel* title_;
  QLabel* family_;
  QLabel* explanation_;
  QVBoxLayout* list_;
  std::vector<std::string> ids_;
  std::vector<QAbstractButton*> rows_;
  std::vector<InventoryItemCard*> cards_;
  std::vector<QLabel*> captions_;
};

class RelicOfferButtons final : public QWidget {
 public:
  RelicOfferButtons(GameViewModel& vm, RelicPick pick, QWidget* parent = nullptr);

  void setRun(const RoguelikeRun& run);
  // Shows the keep group of the pick now held.
  void refresh();

  QPushButton* takeNone() const { return takeNone_; }
  // "Keep, don't wear", shown only beside "Keep and wear".
  QPushButton* keepOnly() const { return keepOnly_; }
  // The group's gold button: "Pick one above", "Keep it", "Add a star" or "Keep and wear".
  GoldButton* keep() const { return keep_; }
  const screens::RelicKeepGroup& group() const { return group_; }

 private:
  void keepSelected(bool wear);

  GameViewModel& vm_;
  RelicPick pick_;
  std::optional<RoguelikeRun> run_;
  screens::RelicKeepGroup group_;
  QPushButton* takeNone_;
  QPushButton* keepOnly_;
  GoldButton* keep_;
};

}  // namespace tarnwick::ui
