// How every raid screen shows an item: the quality badge, the category
// label, the inventory card of one slot and the square loot icon, each
// drawing the faces of raid/screens/ItemCards.h.
//
//   auto* card = new InventoryItemCard(parent);
//   card->set(ItemSlot::weapon, worn, hero, /*selected*/ false, std::nullopt);
//   auto* icon = new LootItemIcon(parent);
//   icon->set(item, 50, std::nullopt, /*silhouette*/ false);
//
// Cards and icons load their own 88-pixel thumbnails through an ArtTask
// keyed by the item id, and never draw a picture loaded for another item.
// Main thread only.
#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "art/layers/Geometry.h"
#include "art/render/AccessibleElement.h"
#include "art/render/ArtTask.h"
#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/screens/ItemArtwork.h"
#include "raid/screens/ItemCards.h"

namespace tarnwick::ui {

// Draws a badge's content with its top-left corner at `origin`; its size.
QSizeF qualityBadgeSize(const screens::ItemQualityBadge::Content& content);
void paintQualityBadge(QPainter& painter, QPointF origin, const screens::ItemQualityBadge::Content& content);

// The quality mark: full or compact; takes no space for standard quality.
class ItemQualityBadge final : public QWidget, public render::AccessibleElement {
 public:
  explicit ItemQualityBadge(QWidget* parent = nullptr);
  void set(ItemQuality quality, bool compact);
  const std::optional<screens::ItemQualityBadge::Content>& content() const { return content_; }
  QSize sizeHint() const override;

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<screens::ItemQualityBadge::Content> content_;
};

// The category tag: its symbol and its label in capitals, with its hint.
class ItemCategoryLabel final : public QWidget {
 public:
  explicit ItemCategoryLabel(QWidget* parent = nullptr);
  void set(ItemCategory category);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ItemCategory category_ = ItemCategory::power;
};

class InventoryItemCard final : public QWidget, public render::AccessibleElement {
 public:
  explicit InventoryItemCard(QWidget* parent = nullptr);
  InventoryItemCard(screens::ItemThumbnails& thumbnails, Scheduler& scheduler, QWidget* parent = nullptr);

  void set(ItemSlot slot, std::optional<RelicItem> item, const RoguelikeHero& hero, bool selected,
           std::optional<std::string> mark);
  const screens::InventoryItemCard::Face& face() const { return face_; }
  // The picture the tile draws now; null shows the symbol.
  BitmapRef shownImage() const;
  render::ArtTask& loader() const { return *loader_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override { return face_.accessibilityLabel; }
  bool accessibleSelected() const override { return selected_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the card out for `width`, painting when a painter is given; the
  // card's height.
  double layOut(double width, QPainter* painter) const;

  screens::ItemThumbnails& thumbnails_;
  ItemSlot slot_ = ItemSlot::weapon;
  std::optional<RelicItem> item_;
  bool selected_ = false;
  screens::InventoryItemCard::Face face_;
  screens::ItemPicture::Loaded loaded_;
  render::ArtTask* loader_;
};

class LootItemIcon final : public QWidget {
 public:
  explicit LootItemIcon(QWidget* parent = nullptr);
  LootItemIcon(screens::ItemThumbnails& thumbnails, Scheduler& scheduler, QWidget* parent = nullptr);

  // `tint` colours the symbol and the outline; none: the item's tier colour.
  void set(RelicItem item, double size, std::optional<layers::Color> tint, bool silhouette);
  BitmapRef shownImage() const;
  const screens::LootItemIcon::Layout& tile() const { return layout_; }
  layers::Color iconColor() const;
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  screens::ItemThumbnails& thumbnails_;
  std::optional<RelicItem> item_;
  double size_ = 0;
  std::optional<layers::Color> tint_;
  bool silhouette_ = false;
  screens::LootItemIcon::Layout layout_;
  screens::ItemPicture::Loaded loaded_;
  render::ArtTask* loader_;
};

// Draws `image` fitted inside `box` at its own aspect ratio, without smoothing.
void paintPixelArt(QPainter& painter, const Bitmap& image, const QRectF& box);
// Draws an item's symbol, or the slot's placeholder when we have no drawing
// of the item's own symbol.
void paintItemSymbol(QPainter& painter, const std::string& symbol, ItemSlot slot, const QRectF& box,
                     const QColor& tint);

}  // namespace tarnwick::ui
