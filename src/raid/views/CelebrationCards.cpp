#include "raid/views/CelebrationCards.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "art/layers/SpriteHost.h"
#include "art/render/ArtTask.h"
#include "art/render/LayerHostView.h"
#include "art/scenery/views/FightBackgroundViews.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "mainwindow/views/ScreenParts.h"
#include "model/GameViewModel.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/CelebrationCards.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using screens::ScreenPalette;

namespace {

constexpr int kPanelMaxWidth = 340;
constexpr int kOuterPadding = 28;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont tracked(QFont font, double tracking) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

QFont italicSerif(double points) {
  QFont font = boldSerif(points);
  font.setWeight(QFont::Medium);
  font.setItalic(true);
  return font;
}

QLabel* centred(QLabel* label, bool wraps) {
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  label->setWordWrap(wraps);
  return label;
}

// A gold symbol in front of a tracked heading, centred as one line.
QWidget* headingRow(std::string_view symbol, std::string_view text, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  layout->addStretch(1);
  const QColor gold = qColor(ScreenPalette::gold());
  if (!symbol.empty()) {
    auto* glyph = new QLabel(row);
    glyph->setPixmap(QPixmap::fromImage(symbolImage(symbol, QSizeF(11, 11), gold, 2.0)));
    layout->addWidget(glyph);
  }
  auto* label = mainwindow::textLabel(text, tracked(heavyMono(10), 3), gold, row);
  label->setObjectName("cardHeading");
  layout->addWidget(label);
  layout->addStretch(1);
  return row;
}

// A gold symbol with a soft gold glow under it, the way a crown or a paw
// print stands in the art block.
void paintGlowingSymbol(QPainter& p, std::string_view symbol, const QRectF& box) {
  const QPointF c = box.center();
  QRadialGradient glow(c, box.width() * 0.9);
  glow.setColorAt(0, qColor(ScreenPalette::gold(), 0.45));
  glow.setColorAt(1, qColor(ScreenPalette::gold(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, box.width() * 0.9, box.height() * 0.9);
  drawSymbol(p, symbol, box, qColor(ScreenPalette::gold()));
}

// Black from 15 % at the top to 90 % at the foot, over the biome art.
void paintShade(QPainter& p, const QRect& rect) {
  QLinearGradient g(0, 0, 0, rect.height());
  g.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.15f));
  g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.9f));
  p.fillRect(rect, g);
}

// The shade and the crown over the biome, a sibling above it.
class CrownShade final : public QWidget {
 public:
  explicit CrownShade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintShade(p, rect());
    const double side = 38;
    paintGlowingSymbol(p, "crown.fill", QRectF((width() - side) / 2, height() - 18 - side, side, side));
  }
};

}  // namespace

// ------------------------------------------------------------------- frame

// Well-blue, clipped to the notched pixel border, outlined in gold at 60 %.
class CelebrationCardFrame::Panel final : public QWidget {
 public:
  explicit Panel(QWidget* parent) : QWidget(parent) {}

 protected:
  void resizeEvent(QResizeEvent*) override {
    setMask(QRegion(pixelBorderPath(QRectF(rect())).toFillPolygon().toPolygon()));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(pixelBorderPath(QRectF(rect())), qColor(ScreenPalette::well()));
  }
};

// The outline goes over the art, so it is drawn by a child on top.
namespace {
class PanelOutline final : public QWidget {
 public:
  explicit PanelOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    parent->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
      raise();
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(qColor(ScreenPalette::gold(), 0.6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pixelBorderPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
  }
};
}  // namespace

// Return presses the card's button while the card shows in its window: an
// application filter, since the keyboard focus may be anywhere in the window
// (the stage keeps it while the player types on).
class CelebrationCardFrame::KeyWatch final : public QObject {
 public:
  explicit KeyWatch(CelebrationCardFrame& card) : card_(card) { qApp->installEventFilter(this); }
  ~KeyWatch() override {
    if (qApp) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || !card_.isVisible() || !card_.button_ || target->window() != card_.window()) return false;
    card_.button_->click();
    return true;
  }

 private:
  CelebrationCardFrame& card_;
};

CelebrationCardFrame::CelebrationCardFrame(double artHeight, QWidget* parent)
    : QWidget(parent), keys_(std::make_unique<KeyWatch>(*this)) {
  setAttribute(Qt::WA_NoMousePropagation);
  setAccessibleName(QString());
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(kOuterPadding, kOuterPadding, kOuterPadding, kOuterPadding);
  outer->addStretch(1);
  panel_ = new Panel(this);
  panel_->setObjectName("cardPanel");
  panel_->setFixedWidth(kPanelMaxWidth);
  auto* column = new QVBoxLayout(panel_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  art_ = new QWidget(panel_);
  art_->setObjectName("cardArt");
  art_->setFixedHeight(static_cast<int>(artHeight));
  art_->setAttribute(Qt::WA_TransparentForMouseEvents);
  art_->installEventFilter(this);
  column->addWidget(art_);
  auto* texts = new QWidget(panel_);
  texts_ = new QVBoxLayout(texts);
  texts_->setContentsMargins(16, 16, 16, 16);
  texts_->setSpacing(7);
  column->addWidget(texts);
  new PanelOutline(panel_);
  outer->addWidget(panel_, 0, Qt::AlignHCenter);
  outer->addStretch(1);
  if (parent) {
    parent->installEventFilter(this);
    setGeometry(parent->rect());
  }
  raise();
}

CelebrationCardFrame::~CelebrationCardFrame() = default;

void CelebrationCardFrame::addText(QWidget* text, int topPadding) {
  if (topPadding > 0) texts_->addSpacing(topPadding);
  texts_->addWidget(text);
}

void CelebrationCardFrame::addButton(const QString& label, std::function<void()> onContinue) {
  button_ = new GoldButton(label, this);
  button_->setObjectName("cardContinue");
  connect(button_, &QPushButton::clicked, this, [onContinue = std::move(onContinue)] {
    if (onContinue) onContinue();
  });
  texts_->addSpacing(8);
  texts_->addWidget(button_, 0, Qt::AlignHCenter);
}

bool CelebrationCardFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == art_ && event->type() == QEvent::Resize) layoutArt(art_->rect());
  if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    setGeometry(parentWidget()->rect());
    raise();
  }
  return QWidget::eventFilter(watched, event);
}

void BossFallCard::layoutArt(const QRect& box) {
  biome_->setGeometry(box);
  shade_->setGeometry(box);
}

void CelebrationCardFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  panel_->setFixedWidth(std::max(0, std::min(kPanelMaxWidth, width() - 2 * kOuterPadding)));
}

void CelebrationCardFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.8f));
}

// The scrim takes the clicks and the wheel meant for the screen beneath.
void CelebrationCardFrame::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CelebrationCardFrame::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CelebrationCardFrame::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void CelebrationCardFrame::wheelEvent(QWheelEvent* event) { event->accept(); }

// -------------------------------------------------------------- boss fall

BossFallCard::BossFallCard(BossFall fall, std::function<void()> onContinue, QWidget* parent)
    : BossFallCard(std::move(fall), std::move(onContinue), [] { return false; }, ArtworkStore::shared(), parent) {}

BossFallCard::BossFallCard(BossFall fall, std::function<void()> onContinue, std::function<bool()> reduceMotion,
                           ArtworkStore& store, QWidget* parent)
    : CelebrationCardFrame(screens::kBossFallArtHeight, parent), fall_(std::move(fall)) {
  setObjectName("BossFallCard");
  const RoguelikeDungeon& dungeon = RoguelikeDungeon::named(fall_.realmID);
  biome_ = new render::BiomeBackgroundView(std::move(reduceMotion), store, artBlock());
  biome_->set(dungeon, false, std::nullopt, false);
  shade_ = new CrownShade(artBlock());

  addText(headingRow({}, screens::kBossFallHeading, this));
  auto* name = new mainwindow::FittedLabel(fall_.name, boldSerif(26), Qt::white, 0.6, this);
  name->setObjectName("bossName");
  name->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  addText(name);
  auto* subtitle = centred(mainwindow::textLabel(screens::bossFallSubtitle(fall_.isPrologue, fall_.realmID),
                                                 italicSerif(12), QColor(255, 255, 255, 191), this),
                           true);
  subtitle->setObjectName("bossSubtitle");
  addText(subtitle);

  auto* pips = new QWidget(this);
  pips->setObjectName("realmPips");
  auto* pipRow = new QHBoxLayout(pips);
  pipRow->setContentsMargins(0, 0, 0, 0);
  pipRow->setSpacing(4);
  pipRow->addStretch(1);
  int index = 0;
  for (screens::RealmPip pip : screens::bossFallPips(fall_.realmNumber, fall_.realmCount)) {
    auto* capsule = new QWidget(pips);
    capsule->setObjectName(QString("pip-%1").arg(++index));
    capsule->setFixedSize(26, 5);
    const QColor colour = pip == screens::RealmPip::gold       ? qColor(ScreenPalette::gold())
                          : pip == screens::RealmPip::crimson ? qColor(ScreenPalette::crimson(), 0.5)
                                                              : qColor(ScreenPalette::hairline());
    capsule->setProperty("pip", static_cast<int>(pip));
    capsule->setStyleSheet(QString("background: %1; border-radius: 2px;").arg(colour.name(QColor::HexArgb)));
    pipRow->addWidget(capsule);
  }
  pipRow->addStretch(1);
  addText(pips, 4);

  auto* line = centred(mainwindow::textLabel(screens::bossFallProgressLine(fall_.isPrologue, fall_.realmNumber,
                                                                           fall_.realmCount),
                                             heavyMono(9), qColor(ScreenPalette::muted()), this),
                       true);
  line->setObjectName("bossProgress");
  addText(line);
  addButton(qs(screens::kBossFallButton), std::move(onContinue));
  setAccessibleName(qs(screens::kBossFallHeading) + ", " + QString::fromStdString(fall_.name));
}

// -------------------------------------------------------------- pet found

// The pet card's art block: the biome, the shade, the glow and the paw print
// while no sprite shows (the sprite's host lies over it).
class PetFoundCard::Art final : public QWidget {
 public:
  explicit Art(PetFoundCard& card, QWidget* parent) : QWidget(parent), card_(card) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintShade(p, rect());
    QRadialGradient glow(QPointF(width() / 2.0, height() - 8 - 11), 60);
    glow.setColorAt(0, qColor(ScreenPalette::gold(), 0.35));
    glow.setColorAt(1, qColor(ScreenPalette::gold(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(width() / 2.0, height() - 8 - 11), 70, 18);
    if (card_.showsSprite()) return;
    const double side = 38;
    paintGlowingSymbol(p, "pawprint.fill", QRectF((width() - side) / 2, height() - 18 - side, side, side));
  }

 private:
  PetFoundCard& card_;
};

PetFoundCard::PetFoundCard(GameViewModel& vm, QWidget* parent) : PetFoundCard(vm, ArtworkStore::shared(), parent) {}

PetFoundCard::PetFoundCard(GameViewModel& vm, ArtworkStore& store, QWidget* parent)
    : CelebrationCardFrame(screens::kPetFoundArtHeight, parent),
      vm_(vm),
      store_(store),
      biome_(new render::BiomeBackgroundView([&vm] { return vm.reduceMotion && vm.reduceMotion(); }, store,
                                             artBlock())),
      artwork_(new Art(*this, artBlock())),
      petHost_(new render::LayerHostView(artBlock())),
      petLayer_(layers::Layer::make()),
      loader_(new render::ArtTask(this, store, vm.scheduler())),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("PetFoundCard");
  petHost_->setObjectName("petSprite");
  petHost_->setAttribute(Qt::WA_TransparentForMouseEvents);
  petHost_->setFixedSize(128, 128);
  // The 64-point cell stands at the foot of the 128-point frame, lifted 4;
  // the clip at twice its size grows up from the pet's feet.
  petLayer_->setFrame({32, 64 - 4, 64, 64});
  petHost_->rootLayer().addSublayer(petLayer_);
  pet_ = std::make_unique<layers::SpriteHost>(*petLayer_, petHost_->mediaClock());
  addText(headingRow("pawprint.fill", screens::kPetFoundHeading, this));
  name_ = new mainwindow::FittedLabel("", boldSerif(26), Qt::white, 0.6, this);
  name_->setObjectName("petName");
  name_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  addText(name_);
  guard_ = centred(mainwindow::textLabel("", italicSerif(12), QColor(255, 255, 255, 191), this), true);
  guard_->setObjectName("petGuard");
  addText(guard_);
  note_ = centred(mainwindow::textLabel("", plainText(11), qColor(ScreenPalette::muted()), this), true);
  note_->setObjectName("petOwnership");
  addText(note_, 2);
  count_ = centred(mainwindow::textLabel("", heavyMono(9), qColor(ScreenPalette::muted()), this), false);
  count_->setObjectName("petCount");
  addText(count_);
  addButton(qs(screens::kPetFoundButton), [&vm] { vm.acknowledgePetFind(); });

  loader_->setOnArtworkChange([this] { refreshSprite(); });
  hide();
  feed_->set([this] { follow(); }, false);
}

PetFoundCard::~PetFoundCard() { feed_.reset(); }

void PetFoundCard::layoutArt(const QRect& box) {
  biome_->setGeometry(box);
  artwork_->setGeometry(box);
  petHost_->move((box.width() - petHost_->width()) / 2, box.height() - 6 - petHost_->height());
  petHost_->raise();
}

void PetFoundCard::follow() {
  const std::optional<PetFind>& find = vm_.petFind.get();
  if (!find) {
    find_.reset();
    loader_->setKey(std::nullopt, nullptr);
    hide();
    return;
  }
  show(*find);
}

void PetFoundCard::show(const PetFind& find) {
  const bool newPet = !find_ || find_->pet != find.pet;
  find_ = find;
  name_->setFittedText(qs(displayName(find.pet)));
  guard_->setText(QString::fromStdString(screens::petGuardLine(find.guardedBy)));
  note_->setText(QString::fromStdString(screens::petOwnershipNote(find.walksAlong, find.heroName)));
  count_->setText(QString::fromStdString(screens::petCollectionCount(find.owned)));
  biome_->set(RoguelikeDungeon::named(find.realmID), false, std::nullopt, false);
  setAccessibleName(qs(screens::kPetFoundHeading) + ", " + qs(displayName(find.pet)));
  if (newPet) {
    sheet_.reset();
    pet_->update({});
  }
  const std::string name = RaidPetSheet::artName(find.pet, std::nullopt);
  loader_->setKey(name, [store = &store_, name] { return store->load({name}); });
  refreshSprite();
  if (parentWidget()) setGeometry(parentWidget()->rect());
  QWidget::show();
  raise();
}

void PetFoundCard::refreshSprite() {
  if (!find_) return;
  auto sheet = RaidPetSheetCache::shared().load(find_->pet, std::nullopt, store_);
  if (!sheet || sheet == sheet_) return;
  sheet_ = std::move(sheet);
  const bool still = vm_.reduceMotion && vm_.reduceMotion();
  // The victory clip plays once, at twice the cell's size, without a swing.
  pet_->update(sheet_->spriteCels(RaidPetClip::victory, 0, true, 2, still));
  artwork_->update();
}

}  // namespace tarnwick::ui
