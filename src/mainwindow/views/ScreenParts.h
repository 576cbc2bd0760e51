// Small widgets the main window's own screens share: plain-text labels in a
// fixed colour, the one-line labels that shrink to fit or shorten, the gold progress
// capsule, an icon that is either a symbol or
// the battle sword, and a rounded frame holding a layout.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <string>
#include <string_view>

#include "art/layers/Palette.h"

class QBoxLayout;
class QTimer;
class QScrollArea;
class QScrollBar;

namespace tarnwick::mainwindow {

QString qstr(std::string_view text);
QColor shade(const layers::Color& color, double opacity);
// The screens' shared colours: gold at an opacity, muted and border grey,
// and black at an opacity.
QColor gold(double opacity = 1);
QColor muted();
QColor border();
QColor black(double opacity);

// A plain-text label (model text is never markup) in a colour that holds
// inside buttons too.
QLabel* textLabel(std::string_view text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

// A one-line plain-text label whose font shrinks, down to `minScale` of its
// size, until the text fits the label's width. With a `minScale` of 1 it
// never shrinks and asks for its text's natural width.
class FittedLabel : public QLabel {
 public:
  FittedLabel(std::string_view text, const QFont& font, const QColor& color, double minScale,
              QWidget* parent = nullptr);
  void setFittedText(const QString& text);
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit();

  QFont base_;
  double minScale_;
};

// A one-line plain-text label that asks for its text's width but takes less:
// then it shows as much as fits, ending in "…", and its tooltip holds the
// whole text. A row too narrow for every part shortens it, so neither it nor
// its neighbours are cut.
class ElidedLabel : public QLabel {
 public:
  ElidedLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
  const QString& fullText() const { return full_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString full_;
};

// A 5 pt capsule: the border-grey track with a gold fill of `fraction`.
class ProgressCapsule final : public QWidget {
 public:
  explicit ProgressCapsule(double fraction, QWidget* parent = nullptr, double height = 5,
                           QColor fill = QColor(), QColor track = QColor());
  double fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double fraction_;
  QColor fill_, track_;
};

// A symbol, or the battle sword for "sword.fill" and an empty name.
QWidget* iconView(const std::string& symbol, const QColor& tint, QSize box, double points, QWidget* parent = nullptr);

// A small indeterminate spinner: eight spokes, the brightest one turning,
// ticking only while it is shown.
class Spinner final : public QWidget {
 public:
  explicit Spinner(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  static constexpr int kSpokes = 8;
  QTimer* timer_;
  int step_ = 0;
};

// A vertical scrolling area on the screen's own background, with the thin
// dark scroll bar every screen shows and no horizontal bar.
QScrollArea* screenScrollArea(QWidget* parent);
// That thin dark bar on a scroll bar of any scrolling widget.
void styleThinScrollBar(QScrollBar* scrollBar);

// Puts `content` in place of whatever the host's layout holds. The old
// content may hold the button being clicked: it is hidden now and deleted
// once the click is over.
void replaceContent(QWidget* host, QWidget* content);

// The product logo, drawn with crisp pixels and its aspect kept in `box`.
class LogoView final : public QWidget {
 public:
  LogoView(QSize box, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage image_;
};

// A rounded frame painted behind its children; `layout` is installed on it.
class Frame final : public QWidget {
 public:
  Frame(QColor fill, QColor stroke, double radius, QBoxLayout* layout, QWidget* parent = nullptr);
  void setColors(QColor fill, QColor stroke);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fill_, stroke_;
  double radius_;
};

}  // namespace tarnwick::mainwindow
