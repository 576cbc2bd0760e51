// The two parts of an explanation row: a symbol in a frame 16 wide and a
// plain text that wraps onto as many lines as it needs. The caller puts them
// in a horizontal row and sets the font, colour and spacing; the symbol takes
// the text's size and colour and sits on its first line.
//
//   auto parts = onboarding::iconTextRow("lock", "Never what you type.", box);
//   parts.setFont(small);
//   parts.setColor(muted);
//   row->addWidget(parts.icon, 0, Qt::AlignTop);
//   row->addWidget(parts.text, 1);
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <string>
#include <string_view>

namespace tarnwick::onboarding {

// A symbol centred in a frame 16 wide and one text line tall.
class IconTextSymbol final : public QWidget {
 public:
  IconTextSymbol(std::string symbol, QWidget* parent = nullptr);
  static constexpr int kWidth = 16;
  const std::string& symbol() const { return symbol_; }
  void setSymbol(std::string symbol);
  void setTint(const QColor& tint);
  void setTextFont(const QFont& font);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string symbol_;
  QColor tint_ = Qt::white;
  QFont font_;
};

struct IconTextRow {
  IconTextSymbol* icon;
  QLabel* text;

  void setFont(const QFont& font);
  void setColor(const QColor& color);
};

IconTextRow iconTextRow(std::string_view symbol, std::string_view text, QWidget* parent);

}  // namespace tarnwick::onboarding
