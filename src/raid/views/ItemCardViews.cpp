#include "raid/views/ItemCardViews.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "art/render/LayerRenderer.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

using namespace screens;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The pixel border stroked `width` wide wholly inside `rect`.
void strokeBorder(QPainter& p, const QRectF& rect, const QColor& color, double width) {
  QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  p.save();
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(pixelBorderPath(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2)));
  p.restore();
}

QFont markFont(double size) {
  QFont font = plainText(size, QFont::Bold);
  return font;
}

// Height of `text` wrapped into `width` in `font`, at most `maxLines` lines (0: any).
double wrappedHeight(const QFont& font, const QString& text, double width, int maxLines = 0) {
  const QFontMetricsF m(font);
  double h = m.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
  if (maxLines > 0) h = std::min(h, m.lineSpacing() * maxLines);
  return std::ceil(h);
}

QSizeF categoryLabelSize(ItemCategory category) {
  const QFontMetricsF m(heavyMono(8));
  const QString label = qs(categoryRow(category).label).toUpper();
  return {9 + 3 + m.horizontalAdvance(label), std::max(9.0, m.height())};
}

void paintCategoryLabel(QPainter& p, QPointF origin, ItemCategory category) {
  const CategoryRow& row = categoryRow(category);
  const QColor grey = qColor(paletteMuted());
  const QSizeF size = categoryLabelSize(category);
  drawSymbol(p, row.symbol, QRectF(origin.x(), origin.y() + (size.height() - 9) / 2, 9, 9), grey);
  p.setFont(heavyMono(8));
  p.setPen(grey);
  p.drawText(QRectF(origin.x() + 12, origin.y(), size.width() - 12, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
             qs(row.label).toUpper());
}

}  // namespace

void paintPixelArt(QPainter& p, const Bitmap& image, const QRectF& box) {
  if (image.width() <= 0 || image.height() <= 0 || box.isEmpty()) return;
  const double s = std::min(box.width() / image.width(), box.height() / image.height());
  const QSizeF fitted(image.width() * s, image.height() * s);
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
              render::LayerRenderer::toImage(image));
  p.restore();
}

void paintItemSymbol(QPainter& p, const std::string& symbol, ItemSlot slot, const QRectF& box, const QColor& tint) {
  if (!drawSymbol(p, symbol, box, tint)) drawSymbol(p, slotPlaceholderSymbol(slot), box, tint);
}

// ---- badge

QSizeF qualityBadgeSize(const screens::ItemQualityBadge::Content& c) {
  double width = 0, height = 0;
  if (!c.mark.empty()) {
    const QFontMetricsF m(markFont(c.markSize));
    width += m.horizontalAdvance(qs(c.mark));
    height = std::max(height, m.height());
  }
  if (!c.name.empty()) {
    const QFontMetricsF m(heavyMono(screens::ItemQualityBadge::kNameSize));
    if (width > 0) width += screens::ItemQualityBadge::kSpacing;
    width += m.horizontalAdvance(qs(c.name));
    height = std::max(height, m.height());
  }
  return {std::ceil(width), std::ceil(height)};
}

void paintQualityBadge(QPainter& p, QPointF origin, const screens::ItemQualityBadge::Content& c) {
  const QSizeF size = qualityBadgeSize(c);
  const QColor color = qColor(c.color);
  double x = origin.x();
  p.save();
  p.setPen(color);
  if (!c.mark.empty()) {
    const QFont font = markFont(c.markSize);
    const double w = QFontMetricsF(font).horizontalAdvance(qs(c.mark));
    p.setFont(font);
    p.drawText(QRectF(x, origin.y(), w + 1, size.height()), Qt::AlignLeft | Qt::AlignVCenter, qs(c.mark));
    x += w + screens::ItemQualityBadge::kSpacing;
  }
  if (!c.name.empty()) {
    p.setFont(heavyMono(screens::ItemQualityBadge::kNameSize));
    p.drawText(QRectF(x, origin.y(), origin.x() + size.width() - x + 1, size.height()),
               Qt::AlignLeft | Qt::AlignVCenter, qs(c.name));
  }
  p.restore();
}

ItemQualityBadge::ItemQualityBadge(QWidget* parent) : QWidget(parent) { render::installAccessibleElements(); }

void ItemQualityBadge::set(ItemQuality quality, bool compact) {
  content_ = screens::ItemQualityBadge::content(quality, compact);
  setToolTip(content_ ? qs(content_->tooltip) : QString());
  // Standard quality takes no space at all.
  setVisible(content_.has_value());
  updateGeometry();
  update();
}

QSize ItemQualityBadge::sizeHint() const {
  if (!content_) return {0, 0};
  return qualityBadgeSize(*content_).toSize();
}

std::optional<std::string> ItemQualityBadge::accessibleLabel() const {
  if (!content_) return std::nullopt;
  return content_->accessibilityLabel;
}

void ItemQualityBadge::paintEvent(QPaintEvent*) {
  if (!content_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QSizeF size = qualityBadgeSize(*content_);
  paintQualityBadge(p, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), *content_);
}

// ---- category label

ItemCategoryLabel::ItemCategoryLabel(QWidget* parent) : QWidget(parent) { set(ItemCategory::power); }

void ItemCategoryLabel::set(ItemCategory category) {
  category_ = category;
  setToolTip(qs(categoryRow(category).hint));
  updateGeometry();
  update();
}

QSize ItemCategoryLabel::sizeHint() const { return categoryLabelSize(category_).toSize() + QSize(1, 0); }

void ItemCategoryLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintCategoryLabel(p, QPointF(0, (height() - categoryLabelSize(category_).height()) / 2), category_);
}

// ---- inventory card

namespace {
constexpr double kPad = 10;
constexpr double kGap = 8;
constexpr double kColumnSpacing = 2;
}  // namespace

InventoryItemCard::InventoryItemCard(QWidget* parent)
    : InventoryItemCard(ItemThumbnails::shared(), Scheduler::main(), parent) {}

InventoryItemCard::InventoryItemCard(ItemThumbnails& thumbnails, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      thumbnails_(thumbnails),
      loader_(new render::ArtTask(this, thumbnails.revision(), thumbnails.failures(), scheduler)) {
  render::installAccessibleElements();
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  set(ItemSlot::weapon, std::nullopt, RoguelikeHero::knight(), false, std::nullopt);
}

void InventoryItemCard::set(ItemSlot slot, std::optional<RelicItem> item, const RoguelikeHero& hero, bool selected,
                            std::optional<std::string> mark) {
  slot_ = slot;
  item_ = std::move(item);
  selected_ = selected;
  face_ = screens::InventoryItemCard::face(slot, item_ ? &*item_ : nullptr, hero, selected, mark);
  setToolTip(plainToolTip(face_.tooltip));
  if (item_) {
    loader_->setKey(item_->id, [this, id = item_->id, name = item_->artworkName()] {
      return ItemPicture::load(thumbnails_, id, name, screens::InventoryItemCard::kThumbnailPixels,
                               [this](std::string loadedID, BitmapRef image) {
                                 loaded_ = std::pair{std::move(loadedID), std::move(image)};
                                 update();
                               });
    });
  } else {
    loader_->setKey(std::nullopt, {});
  }
  render::announceAccessibleChange(this, false);
  updateGeometry();
  update();
}

BitmapRef InventoryItemCard::shownImage() const {
  if (!item_) return nullptr;
  return ItemPicture::shown(loaded_, *item_, thumbnails_, screens::InventoryItemCard::kThumbnailPixels);
}

int InventoryItemCard::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(layOut(width, nullptr)));
}

QSize InventoryItemCard::sizeHint() const { return {280, heightForWidth(280)}; }

double InventoryItemCard::layOut(double width, QPainter* p) const {
  using screens::InventoryItemCard::kTileSide;
  const QColor accent = qColor(face_.accent);
  const QColor grey = qColor(paletteMuted());
  const QColor gold = qColor(paletteGold());

  // The tile.
  const QRectF tile(kPad, kPad, kTileSide, kTileSide);
  if (p) {
    p->fillRect(tile, qColor(paletteDeep()));
    if (BitmapRef image = shownImage()) {
      paintPixelArt(*p, *image,
                    tile.adjusted(screens::InventoryItemCard::kArtInset, screens::InventoryItemCard::kArtInset,
                                  -screens::InventoryItemCard::kArtInset, -screens::InventoryItemCard::kArtInset));
    } else {
      paintItemSymbol(*p, face_.symbol, slot_, QRectF(tile.center() - QPointF(10, 10), QSizeF(20, 20)), accent);
    }
    strokeBorder(*p, tile, qColor(face_.accent, 0.7), 2);
    paintMasterworkBorder(*p, tile, face_.quality, screens::InventoryItemCard::kMasterworkInset);
  }

  // The text column.
  const double x = kPad + kTileSide + kGap;
  const double w = std::max(1.0, width - x - kPad);
  double y = kPad;
  auto line = [&](const QFont& font, const QString& text, const QColor& color, int maxLines = 0) {
    const double h = wrappedHeight(font, text, w, maxLines);
    if (p) {
      p->save();
      p->setFont(font);
      p->setPen(color);
      p->setClipRect(QRectF(x, y, w, h));
      p->drawText(QRectF(x, y, w, h + 100), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
      p->restore();
    }
    y += h + kColumnSpacing;
  };

  line(heavyMono(9), qs(face_.slotCaption), grey);
  if (face_.empty) {
    line(heavyMono(12), "Empty", grey);
  } else {
    line(heavyMono(12), qs(face_.name), QColor(Qt::white), 2);

    // Tier caption and the full badge, 6 apart.
    const QFont caption = heavyMono(8);
    const QString tierCaption = qs(face_.tierCaption.value_or(""));
    const double captionWidth = QFontMetricsF(caption).horizontalAdvance(tierCaption);
    const auto badge = screens::ItemQualityBadge::content(face_.quality, false);
    const QSizeF badgeSize = badge ? qualityBadgeSize(*badge) : QSizeF();
    const double rowHeight = std::max(QFontMetricsF(caption).height(), badgeSize.height());
    if (p) {
      // A long caption with a masterwork badge is cut at the column's edge,
      // never drawn over the card's border.
      p->save();
      p->setClipRect(QRectF(x, y, w, rowHeight));
      p->setFont(caption);
      p->setPen(accent);
      p->drawText(QRectF(x, y, captionWidth + 1, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, tierCaption);
      if (badge)
        paintQualityBadge(*p, QPointF(x + captionWidth + 6, y + (rowHeight - badgeSize.height()) / 2), *badge);
      p->restore();
    }
    y += std::ceil(rowHeight) + kColumnSpacing;

    const QSizeF categorySize = categoryLabelSize(face_.category);
    if (p) paintCategoryLabel(*p, QPointF(x, y), face_.category);
    y += std::ceil(categorySize.height()) + kColumnSpacing;

    // Pips and the word that only shows when chosen (it always keeps its place).
    const QFont selectedFont = heavyMono(7);
    const double pipsHeight = std::max(3.0, QFontMetricsF(selectedFont).height());
    if (p) {
      for (int i = 1; i <= screens::InventoryItemCard::kPipCount; ++i)
        p->fillRect(QRectF(x + (i - 1) * 8, y + (pipsHeight - 3) / 2, 5, 3),
                    qColor(face_.accent, face_.filledPips >= i ? 1 : 0.15));
      p->setFont(selectedFont);
      p->setPen(qColor(paletteGold(), selected_ ? 1 : 0));
      p->drawText(QRectF(x + 3 * 8, y, w, pipsHeight), Qt::AlignLeft | Qt::AlignVCenter, "SELECTED");
    }
    y += std::ceil(pipsHeight) + kColumnSpacing;

    for (const std::string& effect : face_.effectLines) line(plainText(10), qs(effect), gold);
    if (face_.familyCaption) line(heavyMono(8), qs(*face_.familyCaption), grey);
    if (face_.mark) line(plainText(9, QFont::DemiBold), qs(*face_.mark), qColor(relicColor()));
  }
  y -= kColumnSpacing;
  return std::max(tile.bottom(), y) + kPad;
}

void InventoryItemCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame(rect());
  p.fillPath(pixelBorderPath(frame), qColor(selected_ ? paletteBark() : paletteNight()));
  layOut(width(), &p);
  strokeBorder(p, frame, selected_ ? qColor(paletteGold()) : qColor(face_.accent, 0.65), 2);
}

// ---- loot icon

LootItemIcon::LootItemIcon(QWidget* parent) : LootItemIcon(ItemThumbnails::shared(), Scheduler::main(), parent) {}

LootItemIcon::LootItemIcon(ItemThumbnails& thumbnails, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent),
      thumbnails_(thumbnails),
      loader_(new render::ArtTask(this, thumbnails.revision(), thumbnails.failures(), scheduler)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LootItemIcon::set(RelicItem item, double size, std::optional<layers::Color> tint, bool silhouette) {
  size_ = size;
  tint_ = tint;
  silhouette_ = silhouette;
  layout_ = screens::LootItemIcon::layout(item.quality, size, silhouette);
  const std::string id = item.id;
  const std::optional<std::string> name = item.artworkName();
  item_ = std::move(item);
  setFixedSize(static_cast<int>(std::ceil(size)), static_cast<int>(std::ceil(size)));
  loader_->setKey(id, [this, id, name] {
    return ItemPicture::load(thumbnails_, id, name, screens::LootItemIcon::kThumbnailPixels,
                             [this](std::string loadedID, BitmapRef image) {
                               loaded_ = std::pair{std::move(loadedID), std::move(image)};
                               update();
                             });
  });
  update();
}

BitmapRef LootItemIcon::shownImage() const {
  if (!item_) return nullptr;
  return ItemPicture::shown(loaded_, *item_, thumbnails_, screens::LootItemIcon::kThumbnailPixels);
}

layers::Color LootItemIcon::iconColor() const {
  if (tint_) return *tint_;
  return tierColor(item_ ? item_->tier : 1);
}

void LootItemIcon::paintEvent(QPaintEvent*) {
  if (!item_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF square(0, 0, size_, size_);
  const QColor grey = qColor(paletteMuted());
  p.fillRect(square, qColor(paletteDeep()));

  const BitmapRef image = shownImage();
  if (image) {
    const QRectF box = square.adjusted(layout_.imagePadding, layout_.imagePadding, -layout_.imagePadding,
                                       -layout_.imagePadding);
    if (silhouette_) {
      // Only the picture's shape shows, flat grey.
      QImage shape = render::LayerRenderer::toImage(*image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QPainter tint(&shape);
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(shape.rect(), QColor(grey.red(), grey.green(), grey.blue(), 255));
      tint.end();
      p.save();
      p.setOpacity(screens::LootItemIcon::kSilhouetteImageOpacity);
      const double s = std::min(box.width() / shape.width(), box.height() / shape.height());
      const QSizeF fitted(shape.width() * s, shape.height() * s);
      p.setRenderHint(QPainter::SmoothPixmapTransform, false);
      p.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), shape);
      p.restore();
    } else {
      paintPixelArt(p, *image, box);
    }
  } else {
    const double side = layout_.symbolSize;
    const QRectF box(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    if (silhouette_)
      drawSymbol(p, "questionmark", box, qColor(paletteMuted(), screens::LootItemIcon::kSilhouetteSymbolOpacity));
    else
      paintItemSymbol(p, item_->icon, item_->slot, box, qColor(iconColor()));
  }

  strokeBorder(p, square, qColor(iconColor(), layout_.outlineOpacity), layout_.outlineWidth);
  if (layout_.masterworkInset) paintMasterworkBorder(p, square, ItemQuality::masterwork, *layout_.masterworkInset);

  if (layout_.showsBadge) {
    if (const auto badge = screens::ItemQualityBadge::content(item_->quality, true)) {
      const QSizeF inner = qualityBadgeSize(*badge);
      const QSizeF plate(inner.width() + 4, inner.height());
      const QPointF corner(size_ - layout_.badgeInset - plate.width(), size_ - layout_.badgeInset - plate.height());
      p.fillRect(QRectF(corner, plate), QColor(0, 0, 0, 153));
      paintQualityBadge(p, corner + QPointF(2, 0), *badge);
    }
  }
}

}  // namespace tarnwick::ui
