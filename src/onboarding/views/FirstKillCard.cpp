#include "onboarding/views/FirstKillCard.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "model/GameViewModel.h"
#include "onboarding/views/InvitedJoinStep.h"
#include "onboarding/views/OnboardingControls.h"
#include "onboarding/views/SetupSteps.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::onboarding {

using screens::ScreenPalette;

namespace {

QColor color(const layers::Color& c) { return ui::qColor(c); }

// A centre-aligned row: a quiet choice, a flexible space, a note.
QHBoxLayout* quietRow(QPushButton* quiet, QWidget* note) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(quiet, 0, Qt::AlignVCenter);
  row->addStretch(1);
  row->addWidget(note, 0, Qt::AlignVCenter);
  return row;
}

QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout) {
  auto* box = new QWidget(parent);
  *layout = new QVBoxLayout(box);
  (*layout)->setContentsMargins(0, 0, 0, 0);
  (*layout)->setSpacing(spacing);
  return box;
}

}  // namespace

// ============================================================ weapon offer

FirstWeaponOffer::FirstWeaponOffer(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("FirstWeaponOffer");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  // With an affordable upgrade.
  QVBoxLayout* offer = nullptr;
  offerBox_ = column(this, 12, &offer);
  offerBox_->setObjectName("weaponOffer");
  auto* title = cardLabel(kWeaponOfferTitle, ui::plainText(13, QFont::Bold), Qt::white, true, offerBox_);
  title->setObjectName("weaponOfferTitle");
  offer->addWidget(title);

  auto* card = new CardFrame(color(ScreenPalette::backdrop()), 8, offerBox_);
  card->setObjectName("weaponCard");
  auto* cardRow = new QHBoxLayout(card);
  cardRow->setContentsMargins(10, 10, 10, 10);
  cardRow->setSpacing(8);
  auto* names = new QVBoxLayout;
  names->setSpacing(3);
  weaponName_ = cardLabel("", ui::boldSerif(13), Qt::white, false, card);
  weaponName_->setObjectName("weaponName");
  damage_ = cardLabel("", ui::heavyMono(10), color(ScreenPalette::muted()), false, card);
  damage_->setObjectName("weaponDamage");
  names->addWidget(weaponName_);
  names->addWidget(damage_);
  cardRow->addLayout(names);
  cardRow->addStretch(1);
  cost_ = new SymbolLabel("circle.circle.fill", "", ui::heavyMono(12), color(ScreenPalette::gold()), card);
  cost_->setObjectName("weaponCost");
  cardRow->addWidget(cost_, 0, Qt::AlignVCenter);
  offer->addWidget(card);

  buy_ = new ui::GoldButton("", offerBox_);
  buy_->setObjectName("buyFirstWeapon");
  connect(buy_, &QPushButton::clicked, this, [this] {
    if (offer_) buyFirstWeapon(vm_, offer_->weapon);
  });
  offer->addWidget(buy_);

  auto* notNow = new QuietButton(qText(kNotNow), [this] { vm_.acknowledgeFirstKill(); }, offerBox_);
  notNow->setObjectName("skipFirstWeapon");
  gold_ = new SymbolLabel("circle.circle.fill", "", ui::heavyMono(10), color(ScreenPalette::muted()), offerBox_);
  gold_->setObjectName("goldToSpend");
  offer->addLayout(quietRow(notNow, gold_));
  outer->addWidget(offerBox_);

  // Without one.
  QVBoxLayout* none = nullptr;
  noOfferBox_ = column(this, 12, &none);
  noOfferBox_->setObjectName("noWeaponOffer");
  auto* shop = new FactRow("cart", kShopFact, noOfferBox_);
  shop->setObjectName("shopFact");
  none->addWidget(shop);
  auto* keep = new ui::GoldButton(qText(kKeepRaiding), noOfferBox_);
  keep->setObjectName("keepRaiding");
  connect(keep, &QPushButton::clicked, this, [this] { vm_.acknowledgeFirstKill(); });
  none->addWidget(keep);
  outer->addWidget(noOfferBox_);

  feed_->set([this] { apply(); }, false);
}

FirstWeaponOffer::~FirstWeaponOffer() { feed_.reset(); }

void FirstWeaponOffer::apply() {
  offer_ = weaponOffer(vm_);
  offerBox_->setVisible(offer_.has_value());
  noOfferBox_->setVisible(!offer_);
  if (!offer_) return;
  weaponName_->setText(QString::fromStdString(offer_->weapon.name));
  damage_->setText(QString::fromStdString(offer_->damageText));
  cost_->setText(offer_->costText);
  cost_->setAccessibleName(QString::fromStdString(offer_->costLabel));
  buy_->setText(QString::fromStdString(offer_->buyTitle));
  gold_->setText(offer_->goldText);
}

// =============================================================== the card

FirstKillCard::FirstKillCard(GameViewModel& vm, QWidget* parent)
    : CardFrame(ui::qColor(ScreenPalette::panel()), 10, parent),
      vm_(vm),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("FirstKillCard");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(14, 14, 14, 14);
  column_->setSpacing(12);

  auto* header = new QHBoxLayout;
  header->setSpacing(8);
  const std::vector<std::string>& met = vm.encounterNames.peek();
  if (!met.empty()) {
    portrait_ = new FirstBossSprite(36, this);
    portrait_->setName(met.front());
    header->addWidget(portrait_, 0, Qt::AlignVCenter);
  }
  auto* title = cardLabel(kFirstKillTitle, ui::boldSerif(16), Qt::white, false, this);
  title->setObjectName("firstKillTitle");
  header->addWidget(title, 0, Qt::AlignVCenter);
  header->addStretch(1);
  auto* reward = new SymbolLabel("circle.circle.fill", rewardText(), ui::heavyMono(14),
                                 ui::qColor(ScreenPalette::gold()), this);
  reward->setObjectName("firstKillReward");
  reward->setAccessibleName(QString::fromStdString(rewardLabel()));
  header->addWidget(reward, 0, Qt::AlignVCenter);
  column_->addLayout(header);

  feed_->set([this] { apply(); }, false);
}

FirstKillCard::~FirstKillCard() { feed_.reset(); }

void FirstKillCard::apply() {
  const FirstKillInputs in = FirstKillInputs::of(vm_);
  const FirstKillBody body = firstKillBody(in);
  const std::optional<std::string> code = body == FirstKillBody::invitation ? in.pendingJoinCode : std::nullopt;
  if (shownBody_ == body && shownCode_ == code) return;
  shownBody_ = body;
  shownCode_ = code;
  // The new body follows the model through its own feeds.
  ReadTracker quiet;
  if (body_) {
    body_->hide();
    body_->deleteLater();
  }
  body_ = makeBody(body, in);
  column_->addWidget(body_);
  body_->show();
}

QWidget* FirstKillCard::makeBody(FirstKillBody body, const FirstKillInputs& in) {
  switch (body) {
    case FirstKillBody::invitation: return new InvitedJoinStep(vm_, *in.pendingJoinCode, this);
    case FirstKillBody::weaponOffer: return new FirstWeaponOffer(vm_, this);
    case FirstKillBody::allSet: {
      QVBoxLayout* layout = nullptr;
      QWidget* box = column(this, 12, &layout);
      box->setObjectName("keyboardAllSet");
      auto* done = new SymbolLabel("checkmark.circle.fill", kAllSet, ui::plainText(12),
                                   ui::qColor(ScreenPalette::mint()), box);
      done->setObjectName("allSet");
      layout->addWidget(done);
      auto* next = new ui::GoldButton(qText(kContinue), box);
      next->setObjectName("keyboardContinue");
      connect(next, &QPushButton::clicked, this, [this] { vm_.firstKillKeyboardResolved.set(true); });
      layout->addWidget(next);
      return box;
    }
    case FirstKillBody::keyboardRequest: break;
  }
  QVBoxLayout* layout = nullptr;
  QWidget* box = column(this, 12, &layout);
  box->setObjectName("keyboardRequest");
  auto* title = cardLabel(kKeyboardRequestTitle, ui::plainText(13, QFont::Bold), Qt::white, true, box);
  title->setObjectName("keyboardRequestTitle");
  layout->addWidget(title);
  auto* fact = new FactRow("keyboard", kKeyboardFact, box);
  fact->setObjectName("keyboardFact");
  layout->addWidget(fact);
  layout->addWidget(new SetupSteps(vm_, /*compact=*/true, box));
  auto* notNow = new QuietButton(qText(kNotNow), [this] { vm_.firstKillKeyboardResolved.set(true); }, box);
  notNow->setObjectName("keyboardNotNow");
  auto* note = cardLabel(kStrikeStillWorks, ui::plainText(11), ui::qColor(ScreenPalette::muted()), false, box);
  layout->addLayout(quietRow(notNow, note));
  return box;
}

}  // namespace tarnwick::onboarding
