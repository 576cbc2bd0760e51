// The Bestiary tab's plain buttons: a symbol, or a symbol and a title side
// by side, centred on an optional rounded background with a 1 pt border,
// all in colours the tab sets for each state (lit, selected, enabled). A
// checkable one shows its state as its checked trait; the tab, not the
// click, decides it. Main thread only.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>

#include <string>

namespace tarnwick::progress {

struct BestiaryButtonLook {
  std::string symbol;
  QColor tint;                     // symbol and title
  QColor fill{Qt::transparent};    // the rounded background
  QColor border{Qt::transparent};  // its 1 pt border
};

class BestiaryButton final : public QAbstractButton {
 public:
  // `points`: the symbol's size; a title, if any, sits 5 pt after it in `font`.
  BestiaryButton(const char* name, BestiaryButtonLook look, double points, QWidget* parent = nullptr);
  void setLook(BestiaryButtonLook look);
  void setTitle(const QString& title, const QFont& font);
  const BestiaryButtonLook& look() const { return look_; }
  QSize sizeHint() const override;

 protected:
  void nextCheckState() override {}
  void paintEvent(QPaintEvent*) override;

 private:
  BestiaryButtonLook look_;
  double points_;
  QString title_;
  QFont font_;
};

}  // namespace tarnwick::progress
