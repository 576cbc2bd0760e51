#include "progress/views/BlacksmithView.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

#include "art/layers/ModelFeed.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "mainwindow/views/WeaponArtworkView.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PagingInput.h"
#include "raid/views/PixelControls.h"
#include "support/Text.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/WardrobePresenter.h"

namespace tarnwick::progress {

using mainwindow::FittedLabel;
using mainwindow::qstr;
using mainwindow::SymbolView;
using mainwindow::textLabel;
using mainwindow::WeaponArtworkView;
using screens::ScreenPalette;

namespace {

constexpr int kShowcaseHeight = 124;
constexpr double kGlowSide = 150;
constexpr double kPictureSide = 100;
constexpr double kNeighbourSide = 52;
constexpr QSize kNeighbourFrame{64, 96};
constexpr int kNeighbourInset = 34;
constexpr QSize kChevronFrame{28, 40};
constexpr int kStripTile = 32;
constexpr double kStripPicture = 26;
constexpr int kStripGap = 4;
constexpr double kSwapPicture = 30;
constexpr int kFadeMilliseconds = 150;

QColor qc(const layers::Color& c, double opacity = 1) { return ui::qColor(c, opacity); }

QFont heavyMono(double points, double tracking = 0) {
  QFont font = ui::heavyMono(points);
  if (tracking != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

void setColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

// The lit stage: a glow of the tint behind the shown picture.
class Showcase final : public QWidget {
 public:
  explicit Showcase(QWidget* parent) : QWidget(parent) {
    setObjectName("showcase");
    setFixedHeight(kShowcaseHeight);
  }
  void setTint(const QColor& tint) {
    tint_ = tint;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    QRadialGradient glow(centre, kGlowSide / 2);
    QColor inner = tint_, middle = tint_;
    inner.setAlphaF(0.35f);
    middle.setAlphaF(0.08f);
    glow.setColorAt(0, inner);
    glow.setColorAt(0.5, middle);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, kGlowSide / 2, kGlowSide / 2);
  }

 private:
  QColor tint_;
};

// The shown picture's shadow in the tint, drawn with the picture at an
// opacity of its own: one effect, since Qt cannot nest a fade over a shadow.
class FadingShadow final : public QGraphicsDropShadowEffect {
 public:
  using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;
  void setOpacity(double opacity) {
    opacity_ = opacity;
    update();
  }
  double opacity() const { return opacity_; }

 protected:
  void draw(QPainter* painter) override {
    painter->save();
    painter->setOpacity(painter->opacity() * opacity_);
    QGraphicsDropShadowEffect::draw(painter);
    painter->restore();
  }

 private:
  double opacity_ = 1;
};

// A plain button whose whole frame takes clicks; its children draw.
class FrameButton : public QAbstractButton {
 public:
  FrameButton(QSize frame, QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(frame);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

// The darkened picture of a neighbour weapon; a step towards it.
class NeighbourTile final : public FrameButton {
 public:
  NeighbourTile(const char* name, QWidget* parent) : FrameButton(kNeighbourFrame, parent) {
    setObjectName(name);
    art_ = new WeaponArtworkView(this);
    art_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void set(const Weapon& weapon, const std::string& side) {
    art_->set(weapon, kNeighbourSide, true);
    art_->move((width() - art_->width()) / 2, (height() - art_->height()) / 2);
    setToolTip(ui::plainToolTip(weapon.name));
    setAccessibleName(qstr(side + " weapon: " + weapon.name));
  }

 private:
  WeaponArtworkView* art_;
};

// The gold chevron on its pixel plate.
class ChevronTile final : public FrameButton {
 public:
  ChevronTile(const char* name, std::string symbol, const char* label, QWidget* parent)
      : FrameButton(kChevronFrame, parent), symbol_(std::move(symbol)) {
    setObjectName(name);
    setAccessibleName(label);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ui::paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qc(ScreenPalette::well(), 0.92),
                        qc(ScreenPalette::gold(), 0.8), 2);
    QRectF box(0, 0, 13, 13);
    box.moveCenter(QRectF(rect()).center());
    ui::drawSymbol(p, symbol_, box, qc(ScreenPalette::gold()));
  }

 private:
  std::string symbol_;
};

// A small badge: an optional symbol and a caption in one colour.
class Badge final : public QWidget {
 public:
  explicit Badge(QWidget* parent) : QWidget(parent) {
    setObjectName("weaponBadge");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    symbol_ = new SymbolView("", Qt::white, {9, 9}, 9, this);
    row->addWidget(symbol_);
    text_ = textLabel("", heavyMono(9), Qt::white, this);
    text_->setObjectName("weaponBadgeText");
    row->addWidget(text_);
  }
  void set(const ShopText& badge) {
    const QColor color = qc(badge.color);
    symbol_->setVisible(!badge.symbol.empty());
    symbol_->setSymbol(badge.symbol, color);
    text_->setText(qstr(badge.text));
    setColor(text_, color);
  }

 private:
  SymbolView* symbol_;
  QLabel* text_;
};

// "BEST": black on gold, 4 pt beyond the text on the sides, 1 pt above and below.
class BestBadge final : public QLabel {
 public:
  explicit BestBadge(QWidget* parent) : QLabel("BEST", parent) {
    setObjectName("bestBadge");
    setFont(heavyMono(8));
    setContentsMargins(4, 1, 4, 1);
    setToolTip(kBestBadgeHelp);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qc(ScreenPalette::gold()));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
  }
};

// The comparison card: a pixel panel outlined in the tint.
class Card final : public QWidget {
 public:
  explicit Card(QWidget* parent) : QWidget(parent) { setObjectName("comparisonCard"); }
  void setTint(const QColor& tint) {
    tint_ = tint;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor stroke = tint_;
    stroke.setAlphaF(0.55f);
    ui::paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qc(ScreenPalette::well()), stroke, 2);
  }

 private:
  QColor tint_;
};

// A rectangle of black at 25 % behind the swap row.
class SwapRowBox final : public QWidget {
 public:
  explicit SwapRowBox(QWidget* parent) : QWidget(parent) { setObjectName("swapRow"); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.25f)); }
};

// One side of the swap row: its picture and a stack of caption, name and damage.
struct SwapSideParts {
  QWidget* box = nullptr;
  WeaponArtworkView* art = nullptr;
  QLabel* caption = nullptr;
  FittedLabel* name = nullptr;
  QLabel* damage = nullptr;

  SwapSideParts(QWidget* parent, QHBoxLayout* row, const char* name, bool trailing) {
    box = new QWidget(parent);
    box->setObjectName(name);
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    art = new WeaponArtworkView(box);
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    const Qt::Alignment align = trailing ? Qt::AlignRight : Qt::AlignLeft;
    caption = textLabel("", heavyMono(8), Qt::white, box);
    caption->setObjectName(QString(name) + "Caption");
    this->name = new FittedLabel("", battle::systemFont(11, QFont::DemiBold), Qt::white, 0.75, box);
    this->name->setObjectName(QString(name) + "Name");
    damage = textLabel("", battle::systemFont(9, QFont::Normal), qc(ScreenPalette::muted()), box);
    for (QLabel* label : {caption, static_cast<QLabel*>(this->name), damage}) {
      label->setAlignment(align | Qt::AlignVCenter);
      column->addWidget(label);
    }
    if (trailing) {
      l->addLayout(column, 1);
      l->addWidget(art);
    } else {
      l->addWidget(art);
      l->addLayout(column, 1);
    }
    row->addWidget(box, 1);
  }
  void set(const SwapSide& side) {
    art->set(side.weapon, kSwapPicture, false);
    caption->setText(qstr(side.caption));
    setColor(caption, qc(side.captionColor));
    name->setFittedText(qstr(side.weapon.name));
    damage->setText(qstr(side.damageText));
  }
};

// A stat row: the label, the from value, an arrow and the to value in bold.
struct StatRowParts {
  QWidget* box = nullptr;
  QLabel* label = nullptr;
  QLabel* from = nullptr;
  QLabel* to = nullptr;

  StatRowParts(QWidget* parent, const char* name) {
    box = new QWidget(parent);
    box->setObjectName(QString(name) + "Row");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const QColor muted = qc(ScreenPalette::muted());
    label = textLabel("", battle::systemFont(11, QFont::Normal), muted, box);
    from = textLabel("", battle::systemFont(11, QFont::Normal), muted, box);
    from->setObjectName(QString(name) + "From");
    to = textLabel("", battle::systemFont(11, QFont::Bold), Qt::white, box);
    to->setObjectName(QString(name) + "To");
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(from);
    row->addWidget(new SymbolView("arrow.right", muted, {9, 9}, 9, box));
    row->addWidget(to);
  }
  void set(const StatRow& stat) {
    label->setText(qstr(stat.label));
    from->setText(qstr(stat.from));
    to->setText(qstr(stat.to));
    setColor(to, qc(stat.toColor));
    box->setAccessibleName(qstr(stat.accessibility));
  }
};

// The 6-point mint circle on the weapon in hand.
class MintDot final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qc(ScreenPalette::mint()));
    p.drawEllipse(QRectF(rect()));
  }
};

// One tile of the strip: the weapon's picture in a 32-point pixel frame,
// the mint dot on the weapon in hand.
class StripTileButton final : public FrameButton {
 public:
  explicit StripTileButton(QWidget* parent) : FrameButton({kStripTile, kStripTile}, parent) {
    setObjectName("stripTile");
    art_ = new WeaponArtworkView(this);
    art_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dot_ = new MintDot(this);
    dot_->setObjectName("equippedDot");
    dot_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dot_->setGeometry(kStripTile - 3 - 6, kStripTile - 3 - 6, 6, 6);
    dim_ = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(dim_);
  }
  void set(const StripTile& tile) {
    tile_ = tile;
    art_->set(tile.weapon, kStripPicture, tile.shaded);
    art_->move((width() - art_->width()) / 2, (height() - art_->height()) / 2);
    dot_->setVisible(tile.equipped);
    dot_->raise();
    dim_->setOpacity(tile.selected || tile.owned ? 1.0 : 0.6);
    setToolTip(ui::plainToolTip(tile.label));
    setAccessibleName(qstr(tile.label));
    setCheckable(true);
    setChecked(tile.selected);  // the selected trait
    update();
  }
  const StripTile& tile() const { return tile_; }

 protected:
  void nextCheckState() override {}  // the shown weapon, not the click, decides
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (tile_.selected)
      ui::paintPixelPanel(p, frame, qc(ScreenPalette::bronze()), qc(ScreenPalette::gold()), 2);
    else
      ui::paintPixelPanel(p, frame, qc(ScreenPalette::well()), qc(ScreenPalette::steel(), 0.6), 2);
  }

 private:
  StripTile tile_;
  WeaponArtworkView* art_;
  QWidget* dot_;
  QGraphicsOpacityEffect* dim_;
};

// The strip: a centred row of tiles, 4 pt apart; a row wider than the view
// closes its gaps (never its tiles) until it fits.
class WeaponStrip final : public QWidget {
 public:
  explicit WeaponStrip(QWidget* parent) : QWidget(parent) {
    setObjectName("weaponStrip");
    setFixedHeight(kStripTile);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  std::vector<StripTileButton*>& tiles() { return tiles_; }
  void layoutTiles() {
    const int n = int(tiles_.size());
    if (n == 0) return;
    double gap = kStripGap;
    if (n > 1) gap = std::clamp((width() - n * kStripTile) / double(n - 1), 0.0, double(kStripGap));
    const double row = n * kStripTile + (n - 1) * gap;
    double x = (width() - row) / 2;
    for (StripTileButton* tile : tiles_) {
      tile->move(int(std::lround(x)), 0);
      x += kStripTile + gap;
    }
  }
  QSize minimumSizeHint() const override { return {0, kStripTile}; }
  QSize sizeHint() const override {
    const int n = int(tiles_.size());
    return {n * kStripTile + std::max(0, n - 1) * kStripGap, kStripTile};
  }

 protected:
  void resizeEvent(QResizeEvent*) override { layoutTiles(); }

 private:
  std::vector<StripTileButton*> tiles_;
};

}  // namespace

struct BlacksmithView::Parts {
  QWidget* body = nullptr;
  QLabel* gold = nullptr;
  QWidget* goldPair = nullptr;
  Showcase* showcase = nullptr;
  QWidget* pictureHolder = nullptr;
  WeaponArtworkView* picture = nullptr;
  FadingShadow* shadow = nullptr;
  QVariantAnimation* fading = nullptr;
  NeighbourTile* previous = nullptr;
  NeighbourTile* next = nullptr;
  ChevronTile* left = nullptr;
  ChevronTile* right = nullptr;
  mainwindow::ScrollWheelStepper* stepper = nullptr;
  QWidget* title = nullptr;
  FittedLabel* name = nullptr;
  QLabel* weaponLine = nullptr;
  Badge* badge = nullptr;
  BestBadge* best = nullptr;
  Card* card = nullptr;
  QLabel* cardHeader = nullptr;
  SwapRowBox* swap = nullptr;
  std::unique_ptr<SwapSideParts> putsDown, takesUp;
  std::unique_ptr<StatRowParts> damage, gain;
  WeaponStrip* strip = nullptr;
  ui::GoldButton* button = nullptr;
  QLabel* buttonText = nullptr;
  SymbolView* buttonLeading = nullptr;
  SymbolView* buttonTrailing = nullptr;
  std::optional<std::string> shownID;

  void placeShowcase() {
    const int w = showcase->width(), h = showcase->height();
    pictureHolder->move((w - pictureHolder->width()) / 2, (h - pictureHolder->height()) / 2);
    previous->move(kNeighbourInset, (h - previous->height()) / 2);
    next->move(w - kNeighbourInset - next->width(), (h - next->height()) / 2);
    left->move(0, (h - left->height()) / 2);
    right->move(w - right->width(), (h - right->height()) / 2);
    stepper->setGeometry(0, 0, w, h);
    stepper->lower();
  }
};

namespace {

// Lays the showcase's parts out again whenever it changes size.
class ShowcaseLayoutWatcher final : public QObject {
 public:
  ShowcaseLayoutWatcher(QWidget* showcase, std::function<void()> place)
      : QObject(showcase), place_(std::move(place)) {
    showcase->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) place_();
    return false;
  }

 private:
  std::function<void()> place_;
};

}  // namespace

BlacksmithView::BlacksmithView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), parts_(std::make_unique<Parts>()) {
  setObjectName("BlacksmithView");
  Parts& p = *parts_;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  p.body = new QWidget(this);
  p.body->setObjectName("shopBody");
  outer->addWidget(p.body);
  auto* bodyColumn = new QVBoxLayout(p.body);
  bodyColumn->setContentsMargins(0, 0, 0, 0);
  bodyColumn->setSpacing(8);
  // The window's height is fixed: when the shop does not fit (the keyboard
  // banner above it), the parts above the strip scroll rather than squeeze,
  // and the strip and the button stay in view.
  auto* scroll = mainwindow::screenScrollArea(p.body);
  bodyColumn->addWidget(scroll, 1);
  auto* upper = new QWidget;
  upper->setObjectName("shopUpper");
  scroll->setWidget(upper);
  upper->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(upper);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);

  // Header.
  {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    const QColor gold = qc(ScreenPalette::gold());
    auto* heading = new QWidget(p.body);
    heading->setObjectName("blacksmithHeading");
    auto* h = new QHBoxLayout(heading);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    h->addWidget(new SymbolView("hammer.fill", gold, {16, 16}, 15, heading));
    auto* title = textLabel(kBlacksmithTitle, ui::boldSerif(16), gold, heading);
    title->setObjectName("blacksmithTitle");
    h->addWidget(title);
    heading->setToolTip(kBlacksmithHelp);
    heading->setAccessibleName(kBlacksmithTitle);
    heading->setAccessibleDescription(kBlacksmithHelp);
    row->addWidget(heading);
    row->addStretch(1);
    p.goldPair = new QWidget(p.body);
    auto* g = new QHBoxLayout(p.goldPair);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(4);
    g->addWidget(new SymbolView("circle.circle.fill", gold, {12, 12}, 12, p.goldPair));
    p.gold = textLabel("", battle::monoFont(12, QFont::Bold), Qt::white, p.goldPair);
    p.gold->setObjectName("blacksmithGold");
    g->addWidget(p.gold);
    row->addWidget(p.goldPair);
    column->addLayout(row);
  }

  // Showcase.
  {
    p.showcase = new Showcase(p.body);
    p.stepper = new mainwindow::ScrollWheelStepper([this](int by) { step(by); }, p.showcase);
    p.pictureHolder = new QWidget(p.showcase);
    p.pictureHolder->setFixedSize(120, 120);
    p.picture = new WeaponArtworkView(p.pictureHolder);
    p.shadow = new FadingShadow(p.picture);
    p.shadow->setBlurRadius(20);  // Qt's blur radius is about twice the shadow's radius
    p.shadow->setOffset(0, 0);
    p.picture->setGraphicsEffect(p.shadow);
    p.fading = new QVariantAnimation(this);
    p.fading->setDuration(kFadeMilliseconds);
    p.fading->setEasingCurve(QEasingCurve::OutQuad);
    p.fading->setStartValue(0.0);
    p.fading->setEndValue(1.0);
    connect(p.fading, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { parts_->shadow->setOpacity(v.toDouble()); });
    p.previous = new NeighbourTile("previousWeapon", p.showcase);
    p.next = new NeighbourTile("nextWeapon", p.showcase);
    p.left = new ChevronTile("previousChevron", "chevron.left", "Previous weapon", p.showcase);
    p.right = new ChevronTile("nextChevron", "chevron.right", "Next weapon", p.showcase);
    connect(p.previous, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(p.next, &QAbstractButton::clicked, this, [this] { step(+1); });
    connect(p.left, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(p.right, &QAbstractButton::clicked, this, [this] { step(+1); });
    new ShowcaseLayoutWatcher(p.showcase, [this] { parts_->placeShowcase(); });
    new ui::SwipePaging(p.showcase, [this](int by) { step(by); });
    column->addWidget(p.showcase);
  }
  // The arrow keys; no wardrobe opens over the shop.
  new ui::ArrowKeyPaging(this, [this](int by) { step(by); }, [] { return wardrobeIsOpen(); });

  // Title block.
  {
    p.title = new QWidget(p.body);
    p.title->setObjectName("titleBlock");
    auto* l = new QVBoxLayout(p.title);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    p.name = new FittedLabel("", heavyMono(16, 1), Qt::white, 0.6, p.title);
    p.name->setObjectName("shownWeaponName");
    p.name->setAlignment(Qt::AlignCenter);
    l->addWidget(p.name);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    p.weaponLine = textLabel("", heavyMono(9), qc(ScreenPalette::muted()), p.title);
    p.weaponLine->setObjectName("weaponLine");
    row->addWidget(p.weaponLine);
    p.badge = new Badge(p.title);
    row->addWidget(p.badge);
    p.best = new BestBadge(p.title);
    row->addWidget(p.best);
    row->addStretch(1);
    l->addLayout(row);
    column->addWidget(p.title);
  }

  // Comparison card.
  {
    p.card = new Card(p.body);
    auto* l = new QVBoxLayout(p.card);
    l->setContentsMargins(10, 8, 10, 8);
    l->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    p.cardHeader = textLabel("", heavyMono(9), Qt::white, p.card);
    p.cardHeader->setObjectName("cardHeader");
    header->addWidget(p.cardHeader);
    header->addSpacing(4);
    header->addWidget(textLabel(kCardSubtitle, battle::systemFont(9, QFont::Normal), qc(ScreenPalette::muted()), p.card));
    header->addStretch(1);
    l->addLayout(header);

    p.swap = new SwapRowBox(p.card);
    auto* swapRow = new QHBoxLayout(p.swap);
    swapRow->setContentsMargins(6, 6, 6, 6);
    swapRow->setSpacing(8);
    p.putsDown = std::make_unique<SwapSideParts>(p.swap, swapRow, "putsDown", false);
    swapRow->addSpacing(4);
    swapRow->addWidget(new SymbolView("arrow.right", qc(ScreenPalette::gold()), {13, 13}, 13, p.swap));
    swapRow->addSpacing(4);
    p.takesUp = std::make_unique<SwapSideParts>(p.swap, swapRow, "takesUp", true);
    l->addWidget(p.swap);

    p.damage = std::make_unique<StatRowParts>(p.card, "damage");
    p.damage->box->setToolTip(kDamageRowHelp);
    l->addWidget(p.damage->box);
    p.gain = std::make_unique<StatRowParts>(p.card, "gold");
    l->addWidget(p.gain->box);
    column->addWidget(p.card);
  }

  column->addStretch(1);

  // Strip and button.
  p.strip = new WeaponStrip(p.body);
  bodyColumn->addWidget(p.strip);
  p.button = new ui::GoldButton("", p.body);
  p.button->setObjectName("shopButton");
  {
    auto* l = new QHBoxLayout(p.button);
    l->setContentsMargins(12, 0, 12, 0);
    l->setSpacing(6);
    l->addStretch(1);
    p.buttonLeading = new SymbolView("", Qt::black, {13, 13}, 13, p.button);
    p.buttonText = textLabel("", ui::boldSerif(13), Qt::black, p.button);
    p.buttonText->setObjectName("shopButtonLabel");
    p.buttonTrailing = new SymbolView("", Qt::black, {13, 13}, 13, p.button);
    for (QWidget* w : {static_cast<QWidget*>(p.buttonLeading), static_cast<QWidget*>(p.buttonText),
                       static_cast<QWidget*>(p.buttonTrailing)}) {
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      l->addWidget(w);
    }
    l->addStretch(1);
  }
  connect(p.button, &QAbstractButton::clicked, this, [this] { act(); });
  bodyColumn->addWidget(p.button);

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  feed_->set([this] { apply(); }, false);
}

BlacksmithView::~BlacksmithView() { feed_.reset(); }

bool BlacksmithView::isFading() const { return parts_->fading->state() == QAbstractAnimation::Running; }

BlacksmithInputs BlacksmithView::read() const {
  BlacksmithInputs in;
  in.weapons = vm_.availableWeapons.get();
  in.owned = vm_.purchasedWeaponIDs.get();
  in.equippedID = vm_.equippedWeaponID.get();
  in.gold = vm_.gold.get();
  in.currentDamage = vm_.currentDamage.get();
  in.classicHeroID = vm_.classicHeroID.get();
  in.guardianPhase = vm_.guardianPhase.get();
  in.localeId = currentLocaleId();
  return in;
}

void BlacksmithView::step(int by) {
  const BlacksmithInputs in = [&] {
    ReadTracker quiet;  // the feed follows the model; a step only reads it
    return read();
  }();
  const auto next = Blacksmith(in).step(picked_, by);
  if (next == picked_) return;
  picked_ = next;
  feed_->refresh();
}

void BlacksmithView::pick(const Weapon& weapon) {
  picked_ = weapon.id;
  feed_->refresh();
}

void BlacksmithView::act() {
  if (!screen_) return;
  const Weapon shown = screen_->shown;
  switch (screen_->button.action) {
    case ShopAction::none: return;
    case ShopAction::equip: vm_.equipWeapon(shown); return;
    case ShopAction::buy: vm_.buyWeapon(shown); return;
  }
}

void BlacksmithView::apply() {
  screen_ = blacksmithScreen(read(), picked_);
  parts_->body->setVisible(screen_.has_value());
  if (screen_) show(*screen_);
}

void BlacksmithView::show(const BlacksmithScreen& s) {
  Parts& p = *parts_;
  const QColor tint = qc(s.tint);

  p.gold->setText(qstr(s.goldText));
  p.goldPair->setAccessibleName(qstr(s.goldAccessibility));

  // The stage: a new weapon fades in, at once under Reduce Motion.
  const bool changed = p.shownID && *p.shownID != s.shown.id;
  p.shownID = s.shown.id;
  p.showcase->setTint(tint);
  p.picture->set(s.shown, kPictureSide, false);
  p.picture->move((p.pictureHolder->width() - p.picture->width()) / 2,
                  (p.pictureHolder->height() - p.picture->height()) / 2);
  QColor shadow = tint;
  shadow.setAlphaF(0.4f);
  p.shadow->setColor(shadow);
  if (changed && !(vm_.reduceMotion && vm_.reduceMotion())) {
    p.fading->stop();
    p.shadow->setOpacity(0);
    p.fading->start();
  } else if (changed) {
    p.fading->stop();
    p.shadow->setOpacity(1);
  }
  p.previous->set(s.previous, "Previous");
  p.next->set(s.next, "Next");

  // Title block.
  p.name->setFittedText(qstr(s.nameText));
  p.weaponLine->setText(qstr(s.weaponLine));
  p.badge->set(s.badge);
  p.best->setVisible(s.best);
  p.title->setAccessibleName(qstr(s.titleAccessibility));

  // Card.
  p.card->setTint(tint);
  p.cardHeader->setText(qstr(s.cardHeader));
  setColor(p.cardHeader, tint);
  p.putsDown->box->setVisible(s.putsDown.has_value());
  if (s.putsDown) p.putsDown->set(*s.putsDown);
  p.takesUp->set(s.takesUp);
  p.swap->setAccessibleName(qstr(s.swapAccessibility));
  p.damage->set(s.damage);
  p.gain->box->setVisible(s.gold.has_value());
  if (s.gold) p.gain->set(*s.gold);

  // Strip: one tile per catalogue row.
  auto& tiles = p.strip->tiles();
  while (tiles.size() > s.strip.size()) {
    delete tiles.back();
    tiles.pop_back();
  }
  while (tiles.size() < s.strip.size()) {
    auto* tile = new StripTileButton(p.strip);
    connect(tile, &QAbstractButton::clicked, this, [this, tile] { pick(tile->tile().weapon); });
    tile->show();
    tiles.push_back(tile);
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->set(s.strip[i]);
  p.strip->layoutTiles();
  p.strip->updateGeometry();

  // Button.
  const ShopButton& b = s.button;
  p.button->setEnabled(b.enabled);
  const QColor ink = qc(p.button->look().text);
  p.buttonText->setText(qstr(b.label));
  setColor(p.buttonText, ink);
  p.buttonLeading->setVisible(!b.symbol.empty() && b.symbolLeading);
  p.buttonTrailing->setVisible(!b.symbol.empty() && !b.symbolLeading);
  p.buttonLeading->setSymbol(b.symbol, ink);
  p.buttonTrailing->setSymbol(b.symbol, ink);
  p.button->setAccessibleName(qstr(b.accessibility));
}

}  // namespace tarnwick::progress
