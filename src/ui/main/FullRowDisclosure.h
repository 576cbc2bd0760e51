// FullRowDisclosure: a collapsible section whose whole header row toggles it.
//
// The header shows a chevron that turns from pointing right (collapsed) to
// pointing down (expanded), then the label, then empty space that still
// belongs to the button: a click anywhere on the row toggles. The turn and
// the content's fade take 0.15 s with ease-in-out, or happen at once while
// motion is reduced. The owner chooses the first state; the section only
// reads and toggles it.
//
//   auto* trophies = new FullRowDisclosure(label, content, /*expanded=*/false, panel);
//   trophies->setReduceMotion([&vm] { return vm.reduceMotion(); });
#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;

namespace tarnwick::ui {

class FullRowDisclosure : public QWidget {
 public:
  static constexpr int kToggleMilliseconds = 150;

  FullRowDisclosure(QWidget* label, QWidget* content, bool expanded, QWidget* parent = nullptr);

  bool isExpanded() const { return expanded_; }
  void setExpanded(bool expanded);
  void toggle() { setExpanded(!expanded_); }
  void setReduceMotion(std::function<bool()> reduceMotion) { reduceMotion_ = std::move(reduceMotion); }

  QAbstractButton* header() const { return header_; }
  // The chevron's turn in degrees: 0 collapsed, 90 expanded.
  double chevronAngle() const { return angle_; }

 private:
  class Header;
  void settle();

  QAbstractButton* header_;
  QWidget* content_;
  QGraphicsOpacityEffect* fade_;
  QVariantAnimation motion_;
  bool expanded_;
  double angle_;
  std::function<bool()> reduceMotion_;
};

}  // namespace tarnwick::ui
