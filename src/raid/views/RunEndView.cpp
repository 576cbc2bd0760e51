#include "raid/views/RunEndView.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "art/render/ArtTask.h"
#include "art/sprites/views/SpriteViews.h"
#include "art/store/ArtworkStore.h"
#include "heroes/HeroClassKit.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/ItemArtwork.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/CelebrationCards.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RelicOfferViews.h"
#include "raid/views/RelicShelf.h"
#include "raid/views/RunInventoryViews.h"
#include "raid/views/StatRowView.h"
#include "server/FeatureFlags.h"
#include "social/views/ShareSections.h"
#include "support/Text.h"
#include "ui/main/FullRowDisclosure.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using mainwindow::qstr;
using screens::LootPalette;
using screens::RunEndSection;
using screens::RunEndVariant;

QColor red(double opacity) { return qColor(layers::systemColor(layers::SystemColor::red), opacity); }

QLabel* label(std::string_view text, const QFont& font, const QColor& color, QWidget* parent, bool wraps = false) {
  QLabel* l = mainwindow::textLabel(text, font, color, parent);
  l->setWordWrap(wraps);
  return l;
}

QFont spaced(QFont font, double spacing) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

QFont monoBold(double points) {
  QFont f = heavyMono(points);
  f.setStyleHint(QFont::Monospace);
  return f;
}

// A symbol and a text side by side, in one colour.
QWidget* symbolLabel(const std::string& symbol, std::string_view text, const QFont& font, const QColor& color,
                     QWidget* parent, QLabel** textOut = nullptr, bool wraps = false) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 11;
  layout->addWidget(mainwindow::iconView(symbol, color, QSize(int(points + 4), int(points + 4)), points, row), 0,
                    Qt::AlignTop);
  QLabel* text_ = label(text, font, color, row, wraps);
  layout->addWidget(text_, 1);
  if (textOut) *textOut = text_;
  return row;
}

// A rounded box of fill and 1-point outline behind its layout.
class RoundedNote final : public QWidget {
 public:
  RoundedNote(QColor fill, QColor stroke, QWidget* parent) : QWidget(parent), fill_(fill), stroke_(stroke) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(stroke_, 1));
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  }

 private:
  QColor fill_, stroke_;
};

// A radial glow behind the banner or header.
class GlowBox final : public QWidget {
 public:
  GlowBox(QColor centre, double radius, QWidget* parent) : QWidget(parent), centre_(centre), radius_(radius) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRadialGradient glow(QRectF(rect()).center(), radius_);
    glow.setColorAt(0, centre_);
    QColor clear = centre_;
    clear.setAlpha(0);
    glow.setColorAt(1, clear);
    p.fillRect(rect(), glow);
  }

 private:
  QColor centre_;
  double radius_;
};

// Keeps the content of a disclosure as wide as the disclosure.
class FillWidth final : public QObject {
 public:
  FillWidth(QWidget* watched, QWidget* content) : QObject(watched), content_(content) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) content_->setFixedWidth(static_cast<QWidget*>(watched)->width());
    return false;
  }

 private:
  QWidget* content_;
};

FullRowDisclosure* disclosure(const char* title, QWidget* content, bool* expanded, GameViewModel& vm,
                              QWidget* parent) {
  auto* caption = label(title, plainText(11), qColor(LootPalette::mutedGrey()), nullptr);
  auto* section = new FullRowDisclosure(caption, content, *expanded, parent);
  QPalette palette = section->palette();
  palette.setColor(QPalette::Highlight, qColor(LootPalette::gold()));
  section->setPalette(palette);
  section->setReduceMotion([&vm] { return vm.reduceMotion(); });
  QObject::connect(section->header(), &QAbstractButton::clicked, section,
                   [section, expanded] { *expanded = section->isExpanded(); });
  new FillWidth(section, content);
  return section;
}

// Greys a figure towards its luminance and fades it.
class FadedGrey final : public QGraphicsEffect {
 public:
  FadedGrey(double saturation, double opacity, QObject* parent)
      : QGraphicsEffect(parent), saturation_(saturation), opacity_(opacity) {}

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = line[x];
        const double l = 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
        auto mix = [&](int v) { return std::clamp(int(std::lround(l + saturation_ * (v - l))), 0, qAlpha(c)); };
        line[x] = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), qAlpha(c));
      }
    }
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(painter->opacity() * opacity_);
    painter->drawImage(offset, image);
    painter->setWorldTransform(world);
  }

 private:
  double saturation_;
  double opacity_;
};

}  // namespace

// ---------------------------------------------------------------- hero art

// The hero alone (a sprite, lying turned when the run is lost) or with its
// pet once the pet's sheet is in memory. The figure's frame is scaled by
// `scale` about `origin` (unit coordinates of the frame), and that point
// sits at `place` in this view. The view's task asks the store for the
// pet's art, keyed by the run's pet.
class RunEndView::HeroArtView final : public QWidget {
 public:
  HeroArtView(GameViewModel& vm, screens::HeroArtPose pose, double scale, layers::Point origin, QPointF place,
              QSize size, QWidget* parent)
      : QWidget(parent), vm_(vm), pose_(pose), scale_(scale), origin_(origin), place_(place) {
    setFixedSize(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    loader_ = new render::ArtTask(this, ArtworkStore::shared());
    loader_->setOnArtworkChange([this] { rebuild(); });
  }

  void setRun(const RoguelikeRun& run) {
    run_ = run;
    const auto art = screens::heroArtPetArtwork(run);
    loader_->setKey(art ? *art : std::string("no pet"), [art]() -> Async<void> {
      return art ? ArtworkStore::shared().load({*art}) : Async<void>(noWork());
    });
    rebuild();
  }
  const screens::HeroArt& art() const { return shown_; }

  void setShadow(bool shadow) { shadow_ = shadow; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!shadow_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qColor(LootPalette::gold(), 0.10));
    const QPointF c = QRectF(rect()).center() + QPointF(0, 32);
    p.drawEllipse(c, 50, 6);
  }

 private:
  static Async<void> noWork() { co_return; }

  void rebuild() {
    if (!run_) return;
    const auto pet = screens::runPet(*run_);
    std::shared_ptr<const RaidPetSheet> sheet = pet ? RaidPetSheet::load(*pet, std::nullopt) : nullptr;
    const screens::HeroArt art = screens::heroArt(*run_, pose_, sheet != nullptr);
    if (built_ && art == shown_ && heroID_ == run_->heroID) return;
    shown_ = art;
    built_ = true;
    heroID_ = run_->heroID;
    delete figure_;
    figure_ = nullptr;
    layers::Size frame{126, 110};
    render::LayerHostView* host = nullptr;
    if (art.petPair) {
      auto* pair = new render::RaidPetPair(vm_.reduceMotion, this);
      pair->set(sheet, run_->heroID, art.clip, 396);
      frame = pair->layout().size;
      pair->setFixedSize(int(std::ceil(frame.width)), int(std::ceil(frame.height)));
      host = pair->host();
      figure_ = pair;
    } else {
      auto* hero = new render::HeroSpriteView(vm_.reduceMotion, this);
      hero->set({.pose = pose_ == screens::HeroArtPose::victory ? HeroPose::victory() : HeroPose::idle(),
                 .heroID = run_->heroID,
                 .centeredInFrame = false,
                 .portraitSize = std::nullopt,
                 .skinID = std::nullopt,
                 .animates = true});
      host = hero->host();
      figure_ = hero;
    }
    // The frame's `origin` point goes to `place`; the whole figure turns and
    // scales about that point.
    const QPointF at(place_.x() - origin_.x * frame.width, place_.y() - origin_.y * frame.height);
    figure_->move(at.toPoint());
    layers::Layer& root = host->rootLayer();
    const QSize s = figure_->size();
    root.setAnchorPoint(origin_);
    layers::AffineTransform transform = layers::AffineTransform::scaling(scale_, scale_);
    if (art.turnDegrees != 0) {
      // Turned about 3/7 of the width and 54/55 of the height, so the hero lies on the ground.
      const double rx = (art.turnAnchor.x - origin_.x) * frame.width;
      const double ry = (art.turnAnchor.y - origin_.y) * frame.height;
      const auto turn = layers::AffineTransform::translation(rx, ry)
                            .after(layers::AffineTransform::rotation(art.turnDegrees * std::numbers::pi / 180))
                            .after(layers::AffineTransform::translation(-rx, -ry));
      transform = transform.after(turn);
    }
    root.setTransform(transform);
    root.setFrame({0, 0, double(s.width()), double(s.height())});
    figure_->show();
  }

  GameViewModel& vm_;
  screens::HeroArtPose pose_;
  double scale_;
  layers::Point origin_;
  QPointF place_;
  bool shadow_ = false;
  std::optional<RoguelikeRun> run_;
  screens::HeroArt shown_;
  bool built_ = false;
  std::string heroID_;
  QWidget* figure_ = nullptr;
  render::ArtTask* loader_;
};

// ---------------------------------------------------------------- hoard row

// One relic of the victory hoard: its icon, name, whether it is owned and
// what it does; a click picks it.
class RunEndView::RelicRow final : public QAbstractButton {
 public:
  explicit RelicRow(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    icon_ = new Icon(this);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    name_ = label({}, monoBold(12), Qt::white, this, true);
    owned_ = label({}, plainText(9, QFont::Medium), qColor(screens::relicColor()), this);
    effects_ = label({}, plainText(10), qColor(LootPalette::mutedGrey()), this, true);
    for (QLabel* l : {name_, owned_, effects_}) {
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      column->addWidget(l);
    }
    row->addLayout(column, 1);
    mark_ = new Mark(this);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    loader_ = new render::ArtTask(this, screens::ItemThumbnails::shared().revision(),
                                  screens::ItemThumbnails::shared().failures());
  }

  void set(const screens::HoardRow& row) {
    const bool newItem = row.id != row_.id;
    row_ = row;
    setObjectName(qstr("hoardRelic-" + row.id));
    name_->setText(qstr(row.name));
    owned_->setText(qstr(row.ownership));
    effects_->setText(qstr(row.effects));
    effects_->setVisible(!row.effects.empty());
    setToolTip(plainToolTip(row.story));
    setAccessibleName(qstr(row.name + ", " + row.ownership));
    setAccessibleDescription(row.selected ? "selected" : "");
    mark_->selected = row.selected;
    mark_->update();
    icon_->row = &row_;
    icon_->owner = this;
    if (newItem) {
      loaded_.reset();
      const std::string id = row.id;
      const auto art = row.artworkName;
      loader_->setKey(id, [this, id, art] {
        return screens::ItemPicture::load(screens::ItemThumbnails::shared(), id, art, 88,
                                          [this](std::string forID, BitmapRef image) {
                                            loaded_ = std::pair{std::move(forID), std::move(image)};
                                            icon_->update();
                                          });
      });
    }
    update();
  }
  BitmapRef picture() const {
    if (loaded_ && loaded_->first == row_.id) return loaded_->second;
    if (row_.artworkName) return screens::ItemThumbnails::shared().cachedThumbnail(*row_.artworkName, 88);
    return nullptr;
  }
  const screens::HoardRow& row() const { return row_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (row_.selected)
      paintPixelPanel(p, r, qColor(LootPalette::selectedBrown()), qColor(LootPalette::gold()), 2);
    else
      paintPixelPanel(p, r, qColor(LootPalette::cardNavy()), qColor(LootPalette::lineGrey()), 1);
  }

 private:
  class Icon final : public QWidget {
   public:
    explicit Icon(QWidget* parent) : QWidget(parent) {
      setFixedSize(40, 40);
      setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const screens::HoardRow* row = nullptr;
    RelicRow* owner = nullptr;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      p.fillRect(rect(), qColor(LootPalette::deepNavy()));
      const BitmapRef image = owner ? owner->picture() : nullptr;
      if (image) {
        const QImage picture = render::LayerRenderer::toImage(*image);
        const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
        const double s = std::min(box.width() / picture.width(), box.height() / picture.height());
        const QSizeF fitted(picture.width() * s, picture.height() * s);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), picture);
      } else if (row) {
        drawSymbol(p, row->icon, QRectF(rect()).adjusted(9, 9, -9, -9), qColor(screens::relicColor()));
      }
      p.setPen(QPen(qColor(screens::relicColor(), 0.65), 1));
      p.setBrush(Qt::NoBrush);
      p.drawPath(pixelBorderPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
    }
  };
  class Mark final : public QWidget {
   public:
    explicit Mark(QWidget* parent) : QWidget(parent) {
      setFixedSize(18, 18);
      setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bool selected = false;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      drawSymbol(p, selected ? "checkmark.circle.fill" : "circle", QRectF(1.5, 1.5, 15, 15),
                 selected ? qColor(LootPalette::gold()) : qColor(LootPalette::mutedGrey()));
    }
  };

  screens::HoardRow row_;
  Icon* icon_;
  QLabel* name_;
  QLabel* owned_;
  QLabel* effects_;
  Mark* mark_;
  screens::ItemPicture::Loaded loaded_;
  render::ArtTask* loader_;
};

// ---------------------------------------------------------------- recap card

// "RECAP" and one icon, label and value row per figure, framed as a pixel panel.
class RunEndView::RecapCard final : public QWidget {
 public:
  explicit RecapCard(QWidget* parent) : QWidget(parent) {
    setObjectName("recapCard");
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(10, 10, 10, 10);
    column_->setSpacing(6);
    column_->addWidget(label("RECAP", heavyMono(10), qColor(LootPalette::mutedGrey()), this));
  }
  void set(const std::vector<screens::StatRow>& rows) {
    if (rows == rows_) return;
    rows_ = rows;
    for (QWidget* w : rowViews_) delete w;
    rowViews_.clear();
    for (const screens::StatRow& r : rows) {
      auto* row = new StatRowView(r, this);
      row->setObjectName("recapRow");
      column_->addWidget(row);
      rowViews_.push_back(row);
    }
  }
  const std::vector<screens::StatRow>& rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::cardNavy()),
                    qColor(LootPalette::panelBlue()), 2);
  }

 private:
  QVBoxLayout* column_;
  std::vector<screens::StatRow> rows_;
  std::vector<QWidget*> rowViews_;
};

// The near-black bar pinned under the content, a line-grey rule on top.
class RunEndView::ActionBar final : public QWidget {
 public:
  explicit ActionBar(QWidget* parent) : QWidget(parent) { setObjectName("runEndBar"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), qColor(LootPalette::nearBlack()));
    p.fillRect(QRect(0, 0, width(), 1), qColor(LootPalette::lineGrey()));
  }
};

// ---------------------------------------------------------------- the screen

RunEndView::RunEndView(GameViewModel& vm, RoguelikeRun run, QWidget* parent)
    : QWidget(parent), vm_(vm), run_(std::move(run)),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("RunEndView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  feed_->set([this] { refresh(); }, false);
}

RunEndView::~RunEndView() { feed_.reset(); }

void RunEndView::setRun(RoguelikeRun run) {
  run_ = std::move(run);
  refresh();
}

QAbstractButton* RunEndView::newJourneyButton() const { return newJourney_; }

QWidget* RunEndView::section(RunEndSection s) const {
  for (const auto& [kind, widget] : sections_)
    if (kind == s) return widget;
  return nullptr;
}

void RunEndView::pickRelic(const std::string& id) {
  relic_ = id;
  refresh();
}

void RunEndView::build() {
  const RunEndVariant variant = screens::runEndVariant(run_);
  built_ = variant;
  // The old layout's button may be the one being clicked.
  if (body_) {
    body_->hide();
    body_->deleteLater();
  }
  sections_.clear();
  hoardIDs_.clear();
  hoardRowViews_.clear();
  hoardButtons_.clear();
  newsShown_.clear();
  share_ = nullptr;
  heroArt_ = nullptr;
  deathHoard_ = nullptr;
  inventory_ = nullptr;
  inventorySection_ = nullptr;
  offerButtons_ = nullptr;
  keep_ = nullptr;
  leave_ = nullptr;
  stripValues_.clear();

  body_ = new QWidget(this);
  auto* outer = new QVBoxLayout(body_);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  layout()->addWidget(body_);

  if (variant == RunEndVariant::victory) {
    // The product logo and "JOURNEY COMPLETE" stay above the scrolling content.
    auto* header = new QWidget(body_);
    header->setObjectName("victoryHeader");
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(6, 0, 6, 8);
    auto* logo = new mainwindow::LogoView(QSize(116, 36), header);
    logo->setAccessibleName("Tarnwick");
    row->addWidget(logo);
    row->addStretch(1);
    row->addWidget(label("JOURNEY COMPLETE", spaced(monoBold(9), 1), qColor(LootPalette::mutedGrey()), header));
    outer->addWidget(header);
  }

  scroll_ = mainwindow::screenScrollArea(body_);
  auto* content = new QWidget;
  content->setObjectName("runEndContent");
  auto* column = new QVBoxLayout(content);
  column->setSpacing(12);
  if (variant == RunEndVariant::victory) {
    column->setContentsMargins(6, 0, 6, 12);
    makeVictoryContent(column);
  } else {
    column->setContentsMargins(14, 14, 14, 14);
    makeDeathContent(column);
  }
  column->addStretch(1);
  scroll_->setWidget(content);
  outer->addWidget(scroll_, 1);

  // The action bar.
  bar_ = new ActionBar(body_);
  auto* bar = new QVBoxLayout(bar_);
  bar->setContentsMargins(14, 10, 14, 10);
  bar->setSpacing(7);
  message_ = label({}, plainText(10), qColor(LootPalette::mutedGrey()), bar_, true);
  message_->setObjectName("runEndMessage");
  message_->setAlignment(Qt::AlignCenter);
  bar->addWidget(message_);
  if (variant == RunEndVariant::victory) {
    keep_ = new GoldButton({}, bar_);
    keep_->setObjectName("keepHoardRelic");
    connect(keep_, &QPushButton::clicked, this, [this] { keepChosenRelic(); });
    bar->addWidget(keep_);
    auto* leave = new QPushButton("Leave the hoard", bar_);
    leave->setObjectName("leaveHoard");
    leave->setFlat(true);
    leave->setCursor(Qt::PointingHandCursor);
    leave->setFont(plainText(11));
    leave->setStyleSheet("QPushButton { color: rgba(255,255,255,191); border: none; background: transparent; }");
    connect(leave, &QPushButton::clicked, this, [this] { leaveHoard(); });
    bar->addWidget(leave, 0, Qt::AlignHCenter);
    leave_ = leave;
  } else {
    const RelicPick pick{[this] { return relic_; },
                         [this](std::optional<std::string> id) {
                           relic_ = std::move(id);
                           refresh();
                         }};
    offerButtons_ = new RelicOfferButtons(vm_, pick, bar_);
    bar->addWidget(offerButtons_);
  }
  newJourney_ = new GoldButton("Begin a new journey", bar_);
  newJourney_->setObjectName("beginNewJourney");
  connect(newJourney_, &QPushButton::clicked, this, [this] { beginNewJourney(); });
  bar->addWidget(newJourney_);
  outer->addWidget(bar_);
  body_->show();
}

QWidget* RunEndView::makeVictoryContent(QVBoxLayout* column) {
  QWidget* content = column->parentWidget();
  const QColor muted = qColor(LootPalette::mutedGrey());

  // The banner.
  auto* banner = new GlowBox(qColor(LootPalette::gold(), 0.10), 180, content);
  banner->setObjectName("victoryBanner");
  auto* b = new QVBoxLayout(banner);
  b->setContentsMargins(12, 8, 12, 0);
  b->setSpacing(4);
  auto* caption = new QWidget(banner);
  auto* captionRow = new QHBoxLayout(caption);
  captionRow->setContentsMargins(0, 0, 0, 0);
  captionRow->setSpacing(7);
  captionRow->addStretch(1);
  captionRow->addWidget(mainwindow::iconView("crown.fill", qColor(LootPalette::gold()), QSize(17, 15), 15, caption));
  captionRow->addWidget(label("FINAL BOSS DEFEATED", spaced(monoBold(9), 1.5), qColor(LootPalette::gold()), caption));
  captionRow->addStretch(1);
  b->addWidget(caption);
  auto* title = label("Dungeon cleared!", boldSerif(28), Qt::white, banner);
  title->setObjectName("victoryTitle");
  title->setAlignment(Qt::AlignCenter);
  b->addWidget(title);
  heroLine_ = label({}, plainText(11), muted, banner, true);
  heroLine_->setObjectName("victoryHeroLine");
  heroLine_->setAlignment(Qt::AlignCenter);
  b->addWidget(heroLine_);
  foeLine_ = label({}, plainText(10), muted, banner, true);
  foeLine_->setObjectName("victoryFoeLine");
  foeLine_->setAlignment(Qt::AlignCenter);
  b->addWidget(foeLine_);
  // The figure scaled to 66 % about its centre in a 68-point frame, on its gold shadow.
  heroArt_ = new HeroArtView(vm_, screens::HeroArtPose::victory, 0.66, {0.5, 0.5}, QPointF(200, 34),
                             QSize(400, 68), banner);
  heroArt_->setObjectName("runEndHeroArt");
  heroArt_->setShadow(true);
  b->addWidget(heroArt_, 0, Qt::AlignHCenter);
  column->addWidget(banner);
  sections_.push_back({RunEndSection::victoryBanner, banner});

  column->addWidget(makeRecapStrip(content));

  shareHost_ = new QWidget(content);
  shareHost_->setObjectName("shareHost");
  auto* shareLayout = new QVBoxLayout(shareHost_);
  shareLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(shareHost_);
  sections_.push_back({RunEndSection::shareBlock, shareHost_});

  // The hoard.
  auto* hoard = new QWidget(content);
  hoard->setObjectName("victoryHoard");
  auto* h = new QVBoxLayout(hoard);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(8);
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(label(screens::kVictoryHoardTitle, boldSerif(16), Qt::white, hoard));
  titleRow->addStretch(1);
  titleRow->addWidget(label("KEEP ONE", heavyMono(9), muted, hoard));
  h->addLayout(titleRow);
  hoardList_ = new QVBoxLayout;
  hoardList_->setSpacing(8);
  h->addLayout(hoardList_);
  column->addWidget(hoard);
  sections_.push_back({RunEndSection::hoard, hoard});

  // The legacy.
  auto* legacy = new QWidget(content);
  legacy->setObjectName("legacySection");
  auto* l = new QVBoxLayout(legacy);
  l->setContentsMargins(0, 14, 0, 14);
  l->setSpacing(5);
  auto* legacyRow = new QWidget(legacy);
  auto* lr = new QHBoxLayout(legacyRow);
  lr->setContentsMargins(0, 0, 0, 0);
  lr->setSpacing(6);
  lr->addStretch(1);
  lr->addWidget(mainwindow::iconView("checkmark.seal.fill", qColor(LootPalette::gold()), QSize(18, 18), 16, legacyRow));
  legacyTitle_ = label({}, boldSerif(16), qColor(LootPalette::gold()), legacyRow);
  legacyTitle_->setObjectName("legacyTitle");
  lr->addWidget(legacyTitle_);
  lr->addStretch(1);
  l->addWidget(legacyRow);
  legacyText_ = label({}, plainText(11), muted, legacy, true);
  legacyText_->setObjectName("legacyText");
  legacyText_->setAlignment(Qt::AlignCenter);
  l->addWidget(legacyText_);
  column->addWidget(legacy);
  sections_.push_back({RunEndSection::legacy, legacy});

  column->addWidget(makeRecapSection(content));

  auto* news = new QWidget(content);
  news->setObjectName("newsList");
  newsList_ = new QVBoxLayout(news);
  newsList_->setContentsMargins(0, 0, 0, 0);
  newsList_->setSpacing(4);
  column->addWidget(news);
  sections_.push_back({RunEndSection::news, news});

  column->addWidget(makeClosingNote(content));
  return content;
}

QWidget* RunEndView::makeDeathContent(QVBoxLayout* column) {
  QWidget* content = column->parentWidget();
  const QColor muted = qColor(LootPalette::mutedGrey());

  auto* header = new GlowBox(red(0.09), 150, content);
  header->setObjectName("deathHeader");
  auto* h = new QVBoxLayout(header);
  h->setContentsMargins(0, 5, 0, 5);
  h->setSpacing(5);
  auto* caption = label("JOURNEY ENDED", spaced(monoBold(9), 1.5), qColor(LootPalette::lossRed()), header);
  caption->setAlignment(Qt::AlignCenter);
  h->addWidget(caption);
  // The fallen hero beside the foe, bottoms aligned.
  fallenScene_ = new QWidget(header);
  fallenScene_->setObjectName("fallenScene");
  auto* scene = new QHBoxLayout(fallenScene_);
  scene->setContentsMargins(0, 0, 0, 8);
  scene->setSpacing(16);
  scene->addStretch(1);
  // Scaled to 65 % about its bottom centre in a 160 × 90 frame; the lying
  // figure reaches a little below the frame, so the view leaves room there.
  constexpr int kBelow = 14;
  heroArt_ = new HeroArtView(vm_, screens::HeroArtPose::idle, 0.65, {0.5, 1.0}, QPointF(80, 90),
                             QSize(160, 90 + kBelow), fallenScene_);
  heroArt_->setObjectName("runEndHeroArt");
  heroArt_->setGraphicsEffect(new FadedGrey(0.25, 0.8, heroArt_));
  scene->addWidget(heroArt_, 0, Qt::AlignBottom);
  auto* foe = new render::CreatureStillView(fallenScene_);
  foe->setObjectName("fallenFoe");
  foe->setContentsMargins(0, 0, 0, kBelow);
  auto* foeBox = new QWidget(fallenScene_);
  auto* fb = new QVBoxLayout(foeBox);
  fb->setContentsMargins(0, 0, 0, kBelow);
  fb->addWidget(foe);
  scene->addWidget(foeBox, 0, Qt::AlignBottom);
  scene->addStretch(1);
  foeStill_ = foe;
  h->addWidget(fallenScene_);
  headline_ = label({}, boldSerif(25), Qt::white, header, true);
  headline_->setObjectName("runEndHeadline");
  headline_->setAlignment(Qt::AlignCenter);
  h->addWidget(headline_);
  deathLine_ = label({}, plainText(10), muted, header, true);
  deathLine_->setObjectName("deathLine");
  deathLine_->setAlignment(Qt::AlignCenter);
  h->addWidget(deathLine_);
  column->addWidget(header);
  sections_.push_back({RunEndSection::deathHeader, header});

  column->addWidget(makeRecapStrip(content));

  // "Worn down".
  auto* worn = new RoundedNote(red(0.05), red(0.18), content);
  worn->setObjectName("wornDown");
  auto* w = new QVBoxLayout(worn);
  w->setContentsMargins(11, 11, 11, 11);
  w->setSpacing(6);
  w->addWidget(symbolLabel("heart.slash.fill", "Worn down", plainText(12, QFont::Bold),
                           qColor(LootPalette::lossRed()), worn));
  wornDownLine_ = label({}, plainText(11), muted, worn, true);
  wornDownLine_->setObjectName("wornDownLine");
  w->addWidget(wornDownLine_);
  w->addWidget(label(screens::kWornDownAdvice, plainText(10), muted, worn, true));
  column->addWidget(worn);
  sections_.push_back({RunEndSection::wornDown, worn});

  // The fate of the relic found.
  auto* fate = new RoundedNote(qColor(screens::relicColor(), 0.06), qColor(screens::relicColor(), 0.30), content);
  fate->setObjectName("relicFate");
  auto* f = new QHBoxLayout(fate);
  f->setContentsMargins(11, 11, 11, 11);
  f->setSpacing(6);
  fateSymbol_ = new QLabel(fate);
  fateSymbol_->setFixedSize(15, 15);
  f->addWidget(fateSymbol_, 0, Qt::AlignTop);
  fateText_ = label({}, plainText(11, QFont::DemiBold), qColor(screens::relicColor()), fate, true);
  fateText_->setObjectName("relicFateText");
  f->addWidget(fateText_, 1);
  fateRow_ = fate;
  column->addWidget(fate);
  sections_.push_back({RunEndSection::relicFate, fate});

  // The final inventory.
  inventory_ = new RunInventoryView(vm_.reduceMotion);
  auto* inventoryBox = new QWidget;
  auto* ib = new QVBoxLayout(inventoryBox);
  ib->setContentsMargins(0, 8, 0, 0);
  ib->addWidget(inventory_);
  inventorySection_ = disclosure("Final inventory", inventoryBox, &inventoryExpanded_, vm_, content);
  inventorySection_->setObjectName("finalInventory");
  column->addWidget(inventorySection_);
  sections_.push_back({RunEndSection::finalInventory, inventorySection_});

  // The stale hoard of a fallen hero, laid out as the offer panel.
  const RelicPick pick{[this] { return relic_; },
                       [this](std::optional<std::string> id) {
                         relic_ = std::move(id);
                         refresh();
                       }};
  deathHoard_ = new RelicOfferPanel(pick, content);
  deathHoard_->setObjectName("deathHoard");
  column->addWidget(deathHoard_);
  sections_.push_back({RunEndSection::hoard, deathHoard_});

  column->addWidget(makeRecapSection(content));
  column->addWidget(makeClosingNote(content));
  return content;
}

QWidget* RunEndView::makeRecapStrip(QWidget* parent) {
  // Three figures between gold rules, line-grey dividers between them.
  class Strip final : public QWidget {
   public:
    explicit Strip(QWidget* parent) : QWidget(parent) {}

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      const QColor rule = qColor(LootPalette::gold(), 0.2);
      p.fillRect(QRect(0, 0, width(), 1), rule);
      p.fillRect(QRect(0, height() - 1, width(), 1), rule);
    }
  };
  auto* strip = new Strip(parent);
  strip->setObjectName("recapStrip");
  strip->setFixedHeight(42 + 16);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 8, 0, 8);
  row->setSpacing(0);
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      auto* divider = new QWidget(strip);
      divider->setFixedWidth(1);
      divider->setAutoFillBackground(true);
      QPalette pal = divider->palette();
      pal.setColor(QPalette::Window, qColor(LootPalette::lineGrey()));
      divider->setPalette(pal);
      row->addWidget(divider);
    }
    auto* cell = new QWidget(strip);
    cell->setObjectName("recapFigure");
    auto* c = new QVBoxLayout(cell);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(4);
    QFont value = boldSerif(21);
    auto* v = label({}, value, Qt::white, cell);
    v->setAlignment(Qt::AlignCenter);
    c->addWidget(v);
    auto* caption = label({}, plainText(10), qColor(LootPalette::mutedGrey()), cell);
    caption->setAlignment(Qt::AlignCenter);
    caption->setObjectName("recapFigureLabel");
    c->addWidget(caption);
    row->addWidget(cell, 1);
    stripValues_.push_back(v);
    stripValues_.push_back(caption);
  }
  sections_.push_back({RunEndSection::recapStrip, strip});
  return strip;
}

QWidget* RunEndView::makeRecapSection(QWidget* parent) {
  recapCard_ = new RecapCard(nullptr);
  auto* box = new QWidget;
  auto* b = new QVBoxLayout(box);
  b->setContentsMargins(0, 8, 0, 0);
  b->addWidget(recapCard_);
  recapSection_ = disclosure("Full run recap", box, &recapExpanded_, vm_, parent);
  recapSection_->setObjectName("fullRecap");
  sections_.push_back({RunEndSection::fullRecap, recapSection_});
  return recapSection_;
}

QWidget* RunEndView::makeClosingNote(QWidget* parent) {
  auto* note = new QWidget(parent);
  note->setObjectName("closingNote");
  auto* n = new QVBoxLayout(note);
  n->setContentsMargins(0, 0, 0, 0);
  testNote_ = label(screens::kTestRunClosingNote, plainText(10), qColor(LootPalette::mutedGrey()), note, true);
  testNote_->setObjectName("testRunNote");
  n->addWidget(testNote_);
  vault_ = new RelicVault(vm_, note);
  n->addWidget(vault_);
  sections_.push_back({RunEndSection::closingNote, note});
  return note;
}

void RunEndView::refresh() {
  // Read under the feed: the legacy's vault offer and the share flag.
  const bool vaultOffered = !vm_.legacy.get().offeredIDs.empty();
  const bool shareRunsOn = vm_.featureFlags && vm_.featureFlags->isOn(FeatureFlag::shareRuns);
  ReadTracker quiet;
  if (!built_ || *built_ != screens::runEndVariant(run_)) build();
  plan_ = screens::runEndPlan(run_, {.hasStore = vm_.saveDefaults != nullptr, .shareRunsOn = shareRunsOn,
                                     .vaultOffered = vaultOffered},
                              keptRelic_);
  for (const auto& [kind, widget] : sections_)
    widget->setVisible(std::find(plan_.sections.begin(), plan_.sections.end(), kind) != plan_.sections.end());

  const std::string locale = currentLocaleId();
  const auto figures = screens::recapStrip(run_, locale);
  for (std::size_t i = 0; i < figures.size() && 2 * i + 1 < stripValues_.size(); ++i) {
    stripValues_[2 * i]->setText(qstr(figures[i].value));
    stripValues_[2 * i + 1]->setText(qstr(figures[i].label));
    stripValues_[2 * i]->parentWidget()->setAccessibleName(qstr(figures[i].value + " " + figures[i].label));
  }
  recapCard_->set(screens::recapCardRows(run_, locale));
  if (heroArt_) heroArt_->setRun(run_);

  const auto fate = screens::relicFateLine(run_, keptRelic_);
  if (plan_.variant == RunEndVariant::victory) {
    heroLine_->setText(qstr(screens::victoryHeroLine(run_)));
    foeLine_->setText(qstr(screens::victoryFoeLine(run_)));
    const auto legacy = screens::legacySection(fate);
    legacyTitle_->setText(qstr(legacy.title));
    legacyText_->setText(qstr(legacy.text));
    refreshHoard();
    refreshNews();
    if (plan_.sections.end() !=
            std::find(plan_.sections.begin(), plan_.sections.end(), RunEndSection::shareBlock) &&
        !share_) {
      share_ = new social::views::RunShareSection(vm_, run_, shareHost_);
      shareHost_->layout()->addWidget(share_);
    }
  } else {
    headline_->setText(qstr(screens::runEndHeadline(run_)));
    deathLine_->setText(qstr(screens::deathLine(run_)));
    fallenScene_->setAccessibleName(qstr(screens::fallenSceneLabel(run_)));
    foeStill_->set(run_.foeName(), 84, false);
    wornDownLine_->setText(qstr(screens::wornDownLine(run_)));
    if (fate) {
      const QColor tint = fate->kept ? qColor(screens::relicColor()) : qColor(LootPalette::mutedGrey());
      fateSymbol_->setPixmap(QPixmap::fromImage(symbolImage(screens::relicFateSymbol(fate->kept), QSizeF(15, 15), tint,
                                                            devicePixelRatioF())));
      fateText_->setText(qstr(fate->text));
      QPalette pal = fateText_->palette();
      pal.setColor(QPalette::WindowText, tint);
      fateText_->setPalette(pal);
      fateRow_->setAccessibleName(qstr(fate->text));
    }
    inventory_->setRun(run_);
    if (screens::hasHoardOffers(run_))
      deathHoard_->set(run_, std::string(screens::kDeathHoardTitle), std::nullopt);
    offerButtons_->setVisible(plan_.bar.relicOfferButtons);
    if (plan_.bar.relicOfferButtons) offerButtons_->setRun(run_);
  }

  // The closing note.
  testNote_->setVisible(plan_.closingNote == screens::ClosingNote::testRun);
  vault_->setVisible(plan_.closingNote == screens::ClosingNote::relicVault);
  if (plan_.closingNote == screens::ClosingNote::relicVault) {
    vault_->set(vm_.legacy.peek(), heroDefinition(run_.heroID));
  }

  // The bar.
  message_->setText(qstr(plan_.bar.message));
  message_->setVisible(!plan_.bar.message.empty());
  if (keep_) {
    const auto keep = screens::keepButton(relic_);
    keep_->setText(qstr(keep.title));
    keep_->setEnabled(keep.enabled);
    keep_->setVisible(plan_.bar.hoardButtons);
    leave_->setVisible(plan_.bar.hoardButtons);
  }
  newJourney_->setVisible(plan_.bar.newJourney);
  newJourney_->setEnabled(plan_.bar.newJourneyEnabled);
}

void RunEndView::refreshHoard() {
  const auto rows = screens::hoardRows(run_, relic_);
  std::vector<std::string> ids;
  for (const auto& r : rows) ids.push_back(r.id);
  if (ids != hoardIDs_) {
    for (RelicRow* row : hoardRowViews_) {
      row->hide();
      row->deleteLater();
    }
    hoardRowViews_.clear();
    hoardButtons_.clear();
    hoardIDs_ = ids;
    for (const auto& r : rows) {
      auto* row = new RelicRow(hoardList_->parentWidget());
      connect(row, &QAbstractButton::clicked, this, [this, id = r.id] { pickRelic(id); });
      hoardList_->addWidget(row);
      hoardRowViews_.push_back(row);
      hoardButtons_.push_back(row);
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) hoardRowViews_[i]->set(rows[i]);
}

void RunEndView::refreshNews() {
  const auto lines = screens::newsAfterFirst(run_);
  if (lines == newsShown_) return;
  newsShown_ = lines;
  while (QLayoutItem* item = newsList_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const std::string& line : lines) {
    QWidget* row = symbolLabel("star.fill", line, plainText(10, QFont::Medium), qColor(LootPalette::gold()),
                               newsList_->parentWidget(), nullptr, true);
    row->setObjectName("newsLine");
    newsList_->addWidget(row);
  }
}

void RunEndView::keepChosenRelic() {
  const auto name = screens::keepableRelicName(relic_);
  if (!name) return;
  const std::string id = *relic_;
  keptRelic_ = name;
  relic_.reset();
  vm_.keepOfferedRelic(id, false);
  refresh();
}

void RunEndView::leaveHoard() {
  relic_.reset();
  vm_.leaveOfferedRelics();
  refresh();
}

void RunEndView::beginNewJourney() {
  // The screen goes with the run: keep the keyboard off the window's next control.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) setFocus(Qt::OtherFocusReason);
  vm_.abandonRun();
}

// ---------------------------------------------------------------- the stage's wrapper

RunEndStageView::RunEndStageView(GameViewModel& vm, RoguelikeRun run, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("RunEndStageView");
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new RunEndView(vm, std::move(run), this);
  layout->addWidget(view_);
  petCard_ = new PetFoundCard(vm, this);  // shows itself over the screen while a find waits
  feed_->set([this] { followPetFind(); }, false);
}

RunEndStageView::RunEndStageView(GameViewModel& vm, QWidget* parent)
    : RunEndStageView(vm, vm.activeRun() ? *vm.activeRun() : RoguelikeRun{}, parent) {
  runFeed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  runFeed_->set(
      [this] {
        const RoguelikeRun* run = vm_.activeRun();
        ReadTracker quiet;
        if (run) view_->setRun(*run);
      },
      false);
}

RunEndStageView::~RunEndStageView() {
  runFeed_.reset();
  feed_.reset();
}

void RunEndStageView::setRun(RoguelikeRun run) { view_->setRun(std::move(run)); }

void RunEndStageView::followPetFind() {
  const bool find = vm_.petFind.get().has_value();
  ReadTracker quiet;
  // The card over the screen takes the clicks; the screen under it reacts to none.
  view_->setEnabled(!find);
}

QWidget* RunEndStageView::petCard() const { return petCard_ && petCard_->isVisibleTo(this) ? petCard_ : nullptr; }

}  // namespace tarnwick::ui
