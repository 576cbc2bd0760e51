// FirstKillCard: the card the main window lays over the panel while the
// model's first kill is pending. Under "First boss down!" it first asks for
// keyboard access and one background key (the setup steps in their one-card
// form) or says "All set", then shows the invited join step of a pending
// guild invitation or the first weapon offer (`FirstWeaponOffer`); its last
// choice acknowledges the first kill, which ends the first run.
//
//   auto* card = new FirstKillCard(vm, overlay);
//
// The card follows the model through one feed and makes its body again only
// when the body changes, so the join step keeps what was typed. Main thread
// only.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "onboarding/FirstKillRules.h"
#include "onboarding/views/CardParts.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::onboarding {

class FirstBossSprite;

// The first weapon: the affordable upgrade with its figures and "Buy", or,
// without one, the way to the Shop and "Keep raiding".
class FirstWeaponOffer final : public QWidget {
 public:
  explicit FirstWeaponOffer(GameViewModel& vm, QWidget* parent = nullptr);
  ~FirstWeaponOffer() override;

  // The weapon offered now, if any.
  const std::optional<WeaponOffer>& offer() const { return offer_; }

 private:
  void apply();

  GameViewModel& vm_;
  std::optional<WeaponOffer> offer_;
  QWidget* offerBox_;
  QLabel* weaponName_;
  QLabel* damage_;
  SymbolLabel* cost_;
  QPushButton* buy_;
  SymbolLabel* gold_;
  QWidget* noOfferBox_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

class FirstKillCard final : public CardFrame {
 public:
  explicit FirstKillCard(GameViewModel& vm, QWidget* parent = nullptr);
  ~FirstKillCard() override;

  FirstKillBody body() const { return *shownBody_; }
  QWidget* bodyView() const { return body_; }
  FirstBossSprite* portrait() const { return portrait_; }

 private:
  void apply();
  QWidget* makeBody(FirstKillBody body, const FirstKillInputs& in);

  GameViewModel& vm_;
  QVBoxLayout* column_;
  FirstBossSprite* portrait_ = nullptr;
  QWidget* body_ = nullptr;
  std::optional<FirstKillBody> shownBody_;
  std::optional<std::string> shownCode_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::onboarding
