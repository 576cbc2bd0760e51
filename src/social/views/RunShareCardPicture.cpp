#include "social/views/RunShareCardPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art/layers/Palette.h"
#include "art/render/EffectImages.h"
#include "art/render/LayerRenderer.h"
#include "art/sprites/HeroPose.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "art/store/ImageCodec.h"
#include "battle/views/BattleFonts.h"
#include "raid/screens/RaidPalette.h"
#include "support/ResourceFolder.h"
#include "support/Text.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::social::views {

using battle::monoFont;
using battle::serifFont;
using battle::systemFont;

namespace {

QColor colour(const layers::Color& c, double opacity = 1) {
  return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a * opacity));
}
QColor gold(double opacity = 1) { return colour(screens::paletteGold(), opacity); }
QColor muted() { return colour(screens::paletteMuted()); }
QColor white(double opacity = 1) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

QRectF rectOf(const layers::Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The text column: right of the stage, padded 26 pt above and below and 30 pt
// on the trailing side.
constexpr double kColumnLeft = RunShareCard::kStageWidth;
constexpr double kColumnWidth = RunShareCard::kWidth - RunShareCard::kStageWidth - 30;
constexpr double kColumnTop = 26;
constexpr double kColumnBottom = RunShareCard::kHeight - 26;

double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

// One line at the column's leading edge, its top at `top`: shrunk, then elided.
double drawLine(QPainter& p, const QString& text, const QFont& font, const QColor& color, double top) {
  QFont fitted = fittedFont(text, font, kColumnWidth);
  QFontMetricsF metrics(fitted);
  p.setFont(fitted);
  p.setPen(color);
  p.drawText(QPointF(kColumnLeft, top + metrics.ascent()), metrics.elidedText(text, Qt::ElideRight, kColumnWidth));
  return metrics.height();
}

void drawStage(QPainter& p, const CardArt& art) {
  const RaidPetSheet* sheet =
      art.petSheet && RunShareCard::petSheetUsable(art.petSheet->frames.size()) ? art.petSheet.get() : nullptr;
  const double heroX = RunShareCard::heroX(sheet != nullptr);
  p.setPen(Qt::NoPen);
  p.setBrush(gold(0.14));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawEllipse(rectOf(RunShareCard::glow(heroX)));
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (sheet) {
    if (const BitmapRef& frame = sheet->frames[RunShareCard::kPetFrame])
      p.drawImage(rectOf(RunShareCard::petRect(heroX, sheet->scale, sheet->halfWidth)),
                  render::LayerRenderer::toImage(*frame));
  }
  if (!art.heroFrames.empty() && art.heroFrames.back().image) {
    const HeroSpriteSheet::Frame& frame = art.heroFrames.back();
    p.drawImage(rectOf(RunShareCard::heroRect(heroX, frame)), render::LayerRenderer::toImage(*frame.image));
  }
}

void drawColumn(QPainter& p, const RunShareCard& card, const QImage& logo) {
  const RunShareCard::Texts texts = card.texts(currentLocaleId());

  // The logo at the top, fitted into 120 × 38 at the leading edge.
  if (!logo.isNull()) {
    QSizeF size = QSizeF(logo.size()).scaled(QSizeF(120, 38), Qt::KeepAspectRatio);
    QRectF target(QPointF(kColumnLeft, kColumnTop + (38 - size.height()) / 2), size);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, logo);
  }

  // The rest stands on the column's bottom, laid out upwards.
  const QFont valueFont = serifFont(22, QFont::Bold);
  const QFont labelFont = systemFont(10, QFont::Normal);
  const double tileHeight = lineHeight(valueFont) + 2 + lineHeight(labelFont);
  const double tilesTop = kColumnBottom - tileHeight;
  const double rowTop = tilesTop - 10;
  const QFont bossFont = systemFont(12, QFont::Normal);
  const QFont heroFont = systemFont(14, QFont::Normal);
  const QFont titleFont = serifFont(36, QFont::Bold);
  const QFont badgeFont = monoFont(10, QFont::Black, 1.5);
  const double bossTop = rowTop - lineHeight(bossFont);
  const double heroTop = bossTop - 3 - lineHeight(heroFont);
  const double titleTop = heroTop - 2 - lineHeight(titleFont);
  const double badgeHeight = std::max(lineHeight(badgeFont), 13.0);
  const double badgeTop = titleTop - 4 - badgeHeight;

  // Badge: the crown and the words, centred on one line.
  p.setRenderHint(QPainter::Antialiasing, true);
  ui::drawSymbol(p, "crown.fill", QRectF(kColumnLeft, badgeTop + (badgeHeight - 13) / 2, 13, 13), gold());
  {
    QFontMetricsF metrics(badgeFont);
    p.setFont(badgeFont);
    p.setPen(gold());
    const double baseline = badgeTop + (badgeHeight - metrics.height()) / 2 + metrics.ascent();
    p.drawText(QPointF(kColumnLeft + 13 + 6, baseline), QString::fromUtf8(RunShareCard::kBadge.data(),
                                                                         int(RunShareCard::kBadge.size())));
  }
  drawLine(p, QString::fromStdString(texts.title), titleFont, white(), titleTop);
  drawLine(p, QString::fromStdString(texts.heroLine), heroFont, white(0.82), heroTop);
  drawLine(p, QString::fromStdString(texts.bossLine), bossFont, muted(), bossTop);

  // The hairline over the padded row, then the tiles and their dividers.
  p.fillRect(QRectF(kColumnLeft, rowTop, kColumnWidth, 1), gold(0.25));
  const double tileWidth = (kColumnWidth - 2) / 3;
  for (int i = 0; i < 3; ++i) {
    const double left = kColumnLeft + i * (tileWidth + 1);
    if (i > 0)
      p.fillRect(QRectF(left - 1, tilesTop + (tileHeight - 30) / 2, 1, 30), gold(0.25));
    const RunShareCard::Tile& tile = texts.tiles[std::size_t(i)];
    const QRectF cell(left, tilesTop, tileWidth, tileHeight);
    p.setPen(white());
    p.setFont(fittedFont(QString::fromStdString(tile.value), valueFont, tileWidth));
    p.drawText(QRectF(cell.left(), cell.top(), cell.width(), lineHeight(valueFont)), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(tile.value));
    p.setPen(muted());
    p.setFont(fittedFont(QString::fromStdString(tile.label), labelFont, tileWidth));
    p.drawText(QRectF(cell.left(), cell.top() + lineHeight(valueFont) + 2, cell.width(), lineHeight(labelFont)),
               Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(tile.label));
  }
}

}  // namespace

QFont fittedFont(const QString& text, QFont font, double width) {
  const int full = font.pixelSize();
  if (full <= 0) return font;
  const int least = int(std::ceil(full * 0.7 - 1e-9));
  for (int size = full; size >= least; --size) {
    font.setPixelSize(size);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
  }
  font.setPixelSize(least);
  return font;
}

CardArt cardArt(const RunShareCard& card) {
  CardArt art;
  art.heroFrames = HeroSpriteSheet::Sheets::shared().frame(HeroPose::victory(), card.heroID, std::nullopt);
  if (card.pet) art.petSheet = RaidPetSheet::load(*card.pet, std::nullopt);
  art.logo = QImage(QString::fromStdString(resourceFile("images/tarnwick_logo.png").string()));
  return art;
}

QImage drawRunShareCard(const RunShareCard& card, const CardArt& art) {
  QImage picture(RunShareCard::kPixelWidth, RunShareCard::kPixelHeight, QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return picture;
  picture.fill(QColor::fromRgbF(0.043f, 0.055f, 0.063f));
  QPainter p(&picture);
  p.scale(RunShareCard::kPixelScale, RunShareCard::kPixelScale);
  QRadialGradient glow(QPointF(0.19 * RunShareCard::kWidth, 0.62 * RunShareCard::kHeight), 210);
  glow.setColorAt(0, gold(0.16));
  glow.setColorAt(1, Qt::transparent);
  p.fillRect(QRectF(0, 0, RunShareCard::kWidth, RunShareCard::kHeight), glow);
  drawStage(p, art);
  drawColumn(p, card, art.logo);
  p.end();
  return picture;
}

std::optional<std::vector<std::uint8_t>> cardPNG(const QImage& picture) {
  if (picture.width() != RunShareCard::kPixelWidth || picture.height() != RunShareCard::kPixelHeight)
    return std::nullopt;
  BitmapRef bitmap = render::bitmapFromImage(picture);
  if (!bitmap) return std::nullopt;
  return ImageCodec::encode(*bitmap);
}

std::optional<std::vector<std::uint8_t>> runShareCardPNG(const RunShareCard& card) {
  return cardPNG(drawRunShareCard(card, cardArt(card)));
}

ShareArt sharedShareArt() {
  ShareArt art;
  art.prepareHero = [](std::string heroID) {
    return ArtworkStore::shared().prepareHero(std::move(heroID), std::nullopt);
  };
  art.load = [](std::vector<std::string> names) { return ArtworkStore::shared().load(std::move(names)); };
  art.thumbnail = [](std::string name, int size) { return ArtworkStore::shared().thumbnail(std::move(name), size); };
  art.foeStills = [](std::vector<SharedFoe> foes) { return RunShareAtlas::foeStills(std::move(foes)); };
  art.victoryStrip = [](std::string heroID) { return HeroVictoryStrip::make(heroID); };
  art.renderCard = [](const RunShareCard& card) { return runShareCardPNG(card); };
  return art;
}

}  // namespace tarnwick::social::views
