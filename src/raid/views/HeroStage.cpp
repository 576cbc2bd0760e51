#include "raid/views/HeroStage.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "art/pixels/TintedImage.h"
#include "art/render/ArtTask.h"
#include "art/render/LayerRenderer.h"
#include "art/sprites/views/SpriteViews.h"
#include "art/store/ArtworkStore.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "raid/screens/HeroCarousel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PagingInput.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"

namespace tarnwick::ui {

namespace {

using screens::paletteBark;
using screens::paletteDeep;
using screens::paletteGold;
using screens::paletteSteel;

constexpr int kStageHeight = 118;
constexpr QSize kSilhouetteBox{84, 96};
constexpr QSize kShadowBox{84, 72};
constexpr int kSilhouetteInset = 34;
constexpr QSize kArrowBox{28, 40};
constexpr QSize kPortraitBox{46, 40};
constexpr QSize kPortraitClip{36, 30};
constexpr int kCrossFadeMilliseconds = 150;

QString qs(const std::string& text) { return QString::fromStdString(text); }

render::HeroSpriteView::Options idleFigure(const std::string& heroID, layers::Size portrait) {
  return {.pose = HeroPose::idle(), .heroID = heroID, .centeredInFrame = false, .portraitSize = portrait,
          .skinID = std::nullopt, .animates = true};
}

}  // namespace

// ------------------------------------------------------------ shadow still

HeroShadowStill::HeroShadowStill(QWidget* parent)
    : HeroShadowStill(ArtworkStore::shared(), ArtworkStore::shared().heroSheets(), parent) {}

HeroShadowStill::HeroShadowStill(ArtworkStore& store, HeroSpriteSheet::Sheets& sheets, QWidget* parent)
    : QWidget(parent), store_(store), sheets_(sheets), loader_(new render::ArtTask(this, store)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Art that arrives for the hero (another view fetched it) fills an empty
  // still; a built silhouette is never built again for the same hero.
  loader_->setOnArtworkChange([this] {
    if (frameHeroID_ != heroID_ && takeFrame(heroID_)) update();
  });
}

void HeroShadowStill::setHeroID(std::string heroID) {
  if (heroID == heroID_ && loader_->key()) return;
  heroID_ = std::move(heroID);
  loader_->setKey(heroID_, [this, hero = heroID_] { return build(hero); });
}

void HeroShadowStill::setMirrored(bool mirrored) {
  mirrored_ = mirrored;
  update();
}

bool HeroShadowStill::takeFrame(const std::string& heroID) {
  const auto frames = sheets_.frame(HeroPose::idle(), heroID, std::nullopt);
  if (frames.empty() || !frames.front().image) return false;
  frame_ = render::LayerRenderer::toImage(*shadowImage(*frames.front().image));
  frameHeroID_ = heroID;
  return true;
}

Async<void> HeroShadowStill::build(std::string heroID) {
  co_await store_.prepareHero(heroID, std::nullopt);
  if (!takeFrame(heroID)) {
    // No idle clip for this hero: the side stays empty.
    frame_ = QImage();
    frameHeroID_ = heroID;
  }
  update();
}

void HeroShadowStill::paintEvent(QPaintEvent*) {
  if (frame_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const double s = std::min(double(width()) / frame_.width(), double(height()) / frame_.height());
  const QSizeF fitted(frame_.width() * s, frame_.height() * s);
  QRectF box(QPointF(0, 0), fitted);
  box.moveCenter(QRectF(rect()).center());
  if (mirrored_) {
    p.translate(width(), 0);
    p.scale(-1, 1);
  }
  p.drawImage(box, frame_);
}

// ------------------------------------------------------------------ parts

// The lit stage: the tint's glow and the floor shadow under the hero.
class HeroStage::Stage final : public QWidget {
 public:
  Stage(layers::Color tint, std::function<void()> resized, QWidget* parent)
      : QWidget(parent), tint_(tint), resized_(std::move(resized)) {
    setObjectName("heroStageArea");
    setFixedHeight(kStageHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void setTint(layers::Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    update();
  }
  const layers::Color& tint() const { return tint_; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (resized_) resized_();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    QRadialGradient glow(c, 80);
    glow.setColorAt(0, qColor(tint_, 0.35));
    glow.setColorAt(0.5, qColor(tint_, 0.08));
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 85, 85);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.45f));
    p.drawEllipse(c + QPointF(0, 50), 42, 4.5);
  }

 private:
  layers::Color tint_;
  std::function<void()> resized_;
};

// A neighbour's silhouette standing on its own small shadow; a click steps to it.
class HeroStage::Silhouette final : public QAbstractButton {
 public:
  Silhouette(HeroShadowStill* still, QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kSilhouetteBox);
    setCursor(Qt::PointingHandCursor);
    still->setParent(this);
    still->setFixedSize(kShadowBox);
    still->move((kSilhouetteBox.width() - kShadowBox.width()) / 2, (kSilhouetteBox.height() - kShadowBox.height()) / 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.4f));
    p.drawEllipse(QRectF(rect()).center() + QPointF(0, 34), 26, 3);
  }
};

// The carousel's arrow: a gold chevron on a deep pixel tile.
class HeroStage::Arrow final : public QAbstractButton {
 public:
  Arrow(std::string symbol, QWidget* parent) : QAbstractButton(parent), symbol_(std::move(symbol)) {
    setFixedSize(kArrowBox);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);  // the arrow keys work without focus
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(paletteDeep(), 0.92), qColor(paletteGold(), 0.8),
                    2);
    QRectF box(0, 0, 13, 13);
    box.moveCenter(QRectF(rect()).center());
    drawSymbol(p, symbol_, box, qColor(paletteGold()));
  }

 private:
  std::string symbol_;
};

// A small portrait of one offered hero; a click chooses it.
class HeroStage::Portrait final : public QAbstractButton {
 public:
  Portrait(const RoguelikeHero& hero, std::function<bool()> reduceMotion, QWidget* parent)
      : QAbstractButton(parent), opacity_(new QGraphicsOpacityEffect(this)) {
    setObjectName(qs("heroPortrait-" + hero.id));
    setFixedSize(kPortraitBox);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(qs(hero.name));
    auto* figure = new render::HeroSpriteView(std::move(reduceMotion), this);
    figure->setDisplayScale(1, kPortraitClip);
    figure->move((kPortraitBox.width() - kPortraitClip.width()) / 2,
                 (kPortraitBox.height() - kPortraitClip.height()) / 2);
    figure->set(idleFigure(hero.id, {34, 28}));
    setGraphicsEffect(opacity_);
    setSelected(false);
  }
  void setSelected(bool selected) {
    selected_ = selected;
    opacity_->setOpacity(selected ? 1 : 0.6);
    setAccessibleDescription(selected ? "selected" : "");
    update();
  }
  bool isSelected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(selected_ ? paletteBark() : paletteDeep()),
                    selected_ ? qColor(paletteGold()) : qColor(paletteSteel(), 0.6), 2);
  }

 private:
  QGraphicsOpacityEffect* opacity_;
  bool selected_ = false;
};

// ------------------------------------------------------------------ stage

void HeroStage::setTint(layers::Color tint) { static_cast<Stage*>(stage_)->setTint(tint); }

layers::Color HeroStage::tint() const { return static_cast<Stage*>(stage_)->tint(); }

HeroStage::HeroStage(std::vector<RoguelikeHero> heroes, layers::Color tint, RosterHelp rosterHelp, Choose choose,
                     std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent),
      heroes_(std::move(heroes)),
      rosterHelp_(std::move(rosterHelp)),
      choose_(std::move(choose)),
      reduceMotion_(std::move(reduceMotion)) {
  setObjectName("HeroStage");
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(8);

  stage_ = new Stage(tint, [this] { placeStage(); }, this);
  sprite_ = makeSprite();
  previousShadow_ = new HeroShadowStill;
  previousShadow_->setObjectName("previousShadow");
  previousShadow_->setMirrored(true);
  nextShadow_ = new HeroShadowStill;
  nextShadow_->setObjectName("nextShadow");
  previousSilhouette_ = new Silhouette(previousShadow_, stage_);
  previousSilhouette_->setObjectName("previousHeroSilhouette");
  nextSilhouette_ = new Silhouette(nextShadow_, stage_);
  nextSilhouette_->setObjectName("nextHeroSilhouette");
  previousArrow_ = new Arrow("chevron.left", stage_);
  previousArrow_->setObjectName("previousHero");
  previousArrow_->setAccessibleName("Previous hero");
  nextArrow_ = new Arrow("chevron.right", stage_);
  nextArrow_->setObjectName("nextHero");
  nextArrow_->setAccessibleName("Next hero");
  connect(previousSilhouette_, &QAbstractButton::clicked, this, [this] { step(-1); });
  connect(nextSilhouette_, &QAbstractButton::clicked, this, [this] { step(+1); });
  connect(previousArrow_, &QAbstractButton::clicked, this, [this] { step(-1); });
  connect(nextArrow_, &QAbstractButton::clicked, this, [this] { step(+1); });
  // Over the stage, taking no clicks: the buttons beneath keep theirs.
  wheel_ = new mainwindow::ScrollWheelStepper([this](int by) { step(by); }, stage_);
  new SwipePaging(stage_, [this](int by) { step(by); });
  new ArrowKeyPaging(this, [this](int by) { step(by); }, [] { return wardrobeIsOpen(); });
  column_->addWidget(stage_);

  nameRow_ = new QHBoxLayout;
  nameRow_->setSpacing(10);
  nameRow_->addStretch(1);
  QFont nameFont = heavyMono(20);
  nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  name_ = mainwindow::textLabel("", nameFont, Qt::white, this);
  name_->setObjectName("heroName");
  nameRow_->addWidget(name_);
  nameRow_->addStretch(1);
  column_->addLayout(nameRow_);

  appearanceRow_ = new QHBoxLayout;
  appearanceRow_->setContentsMargins(0, 0, 0, 0);
  column_->addLayout(appearanceRow_);

  howToPlay_ = mainwindow::textLabel("", plainText(11), QColor::fromRgbF(1, 1, 1, 0.72f), this);
  howToPlay_->setObjectName("heroHowToPlay");
  howToPlay_->setWordWrap(true);
  howToPlay_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  howToPlay_->setMinimumHeight(30);
  howToPlay_->setContentsMargins(12, 0, 12, 0);
  column_->addWidget(howToPlay_);

  column_->addStretch(1);  // where the details go, the spacer after them

  auto* roster = new QHBoxLayout;
  roster->setSpacing(6);
  roster->addStretch(1);
  for (const RoguelikeHero& hero : heroes_) {
    auto* portrait = new Portrait(hero, reduceMotion_, this);
    connect(portrait, &QAbstractButton::clicked, this, [this, id = hero.id] {
      for (const RoguelikeHero& h : heroes_)
        if (h.id == id && choose_) choose_(h);
    });
    portraits_.push_back(portrait);
    roster->addWidget(portrait);
  }
  roster->addStretch(1);
  column_->addLayout(roster);
  refreshRosterHelp();
}

void HeroStage::setBadge(QWidget* badge) {
  if (badge_) nameRow_->removeWidget(badge_);
  badge_ = badge;
  if (badge_) nameRow_->insertWidget(2, badge_, 0, Qt::AlignVCenter);
}

void HeroStage::setDetails(QWidget* details) {
  if (details_) column_->removeWidget(details_);
  details_ = details;
  // After the how-to-play line, before the spacer and the roster.
  if (details_) column_->insertWidget(column_->indexOf(howToPlay_) + 1, details_);
}

void HeroStage::refreshRosterHelp() {
  for (std::size_t i = 0; i < portraits_.size(); ++i)
    portraits_[i]->setToolTip(rosterHelp_ ? plainToolTip(rosterHelp_(heroes_[i])) : QString());
}

void HeroStage::setHero(const RoguelikeHero& hero) {
  if (shown_ && hero.id == heroID_) return;
  shown_ = true;
  const bool first = heroID_.empty();
  heroID_ = hero.id;
  if (!first) crossFade();
  sprite_->set(idleFigure(hero.id, {120, 98}));
  name_->setText(qs(hero.name).toUpper());
  howToPlay_->setText(qs(hero.howToPlay()));
  // The Appearance button names its hero for good: a new hero, a new button.
  delete appearance_;
  appearance_ = new HeroAppearanceButton(hero.id, /*compact=*/false, this);
  appearance_->setObjectName("heroAppearance");
  appearanceRow_->addWidget(appearance_, 0, Qt::AlignHCenter);
  const screens::HeroCarousel carousel(heroes_, heroID_);
  const std::optional<std::size_t> selected = carousel.selectedIndex();
  for (std::size_t i = 0; i < portraits_.size(); ++i)
    static_cast<Portrait*>(portraits_[i])->setSelected(selected == i);
  showNeighbours();
}

render::HeroSpriteView* HeroStage::makeSprite() {
  auto* sprite = new render::HeroSpriteView(reduceMotion_, stage_);
  sprite->setObjectName("stageHero");
  sprite->move((stage_->width() - sprite->width()) / 2, (kStageHeight - sprite->height()) / 2);
  sprite->show();
  return sprite;
}

// The old hero fades out as the new one fades in (an ease-out of 0.15 s);
// under Reduce Motion the new one simply stands there.
void HeroStage::crossFade() {
  if (render::HeroSpriteView* old = std::exchange(leaving_, nullptr)) delete old;  // a running fade ends at once
  if (reduceMotion_ && reduceMotion_()) return;
  leaving_ = sprite_;
  leaving_->setObjectName("leavingHero");
  sprite_ = makeSprite();
  auto* out = new QGraphicsOpacityEffect(leaving_);
  leaving_->setGraphicsEffect(out);
  auto* in = new QGraphicsOpacityEffect(sprite_);
  in->setOpacity(0);
  sprite_->setGraphicsEffect(in);
  auto* fade = new QVariantAnimation(leaving_);
  fade->setDuration(kCrossFadeMilliseconds);
  fade->setEasingCurve(QEasingCurve::OutCubic);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  QPointer<render::HeroSpriteView> arriving = sprite_;
  QPointer<render::HeroSpriteView> gone = leaving_;
  connect(fade, &QVariantAnimation::valueChanged, this, [out, in, arriving](const QVariant& v) {
    out->setOpacity(1 - v.toDouble());
    if (arriving) in->setOpacity(v.toDouble());
  });
  connect(fade, &QVariantAnimation::finished, this, [this, arriving, gone] {
    if (arriving) arriving->setGraphicsEffect(nullptr);
    if (!gone || gone != leaving_) return;
    leaving_ = nullptr;
    gone->deleteLater();
  });
  fade->start();
  previousArrow_->raise();
  nextArrow_->raise();
  wheel_->raise();
}

void HeroStage::showNeighbours() {
  const screens::HeroCarousel carousel(heroes_, heroID_);
  const RoguelikeHero* previous = carousel.neighbour(-1);
  const RoguelikeHero* next = carousel.neighbour(+1);
  previousSilhouette_->setVisible(previous != nullptr);
  nextSilhouette_->setVisible(next != nullptr);
  if (previous) {
    previousShadow_->setHeroID(previous->id);
    previousSilhouette_->setAccessibleName(qs("Previous hero: " + previous->name));
  }
  if (next) {
    nextShadow_->setHeroID(next->id);
    nextSilhouette_->setAccessibleName(qs("Next hero: " + next->name));
  }
}

void HeroStage::step(int offset) {
  const screens::HeroCarousel carousel(heroes_, heroID_);
  if (const RoguelikeHero* hero = carousel.step(offset); hero && choose_) choose_(*hero);
}

void HeroStage::placeStage() {
  if (!wheel_) return;  // still being built
  const int w = stage_->width();
  const int h = kStageHeight;
  sprite_->move((w - sprite_->width()) / 2, (h - sprite_->height()) / 2);
  if (leaving_) leaving_->move(sprite_->pos());
  const int sy = (h - kSilhouetteBox.height()) / 2;
  previousSilhouette_->move(kSilhouetteInset, sy);
  nextSilhouette_->move(w - kSilhouetteInset - kSilhouetteBox.width(), sy);
  const int ay = (h - kArrowBox.height()) / 2;
  previousArrow_->move(0, ay);
  nextArrow_->move(w - kArrowBox.width(), ay);
  previousArrow_->raise();
  nextArrow_->raise();
  wheel_->setGeometry(0, 0, w, h);
  wheel_->raise();
}

}  // namespace tarnwick::ui
