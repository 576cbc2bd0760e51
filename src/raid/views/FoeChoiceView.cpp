#include "raid/views/FoeChoiceView.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/layers/ModelFeed.h"
#include "art/render/ArtTask.h"
#include "art/render/LiveSpriteView.h"
#include "art/scenery/views/FightBackgroundViews.h"
#include "art/sprites/BossSpriteView.h"
#include "art/sprites/views/SpriteViews.h"
#include "art/store/ArtworkStore.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "model/GameViewModel.h"
#include "progress/CreatureBestiary.h"
#include "progress/CreatureSize.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PagingInput.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidTierViews.h"
#include "support/Calendar.h"
#include "support/Text.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using screens::paletteDeep;
using screens::paletteEdge;
using screens::paletteGold;
using screens::paletteInk;
using screens::paletteMuted;
using screens::paletteRelic;
using screens::paletteSteel;

constexpr int kStageMin = 118, kStageMax = 176;
constexpr QSize kFoeBox{180, 130};
constexpr QSize kHeroFrame{126, 110};
constexpr double kHeroScale = 0.9;

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A plain label: names from the catalogue and from other players are never
// read as markup.
QLabel* plainLabel(const std::string& text, const QFont& font, const QColor& color, QWidget* parent) {
  QLabel* label = mainwindow::textLabel(text, font, color, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* symbolLabel(std::string_view symbol, double points, const QColor& tint, QWidget* parent) {
  auto* label = new QLabel(parent);
  const qreal scale = parent ? parent->devicePixelRatioF() : 2.0;
  QImage image = symbolImage(symbol, QSizeF(points, points), tint, std::max<qreal>(scale, 2.0));
  label->setPixmap(QPixmap::fromImage(image));
  label->setFixedSize(int(std::ceil(points)), int(std::ceil(points)));
  label->setScaledContents(true);
  return label;
}

// A text with an optional leading symbol on a pixel panel or in a capsule.
class Chip final : public QWidget {
 public:
  struct Look {
    QFont font;
    QColor text;
    QColor fill;
    QColor stroke;
    double line = 2;
    bool capsule = false;
    QMarginsF padding{6, 3, 6, 3};
  };
  Chip(QString text, std::string symbol, Look look, QWidget* parent)
      : QWidget(parent), text_(std::move(text)), symbol_(std::move(symbol)), look_(std::move(look)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  const QString& text() const { return text_; }
  QSize sizeHint() const override {
    const QFontMetricsF m(look_.font);
    const double icon = symbol_.empty() ? 0 : m.height() * 0.9 + 3;
    return QSize(int(std::ceil(m.horizontalAdvance(text_) + icon + look_.padding.left() + look_.padding.right())),
                 int(std::ceil(m.height() + look_.padding.top() + look_.padding.bottom())));
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(look_.line / 2, look_.line / 2, -look_.line / 2, -look_.line / 2);
    if (look_.capsule) {
      p.setPen(QPen(look_.stroke, look_.line));
      p.setBrush(look_.fill);
      p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    } else {
      paintPixelPanel(p, box, look_.fill, look_.stroke, look_.line);
    }
    const QFontMetricsF m(look_.font);
    double x = look_.padding.left();
    if (!symbol_.empty()) {
      const double s = m.height() * 0.9;
      drawSymbol(p, symbol_, QRectF(x, (height() - s) / 2, s, s), look_.text);
      x += s + 3;
    }
    p.setFont(look_.font);
    p.setPen(look_.text);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
  }

 private:
  QString text_;
  std::string symbol_;
  Look look_;
};

// "LV" and a level on a deep pixel panel.
class LevelBadge final : public QWidget {
 public:
  LevelBadge(std::int64_t level, QColor color, QWidget* parent)
      : QWidget(parent), level_(QString::number(level)), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
  }
  QSize sizeHint() const override {
    const QFontMetricsF small(heavyMono(8)), big(heavyMono(13));
    return QSize(int(std::ceil(small.horizontalAdvance("LV") + 3 + big.horizontalAdvance(level_) + 14)),
                 int(std::ceil(big.height() + 4)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(paletteDeep(), 0.85),
                    QColor(color_.red(), color_.green(), color_.blue(), 204), 2);
    const QFontMetricsF small(heavyMono(8)), big(heavyMono(13));
    const double baseline = (height() + big.ascent() - big.descent()) / 2;
    p.setFont(heavyMono(8));
    p.setPen(color_);
    p.drawText(QPointF(7, baseline), "LV");
    p.setFont(heavyMono(13));
    p.setPen(Qt::white);
    p.drawText(QPointF(7 + small.horizontalAdvance("LV") + 3, baseline), level_);
  }

 private:
  QString level_;
  QColor color_;
};

// The three columns of the stats panel.
QWidget* statColumn(const std::string& header, const std::string& value, std::string_view symbol,
                    const std::string& help, QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* box = new QVBoxLayout(column);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(2);
  box->addWidget(plainLabel(header, heavyMono(8), qColor(paletteMuted()), column));
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(symbolLabel(symbol, 11, Qt::white, column));
  QLabel* text = plainLabel(value, plainText(11, QFont::Bold), Qt::white, column);
  text->setObjectName(qs("stat-" + header));
  row->addWidget(text);
  row->addStretch(1);
  box->addLayout(row);
  if (!help.empty()) column->setToolTip(plainToolTip(help));
  return column;
}

class PanelFrame final : public QWidget {
 public:
  PanelFrame(QColor fill, QColor stroke, QWidget* parent) : QWidget(parent), fill_(fill), stroke_(stroke) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), fill_, stroke_, 2);
  }

 private:
  QColor fill_, stroke_;
};

// One foe tab: still, tag, experience, level; a click shows its page.
class FoeTabButton final : public QAbstractButton {
 public:
  FoeTabButton(const screens::FoeTab& tab, const std::string& name, QColor accent, bool selected, bool nemesis,
               QWidget* parent)
      : QAbstractButton(parent), accent_(accent), selected_(selected), nemesis_(nemesis) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(42);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(plainToolTip(name));
    setAccessibleName(qs(tab.accessibleName));
    setAccessibleDescription(selected ? "selected" : "");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    auto* still = new render::CreatureStillView(this);
    still->setFixedSize(34, 34);
    still->set(name, 34, false);
    still->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(still);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(plainLabel(tab.tag, heavyMono(9), accent, this));
    texts->addWidget(plainLabel(tab.experience, heavyMono(9), qColor(paletteMuted()), this));
    row->addLayout(texts);
    row->addStretch(1);
    row->addWidget(plainLabel(tab.level, heavyMono(9), qColor(paletteMuted()), this));
    for (QLabel* l : findChildren<QLabel*>()) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!selected) {
      auto* fade = new QGraphicsOpacityEffect(this);
      fade->setOpacity(0.6);
      setGraphicsEffect(fade);
    }
  }
  bool isSelected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (selected_)
      paintPixelPanel(p, box, QColor(accent_.red(), accent_.green(), accent_.blue(), 36), accent_, 2);
    else
      paintPixelPanel(p, box, qColor(paletteDeep()), qColor(paletteSteel(), 0.55), 2);
    if (nemesis_) drawSymbol(p, "xmark.shield.fill", QRectF(8 + 34 - 6, 0, 10, 10), Qt::white);
  }

 private:
  QColor accent_;
  bool selected_;
  bool nemesis_;
};

}  // namespace

// ------------------------------------------------------------- portrait

FaceOffFoe::FaceOffFoe(std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent),
      reduceMotion_(std::move(reduceMotion)),
      spinner_(new mainwindow::Spinner(this)),
      loader_(new render::ArtTask(this, ArtworkStore::shared())) {
  setObjectName("FaceOffFoe");
  setFixedSize(kFoeBox.width(), kFoeBox.height() + 2);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  spinner_->adjustSize();
  loader_->setOnArtworkChange([this] { refresh(); });
}

FaceOffFoe::~FaceOffFoe() { sprite_.reset(); }

void FaceOffFoe::setName(std::string name) {
  if (name == name_ && loader_->key()) return;
  name_ = std::move(name);
  loader_->setKey(name_, [name = name_] {
    return ArtworkStore::shared().prepareCreatures({name}, name);
  });
  refresh();
}

void FaceOffFoe::refresh() {
  const bool ready = BossSpriteView::cels(name_, BossPose::idle).has_value();
  if (ready && !sprite_) {
    sprite_ = std::make_unique<render::LiveSpriteView>(
        [this] {
          auto sprite = BossSpriteView::sprite(name_, BossPose::idle, 0, false, reduceMotion_ && reduceMotion_());
          return sprite ? *sprite : layers::SpriteLayerView{};
        },
        this);
    sprite_->view()->setGeometry(0, 0, kFoeBox.width(), kFoeBox.height());
    sprite_->view()->show();
  } else if (ready && sprite_) {
    sprite_->update([this] {
      auto sprite = BossSpriteView::sprite(name_, BossPose::idle, 0, false, reduceMotion_ && reduceMotion_());
      return sprite ? *sprite : layers::SpriteLayerView{};
    });
  } else if (!ready) {
    sprite_.reset();
  }
  showsSprite_ = ready;
  spinner_->setVisible(!ready);
  spinner_->move((width() - spinner_->width()) / 2, height() - 2 - 8 - spinner_->height());
}

// ------------------------------------------------------------- the stage

// The portrait stage: the realm's art, its two shades, the hero facing the
// foe, the level badges and the accent outline. It takes the swipes and,
// through a wheel stepper over it, the wheel.
class FoeChoiceView::Stage final : public QWidget {
 public:
  Stage(GameViewModel& vm, std::function<void(int)> step, QWidget* parent) : QWidget(parent) {
    setObjectName("foePortraitStage");
    setMinimumHeight(kStageMin);
    setMaximumHeight(kStageMax);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    background_ = new render::BiomeBackgroundView(vm.reduceMotion, this);
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shade_ = new Shade(this);
    hero_ = new render::HeroSpriteView(vm.reduceMotion, this);
    hero_->setAttribute(Qt::WA_TransparentForMouseEvents);
    versus_ = plainLabel("VS", heavyMono(12), QColor::fromRgbF(1, 1, 1, 0.6f), this);
    versus_->setAttribute(Qt::WA_TransparentForMouseEvents);
    foe_ = new FaceOffFoe(vm.reduceMotion, this);
    outline_ = new Outline(this);
    wheel_ = new mainwindow::ScrollWheelStepper(step, this);
    new SwipePaging(this, step);
  }
  QSize sizeHint() const override { return QSize(400, kStageMax); }
  FaceOffFoe* foe() const { return foe_; }

  void set(const RoguelikeRun& run, const FoeOffer& offer, QColor accent) {
    accent_ = accent;
    background_->set(RoguelikeDungeon::named(offer.realmID), false, double(height() - 14), false);
    realmID_ = offer.realmID;
    hero_->set({.pose = HeroPose::idle(), .heroID = run.heroID, .centeredInFrame = false,
                .portraitSize = std::nullopt, .skinID = std::nullopt, .animates = true});
    foe_->setName(offer.name);
    const double tallest = ::tarnwick::HeroSpriteView::maxFrameHeight(offer.name)
                               .value_or(CreatureSizes::displayHeight(offer.name));
    foeHeight_ = tallest;
    delete heroLevel_;
    delete foeLevel_;
    heroLevel_ = new LevelBadge(run.level, qColor(paletteGold()), this);
    foeLevel_ = new LevelBadge(offer.level, accent, this);
    heroLevel_->show();
    foeLevel_->show();
    shade_->accent = accent;
    outline_->accent = accent;
    place();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (!realmID_.empty())
      background_->set(RoguelikeDungeon::named(realmID_), false, double(height() - 14), false);
    place();
  }

 private:
  struct Shade final : QWidget {
    explicit Shade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor accent;
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      QLinearGradient across(0, 0, width(), 0);
      across.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.35f));
      across.setColorAt(0.5, QColor::fromRgbF(0, 0, 0, 0.10f));
      across.setColorAt(1, QColor(accent.red(), accent.green(), accent.blue(), 46));
      p.fillRect(rect(), across);
      QLinearGradient down(0, 0, 0, height());
      down.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.55f));
      down.setColorAt(0.35, Qt::transparent);
      down.setColorAt(0.8, Qt::transparent);
      down.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.45f));
      p.fillRect(rect(), down);
    }
  };
  struct Outline final : QWidget {
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor accent;
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), Qt::transparent,
                      QColor(accent.red(), accent.green(), accent.blue(), 140), 2);
    }
  };

  void place() {
    const int w = width(), h = height();
    background_->setGeometry(0, 0, w, h);
    shade_->setGeometry(0, 0, w, h);
    outline_->setGeometry(0, 0, w, h);
    wheel_->setGeometry(0, 0, w, h);
    const double s = screens::faceOffScale(h, foeHeight_);
    // The row: hero, VS, foe, at most 396 pt wide, scaled by s about its
    // bottom edge, inset 14 pt at the sides and 12 pt at the bottom.
    const int bottom = h - 12;
    const int heroW = int(std::round(kHeroFrame.width() * kHeroScale * s));
    const int heroH = int(std::round(kHeroFrame.height() * s));
    hero_->setDisplayScale(kHeroScale * s, QSize(heroW, heroH));
    const int rowWidth = std::min(w - 28, int(396 * s));
    const int left = (w - rowWidth) / 2;
    hero_->setGeometry(left, bottom - heroH, heroW, heroH);
    foe_->move(left + rowWidth - foe_->width(), bottom - foe_->height());
    versus_->adjustSize();
    versus_->move(left + rowWidth / 2 - versus_->width() / 2 + (heroW - foe_->width()) / 4,
                  bottom - int(26 * s) - versus_->height());
    if (heroLevel_) heroLevel_->move(8, 8);
    if (foeLevel_) foeLevel_->move(w - 8 - foeLevel_->width(), 8);
    outline_->raise();
    wheel_->raise();
  }

  render::BiomeBackgroundView* background_;
  Shade* shade_;
  render::HeroSpriteView* hero_;
  QLabel* versus_;
  FaceOffFoe* foe_;
  Outline* outline_;
  mainwindow::ScrollWheelStepper* wheel_;
  QWidget* heroLevel_ = nullptr;
  QWidget* foeLevel_ = nullptr;
  std::string realmID_;
  double foeHeight_ = 96;
  QColor accent_;
};

// ------------------------------------------------------------- the screen

FoeChoiceView::FoeChoiceView(GameViewModel& vm, RoguelikeRun run, QWidget* parent)
    : FoeChoiceView(vm, std::move(run), [&vm](Date now) { return vm.checkWorldEvent(now); }, parent) {}

FoeChoiceView::FoeChoiceView(GameViewModel& vm, RoguelikeRun run, WorldEventCheck check, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      run_(std::move(run)),
      check_(std::move(check)),
      tasks_(vm.scheduler()),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("FoeChoiceView");
  setAutoFillBackground(false);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  auto* main = new QWidget(this);
  auto* column = new QVBoxLayout(main);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(6);
  auto* header = new QHBoxLayout;
  title_ = plainLabel("", boldSerif(16), Qt::white, main);
  title_->setObjectName("foeChoiceTitle");
  title_->setAccessibleDescription("heading");
  header->addWidget(title_);
  header->addStretch(1);
  header->addWidget(symbolLabel("pause.circle", 10, qColor(paletteMuted()), main));
  header->addWidget(plainLabel("Paused", plainText(10, QFont::Medium), qColor(paletteMuted()), main));
  column->addLayout(header);

  difficulty_ = new QWidget(main);
  difficulty_->setObjectName("foeDifficultyLine");
  new QHBoxLayout(difficulty_);
  difficulty_->layout()->setContentsMargins(0, 0, 0, 0);
  column->addWidget(difficulty_);

  stage_ = new Stage(vm_, [this](int by) { step(by); }, main);
  foe_ = stage_->foe();
  column->addWidget(stage_);
  details_ = new QWidget(main);
  page_layout_ = new QVBoxLayout(details_);
  page_layout_->setContentsMargins(0, 0, 0, 0);
  page_layout_->setSpacing(8);
  column->addWidget(details_);
  noFoe_ = plainLabel("", plainText(12, QFont::Medium), QColor::fromRgbF(1, 1, 1, 0.72f), main);
  noFoe_->setObjectName("noFoeNote");
  noFoe_->setWordWrap(true);
  noFoe_->setAlignment(Qt::AlignHCenter);
  noFoe_->setContentsMargins(20, 120, 20, 0);
  column->addWidget(noFoe_);
  column->addStretch(1);
  outer->addWidget(main, 1);

  auto* footer = new PanelFrame(qColor(paletteInk()), qColor(paletteInk()), this);
  footer->setObjectName("foeChoiceFooter");
  auto* foot = new QVBoxLayout(footer);
  foot->setContentsMargins(14, 10, 14, 10);
  foot->setSpacing(6);
  notice_ = plainLabel("", plainText(10, QFont::Medium), qColor(layers::systemColor(layers::SystemColor::orange)),
                       footer);
  notice_->setObjectName("worldEventNotice");
  notice_->setWordWrap(true);
  notice_->setAlignment(Qt::AlignHCenter);
  foot->addWidget(notice_);
  fight_ = new GoldButton("", footer);
  fight_->setObjectName("fightFoe");
  foot->addWidget(fight_, 0, Qt::AlignHCenter);
  connect(fight_, &QPushButton::clicked, this, [this] { fight(); });
  newJourney_ = new QuietChoiceButton("Begin a new journey", {}, footer);
  newJourney_->setObjectName("beginNewJourney");
  QPalette quiet = newJourney_->palette();
  quiet.setColor(QPalette::ButtonText, QColor::fromRgbF(1, 1, 1, 0.85f));
  newJourney_->setPalette(quiet);
  foot->addWidget(newJourney_, 0, Qt::AlignHCenter);
  connect(newJourney_, &QAbstractButton::clicked, this, [this] { vm_.abandonRun(); });
  auto* edge = new QWidget(this);
  edge->setFixedHeight(1);
  edge->setStyleSheet(QString("background: %1;").arg(qColor(paletteEdge()).name()));
  outer->addWidget(edge);
  outer->addWidget(footer);

  new ArrowKeyPaging(this, [this](int by) { step(by); });
  feed_->set([this] { refresh(); }, false);
}

FoeChoiceView::~FoeChoiceView() {
  feed_.reset();
  tasks_.cancelAll();
}

QWidget* FoeChoiceView::portraitStage() const { return stage_; }

void FoeChoiceView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  startCheck();
}

void FoeChoiceView::startCheck() {
  running_.cancel();
  if (check_) running_ = tasks_.spawn(check_(vm_.missionDate()));
}

void FoeChoiceView::setRun(RoguelikeRun run) {
  const bool newOffers = run.offersMade != run_.offersMade;
  const bool offersChanged = run.offers != run_.offers;
  run_ = std::move(run);
  if (offersChanged) page_.index = 0;
  if (newOffers && shownOnce_) startCheck();
  refresh();
}

void FoeChoiceView::step(int by) {
  if (page_.step(by, run_.offers.size())) refresh();
}

void FoeChoiceView::selectTab(std::size_t index) {
  if (page_.select(index, run_.offers.size())) refresh();
}

void FoeChoiceView::fight() {
  if (!page_.isValid(run_.offers.size())) return;
  const std::vector<FoeOffer> drawn = run_.offers;
  const std::int64_t index = page_.index;
  page_.afterFight(drawn);
  vm_.chooseFoeOffer(index);
}

void FoeChoiceView::refresh() {
  const bool joining = vm_.worldEventJoining.get();
  const std::optional<std::string> notice = vm_.worldEventNotice.get();
  (void)vm_.worldEventToday.get();
  (void)vm_.creatureBestiary.get();
  ReadTracker quiet;  // the parts below follow their art themselves

  title_->setText(qs(screens::foeChoiceTitle(run_)));
  // The difficulty line.
  QLayout* line = difficulty_->layout();
  while (QLayoutItem* item = line->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (const auto d = screens::foeDifficultyLine(run_)) {
    auto* row = static_cast<QHBoxLayout*>(line);
    row->setSpacing(6);
    auto* icon = new RaidDifficultyIcon(d->difficulty, difficulty_);
    icon->setFixedSize(12, 12);
    row->addWidget(icon);
    QLabel* text = plainLabel(d->text, heavyMono(9), qColor(paletteGold()), difficulty_);
    text->setObjectName("foeDifficultyText");
    row->addWidget(text);
    row->addStretch(1);
    auto* crown = new Chip(qs(d->crownLabel), "crown.fill",
                           {heavyMono(9), qColor(paletteRelic()), Qt::transparent, Qt::transparent, 0, false,
                            QMarginsF(0, 0, 0, 0)},
                           difficulty_);
    crown->setObjectName("foeDungeonBossLevel");
    crown->setToolTip(plainToolTip(d->crownHelp));
    row->addWidget(crown);
    difficulty_->show();
  } else {
    difficulty_->hide();
  }

  const screens::FightButton button = screens::fightButton(run_, page_.index, joining);
  fight_->setText(qs(button.title));
  fight_->setEnabled(button.enabled);
  const std::optional<std::string> noFoe = screens::noFoeNote(run_);
  fight_->setVisible(!noFoe);
  newJourney_->setVisible(noFoe.has_value());
  noFoe_->setVisible(noFoe.has_value());
  noFoe_->setText(noFoe ? qs(*noFoe) : QString());
  notice_->setVisible(notice.has_value());
  notice_->setText(notice ? qs(*notice) : QString());
  rebuildCard();
}

void FoeChoiceView::rebuildCard() {
  while (QLayoutItem* item = page_layout_->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  const std::size_t count = run_.offers.size();
  if (!page_.isValid(count)) {
    stage_->hide();
    details_->hide();
    return;
  }
  stage_->show();
  details_->show();
  const FoeOffer& offer = run_.offers[static_cast<std::size_t>(page_.index)];
  const std::string locale = currentLocaleId();
  const QColor accent = qColor(screens::foeAccent(run_, offer));
  const WorldEventSnapshot* snapshot = screens::foeWorldEventSnapshot(offer, vm_.worldEventToday.peek());
  stage_->set(run_, offer, accent);

  // Name row.
  auto* nameRow = new QWidget(details_);
  auto* names = new QHBoxLayout(nameRow);
  names->setContentsMargins(0, 0, 0, 0);
  names->setSpacing(8);
  names->addStretch(1);
  if (screens::isOpenNemesis(run_, offer)) {
    QLabel* mark = symbolLabel("xmark.shield.fill", 14, Qt::white, nameRow);
    mark->setObjectName("foeNemesisMark");
    mark->setToolTip(plainToolTip(screens::nemesisHelp()));
    names->addWidget(mark);
  }
  QFont nameFont = heavyMono(18);
  nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  QLabel* name = plainLabel(uppercased(offer.name), nameFont, Qt::white, nameRow);
  name->setObjectName("foeName");
  names->addWidget(name);
  if (screens::isNewToBestiary(vm_.creatureBestiary.peek(), offer.name)) {
    QLabel* sparkles = symbolLabel("sparkles", 10, qColor(paletteGold()), nameRow);
    sparkles->setObjectName("foeNewToBestiary");
    sparkles->setToolTip(plainToolTip(std::string(screens::kNewToBestiaryHelp)));
    names->addWidget(sparkles);
  }
  auto* tag = new Chip(qs(screens::foeTag(run_, offer) + screens::levelGapSuffix(run_, offer)), {},
                       {heavyMono(9), accent, QColor(accent.red(), accent.green(), accent.blue(), 36),
                        QColor(accent.red(), accent.green(), accent.blue(), 204), 2, false, QMarginsF(6, 3, 6, 3)},
                       nameRow);
  tag->setObjectName("foeTag");
  tag->setToolTip(plainToolTip(screens::threatLine(run_, offer)));
  names->addWidget(tag);
  names->addStretch(1);
  page_layout_->addWidget(nameRow);

  // Flavour and skills.
  auto* flavourRow = new QWidget(details_);
  auto* flavours = new QHBoxLayout(flavourRow);
  flavours->setContentsMargins(0, 0, 0, 0);
  flavours->setSpacing(6);
  flavours->addStretch(1);
  QLabel* flavour = plainLabel(screens::flavourLine(run_, offer, snapshot, locale), plainText(11),
                               QColor::fromRgbF(1, 1, 1, 0.72f), flavourRow);
  flavour->setObjectName("foeFlavour");
  flavours->addWidget(flavour);
  const double ward = screens::foeSkillWard(run_, offer);
  for (const FoeSkill& skill : screens::foeSkills(offer)) {
    auto* chip = new Chip(qs(skill.title()), std::string(skill.icon()),
                          {heavyMono(9), qColor(paletteMuted()), qColor(paletteDeep()), qColor(paletteSteel(), 0.6), 1,
                           true, QMarginsF(5, 2, 5, 2)},
                          flavourRow);
    chip->setObjectName("foeSkill");
    chip->setToolTip(plainToolTip(std::string(skill.title()) + ": " + skill.summary(ward)));
    flavours->addWidget(chip);
  }
  flavours->addStretch(1);
  page_layout_->addWidget(flavourRow);

  // Stats.
  auto* stats = new PanelFrame(qColor(paletteDeep()), qColor(paletteSteel(), 0.55), details_);
  stats->setObjectName("foeStats");
  auto* columns = new QHBoxLayout(stats);
  columns->setContentsMargins(10, 7, 10, 7);
  columns->setSpacing(0);
  if (offer.worldEvent)
    columns->addWidget(statColumn("PARTY", screens::partyText(snapshot), "person.3.fill",
                                  screens::partyHelp(offer, locale), stats),
                       1);
  else
    columns->addWidget(
        statColumn("TIME",
                   screens::timeValue(screens::minutesToKill(run_, offer, vm_.missionDate(), LocalCalendar::system())),
                   "keyboard", "About how long it takes to kill it at your recent typing pace.", stats),
        1);
  columns->addWidget(statColumn("XP", screens::experienceValue(screens::shownExperience(run_, offer), locale),
                                "star.fill", screens::experienceHelp(run_, offer, locale), stats),
                     1);
  const screens::LootCell loot = screens::lootCell(offer);
  columns->addWidget(statColumn("LOOT", loot.text, loot.symbol, {}, stats), 1);
  page_layout_->addWidget(stats);

  // Tabs.
  if (count >= 2) {
    auto* tabs = new QWidget(details_);
    tabs->setObjectName("foeTabs");
    auto* row = new QHBoxLayout(tabs);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (std::size_t i = 0; i < count; ++i) {
      const FoeOffer& o = run_.offers[i];
      auto* tab = new FoeTabButton(screens::foeTab(run_, o, locale), o.name, qColor(screens::foeAccent(run_, o)),
                                   page_.index == static_cast<std::int64_t>(i), screens::isOpenNemesis(run_, o), tabs);
      tab->setObjectName(qs("foeTab-" + std::to_string(i)));
      connect(tab, &QAbstractButton::clicked, this, [this, i] { selectTab(i); });
      row->addWidget(tab, 1);
    }
    page_layout_->addWidget(tabs);
  }
}

}  // namespace tarnwick::ui
