#include "art/sprites/views/SpriteViews.h"

#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "art/render/LayerRenderer.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::render {

namespace {

using layers::SpriteLayerView;

void makeDecorative(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setFocusPolicy(Qt::NoFocus);
}

std::string stillKey(std::string_view name) { return "creature:" + std::string(name); }

// Halves away from zero.
double roundHalfAway(double v) { return std::round(v); }

}  // namespace

// ---- CreatureStillView

CreatureStillView::CreatureStillView(QWidget* parent)
    : CreatureStillView(ArtworkStore::shared(), Scheduler::main(), parent) {}

CreatureStillView::CreatureStillView(ArtworkStore& store, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), store_(store), scheduler_(scheduler), loader_(new ArtTask(this, store, scheduler)) {
  makeDecorative(this);
}

void CreatureStillView::set(std::string name, double size, bool silhouette) {
  size_ = size;
  silhouette_ = silhouette;
  name_ = std::move(name);
  setFixedSize(static_cast<int>(std::ceil(size)), static_cast<int>(std::ceil(size)));
  loader_->setKey(name_, [this, shown = name_] { return loadStill(shown); });
  update();
}

Async<void> CreatureStillView::loadStill(std::string name) {
  if (store_.thumbnails().get(stillKey(name))) co_return;
  co_await sleepFor(scheduler_, kDebounce);
  BitmapRef still = co_await store_.creatureStill(name);
  if (!still) co_return;
  loaded_ = std::pair{std::move(name), std::move(still)};
  update();
}

BitmapRef CreatureStillView::shownImage() const {
  if (loaded_ && loaded_->first == name_) return loaded_->second;
  if (auto cached = store_.thumbnails().get(stillKey(name_))) return cached->image;
  return nullptr;
}

void CreatureStillView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF box((width() - size_) / 2, (height() - size_) / 2, size_, size_);
  const BitmapRef image = shownImage();
  const QColor grey = toQColor(layers::Palette::mutedGrey());
  if (!image) {
    // The symbol at its natural size, about a body line high.
    const double side = std::min(17.0, size_);
    ui::drawSymbol(p, "questionmark", QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side),
                   grey);
    return;
  }
  QImage picture = LayerRenderer::toImage(*image);
  if (silhouette_) {
    QPainter tint(&picture);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor shade = grey;
    shade.setAlphaF(0.35);
    tint.fillRect(picture.rect(), shade);
  }
  const double s = std::min(size_ / image->width(), size_ / image->height());
  const QSizeF fitted(image->width() * s, image->height() * s);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), picture);
}

// ---- HeroSpriteView

HeroSpriteView::HeroSpriteView(std::function<bool()> reduceMotion, QWidget* parent)
    : HeroSpriteView(std::move(reduceMotion), ArtworkStore::shared(), ArtworkStore::shared().heroSheets(),
                     HeroSpriteCatalog::shared(), layers::mediaClock(), Scheduler::main(), parent) {}

HeroSpriteView::HeroSpriteView(std::function<bool()> reduceMotion, ArtworkStore& store,
                               HeroSpriteSheet::Sheets& sheets, const HeroSpriteCatalog& catalog,
                               const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      reduceMotion_(std::move(reduceMotion)),
      store_(store),
      sheets_(sheets),
      catalog_(catalog),
      host_(new SpriteHostView(clock, scheduler, this)),
      loader_(new ArtTask(this, store, scheduler)) {
  makeDecorative(this);
  const auto frame = ::tarnwick::HeroSpriteView::kFrame;
  setFixedSize(static_cast<int>(frame.width), static_cast<int>(frame.height));
  host_->setGeometry(0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height));
  loader_->setOnArtworkChange([this] { rebuild(); });
}

void HeroSpriteView::set(Options options) {
  options_ = std::move(options);
  std::string key;
  const auto skin = options_.skinID ? std::optional<std::string_view>(*options_.skinID) : std::nullopt;
  for (const std::string& name : sheets_.load(options_.heroID, skin)) key += name;
  loader_->setKey(key, [this, hero = options_.heroID, skinID = options_.skinID] { return prepare(hero, skinID); });
  rebuild();
}

Async<void> HeroSpriteView::prepare(std::string heroID, std::optional<std::string> skinID) {
  co_await store_.prepareHero(std::move(heroID), std::move(skinID));
  rebuild();
}

void HeroSpriteView::setDisplayScale(double scale, QSize box) {
  displayScale_ = scale;
  setFixedSize(box);
  host_->setGeometry(QRect(QPoint(0, 0), box));
  rebuild();
}

void HeroSpriteView::rebuild() {
  figure_ = ::tarnwick::HeroSpriteView::figure(options_, reduceMotion_ && reduceMotion_(), sheets_, catalog_);
  const auto frame = ::tarnwick::HeroSpriteView::kFrame;
  if (displayScale_ == 1 && width() == int(frame.width) && height() == int(frame.height)) {
    host_->update(figure_.sprite);
    return;
  }
  const double s = displayScale_;
  const double cx = frame.width / 2, cy = frame.height / 2;
  const double bx = width() / 2.0, by = height() / 2.0;
  auto place = [&](std::vector<layers::SpriteLayerView::Cel>& cels) {
    for (auto& cel : cels)
      cel.rect = {bx + (cel.rect.x - cx) * s, by + (cel.rect.y - cy) * s, cel.rect.width * s, cel.rect.height * s};
  };
  layers::SpriteLayerView sprite = figure_.sprite;
  place(sprite.cels);
  if (sprite.swing) {
    place(sprite.swing->cels);
    place(sprite.swing->alternateCels);
  }
  host_->update(sprite);
}

// ---- RaidPetPair

RaidPetPairLayout RaidPetPairLayout::make(double halfWidth, double sheetScale, double rowWidth) {
  RaidPetPairLayout l;
  l.pad = std::max(roundHalfAway(halfWidth + 2), 24.0);
  l.gap = 24 + 6 * std::min(std::max((rowWidth - 276) / 120, 0.0), 1.0);
  l.lead = roundHalfAway(std::max(halfWidth + l.pad - 48, 0.0) + l.gap);
  l.size = {l.lead + 126 * RaidPetPair::kHeroScale, std::max(sheetScale * 60 + 6, 108.0)};
  l.petFrame = {l.pad - 32, l.size.height - 64 + 2, 64, 64};
  l.heroFrame = {l.lead, l.size.height - 110, 126, 110};
  return l;
}

RaidPetPair::RaidPetPair(std::function<bool()> reduceMotion, QWidget* parent)
    : RaidPetPair(std::move(reduceMotion), ArtworkStore::shared(), ArtworkStore::shared().heroSheets(),
                  layers::mediaClock(), Scheduler::main(), parent) {}

RaidPetPair::RaidPetPair(std::function<bool()> reduceMotion, ArtworkStore& store, HeroSpriteSheet::Sheets& sheets,
                         const layers::MediaClock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      reduceMotion_(std::move(reduceMotion)),
      store_(store),
      sheets_(sheets),
      clock_(clock),
      host_(new LayerHostView(clock, scheduler, this)),
      petLayer_(layers::Layer::make()),
      heroScale_(layers::Layer::make()),
      heroTurn_(layers::Layer::make()),
      loader_(new ArtTask(this, store, scheduler)) {
  makeDecorative(this);
  setAccessibleName(QString());
  host_->rootLayer().addSublayer(petLayer_);
  host_->rootLayer().addSublayer(heroScale_);
  heroScale_->addSublayer(heroTurn_);
  pet_ = std::make_unique<layers::SpriteHost>(*petLayer_, clock);
  hero_ = std::make_unique<layers::SpriteHost>(*heroTurn_, clock);
  loader_->setOnArtworkChange([this] { rebuild(); });
}

void RaidPetPair::set(std::shared_ptr<const RaidPetSheet> sheet, std::string heroID, RaidPetClip clip,
                      double rowWidth) {
  sheet_ = std::move(sheet);
  heroID_ = std::move(heroID);
  clip_ = clip;
  rowWidth_ = rowWidth;
  loader_->setKey(heroID_, [this, hero = heroID_] { return prepare(hero); });
  rebuild();
  if (isVisible()) followClip();
}

Async<void> RaidPetPair::prepare(std::string heroID) {
  co_await store_.prepareHero(std::move(heroID), std::nullopt);
  rebuild();
}

void RaidPetPair::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  followClip();
}

void RaidPetPair::followClip() {
  if (shownClip_ == clip_) return;
  shownClip_ = clip_;
  const bool defeat = clip_ == RaidPetClip::defeat;
  setFallen(defeat, defeat && !(reduceMotion_ && reduceMotion_()));
}

void RaidPetPair::setFallen(bool fallen, bool animated) {
  fallen_ = fallen;
  heroTurn_->removeAnimation("fall");
  heroTurn_->setTransform(fallen ? layers::AffineTransform::rotation(kFallAngle) : layers::AffineTransform{});
  if (fallen && animated) {
    // On top of the lying transform: from upright to lying, gathering speed.
    layers::Animation fall = layers::Animation::basic(layers::KeyPath::rotation, -kFallAngle, 0.0, kFallDuration);
    fall.timingFunction = layers::TimingFunction::easeIn();
    heroTurn_->addAnimation("fall", fall, clock_);
  }
}

void RaidPetPair::rebuild() {
  const bool reduce = reduceMotion_ && reduceMotion_();
  const double halfWidth = sheet_ ? sheet_->halfWidth : 0;
  const double scale = sheet_ ? sheet_->scale : 1;
  layout_ = RaidPetPairLayout::make(halfWidth, scale, rowWidth_);
  setFixedSize(static_cast<int>(std::ceil(layout_.size.width)), static_cast<int>(std::ceil(layout_.size.height)));
  host_->setGeometry(rect());

  petLayer_->setFrame(layout_.petFrame);
  pet_->update(sheet_ ? sheet_->spriteCels(clip_, 0, true, scale, reduce) : SpriteLayerView{});

  // The hero's frame, scaled 0.9 about its bottom-leading corner, turned
  // about its feet (54, 108) when fallen.
  const layers::Rect& frame = layout_.heroFrame;
  heroScale_->setAnchorPoint({0, 1});
  heroScale_->setBounds({0, 0, frame.width, frame.height});
  heroScale_->setPosition({frame.x, frame.maxY()});
  heroScale_->setTransform(layers::AffineTransform::scaling(kHeroScale, kHeroScale));
  heroTurn_->setAnchorPoint({54.0 / 126, 108.0 / 110});
  heroTurn_->setBounds({0, 0, frame.width, frame.height});
  heroTurn_->setPosition({54, 108});

  HeroPose pose = HeroPose::idle();
  if (clip_ == RaidPetClip::activation) pose = HeroPose::attack();
  if (clip_ == RaidPetClip::victory) pose = HeroPose::victory();
  SpriteLayerView hero;
  hero.cels = ::tarnwick::HeroSpriteView::placedFrames(pose, heroID_, reduce, std::nullopt, sheets_);
  if (pose == HeroPose::attack()) {
    const double attack = sheets_.clipDuration(HeroPose::attack(), heroID_, std::nullopt)
                              .value_or(::tarnwick::HeroSpriteView::kDefaultAttackDuration);
    hero.frameDuration = attack / static_cast<double>(std::max<std::size_t>(hero.cels.size(), 1));
  } else {
    hero.frameDuration = pose == HeroPose::victory() ? ::tarnwick::HeroSpriteView::kVictoryFrame
                                                     : ::tarnwick::HeroSpriteView::kPoseFrame;
  }
  if (reduce) {
    hero.playback = SpriteLayerView::Playback::still;
  } else {
    hero.playback = clip_ == RaidPetClip::idle ? SpriteLayerView::Playback::loop : SpriteLayerView::Playback::once;
  }
  hero.synchronizesLoop = pose == HeroPose::idle();
  hero_->update(hero);
}

}  // namespace tarnwick::render
