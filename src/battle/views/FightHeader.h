// The top of the battle tab: `BossHealthBar` (the heading with its crown
// label or badge pill, the name, the bar with its frame and guardian phase
// marks, the health numbers) and `FightHeader`, which picks the classic or
// raid arguments from the model and adds the chapter box on chapter-boss
// levels. The fill and the numbers are live views handed in, so the bar
// itself is drawn from plain arguments.
//
//   auto* header = new FightHeader(vm);           // follows the model
//   header->setHeightObserver([&](int h) { tab->setHeaderHeight(h); });
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "art/layers/views/LiveViewWrapper.h"
#include "battle/BattleTab.h"
#include "battle/FoeTraits.h"

class QLabel;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::battle {

class FoeTraitIcons;

// The boss's name: one line in 20-point black serif red with a shadow,
// shrinking to 70 % of its size before it elides.
class BossNameLabel final : public QWidget {
 public:
  explicit BossNameLabel(QWidget* parent = nullptr);
  void setText(const QString& text);
  const QString& text() const { return text_; }
  // The point size the text is drawn at in the current width.
  double fittedPointSize() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

class BossHealthBar final : public QWidget {
 public:
  // `fill` goes on the bar's track, `numbers` centred on the line below;
  // either may be null (a bare bar).
  BossHealthBar(QWidget* fill, QWidget* numbers, QWidget* parent = nullptr);

  void setArguments(const HealthBarArguments& arguments);
  const HealthBarArguments& arguments() const { return arguments_; }
  // The foe's trait row, drawn after the name in the raid heading; the bar
  // takes it over. The traits show only with the raid form's arguments.
  void setTraitRow(FoeTraitIcons* row);
  FoeTraitIcons* traitRow() const { return traitRow_; }
  void setTraits(const std::vector<FoeTrait>& traits);
  // The bar's own rectangle, inside this widget.
  QRect barRect() const;
  // The leading edges of the phase marks drawn now (none without marks).
  std::vector<double> phaseMarkPositions() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeChildren();
  int headingHeight() const;

  HealthBarArguments arguments_;
  BossNameLabel* name_;
  FoeTraitIcons* traitRow_ = nullptr;
  std::vector<FoeTrait> traits_;
  QWidget* fill_;
  QWidget* numbers_;
};

class FightHeader final : public QWidget {
 public:
  // Follows `vm`; with no model the header shows what setState gives it.
  explicit FightHeader(GameViewModel* vm, QWidget* parent = nullptr, render::LiveTiming timing = {});
  ~FightHeader() override;

  void setState(const FightHeaderState& state);
  const FightHeaderState& state() const { return state_; }
  BossHealthBar* healthBar() const { return bar_; }
  // Told the header's height each time it changes.
  void setHeightObserver(std::function<void(int)> observer);
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override { return true; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int boxHeight() const;

  FightHeaderState state_;
  BossHealthBar* bar_;
  std::function<void(int)> heightObserver_;
  int reportedHeight_ = 0;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::battle
