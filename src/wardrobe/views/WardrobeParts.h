// The small pieces the wardrobe panels share: their colours, plain-text
// labels, a symbol-and-text label, the panels' gradient card, and the dimmed
// look of a neighbouring skin.
//
//   auto* name = textLabel(skin.name, battle::serifFont(19, QFont::Bold), Qt::white, panel);
//   auto* status = new SymbolTextLabel(panel);
//   status->set("Equipped", "checkmark.circle.fill", gold, battle::monoFont(10, QFont::DemiBold));
//
// Texts from data (names) are always plain text. Main thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsEffect>
#include <QLabel>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "art/render/AccessibleElement.h"
#include "mainwindow/views/ScreenParts.h"

namespace tarnwick::wardrobe {

QColor gold();
QColor mutedGrey();

QString qs(std::string_view text);
// The window's plain-text label: it never reads its text as markup.
using mainwindow::textLabel;

// A title that assistive technology reads as a heading.
class HeadingLabel final : public QLabel, public render::AccessibleElement {
 public:
  HeadingLabel(std::string_view text, const QFont& font, QWidget* parent);
  Role accessibleRole() const override { return Role::heading; }
  std::optional<std::string> accessibleLabel() const override { return text().toStdString(); }
};

// A box read as one line of text, whatever it holds (a preview stage).
class SpokenBox final : public QWidget, public render::AccessibleElement {
 public:
  explicit SpokenBox(QWidget* parent = nullptr);
  void setSpoken(std::string label) { label_ = std::move(label); }
  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override { return label_; }

 private:
  std::string label_;
};

// An icon and a text side by side in one colour; no accessibility element of
// its own beyond its text.
class SymbolTextLabel final : public QWidget {
 public:
  explicit SymbolTextLabel(QWidget* parent = nullptr);
  void set(std::string_view text, std::string_view symbol, const QColor& color, const QFont& font);
  // Centred in its room unless told to stand at the leading edge.
  void setLeading(bool leading) { leading_ = leading; }
  QString text() const { return text_; }
  const std::string& symbol() const { return symbol_; }
  QColor color() const { return color_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  std::string symbol_;
  QColor color_;
  bool leading_ = false;
};

// The wardrobe panels' card: a gradient from (0.075, 0.085, 0.10) at the top
// left to (0.035, 0.04, 0.055) at the bottom right, always dark.
class WardrobeCard : public QWidget {
 public:
  explicit WardrobeCard(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Clicks on the card stay on it: they never reach the backdrop beneath.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Draws what it covers at half saturation and half opacity.
class DimmedEffect final : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

 protected:
  void draw(QPainter* painter) override;
};

}  // namespace tarnwick::wardrobe
