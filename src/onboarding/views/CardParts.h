// What the first-kill card, its weapon offer, the invited join step and the
// leaderboard prompt are drawn with: a rounded card with a hairline inside
// its edge, a symbol before a short text (the reward, the cost, the check
// line) and a plain label in one colour.
//
//   auto* reward = new SymbolLabel("circle.circle.fill", "+15", ui::heavyMono(14), gold, header);
//   reward->setAccessibleName("Plus 15 gold");
//
// Main thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <string>
#include <string_view>

namespace tarnwick::onboarding {

class IconTextSymbol;

QString qText(std::string_view text);

// A card: `fill` in a rounded rectangle of `radius`, a 1 pt hairline drawn
// inside the same shape.
class CardFrame : public QWidget {
 public:
  CardFrame(QColor fill, double radius, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fill_;
  double radius_;
};

// A symbol in the text's colour and size, then a one-line text.
class SymbolLabel final : public QWidget {
 public:
  SymbolLabel(std::string_view symbol, std::string_view text, const QFont& font, const QColor& color,
              QWidget* parent = nullptr);
  void setText(std::string_view text);
  QLabel* label() const { return label_; }

 private:
  IconTextSymbol* icon_;
  QLabel* label_;
};

// A plain-text label in one font and colour; wrapping when asked.
QLabel* cardLabel(std::string_view text, const QFont& font, const QColor& color, bool wraps, QWidget* parent);
void setLabelColor(QLabel* label, const QColor& color);

}  // namespace tarnwick::onboarding
