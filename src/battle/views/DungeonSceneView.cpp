#include "battle/views/DungeonSceneView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/layers/Palette.h"
#include "art/render/ArtTask.h"
#include "art/render/BandedPaint.h"
#include "art/render/BossAtmosphereView.h"
#include "art/render/LayerRenderer.h"
#include "art/render/LiveSpriteView.h"
#include "art/scenery/BossAtmosphere.h"
#include "art/scenery/SceneryTables.h"
#include "art/scenery/views/FightBackgroundViews.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "model/GameViewModel.h"
#include "progress/CreatureSize.h"

namespace tarnwick::battle {

using render::toQColor;

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void makeDecorative(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setFocusPolicy(Qt::NoFocus);
}

std::string joined(const std::array<std::string, 4>& key) {
  std::string out;
  for (const std::string& part : key) {
    out += part;
    out += '\x1f';
  }
  return out;
}

// The chapter picture of a classic level while it is in memory.
BitmapRef chapterPicture(ArtworkStore& store, int level) {
  return store.image(classicChapterPictureName(classicChapterIndex(level)));
}

}  // namespace

// The shading over the backdrop and, for a ranked boss, the vignette and
// the glow under its feet.
class DungeonSceneView::Shade final : public QWidget {
 public:
  explicit Shade(DungeonSceneView* scene) : QWidget(scene), scene_(scene) { makeDecorative(this); }

  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    render::paintInBands(p, event->region(), [&] { draw(p); });
  }

  // What `draw` draws now, for a picture that keeps the shading composed.
  std::string key() const {
    std::string out = "shading";
    if (!scene_->showsRankLayers()) return out;
    const SceneGeometry g = scene_->geometryNow();
    const QColor tint = toQColor(rankTint(scene_->stage_.bossRank).withAlpha(0.5));
    out += ' ' + std::to_string(tint.rgba()) + ' ' + std::to_string(g.stageWidth) + ' ' + std::to_string(g.feetLine);
    return out;
  }

  // The shading over the whole scene (the shade covers it).
  void draw(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    QLinearGradient shading(0, 0, 0, H);
    shading.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.95f));
    shading.setColorAt(0.25, QColor::fromRgbF(0, 0, 0, 0.70f));
    shading.setColorAt(0.55, QColor::fromRgbF(0, 0, 0, 0));
    shading.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.65f));
    p.fillRect(rect(), shading);
    if (!scene_->showsRankLayers()) return;

    // Clear out to 0.22 W, black at 70 % at 0.78 W, around the unit point (0.5, 0.6).
    const QPointF centre(W * 0.5, H * 0.6);
    const double outer = std::max(0.78 * W, 1.0);
    QRadialGradient vignette(centre, outer);
    vignette.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0));
    vignette.setColorAt(0.22 / 0.78, QColor::fromRgbF(0, 0, 0, 0));
    vignette.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.7f));
    p.fillRect(rect(), vignette);

    // A 190 × 40 ellipse centred under the boss's box on the feet line.
    const SceneGeometry g = scene_->geometryNow();
    const QPointF glowCentre(W / 2 + g.stageWidth / 2 - 90, g.feetLine);
    QRadialGradient glow(QPointF(0, 0), 95);
    glow.setColorAt(0, toQColor(rankTint(scene_->stage_.bossRank).withAlpha(0.5)));
    glow.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.translate(glowCentre);
    p.scale(1, 40.0 / 190.0);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 95, 95);
  }

  DungeonSceneView* scene_;
};

// "Downloading artwork…" with a small busy bar, or the failure with "Retry",
// on a near-black rounded plate.
class DungeonSceneView::StatusStrip final : public QWidget {
 public:
  explicit StatusStrip(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    busy_ = new QProgressBar(this);
    busy_->setRange(0, 0);
    busy_->setTextVisible(false);
    busy_->setFixedSize(28, 6);
    busy_->setAccessibleName(qs(kArtworkDownloading));
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    // The failure wraps rather than runs out of a narrow scene.
    text_->setWordWrap(true);
    QFont font = text_->font();
    font.setPointSizeF(10);
    text_->setFont(font);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgbF(0.83f, 0.80f, 0.72f));
    text_->setPalette(palette);
    retry_ = new QPushButton(qs(kArtworkRetry), this);
    retry_->setFont(font);
    retry_->setFocusPolicy(Qt::NoFocus);
    retry_->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(212, 204, 184); background: rgba(255, 255, 255, 20);"
        " border: 1px solid rgb(59, 61, 74); border-radius: 4px; padding: 2px 10px; }"
        "QPushButton:pressed { background: rgba(255, 255, 255, 40); }"));
    row->addWidget(busy_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addWidget(retry_, 0, Qt::AlignVCenter);
  }

  void show(SceneArtwork state) {
    const bool failed = state == SceneArtwork::failed;
    text_->setText(qs(failed ? kArtworkUnavailable : kArtworkDownloading));
    busy_->setVisible(!failed);
    retry_->setVisible(failed);
    setVisible(state != SceneArtwork::ready);
    adjustSize();
  }
  QPushButton* retry() const { return retry_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(plate, toQColor(layers::Palette::nearBlack()));
  }

 private:
  QProgressBar* busy_;
  QLabel* text_;
  QPushButton* retry_;
};

DungeonSceneView::DungeonSceneView(GameViewModel& poses, ArtworkStore& store, QWidget* parent,
                                   render::LiveTiming timing)
    : QWidget(parent),
      poses_(poses),
      store_(store),
      timing_(timing),
      reduceMotion_([&poses] { return poses.reduceMotion(); }),
      biome_(new render::BiomeBackgroundView(reduceMotion_, store, this)),
      chapter_(new render::FightBackgroundImage(reduceMotion_, this)),
      shade_(new Shade(this)),
      strip_(new StatusStrip(this)),
      sceneTask_(new render::ArtTask(this, store, timing.scheduler)),
      heroTask_(new render::ArtTask(this, store, timing.scheduler)),
      petTask_(new render::ArtTask(this, store, timing.scheduler)),
      retries_(timing.scheduler) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  biome_->hide();
  chapter_->hide();

  // Each figure's feed reads the model's poses and counters itself, so a
  // stroke moves the figures without the scene being set again.
  const auto readPoses = [this] {
    return ScenePoses{poses_.heroStance.get(), poses_.heroAttack.get(), poses_.bossStance.get(), poses_.swings.get(),
                      poses_.petStrikes.get()};
  };
  pet_ = std::make_unique<render::LiveSpriteView>(
      [this, readPoses] {
        if (!petSheet_) return layers::SpriteLayerView{};
        const ScenePoses now = readPoses();
        return placed(petSheet_->spriteCels(petClip(now.heroStance), petStrikeCounter(now, isRaidScene()), false,
                                            petSheet_->scale, reduceMotion_()),
                      shownMarks_.pet);
      },
      timing.clock, timing.scheduler, this);
  hero_ = std::make_unique<render::LiveSpriteView>(
      [this, readPoses] {
        return placed(heroSprite(readPoses(), reduceMotion_(), store_.heroSheets(), stage_.heroID), shownMarks_.hero);
      },
      timing.clock, timing.scheduler, this);
  boss_ = std::make_unique<render::LiveSpriteView>(
      [this, readPoses] {
        const auto frames = store_.bossFrames().cachedFrames(stage_.name);
        return placed(bossSprite(stage_.name, frames, readPoses(), reduceMotion_()), shownMarks_.boss);
      },
      timing.clock, timing.scheduler, this);
  for (render::LiveSpriteView* figure : {pet_.get(), hero_.get(), boss_.get()}) makeDecorative(figure->view());

  for (render::ArtTask* task : {sceneTask_, heroTask_, petTask_}) task->setOnArtworkChange([this] { refresh(); });
  connect(strip_->retry(), &QPushButton::clicked, this, [this] { retry(); });
  refresh();
}

DungeonSceneView::~DungeonSceneView() = default;

void DungeonSceneView::set(const FightStage& stage, const RoguelikeDungeon* dungeon,
                           std::optional<double> clearance) {
  stage_ = stage;
  dungeon_ = dungeon;
  clearance_ = clearance;
  setAccessibleName(qs(sceneLabel(stage.level, stage.heroID, stage.name, dungeon)));

  sceneTask_->setKey(joined(sceneKey(stage)), sceneWork());
  heroTask_->setKey(stage.heroID, [&store = store_, hero = stage.heroID] { return store.prepareHero(hero, std::nullopt); });
  if (stage.pet) {
    const std::string name = petArtName(*stage.pet);
    petTask_->setKey(name, [&store = store_, name] { return store.load({name}); });
  } else {
    petTask_->setKey(std::nullopt, {});
  }
  refresh();
}

std::function<Async<void>()> DungeonSceneView::sceneWork() const {
  ArtworkStore* store = &store_;
  if (isRaidScene()) {
    return [store, name = stage_.name] { return store->prepareCreatures({name}, name); };
  }
  return [store, level = stage_.level, name = stage_.name, next = stage_.nextBossName] {
    return store->prepareScene(level, name, next);
  };
}

void DungeonSceneView::retry() { retries_.spawn(sceneWork()()); }

SceneGeometry DungeonSceneView::geometryNow() const {
  const double bossHeight = CreatureSizes::displayHeight(stage_.name) * bossScale(stage_.bossRank);
  return sceneGeometry(width(), height(), clearance_, bossHeight);
}

bool DungeonSceneView::showsBiome() const { return !biome_->isHidden(); }
bool DungeonSceneView::showsChapterPicture() const { return !chapter_->isHidden(); }
QWidget* DungeonSceneView::statusStrip() const { return strip_; }
QPushButton* DungeonSceneView::retryButton() const { return strip_->retry(); }

void DungeonSceneView::resizeEvent(QResizeEvent*) { refresh(); }

void DungeonSceneView::refresh() {
  const SceneGeometry g = geometryNow();
  const bool ranked = showsRankLayers();

  // The backdrop: the scenery dungeon's band, else the chapter's picture.
  const RoguelikeDungeon* scenery = sceneryDungeon(dungeon_, stage_.level);
  BitmapRef picture = scenery ? BitmapRef{} : chapterPicture(store_, stage_.level);
  if (scenery) {
    biome_->setGeometry(rect());
    biome_->set(*scenery, false, g.feetLine, ranked);
  } else if (picture) {
    chapter_->setGeometry(rect());
    chapter_->set(picture, classicChapterGroundAnchor(classicChapterIndex(stage_.level)), g.feetLine, false);
  }
  biome_->setVisible(scenery != nullptr);
  chapter_->setVisible(picture != nullptr);

  shade_->setGeometry(rect());
  shade_->raise();
  shade_->update();
  // Over the still chapter picture nothing lies between it and the shading,
  // so the picture keeps the shading composed and the shade paints nothing
  // under each moving figure; over a biome (and its weather) or while the
  // picture loads, the shade paints itself.
  const bool shadedPicture = picture && !scenery;
  if (shadedPicture)
    chapter_->setOverlay(shade_->key(), [shade = shade_](QPainter& p) { shade->draw(p); });
  else
    chapter_->setOverlay({}, nullptr);
  shade_->setVisible(!shadedPicture);

  std::optional<scenery::BossAtmosphere> weather;
  if (scenery) weather = scenery::BossAtmosphere::forBiome(scenery->id, stage_.bossRank);
  if (weather) {
    if (!atmosphere_) atmosphere_ = std::make_unique<render::BossAtmosphereView>(this, reduceMotion_);
    if (render::AtmosphereHostView* host = atmosphere_->hostView()) {
      makeDecorative(host);
      host->setAccessibleName(QString());
      host->setGeometry(rect());
      host->raise();
    }
    atmosphere_->update(*weather);
  } else {
    atmosphere_.reset();
  }

  placeFigures();

  artwork_ = sceneArtwork(store_, isRaidScene(), stage_.level, stage_.name);
  strip_->show(artwork_);
  const int stripWidth = std::min(strip_->sizeHint().width(), std::max(width() - 24, 0));
  const int stripHeight = strip_->hasHeightForWidth() ? strip_->heightForWidth(stripWidth) : strip_->sizeHint().height();
  strip_->setGeometry((width() - stripWidth) / 2, height() - 82 - stripHeight, stripWidth, stripHeight);
  strip_->raise();
  update();
}

void DungeonSceneView::placeFigures() {
  const SceneGeometry g = geometryNow();
  petSheet_ = stage_.pet ? RaidPetSheetCache::shared().load(*stage_.pet, std::nullopt, store_) : nullptr;
  std::optional<PetPlacement> pet;
  if (petSheet_) pet = petPlacement(petSheet_->halfWidth, g.stageWidth);
  marks_ = stageMarks(width(), g, bossScale(stage_.bossRank), pet);
  // Each view covers its figure's frame and a margin, so a figure's frames
  // repaint only that part of the scene.
  const auto fit = [](render::LiveSpriteView& figure, const FigurePlacement& mark, layers::Size frame,
                      double margin) {
    const layers::Rect r = figureFrame(mark, frame, margin);
    const QRect box(QPoint(static_cast<int>(std::floor(r.minX())), static_cast<int>(std::floor(r.minY()))),
                    QPoint(static_cast<int>(std::ceil(r.maxX())) - 1, static_cast<int>(std::ceil(r.maxY())) - 1));
    if (render::SpriteHostView* view = figure.view()) {
      view->setGeometry(box);
      view->raise();
    }
    return relativeTo(mark, {static_cast<double>(box.x()), static_cast<double>(box.y())});
  };
  shownMarks_.pet = fit(*pet_, marks_.pet, kScenePetFrame, 16);
  shownMarks_.hero = fit(*hero_, marks_.hero, kSceneHeroFrame, 24);
  shownMarks_.boss = fit(*boss_, marks_.boss, kSceneBossFrame, 24);
  // The feeds read the placements and the stage; a new placement runs them again.
  for (render::LiveSpriteView* figure : {pet_.get(), hero_.get(), boss_.get()})
    if (render::SpriteHostView* view = figure->view()) view->feed().refresh();
}

void DungeonSceneView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(layers::Palette::nearBlack()));
}

}  // namespace tarnwick::battle
