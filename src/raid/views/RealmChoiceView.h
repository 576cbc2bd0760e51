// RealmChoiceView: the raid stage's screen between realms. While the run
// holds relic offers (after a realm boss) it shows the journey header, the
// relic offer panel and its buttons; otherwise one offered realm at a time
// as a large card (its scene with the hero, title, rule, possible enemies
// and relic hint) that the player pages through with the neighbour slivers,
// the page dots, the arrow keys, a swipe over the scene or the wheel, and
// enters with the gold button. What it shows is raid/screens/RealmChoice.h.
//
//   auto* choice = new RealmChoiceView(vm, run);   // made by the stage
//   choice->setRun(published);                     // each newly published copy
//
// The view holds only the page shown and the relic picked: the page goes
// back to 0 when the offers change and after entering. Every decision is
// one model operation. A stored run with no realm left to offer still has a
// way on: "Begin a new journey" beside the disabled enter button. Main thread only.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "raid/engine/RoguelikeRun.h"

class QAbstractButton;
class QLabel;
class QHBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace mainwindow {
class FittedLabel;
class ScrollWheelStepper;
}  // namespace mainwindow
namespace render {
class BiomeBackgroundView;
class CreatureStillView;
class HeroSpriteView;
}  // namespace render
}  // namespace tarnwick

namespace tarnwick::ui {

class GoldButton;
class JourneyHeader;
class RelicOfferButtons;
class RelicOfferPanel;

class RealmChoiceView final : public QWidget {
 public:
  RealmChoiceView(GameViewModel& vm, const RoguelikeRun& run, QWidget* parent = nullptr);
  ~RealmChoiceView() override;

  void setRun(const RoguelikeRun& run);
  // The one write path of the slivers, keys, swipe and wheel; nothing with
  // fewer than two offers or while the relic offer is shown.
  void step(int by);
  // As the page dots do.
  void showPage(int64_t page);

  int64_t page() const { return page_; }
  const std::optional<std::string>& pickedRelic() const { return relic_; }
  bool showsRelicOffer() const;
  const RoguelikeRun& run() const { return run_; }

  JourneyHeader* journeyHeader() const { return header_; }
  RelicOfferPanel* relicPanel() const { return panel_; }
  RelicOfferButtons* relicButtons() const { return buttons_; }
  GoldButton* enterButton() const { return enter_; }
  // Beside the disabled enter button when no realm is left to offer.
  QAbstractButton* newJourneyButton() const;
  QWidget* realmCard() const { return card_; }
  QWidget* sceneRow() const { return sceneRow_; }
  QAbstractButton* previousRealm() const;
  QAbstractButton* nextRealm() const;
  const std::vector<QAbstractButton*>& pageDots() const { return dots_; }
  QLabel* pageText() const { return pageText_; }
  QLabel* captionLabel() const { return caption_; }
  QLabel* fightsLabel() const { return fights_; }
  // One lit flag per pip.
  const std::vector<bool>& litPips() const;
  QLabel* titleLabel() const;
  QLabel* ruleName() const { return ruleName_; }
  QLabel* ruleEffect() const;
  QWidget* ruleRow() const { return ruleRow_; }
  QWidget* hintRow() const { return hintRow_; }
  QLabel* hintLabel() const;
  // The enemy stills shown now.
  std::vector<render::CreatureStillView*> shownEnemies() const;
  mainwindow::ScrollWheelStepper* wheel() const { return wheel_; }

 private:
  class Pips;
  class Sliver;
  class Scene;
  class RulesPanel;
  class BottomBar;
  void refresh();
  void showCards();
  void enter();

  GameViewModel& vm_;
  RoguelikeRun run_;
  int64_t page_ = 0;
  std::optional<std::string> relic_;

  QWidget* relicLayout_;
  JourneyHeader* header_;
  RelicOfferPanel* panel_;
  QWidget* cardsLayout_;
  QLabel* heroLine_;
  QLabel* caption_;
  Pips* pips_;
  QLabel* fights_;
  QWidget* card_;
  QWidget* sceneRow_;
  Sliver* previous_;
  Scene* scene_;
  Sliver* next_;
  mainwindow::ScrollWheelStepper* wheel_;
  mainwindow::FittedLabel* title_;
  QLabel* subtitle_;
  QWidget* dotsRow_;
  QHBoxLayout* dotsLayout_;
  QLabel* pageText_;
  std::vector<QAbstractButton*> dots_;
  RulesPanel* rules_;
  QWidget* ruleRow_;
  QHBoxLayout* ruleLayout_;
  QWidget* ruleIcon_ = nullptr;
  QLabel* ruleName_;
  mainwindow::FittedLabel* ruleEffect_;
  std::vector<render::CreatureStillView*> enemies_;
  QWidget* hintRow_;
  mainwindow::FittedLabel* hint_;
  BottomBar* bar_;
  RelicOfferButtons* buttons_;
  GoldButton* enter_;
  QAbstractButton* newJourney_;
};

}  // namespace tarnwick::ui
