#include "raid/views/RaidTierViews.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "art/render/ArtTask.h"
#include "art/render/LayerRenderer.h"
#include "art/store/ArtworkStore.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using screens::paletteGold;
using screens::paletteMuted;

namespace {

QColor shaded(const screens::ShadedColour& c) { return qColor(c.colour, c.opacity); }

QFont monoFont(double points, QFont::Weight weight) {
  QFont font = heavyMono(points);
  font.setWeight(weight);
  return font;
}

// The largest size from `points` down to `least` × `points` at which `text`
// fits `width` on one line.
QFont fitted(QFont font, double points, double least, const QString& text, int width) {
  for (double size = points; size >= points * least - 1e-9; size -= 0.25) {
    font.setPointSizeF(size);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
  }
  font.setPointSizeF(points * least);
  return font;
}

// The card frame: the content inset by 10 points, the fill and the outline.
class CardBorderFrame final : public QWidget {
 public:
  CardBorderFrame(QWidget* content, QWidget* parent) : QWidget(parent) {
    setObjectName("cardBorder");
    auto* layout = new QVBoxLayout(this);
    const int inset = static_cast<int>(screens::CardBorder::kInset);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->setSpacing(0);
    layout->addWidget(content);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double half = screens::CardBorder::kStrokeWidth / 2;
    const QRectF shape = QRectF(rect()).adjusted(half, half, -half, -half);
    const double radius = screens::CardBorder::kCornerRadius;
    p.setPen(Qt::NoPen);
    p.setBrush(qColor(paletteGold(), screens::CardBorder::kFillOpacity));
    p.drawRoundedRect(shape, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qColor(paletteGold(), screens::CardBorder::kStrokeOpacity), screens::CardBorder::kStrokeWidth));
    p.drawRoundedRect(shape, radius, radius);
  }
};

}  // namespace

// ---- the emblem

RaidDifficultyIcon::RaidDifficultyIcon(RaidDifficulty difficulty, QWidget* parent)
    : RaidDifficultyIcon(difficulty, ArtworkStore::shared(), parent) {}

RaidDifficultyIcon::RaidDifficultyIcon(RaidDifficulty difficulty, ArtworkStore& store, QWidget* parent)
    : QWidget(parent), store_(store), difficulty_(difficulty), task_(new render::ArtTask(this, store)) {
  setObjectName("RaidDifficultyIcon");
  // A picture beside the tier's name, which says it already.
  setAccessibleName(QString());
  watch();
}

void RaidDifficultyIcon::setDifficulty(RaidDifficulty difficulty) {
  if (difficulty.rank == difficulty_.rank) return;
  difficulty_ = difficulty;
  watch();
  update();
}

void RaidDifficultyIcon::setOpacity(double opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  update();
}

void RaidDifficultyIcon::watch() {
  std::string name = screens::raidDifficultyArt(difficulty_).artworkName;
  task_->setKey(name, [&store = store_, name] { return store.load({name}); });
}

bool RaidDifficultyIcon::showsArtwork() const {
  return store_.image(screens::raidDifficultyArt(difficulty_).artworkName) != nullptr;
}

void RaidDifficultyIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setOpacity(opacity_);
  const QRectF box = rect();
  const screens::RaidDifficultyArt& art = screens::raidDifficultyArt(difficulty_);
  if (const BitmapRef image = store_.image(art.artworkName)) {
    const QSizeF size = QSizeF(image->width(), image->height()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, render::LayerRenderer::toImage(*image));
    return;
  }
  const double side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  drawSymbol(p, screens::kRaidDifficultyFallbackSymbol, square,
             qColor(art.tint, screens::kRaidDifficultyFallbackOpacity));
}

// ---- the row

RaidTierRow::RaidTierRow(RaidDifficulty tier, HeroRunRecord record, QWidget* parent)
    : QWidget(parent),
      tier_(tier),
      record_(std::move(record)),
      icon_(new RaidDifficultyIcon(tier, this)),
      name_(new QLabel(this)),
      band_(new QLabel(this)),
      statusSymbol_(new QLabel(this)),
      status_(new QLabel(this)),
      detailLabel_(new QLabel(this)) {
  setObjectName("RaidTierRow");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* column = new QVBoxLayout(this);
  column->setSpacing(3);
  auto* main = new QHBoxLayout;
  main->setSpacing(8);
  main->addWidget(icon_);
  main->addWidget(name_);
  main->addWidget(band_);
  main->addSpacing(4);
  main->addStretch(1);
  auto* status = new QHBoxLayout;
  status->setSpacing(3);
  status->addWidget(statusSymbol_);
  status->addWidget(status_);
  main->addLayout(status);
  column->addLayout(main);
  column->addWidget(detailLabel_);
  name_->setObjectName("tierName");
  band_->setObjectName("tierBand");
  status_->setObjectName("tierStatus");
  detailLabel_->setObjectName("tierDetail");
  // The row colours its texts' window-text role; inside a button (the
  // setup's tiers) a label would otherwise take the button's text role,
  // which the row leaves alone, and an open tier would read as a locked one.
  for (QLabel* label : {name_, band_, status_, detailLabel_}) {
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::WindowText);
  }
  status_->setMinimumWidth(1);
  detailLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  refresh();
}

void RaidTierRow::setRecord(HeroRunRecord record) {
  if (record == record_) return;
  record_ = std::move(record);
  refresh();
}
void RaidTierRow::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  refresh();
}
void RaidTierRow::setCompact(bool compact) {
  if (compact == compact_) return;
  compact_ = compact;
  refresh();
}
void RaidTierRow::setDense(bool dense) {
  if (dense == dense_) return;
  dense_ = dense;
  refresh();
}
void RaidTierRow::setDetail(std::optional<std::string> detail) {
  if (detail == detail_) return;
  detail_ = std::move(detail);
  refresh();
}

QString RaidTierRow::spokenText() const {
  QStringList parts{QString::fromStdString(line_.name), QString::fromStdString(line_.band),
                    QString::fromStdString(line_.status.text)};
  if (detail_) parts << QString::fromStdString(*detail_);
  return parts.join(QStringLiteral(", "));
}

void RaidTierRow::refresh() {
  line_ = screens::raidTierLine(tier_, record_);
  const screens::RaidTierRowLook look = screens::raidTierRowLook(tier_, line_, selected_, compact_);
  const double iconPoints = compact_ ? 11 : 14;
  const int iconFrame = compact_ ? 16 : 20;
  icon_->setFixedSize(iconFrame, static_cast<int>(iconPoints * 1.3));
  icon_->setOpacity(look.iconOpacity);

  name_->setText(QString::fromStdString(line_.name));
  name_->setFont(monoFont(compact_ ? 11 : 12, QFont::Black));
  QPalette namePalette = name_->palette();
  namePalette.setColor(QPalette::WindowText, shaded(look.nameColour));
  name_->setPalette(namePalette);

  band_->setText(QString::fromStdString(line_.band));
  band_->setFont(monoFont(compact_ ? 9 : 10, QFont::Medium));
  QPalette bandPalette = band_->palette();
  bandPalette.setColor(QPalette::WindowText, qColor(paletteMuted()));
  band_->setPalette(bandPalette);

  const QColor statusColour = qColor(line_.status.colour, line_.status.opacity);
  const double statusPoints = compact_ ? 8 : 9;
  status_->setText(QString::fromStdString(line_.status.text));
  status_->setFont(monoFont(statusPoints, QFont::ExtraBold));
  QPalette statusPalette = status_->palette();
  statusPalette.setColor(QPalette::WindowText, statusColour);
  status_->setPalette(statusPalette);
  if (line_.status.symbol.empty()) {
    statusSymbol_->hide();
  } else {
    const qreal scale = devicePixelRatioF();
    statusSymbol_->setPixmap(QPixmap::fromImage(
        symbolImage(line_.status.symbol, QSizeF(statusPoints + 1, statusPoints + 1), statusColour, scale)));
    statusSymbol_->show();
  }

  detailLabel_->setVisible(detail_.has_value());
  if (detail_) {
    detailLabel_->setText(QString::fromStdString(*detail_));
    detailLabel_->setFont(plainText(10, QFont::Medium));
    detailLabel_->setContentsMargins(28, 0, 0, 0);
    QPalette detailPalette = detailLabel_->palette();
    detailPalette.setColor(QPalette::WindowText, QColor(255, 255, 255, 178));
    detailLabel_->setPalette(detailPalette);
  }

  const int horizontal = compact_ ? 8 : 10;
  const int vertical = compact_ ? 4 : (dense_ ? 5 : 7);
  layout()->setContentsMargins(horizontal, vertical, horizontal, vertical);
  setAccessibleName(spokenText());
  fitTexts();
  updateGeometry();
  update();
}

void RaidTierRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitTexts();
}

void RaidTierRow::fitTexts() {
  // The status shrinks to 60 % of its size, the detail to 80 %, before
  // either leaves the row.
  const QMargins margins = layout()->contentsMargins();
  const int inner = width() - margins.left() - margins.right();
  const int symbol = statusSymbol_->isVisible() ? statusSymbol_->sizeHint().width() + 3 : 0;
  const int room = inner - icon_->width() - name_->sizeHint().width() - band_->sizeHint().width() - 5 * 8 - 4 - symbol - 2;
  const double points = compact_ ? 8 : 9;
  const QFont font = fitted(monoFont(points, QFont::ExtraBold), points, 0.6, status_->text(), std::max(room, 1));
  if (font != status_->font()) status_->setFont(font);
  if (detail_) {
    const QFont detail = fitted(plainText(10, QFont::Medium), 10, 0.8, detailLabel_->text(), std::max(inner - 28, 1));
    if (detail != detailLabel_->font()) detailLabel_->setFont(detail);
  }
}

void RaidTierRow::paintEvent(QPaintEvent*) {
  const screens::RaidTierRowLook look = screens::raidTierRowLook(tier_, line_, selected_, compact_);
  QPainter p(this);
  const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.fillPath(pixelBorderPath(frame), shaded(look.fill));
  QPen pen(shaded(look.outline), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.drawPath(pixelBorderPath(frame));
}

QWidget* cardBorder(QWidget* content, QWidget* parent) { return new CardBorderFrame(content, parent); }

}  // namespace tarnwick::ui
