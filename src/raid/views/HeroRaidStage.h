// HeroRaidStage: the hero card of the raid setup. The shared carousel
// (`HeroStage`) lit in the colour of the tier the hero's lasting level has
// reached, with the level badge beside the name, the experience bar of 30
// segments and the five difficulty tiers with the hero's standing in each.
//
//   auto* card = new HeroRaidStage([&](const std::string& id) { return legacy.heroRecord(id); },
//                                  [&](const RoguelikeHero& h) { writeDraft(h.id); }, reduceMotion, parent);
//   card->setHero(hero);   // from the caller's feed, after every change
//
// It keeps no choice: a carousel move goes to `choose`, and the caller sets
// the hero back. Values are raid/screens/RunSetup.h. Main thread only.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "heroes/RoguelikeHero.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/screens/RunSetup.h"
#include "raid/views/HeroStage.h"

class QLabel;

namespace tarnwick::ui {

class RaidTierRow;

// The experience bar: 30 segments, the lit ones in the tier colour.
class HeroLevelBar final : public QWidget {
 public:
  explicit HeroLevelBar(QWidget* parent = nullptr);
  void set(int lit, layers::Color tint);
  int lit() const { return lit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lit_ = 0;
  layers::Color tint_;
};

class HeroRaidStage final : public QWidget {
 public:
  using Record = std::function<HeroRunRecord(const std::string& heroID)>;

  HeroRaidStage(Record record, HeroStage::Choose choose, std::function<bool()> reduceMotion,
                QWidget* parent = nullptr);

  // Shows `hero` with its record as `record` gives it now.
  void setHero(const RoguelikeHero& hero);

  HeroStage* stage() const { return stage_; }
  QWidget* badge() const { return badge_; }
  HeroLevelBar* bar() const { return bar_; }
  const screens::HeroRaidLevel& level() const { return level_; }
  const std::array<RaidTierRow*, 5>& tiers() const { return tiers_; }

 private:
  class Badge;
  Record record_;
  HeroStage* stage_;
  QWidget* badge_;
  QLabel* badgeLevel_;
  QLabel* badgeLV_;
  QLabel* toLevel_;
  QLabel* experience_;
  HeroLevelBar* bar_;
  std::array<RaidTierRow*, 5> tiers_{};
  screens::HeroRaidLevel level_;
};

}  // namespace tarnwick::ui
