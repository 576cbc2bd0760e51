// JourneyHeader: where the hero stands in a raid, above the relic offer that
// follows a realm boss: the level and difficulty with the current realm, the
// experience bar, the dungeon boss to come, the kills and realm phrase, and
// the run's latest news. Its lines are raid/screens/RealmChoice.h's
// `journeyHeader`; it keeps nothing between runs it is handed.
//
//   auto* header = new JourneyHeader(parent);
//   header->setRun(run);
//
// Main thread only.
#pragma once

#include <QWidget>

#include <vector>

#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/RealmChoice.h"

class QLabel;
class QVBoxLayout;

namespace tarnwick::mainwindow {
class ProgressCapsule;
}

namespace tarnwick::ui {

class JourneyHeader final : public QWidget {
 public:
  explicit JourneyHeader(QWidget* parent = nullptr);

  void setRun(const RoguelikeRun& run);
  const screens::JourneyHeaderTexts& texts() const { return texts_; }
  QLabel* levelLabel() const { return level_; }
  QLabel* realmLabel() const { return realm_; }
  QWidget* bossLine() const { return boss_; }
  QLabel* summaryLabel() const { return summary_; }
  const std::vector<QWidget*>& newsLines() const { return news_; }
  double barValue() const;

 private:
  screens::JourneyHeaderTexts texts_;
  bool shown_ = false;
  QVBoxLayout* column_;
  QLabel* level_;
  QLabel* realm_;
  mainwindow::ProgressCapsule* bar_ = nullptr;
  QWidget* boss_;
  QLabel* bossText_;
  QLabel* summary_;
  std::vector<QWidget*> news_;
};

}  // namespace tarnwick::ui
