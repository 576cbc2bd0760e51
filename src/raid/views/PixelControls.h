// The raid screens' shared pixel controls: the pixel switch, the gold
// button, the quiet choice button, the masterwork outline and the fonts they
// all speak in (bold serif: DejaVu Serif Bold; heavy and black monospaced:
// DejaVu Sans Mono Bold).
//
//   auto* length = new PixelSwitch<RunLength>({RunLength::full, RunLength::test},
//       [&] { return draft.length; }, [&](RunLength l) { draft.length = l; }, lengthLabel, parent);
//   auto* begin = new GoldButton("Begin the journey", parent);
//   paintMasterworkBorder(painter, tile, item.quality, 3);
//
// The controls keep no state of their own: the switch reads its binding on
// every paint and writes only through it. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/layers/Geometry.h"
#include "raid/catalogue/RelicItem.h"
#include "raid/screens/PixelControls.h"

namespace tarnwick::ui {

QColor qColor(const layers::Color& color, double opacity = 1);
// The title face: bold serif at `points`.
QFont boldSerif(double points);
// Heavy or black monospaced capitals of badges, captions and tags.
QFont heavyMono(double points);
// The plain small face of descriptions and effect lines.
QFont plainText(double points, QFont::Weight weight = QFont::Normal);

// A tooltip that shows `text` as written: Qt would read a text that looks
// like markup ("<b>") as rich text, and item stories come from data.
QString plainToolTip(const std::string& text);

// Strokes the masterwork outline (1 point, the masterwork colour at 80 %)
// `inset` points inside `art`; nothing for other qualities.
void paintMasterworkBorder(QPainter& painter, const QRectF& art, ItemQuality quality, double inset);

// One segment of a pixel switch.
class PixelSegment final : public QAbstractButton {
 public:
  PixelSegment(QString label, QWidget* parent);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The binding, not the click, decides the checked state.
  void nextCheckState() override {}

 private:
  bool selected_ = false;
};

// A row of segments framed as a pixel panel; the selected one is gold.
class PixelSwitchBase : public QWidget {
 public:
  explicit PixelSwitchBase(QWidget* parent);
  const std::vector<PixelSegment*>& segments() const { return segments_; }

 protected:
  void setLabels(const std::vector<QString>& labels);
  virtual bool isSelected(std::size_t index) const = 0;
  virtual void choose(std::size_t index) = 0;
  void paintEvent(QPaintEvent* event) override;
  // Marks each segment from the binding as it reads now.
  void refreshSelection();

 private:
  std::vector<PixelSegment*> segments_;
};

template <class Option>
class PixelSwitch final : public PixelSwitchBase {
 public:
  PixelSwitch(std::vector<Option> options, std::function<Option()> get, std::function<void(Option)> set,
              const std::function<std::string(const Option&)>& label, QWidget* parent = nullptr)
      : PixelSwitchBase(parent), options_(std::move(options)), get_(std::move(get)), set_(std::move(set)) {
    std::vector<QString> labels;
    for (const Option& option : options_) labels.push_back(QString::fromStdString(label(option)));
    setLabels(labels);
    refreshSelection();
  }

 protected:
  bool isSelected(std::size_t index) const override { return get_() == options_[index]; }
  void choose(std::size_t index) override { set_(options_[index]); }

 private:
  std::vector<Option> options_;
  std::function<Option()> get_;
  std::function<void(Option)> set_;
};

// The primary button: gold with dark ink, 75 % while pressed; silver on
// slate while disabled, never dimmed. An optional symbol stands before the
// text in the text's colour, or after it (the classic setup's "arrow.right").
class GoldButton final : public QPushButton {
 public:
  explicit GoldButton(const QString& text, QWidget* parent = nullptr);
  screens::GoldButtonStyle::Look look() const;
  const std::string& symbol() const { return symbol_; }
  void setSymbol(std::string symbol, bool trailing = false);
  bool symbolTrails() const { return trailing_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string symbol_;
  bool trailing_ = false;
};

// The quiet secondary choice ("Back", "Leave it"), with an optional symbol
// before the text (the raid setup's "chevron.left").
class QuietChoiceButton final : public QPushButton {
 public:
  QuietChoiceButton(const QString& text, std::string symbol = {}, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string symbol_;
};

// The plain "Modes" button of the setup screens' headers: the chevron and
// the word in muted grey, no chrome.
class ModesButton final : public QAbstractButton {
 public:
  explicit ModesButton(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnwick::ui
