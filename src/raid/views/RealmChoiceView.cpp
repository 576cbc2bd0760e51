#include "raid/views/RealmChoiceView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "art/scenery/views/FightBackgroundViews.h"
#include "art/sprites/views/SpriteViews.h"
#include "heroes/HeroClassKit.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "model/GameViewModel.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/RaidPalette.h"
#include "raid/screens/RealmChoice.h"
#include "raid/views/JourneyHeader.h"
#include "raid/views/PagingInput.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RelicOfferViews.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using mainwindow::qstr;
using screens::paletteDeep;
using screens::paletteEdge;
using screens::paletteGold;
using screens::paletteInk;
using screens::paletteMuted;

constexpr int kSceneHeight = 150;
constexpr double kFeetY = kSceneHeight - 12;

QColor accentOf(const RoguelikeDungeon& realm, double opacity = 1) {
  QColor c = QColor::fromRgbF(float(realm.accent[0]), float(realm.accent[1]), float(realm.accent[2]));
  c.setAlphaF(float(opacity));
  return c;
}

// Keeps `follower` over the whole of the widget it watches.
class CoverWhole final : public QObject {
 public:
  CoverWhole(QWidget* watched, QWidget* follower) : QObject(watched), follower_(follower) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) follower_->setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
  }

 private:
  QWidget* follower_;
};

QLabel* label(const QFont& font, const QColor& color, QWidget* parent) {
  return mainwindow::textLabel({}, font, color, parent);
}

}  // namespace

// ------------------------------------------------------------------ parts

// One capsule per realm of the run, lit up to the realm being chosen.
class RealmChoiceView::Pips final : public QWidget {
 public:
  explicit Pips(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }
  void set(std::vector<bool> lit) {
    lit_ = std::move(lit);
    updateGeometry();
    update();
  }
  const std::vector<bool>& lit() const { return lit_; }
  QSize sizeHint() const override {
    const int n = int(lit_.size());
    return {n == 0 ? 0 : n * 15 + (n - 1) * 3, 4};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double y = (height() - 4) / 2.0;
    for (std::size_t i = 0; i < lit_.size(); ++i) {
      p.setBrush(qColor(lit_[i] ? paletteGold() : paletteEdge()));
      p.drawRoundedRect(QRectF(double(i) * 18, y, 15, 4), 2, 2);
    }
  }

 private:
  std::vector<bool> lit_;
};

// A neighbour realm's darkened scenery, 50 × 150, with a chevron badge.
class RealmChoiceView::Sliver final : public QAbstractButton {
 public:
  Sliver(GameViewModel& vm, int direction, QWidget* parent) : QAbstractButton(parent), direction_(direction) {
    setFixedSize(50, kSceneHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);  // the arrow keys work without focus
    background_ = new render::BiomeBackgroundView(vm.reduceMotion, this);
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    background_->setGeometry(rect());
    cover_ = new Cover(this);
    cover_->setGeometry(rect());
    setMask(QRegion(pixelBorderPath(QRectF(rect())).toFillPolygon().toPolygon()));
  }
  void set(const RoguelikeDungeon& realm) {
    realmID_ = realm.id;
    background_->set(realm, false, kFeetY, false);
    cover_->accent = accentOf(realm, 0.7);
    cover_->direction = direction_;
    cover_->update();
    setToolTip(plainToolTip(realm.title));
    setAccessibleName(qstr((direction_ < 0 ? "Previous realm: " : "Next realm: ") + realm.title));
  }
  const std::string& realmID() const { return realmID_; }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  class Cover final : public QWidget {
   public:
    explicit Cover(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor accent;
    int direction = 1;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      // Darker and greyer than the shown realm: a veil of slate.
      p.fillRect(rect(), QColor(24, 26, 32, 120));
      p.setPen(QPen(accent, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawPath(pixelBorderPath(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75)));
      const QRectF badge((width() - 26) / 2.0, (height() - 38) / 2.0, 26, 38);
      paintPixelPanel(p, badge, qColor(paletteDeep(), 0.9), qColor(paletteGold(), 0.8), 2);
      drawSymbol(p, direction < 0 ? "chevron.left" : "chevron.right", badge.adjusted(6, 12, -6, -12),
                  qColor(paletteGold()));
    }
  };

  int direction_;
  std::string realmID_;
  render::BiomeBackgroundView* background_;
  Cover* cover_;
};

// The shown realm's scenery with the run's hero on its ground.
class RealmChoiceView::Scene final : public QWidget {
 public:
  Scene(GameViewModel& vm, QWidget* parent) : QWidget(parent) {
    setObjectName("realmScene");
    setFixedHeight(kSceneHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    background_ = new render::BiomeBackgroundView(vm.reduceMotion, this);
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shade_ = new Shade(this);
    hero_ = new render::HeroSpriteView(vm.reduceMotion, this);
    hero_->setObjectName("realmHero");
    hero_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hero_->setDisplayScale(0.9, QSize(126, 110));
  }
  void set(const RoguelikeDungeon& realm, const std::string& heroID) {
    realmID_ = realm.id;
    background_->set(realm, false, kFeetY, false);
    shade_->accent = accentOf(realm);
    shade_->update();
    if (heroID != heroID_) {
      heroID_ = heroID;
      hero_->set({.pose = HeroPose::idle(), .heroID = heroID, .centeredInFrame = false,
                  .portraitSize = std::nullopt, .skinID = std::nullopt, .animates = true});
    }
  }
  const std::string& realmID() const { return realmID_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    background_->setGeometry(rect());
    shade_->setGeometry(rect());
    // Scaled by 0.9 about its bottom centre, 18 in from the leading edge and
    // 10 up from the bottom.
    hero_->move(18 - (hero_->width() - 113) / 2, height() - 10 - hero_->height() + int(110 * 0.05));
    setMask(QRegion(pixelBorderPath(QRectF(rect())).toFillPolygon().toPolygon()));
  }

 private:
  class Shade final : public QWidget {
   public:
    explicit Shade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor accent;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      QLinearGradient fade(0, 0, 0, height());
      QColor bottom = accent;
      bottom.setAlphaF(0.18f);
      fade.setColorAt(0, Qt::transparent);
      fade.setColorAt(1, bottom);
      p.fillRect(rect(), fade);
      QColor line = accent;
      line.setAlphaF(0.75f);
      p.setPen(QPen(line, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(pixelBorderPath(QRectF(rect()).adjusted(1, 1, -1, -1)));
    }
  };

  std::string realmID_;
  std::string heroID_;
  render::BiomeBackgroundView* background_;
  Shade* shade_;
  render::HeroSpriteView* hero_;
};

// The deep pixel panel stroked in the shown realm's accent.
class RealmChoiceView::RulesPanel final : public QWidget {
 public:
  explicit RulesPanel(QWidget* parent) : QWidget(parent) {}
  void setAccent(QColor accent) {
    accent_ = accent;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(paletteDeep()), accent_, 2);
  }

 private:
  QColor accent_;
};

// The ink bar along the screen's bottom edge, a 1-pt edge line on top.
class RealmChoiceView::BottomBar final : public QWidget {
 public:
  explicit BottomBar(QWidget* parent) : QWidget(parent) { setObjectName("realmChoiceBar"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), qColor(paletteInk()));
    p.fillRect(QRect(0, 0, width(), 1), qColor(paletteEdge()));
  }
};

// ----------------------------------------------------------------- screen

RealmChoiceView::RealmChoiceView(GameViewModel& vm, const RoguelikeRun& run, QWidget* parent)
    : QWidget(parent), vm_(vm), run_(run) {
  setObjectName("RealmChoiceView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  const RelicPick pick{[this] { return relic_; },
                       [this](std::optional<std::string> id) {
                         relic_ = std::move(id);
                         refresh();
                       }};

  // --- the relic layout
  auto* scroll = mainwindow::screenScrollArea(this);
  relicLayout_ = scroll;
  auto* relicContent = new QWidget;
  auto* relicColumn = new QVBoxLayout(relicContent);
  relicColumn->setContentsMargins(14, 14, 14, 14);
  relicColumn->setSpacing(10);
  header_ = new JourneyHeader(relicContent);
  relicColumn->addWidget(header_);
  panel_ = new RelicOfferPanel(pick, relicContent);
  relicColumn->addWidget(panel_);
  relicColumn->addStretch(1);
  scroll->setWidget(relicContent);
  outer->addWidget(relicLayout_, 1);

  // --- the realm cards
  cardsLayout_ = new QWidget(this);
  auto* column = new QVBoxLayout(cardsLayout_);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(8);

  auto* headerRow = new QHBoxLayout;
  headerRow->setSpacing(0);
  auto* heading = label(boldSerif(16), Qt::white, cardsLayout_);
  heading->setText("Choose your realm");
  heading->setAccessibleName("Choose your realm");
  headerRow->addWidget(heading, 0, Qt::AlignBaseline);
  headerRow->addStretch(1);
  heroLine_ = label(plainText(10), qColor(paletteMuted()), cardsLayout_);
  heroLine_->setObjectName("realmHeroLine");
  headerRow->addWidget(heroLine_, 0, Qt::AlignBaseline);
  column->addLayout(headerRow);

  auto* realmRow = new QHBoxLayout;
  realmRow->setSpacing(8);
  caption_ = label(heavyMono(9), qColor(paletteGold()), cardsLayout_);
  caption_->setObjectName("realmCaption");
  realmRow->addWidget(caption_, 0, Qt::AlignVCenter);
  pips_ = new Pips(cardsLayout_);
  pips_->setObjectName("realmPips");
  realmRow->addWidget(pips_, 0, Qt::AlignVCenter);
  realmRow->addStretch(1);
  fights_ = label(plainText(10), qColor(paletteMuted()), cardsLayout_);
  fights_->setObjectName("realmFights");
  realmRow->addWidget(fights_, 0, Qt::AlignVCenter);
  column->addLayout(realmRow);

  card_ = new QWidget(cardsLayout_);
  card_->setObjectName("realmCard");
  auto* cardColumn = new QVBoxLayout(card_);
  cardColumn->setContentsMargins(0, 0, 0, 0);
  cardColumn->setSpacing(8);

  sceneRow_ = new QWidget(card_);
  sceneRow_->setObjectName("realmSceneRow");
  auto* sceneLayout = new QHBoxLayout(sceneRow_);
  sceneLayout->setContentsMargins(0, 0, 0, 0);
  sceneLayout->setSpacing(6);
  previous_ = new Sliver(vm_, -1, sceneRow_);
  previous_->setObjectName("previousRealm");
  scene_ = new Scene(vm_, sceneRow_);
  next_ = new Sliver(vm_, +1, sceneRow_);
  next_->setObjectName("nextRealm");
  sceneLayout->addWidget(previous_);
  sceneLayout->addWidget(scene_, 1);
  sceneLayout->addWidget(next_);
  previous_->raise();
  next_->raise();
  connect(previous_, &QAbstractButton::clicked, this, [this] { step(-1); });
  connect(next_, &QAbstractButton::clicked, this, [this] { step(+1); });
  wheel_ = new mainwindow::ScrollWheelStepper([this](int by) { step(by); }, sceneRow_);
  wheel_->lower();
  new CoverWhole(sceneRow_, wheel_);
  new SwipePaging(sceneRow_, [this](int by) { step(by); });
  cardColumn->addWidget(sceneRow_);

  title_ = new mainwindow::FittedLabel({}, boldSerif(20), Qt::white, 0.7, card_);
  title_->setObjectName("realmTitle");
  title_->setAlignment(Qt::AlignCenter);
  cardColumn->addWidget(title_);
  QFont italic = boldSerif(11);
  italic.setWeight(QFont::Normal);
  italic.setItalic(true);
  subtitle_ = label(italic, QColor(255, 255, 255, 191), card_);
  subtitle_->setObjectName("realmSubtitle");
  subtitle_->setAlignment(Qt::AlignCenter);
  subtitle_->setWordWrap(true);
  subtitle_->setMaximumHeight(subtitle_->fontMetrics().lineSpacing() * 2 + 2);
  cardColumn->addWidget(subtitle_);

  dotsRow_ = new QWidget(card_);
  dotsRow_->setObjectName("realmDots");
  dotsLayout_ = new QHBoxLayout(dotsRow_);
  dotsLayout_->setContentsMargins(0, 0, 0, 0);
  dotsLayout_->setSpacing(5);
  dotsLayout_->addStretch(1);
  pageText_ = label(heavyMono(8), qColor(paletteMuted()), dotsRow_);
  pageText_->setObjectName("realmPageText");
  pageText_->setContentsMargins(0, 0, 3, 0);
  dotsLayout_->addWidget(pageText_);
  dotsLayout_->addStretch(1);
  cardColumn->addWidget(dotsRow_);

  rules_ = new RulesPanel(card_);
  rules_->setObjectName("realmRules");
  auto* rulesColumn = new QVBoxLayout(rules_);
  rulesColumn->setContentsMargins(10, 8, 10, 8);
  rulesColumn->setSpacing(7);
  ruleRow_ = new QWidget(rules_);
  ruleRow_->setObjectName("realmRuleRow");
  ruleLayout_ = new QHBoxLayout(ruleRow_);
  ruleLayout_->setContentsMargins(0, 0, 0, 0);
  ruleLayout_->setSpacing(6);
  QFont bold = plainText(11, QFont::Bold);
  ruleName_ = label(bold, Qt::white, ruleRow_);
  ruleName_->setObjectName("realmRuleName");
  ruleEffect_ = new mainwindow::FittedLabel({}, plainText(11), qColor(paletteMuted()), 0.75, ruleRow_);
  ruleEffect_->setObjectName("realmRuleEffect");
  ruleLayout_->addWidget(ruleName_);
  ruleLayout_->addWidget(ruleEffect_, 1);
  rulesColumn->addWidget(ruleRow_);

  auto* enemyRow = new QHBoxLayout;
  enemyRow->setSpacing(6);
  enemyRow->addWidget(label(heavyMono(8), qColor(paletteMuted()), rules_));
  static_cast<QLabel*>(enemyRow->itemAt(0)->widget())->setText("ENEMIES");
  for (std::size_t i = 0; i < screens::kShownEnemies; ++i) {
    auto* still = new render::CreatureStillView(rules_);
    still->setObjectName("realmEnemy");
    enemyRow->addWidget(still);
    enemies_.push_back(still);
  }
  enemyRow->addStretch(1);
  rulesColumn->addLayout(enemyRow);

  hintRow_ = new QWidget(rules_);
  hintRow_->setObjectName("realmRelicHint");
  auto* hintLayout = new QHBoxLayout(hintRow_);
  hintLayout->setContentsMargins(0, 0, 0, 0);
  hintLayout->setSpacing(6);
  hintLayout->addWidget(mainwindow::iconView("gift", qColor(paletteGold()), QSize(13, 13), 10, hintRow_));
  hint_ = new mainwindow::FittedLabel({}, plainText(10, QFont::DemiBold), qColor(paletteGold()), 0.8, hintRow_);
  hintLayout->addWidget(hint_, 1);
  rulesColumn->addWidget(hintRow_);
  cardColumn->addWidget(rules_);

  column->addWidget(card_);
  column->addStretch(1);
  outer->addWidget(cardsLayout_, 1);

  // --- the bottom bar
  bar_ = new BottomBar(this);
  auto* barRow = new QHBoxLayout(bar_);
  barRow->setContentsMargins(14, 10, 14, 10);
  barRow->setSpacing(0);
  buttons_ = new RelicOfferButtons(vm_, pick, bar_);
  barRow->addWidget(buttons_, 1);
  enter_ = new GoldButton({}, bar_);
  enter_->setObjectName("enterRealm");
  enter_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(enter_, &QPushButton::clicked, this, [this] { enter(); });
  barRow->addWidget(enter_, 1);
  newJourney_ = new QuietChoiceButton("Begin a new journey", {}, bar_);
  newJourney_->setObjectName("beginNewJourney");
  QPalette quiet = newJourney_->palette();
  quiet.setColor(QPalette::ButtonText, QColor::fromRgbF(1, 1, 1, 0.85f));
  newJourney_->setPalette(quiet);
  connect(newJourney_, &QAbstractButton::clicked, this, [this] { vm_.abandonRun(); });
  barRow->addSpacing(10);
  barRow->addWidget(newJourney_);
  outer->addWidget(bar_);

  new ArrowKeyPaging(this, [this](int by) { step(by); });
  refresh();
}

RealmChoiceView::~RealmChoiceView() = default;

QLabel* RealmChoiceView::titleLabel() const { return title_; }
QLabel* RealmChoiceView::ruleEffect() const { return ruleEffect_; }
QLabel* RealmChoiceView::hintLabel() const { return hint_; }
QAbstractButton* RealmChoiceView::previousRealm() const { return previous_; }
QAbstractButton* RealmChoiceView::nextRealm() const { return next_; }
QAbstractButton* RealmChoiceView::newJourneyButton() const { return newJourney_; }
const std::vector<bool>& RealmChoiceView::litPips() const { return pips_->lit(); }

bool RealmChoiceView::showsRelicOffer() const { return screens::showsRelicOffer(run_); }

std::vector<render::CreatureStillView*> RealmChoiceView::shownEnemies() const {
  std::vector<render::CreatureStillView*> shown;
  for (auto* still : enemies_)
    if (!still->isHidden()) shown.push_back(still);
  return shown;
}

void RealmChoiceView::setRun(const RoguelikeRun& run) {
  if (run.realmOffers != run_.realmOffers) page_ = 0;
  run_ = run;
  refresh();
}

void RealmChoiceView::step(int by) {
  if (showsRelicOffer()) return;
  const int64_t next = screens::steppedPage(page_, by, run_.realmOffers.size());
  if (next == page_) return;
  page_ = next;
  showCards();
}

void RealmChoiceView::showPage(int64_t page) {
  page_ = page;
  showCards();
}

void RealmChoiceView::enter() {
  // The page the button was showing.
  const int64_t page = page_;
  if (!screens::shownRealm(run_, page)) return;
  vm_.chooseRealm(page);
  page_ = 0;
  showCards();
}

void RealmChoiceView::refresh() {
  const bool relic = showsRelicOffer();
  relicLayout_->setVisible(relic);
  buttons_->setVisible(relic);
  cardsLayout_->setVisible(!relic);
  enter_->setVisible(!relic);
  newJourney_->setVisible(!relic && run_.realmOffers.empty());
  if (relic) {
    header_->setRun(run_);
    panel_->set(run_, screens::relicOfferTitle(run_), screens::relicOfferFamily(run_));
    buttons_->setRun(run_);
    return;
  }
  showCards();
}

void RealmChoiceView::showCards() {
  const auto counts = screens::RealmCounts::of(run_);
  heroLine_->setText(qstr(screens::realmHeroLine(run_)));
  caption_->setText(qstr(screens::realmCaption(counts)));
  pips_->set(screens::realmPips(counts));
  fights_->setText(qstr(screens::realmFightsText(counts, run_.length)));

  const auto enter = screens::realmEnterButton(run_, page_);
  enter_->setText(qstr(enter.title));
  enter_->setEnabled(enter.enabled);

  const auto realm = screens::shownRealm(run_, page_);
  card_->setVisible(realm.has_value());
  if (!realm) return;
  const std::size_t c = run_.realmOffers.size();
  const bool paging = c >= 2;

  scene_->set(*realm, run_.heroID);
  sceneRow_->setAccessibleName(qstr(realm->title + ", " + realm->subtitle));
  previous_->setVisible(paging);
  next_->setVisible(paging);
  if (paging) {
    previous_->set(RoguelikeDungeon::named(run_.realmOffers[std::size_t(screens::steppedPage(page_, -1, c))]));
    next_->set(RoguelikeDungeon::named(run_.realmOffers[std::size_t(screens::steppedPage(page_, +1, c))]));
  }
  title_->setFittedText(qstr(realm->title));
  subtitle_->setText(qstr(realm->subtitle));

  // The page dots, made again when the number of offers changes.
  dotsRow_->setVisible(paging);
  if (dots_.size() != (paging ? c : 0)) {
    for (QAbstractButton* dot : dots_) {
      dot->hide();
      dot->deleteLater();
    }
    dots_.clear();
    for (std::size_t i = 0; paging && i < c; ++i) {
      auto* dot = new QPushButton(dotsRow_);
      dot->setObjectName("realmDot");
      dot->setFlat(true);
      dot->setFocusPolicy(Qt::NoFocus);
      dot->setCursor(Qt::PointingHandCursor);
      connect(dot, &QPushButton::clicked, this, [this, i] { showPage(int64_t(i)); });
      dotsLayout_->insertWidget(dotsLayout_->count() - 1, dot);
      dots_.push_back(dot);
    }
  }
  pageText_->setText(qstr(screens::realmPageText(page_, c)));
  for (std::size_t i = 0; i < dots_.size(); ++i) {
    const bool shown = int64_t(i) == page_;
    dots_[i]->setFixedSize(shown ? 14 : 6, 6);
    dots_[i]->setStyleSheet(shown ? QStringLiteral("QPushButton { background: %1; border: none; }")
                                        .arg(qColor(paletteGold()).name())
                                  : QStringLiteral("QPushButton { background: rgba(%1,%2,%3,102); border: none; }")
                                        .arg(qColor(paletteMuted()).red())
                                        .arg(qColor(paletteMuted()).green())
                                        .arg(qColor(paletteMuted()).blue()));
    dots_[i]->setToolTip(plainToolTip(RoguelikeDungeon::named(run_.realmOffers[i]).title));
  }

  rules_->setAccent(accentOf(*realm, 0.55));
  const auto rule = screens::realmRuleRow(realm->id);
  delete ruleIcon_;
  ruleIcon_ = mainwindow::iconView(rule.symbol, accentOf(*realm), QSize(14, 14), 11, ruleRow_);
  ruleLayout_->insertWidget(0, ruleIcon_);
  ruleName_->setText(qstr(rule.name));
  ruleEffect_->setFittedText(qstr(rule.effect));
  ruleRow_->setToolTip(plainToolTip(rule.help));

  const auto foes = screens::realmEnemies(run_, *realm);
  for (std::size_t i = 0; i < enemies_.size(); ++i) {
    enemies_[i]->setVisible(i < foes.size());
    if (i >= foes.size()) continue;
    enemies_[i]->set(foes[i], 30, false);
    enemies_[i]->setToolTip(plainToolTip(foes[i]));
    enemies_[i]->setAccessibleName(qstr("Possible enemy: " + foes[i]));
  }

  const auto hint = screens::realmRelicHint(run_, realm->id);
  hintRow_->setVisible(hint.has_value());
  hint_->setFittedText(hint ? qstr(*hint) : QString());
}

}  // namespace tarnwick::ui
