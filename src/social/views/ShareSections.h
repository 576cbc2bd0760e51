// The two share sections a victory screen places: `RunShareSection` for a
// finished raid run (the run end) and `ClassicShareSection` for a completed
// classic rush (the classic victory card). Each is a `VictoryShareSection`
// fed with this victory's link, its payload maker and a callback that stores
// a new link on the model and reports the share to analytics.
//
//   c->addWidget(new social::views::ClassicShareSection(vm, cards));
//
// The hosts decide whether a section shows (a store, the "share-runs" flag,
// not a test). Main thread only.
#pragma once

#include <QWidget>

#include "raid/engine/RoguelikeRun.h"
#include "social/RunShareMakers.h"
#include "support/Observable.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::social::views {

class VictoryShareSection;

// What the classic maker reads of the model now.
ClassicShareValues classicShareValues(const GameViewModel& vm);

class RunShareSection final : public QWidget {
 public:
  // `art` defaults to the shared artwork store and the card painter.
  RunShareSection(GameViewModel& vm, RoguelikeRun run, QWidget* parent = nullptr,
                  std::optional<ShareArt> art = std::nullopt);
  VictoryShareSection* section() const { return section_; }

 private:
  VictoryShareSection* section_;
  Subscription linkWatch_;
};

class ClassicShareSection final : public QWidget {
 public:
  ClassicShareSection(GameViewModel& vm, QWidget* parent = nullptr, std::optional<ShareArt> art = std::nullopt);
  VictoryShareSection* section() const { return section_; }

 private:
  VictoryShareSection* section_;
  Subscription linkWatch_;
};

}  // namespace tarnwick::social::views
