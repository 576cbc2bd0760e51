// The raid journey map and the footer's button that opens it.
//
// `JourneyMapView` is the map of one run value: the header (difficulty, hero
// line, progress bar), the dungeon boss as the goal, and a scrolling rail of
// realm rows with their three fights each; each time it comes on screen it
// scrolls once to the row that holds the current fight, centred.
// `JourneyMapButton` shows where the hero stands ("Realm 2 of 5 · Haunted
// Moor"); a click opens the map in a popup hung under the button, and a
// second click or a click outside closes it. The map only reads: it calls no
// model operation. The rules are raid/screens/JourneyMap.h's.
//
//   auto* button = new JourneyMapButton(run, vm.reduceMotion, footer);
//   button->setRun(newCopy);   // the open map follows the run's publication
//
// Main thread only.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "raid/engine/RoguelikeRun.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarnwick::ui {

class JourneyMapView final : public QWidget {
 public:
  JourneyMapView(RoguelikeRun run, std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  // A newer copy of the run: the map is rebuilt, the scroll stays.
  void setRun(RoguelikeRun run);
  const RoguelikeRun& run() const { return run_; }
  QScrollArea* realmList() const { return list_; }
  // The realm rows, in journey order.
  const std::vector<QWidget*>& rows() const { return rows_; }
  // The row scrolled to when the map came on screen; none without a current fight.
  std::optional<std::size_t> scrolledRow() const { return scrolledRow_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void rebuild();
  void scrollToCurrent();

  RoguelikeRun run_;
  std::function<bool()> reduceMotion_;
  QLabel* difficulty_;
  QLabel* heroLine_;
  QWidget* bar_;
  QWidget* goal_;
  QScrollArea* list_;
  QWidget* listBody_ = nullptr;
  std::vector<QWidget*> rows_;
  std::optional<std::size_t> scrolledRow_;
  double progress_ = 0;
};

class JourneyMapButton final : public QAbstractButton {
 public:
  JourneyMapButton(RoguelikeRun run, std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  ~JourneyMapButton() override;

  void setRun(RoguelikeRun run);
  bool isOpen() const { return open_; }
  // The open popup's map; null while closed.
  JourneyMapView* map() const { return map_; }
  QWidget* popup() const { return popup_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void toggle();
  void openMap();
  void closeMap();

  RoguelikeRun run_;
  std::function<bool()> reduceMotion_;
  bool open_ = false;
  QPointer<QWidget> popup_;
  QPointer<JourneyMapView> map_;
};

}  // namespace tarnwick::ui
