// KeyStatsView: the keys tab. The last key, the session's three counters,
// the lifetime book card, the ranking of keys and mouse buttons (or the
// empty state), the footer caption and "Reset session".
//
// The screen's frame (header, scrolling area, footer) is made once and its
// parts are updated in place, so a redraw never moves the ranking the
// player scrolled to. While shown it reads the statistics again once a
// second through the model's scheduler, so "LAST 60 SEC" falls without new
// input; a hidden tab runs no timer. The ranking's rows are made only as
// they scroll into view.
//
// The book card (progress/views/ScribesShelf.h) sits among the statistics;
// its button swaps them for the shelf of books, with the card pinned above.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "input/KeyStatsRows.h"
#include "support/Scheduler.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
namespace progress {
class ScribesBookList;
class ScribesShelfCard;
}  // namespace progress
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class FittedLabel;
class KeyRankingList;
class NumericTextLabel;

class KeyStatsView final : public QWidget {
 public:
  explicit KeyStatsView(GameViewModel& vm, QWidget* parent = nullptr);
  ~KeyStatsView() override;

  bool isTicking() const { return ticking_; }
  bool isShowingShelf() const { return showingShelf_; }

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void apply();
  void tick();
  void toggleShelf();
  void showStatistics(const KeyStatsScreen& screen, std::int64_t lifetime);
  void showBooks(std::int64_t lifetime);

  GameViewModel& vm_;
  bool showingShelf_ = false;
  bool ticking_ = false;
  DelayedCall nextTick_;

  FittedLabel* lastKey_ = nullptr;
  QVBoxLayout* pinned_ = nullptr;
  progress::ScribesShelfCard* pinnedCard_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* caption_ = nullptr;
  QPushButton* reset_ = nullptr;

  // The scrolling area's page: the statistics or the book list.
  QWidget* page_ = nullptr;
  bool pageShowsBooks_ = false;
  std::vector<NumericTextLabel*> counters_;
  progress::ScribesShelfCard* card_ = nullptr;
  QWidget* empty_ = nullptr;
  KeyRankingList* ranking_ = nullptr;
  progress::ScribesBookList* books_ = nullptr;

  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow
