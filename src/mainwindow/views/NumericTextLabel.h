// NumericTextLabel: a number that rolls to its new value. When the number
// changes, each character position whose character changed rolls: the old
// glyph moves out and fades while the new one moves in, from below when
// counting up and from above when counting down; unchanged characters stay
// still. Positions are matched from the right, so 1,234 → 1,244 rolls only
// the tens and 999 → 1,000 rolls every position.
//
// The first value, a change while the label is hidden and every change
// under Reduce Motion are shown at once. `text()` (and so what assistive
// technology reads) is the final value from the moment it is set. It draws
// only while a roll runs: the roll's animation stops when it ends.
//
//   auto* gold = new NumericTextLabel(font, colour, 1, NumericTextLabel::Direction::alwaysUp, reduceMotion);
//   gold->setNumber(vm.gold.get(), QString::number(vm.gold.get()));
//
// Lives on the main thread, like every widget.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "mainwindow/views/ScreenParts.h"

class QVariantAnimation;

namespace tarnwick::mainwindow {

class NumericTextLabel final : public FittedLabel {
  Q_OBJECT  // so screens and tests find it by its own type

 public:
  // `byValue` rolls up when the number grows and down when it falls;
  // `alwaysUp` rolls every change as if counting up.
  enum class Direction { byValue, alwaysUp };
  static constexpr int kRollMilliseconds = 300;

  // `minScale` as for FittedLabel (1: never shrinks). `reduceMotion` is read
  // at every change; an empty function counts as off.
  NumericTextLabel(const QFont& font, const QColor& color, double minScale, Direction direction,
                   std::function<bool()> reduceMotion, QWidget* parent = nullptr);
  ~NumericTextLabel() override;

  // Shows `text`, the number `value` in its display form.
  void setNumber(std::int64_t value, const QString& text);

  bool isRolling() const;
  bool rollsUp() const { return up_; }
  // The character positions of the shown text that roll in, from the left.
  std::vector<int> rollingPositions() const;
  // How many characters of the text before have no place in the new one and
  // only roll out.
  int leavingCount() const;

  // For tests: hold the roll at `fraction` of its way, or end it now, as the
  // clock would at its end.
  void holdRollAt(double fraction);
  void finishRoll();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // One character position, counted from the right: what it held before the
  // roll and what it holds now (empty where the text is shorter).
  struct Slot {
    QString before, after;
    bool rolls() const { return before != after; }
  };
  std::vector<Slot> rollSlots() const;
  void paintRoll();

  Direction direction_;
  std::function<bool()> reduceMotion_;
  bool hasValue_ = false;
  std::int64_t value_ = 0;
  bool up_ = true;
  QString before_;
  QFont beforeFont_;
  double progress_ = 1;
  QVariantAnimation* animation_ = nullptr;
};

}  // namespace tarnwick::mainwindow
